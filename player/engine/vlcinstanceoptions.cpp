/*
 * Turns the engine configuration into libvlc's command-line arguments: a fixed set first, then
 * logging and decoder options chosen by the configured values.
 */
#include "vlcinstanceoptions.h"

#include <QString>

#include "vlcengineconfig.h"

namespace VlcInstanceOptions {

QList<QByteArray> build(const VlcEngineConfig& config)
{
    QList<QByteArray> args;
    // "+" binds tighter than "<<", so option and value form one argument: "en" gives
    // "--language=en".
    args << QByteArrayLiteral("--ignore-config")
         << QByteArrayLiteral("--language=") + config.language().toLatin1()
         << QByteArrayLiteral("--no-media-library") << QByteArrayLiteral("--no-stats")
         << QByteArrayLiteral("--video-title-timeout=1") << QByteArrayLiteral("--no-osd")
         << QByteArrayLiteral("--no-snapshot-preview");
    if (config.outputLog() != 0) {
        // "--verbose-objects" takes its value from the next argument, so "+all" must stay right
        // behind it. Any non-zero setting, even a negative one, leads here.
        args << QByteArrayLiteral("--verbose=2") << QByteArrayLiteral("--verbose-objects")
             << QByteArrayLiteral("+all") << QByteArrayLiteral("--file-logging")
             << QByteArrayLiteral("--logfile=") + config.logFile().toLocal8Bit()
             << QByteArrayLiteral("--log-verbose=-1");
    } else {
        args << QByteArrayLiteral("--verbose=-1");
    }
    if (config.noFfmpegHurryUp() != 0)
        args << QByteArrayLiteral("--no-ffmpeg-hurry-up");
    // Empty or non-numeric text reads as 0, which keeps the option.
    if (config.noEnableVc1HurryUp().toInt(nullptr, 10) != 1)
        args << QByteArrayLiteral("--ffmpeg-vc1-hurry-up");
    return args;
}

} // namespace VlcInstanceOptions
