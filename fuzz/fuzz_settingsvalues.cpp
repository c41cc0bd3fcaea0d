// The settings store's file: the damaged values dropped, then the rest read
// by Qt's own INI reader, every key of every group, as the program's start
// and close do. Nothing in what is left may make Qt reserve or recurse
// without bound.
#include <QSettings>

#include "fuzzsupport.h"
#include "uxsettingsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    const QByteArray input = VtFuzz::bytes(data, size);
    if (!UxSettingsFile::isIniText(input))
        return 0;
    int nDropped = 0;
    const QByteArray mended = UxSettingsFile::withoutDamagedValues(input, nDropped);
    // A file of its own for each input: Qt keeps what it read of a file.
    static int s_nRun = 0;
    const QString strPath = VtFuzz::folder() + QStringLiteral("/store%1.conf").arg(++s_nRun % 64);
    QFile::remove(strPath);
    VtFuzz::writeFile(strPath, mended);
    {
        QSettings store(strPath, QSettings::IniFormat);
        for (const QString& key : store.allKeys())
            store.value(key);
        store.setValue(QStringLiteral("Fuzz/written"), 1);
    }
    return 0;
}
