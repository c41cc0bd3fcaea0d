// A separate copy of a product for the single-instance tests.
//   instancehelper hold <key> [nowindow]  decide, publish a window, wait for "quit" on stdin
//   instancehelper probe <key>            decide, print the result and end
// Prints "runnable <0|1> window <id>" once the decision (and publishing) is done.
#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "uxsingleinstance.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    UxSingleInstance::setKeyForTesting(args.at(2));
    UxSingleInstance* guard = UxSingleInstance::instance();

    QWidget window;
    const bool bHold = args.at(1) == QLatin1String("hold");
    if (bHold && guard->isAppRunnabled() && !args.contains(QLatin1String("nowindow"))) {
        window.setWindowTitle(QStringLiteral("instance helper"));
        window.resize(200, 120);
        window.show();
        guard->setTopLevelWidget(&window);
    }
    std::printf("runnable %d window %u\n", guard->isAppRunnabled() ? 1 : 0, guard->publishedWindowId());
    std::fflush(stdout);
    if (!bHold) {
        UxSingleInstance::release();
        return 0;
    }

    // Ends on "quit", on a closed stdin, or after a minute at the latest.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0 || buffer[0] == 'q')
            app.quit();
    });
    QTimer::singleShot(60000, &app, &QApplication::quit);
    const int rc = app.exec();
    UxSingleInstance::release();
    return rc;
}
