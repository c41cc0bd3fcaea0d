#pragma once

// What every harness needs: one Qt application for the whole run (widgets
// where a reader builds windows, on the offscreen platform), Qt's messages
// silenced (a reader of damaged input warns at every other step), and a
// private folder for inputs that readers take from files.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace VtFuzz {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

// Made on the first call; bWidgets asks for a QApplication.
inline void application(bool bWidgets = false)
{
    // Never destroyed: at exit Qt's own globals go first.
    static QCoreApplication* s_app = nullptr;
    if (s_app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char arg0[] = "vt-fuzz";
    static char* argv[] = { arg0, nullptr };
    if (bWidgets)
        s_app = new QApplication(argc, argv);
    else
        s_app = new QCoreApplication(argc, argv);
}

// A folder of the run's own, removed at its end.
inline QString folder()
{
    static QTemporaryDir s_dir;
    return s_dir.path();
}

inline bool writeFile(const QString& strPath, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

} // namespace VtFuzz
