// The bare side of the start benchmark: a Qt program that only maps an
// empty main window, with the title the benchmark waits for.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("vt-bench-bare-window"));
    window.resize(1040, 666);
    window.show();
    return QApplication::exec();
}
