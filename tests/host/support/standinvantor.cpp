// A stand-in for the player library: its entry point checks what the host
// must have set up, prints the arguments it was given and ends through the
// event loop with a known code. Built with C linkage, with C++ linkage and
// without the entry point at all.
#include <dlfcn.h>

#include <cstdio>

#include <QApplication>
#include <QTimer>

namespace {

constexpr int kExitCode = 42;

int probe(const char* name)
{
    using Probe = int (*)();
    const auto function = reinterpret_cast<Probe>(dlsym(RTLD_DEFAULT, name));
    return function ? function() : -100;
}

int fail(int nCode, const char* message)
{
    std::fprintf(stderr, "stand-in: %s\n", message);
    return nCode;
}

int runEntry(int argc, char** argv)
{
    auto* pApp = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!pApp)
        return fail(20, "no QApplication");
    if (probe("vt_xprobe_host_init_calls") == -100)
        return fail(21, "the X probe is not loaded");
    if (probe("vt_xprobe_host_init_calls") < 1)
        return fail(22, "the host did not call XInitThreads");
    if (probe("vt_xprobe_connections_before_host_init") != 0)
        return fail(23, "an X connection was opened before XInitThreads");
    if (QGuiApplication::platformName() == QLatin1String("xcb") && probe("vt_xprobe_connections") < 1)
        return fail(24, "the application runs on X without a connection the probe saw");
    if (qEnvironmentVariable("QT_XCB_GL_INTEGRATION") != QLatin1String("none"))
        return fail(28, "the host left Qt's OpenGL integration on");
    // Unless the environment sets a cap of its own, which the host leaves.
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX")) {
        const int nArenas = probe("vt_xprobe_host_arena_max");
        if (nArenas < 1 || nArenas > 4)
            return fail(25, "the host did not cap the malloc arenas to a few");
        if (probe("vt_xprobe_threads_at_arena_cap") != 1)
            return fail(26, "the malloc arenas were capped after a second thread had started");
    } else if (probe("vt_xprobe_host_arena_max") != -1) {
        return fail(27, "the host replaced the malloc arena cap of the environment");
    }
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    for (int i = 1; i < argc; ++i)
        std::printf("arg %s\n", argv[i]);
    std::fflush(stdout);
    QTimer::singleShot(0, pApp, [] { QCoreApplication::exit(kExitCode); });
    return QApplication::exec();
}

} // namespace

#if defined(VT_ENTRY_C)
extern "C" __attribute__((visibility("default"))) int main_entry(int argc, char** argv)
{
    return runEntry(argc, argv);
}
#elif defined(VT_ENTRY_CXX)
__attribute__((visibility("default"))) int main_entry(int argc, char** argv) { return runEntry(argc, argv); }
#else
// Something else to export, so the library is a valid one without the entry.
extern "C" __attribute__((visibility("default"))) int other_entry(int argc, char** argv)
{
    return runEntry(argc, argv);
}
#endif
