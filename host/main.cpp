// The host program: it prepares the process the way the player library
// expects it (Xlib ready for threads, one QApplication), loads the library
// from the program's own folder and hands the run over to its entry point.
#include <cstdio>

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#ifndef Q_OS_WIN
#include <X11/Xlib.h>
#endif

#include "mallocarenas.h"

namespace {

using MainEntry = int (*)(int, char**);

#ifdef Q_OS_WIN
const char kLibraryName[] = "/Vantor.dll";
#else
const char kLibraryName[] = "/libVantor.so";
#endif

// The entry has C linkage; its C++ name is taken too, so a library built
// either way starts.
MainEntry resolveEntry(QLibrary& library)
{
    for (const char* name : { "main_entry", "_Z10main_entryiPPc" }) {
        if (const auto entry = reinterpret_cast<MainEntry>(library.resolve(name)))
            return entry;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread exists, so none has an arena of its own yet.
    capMallocArenas();
#ifndef Q_OS_WIN
    // libvlc draws into the player's windows from its own threads, so Xlib
    // must be thread-safe before the first X connection, which QApplication
    // opens.
    if (XInitThreads() == 0)
        std::fputs("vantor: Xlib could not be made thread-safe; video may fail\n", stderr);
    // No window of the player draws through Qt's OpenGL (libvlc's video
    // output brings its own), and the integration would load and start the
    // whole GL stack while the splash is made, longer than all the rest of
    // showing it. A choice made in the environment stays.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
    QApplication app(argc, argv);

    // Only the library beside the program is taken, never one found along the
    // library path or in the working folder.
    const QString strPath = QCoreApplication::applicationDirPath() + QLatin1String(kLibraryName);
    QLibrary library;
    if (!QFileInfo(strPath).isFile()) {
        std::fprintf(stderr, "vantor: the player library %s is missing\n", qUtf8Printable(strPath));
        return 1;
    }
    library.setFileName(strPath);
    if (!library.load()) {
        std::fprintf(stderr, "vantor: cannot load the player library %s: %s\n", qUtf8Printable(strPath),
            qUtf8Printable(library.errorString()));
        return 1;
    }
    const MainEntry entry = resolveEntry(library);
    if (!entry) {
        std::fprintf(
            stderr, "vantor: the player library %s has no entry point main_entry\n", qUtf8Printable(strPath));
        return 1;
    }
    // The library stays loaded to the end: the application object and the
    // windows it leaves behind still use its code while they are destroyed.
    return entry(argc, argv);
}
