// Full screen and the floating control bar.
#include "mainwindow.h"

#include <QTimerEvent>

void MainWindow::setFullScreen() { }

void MainWindow::OutFullScreen() { }

void MainWindow::showControlBar() { }

void MainWindow::hideControlBar() { }

void MainWindow::timerEvent(QTimerEvent* event) { QMainWindow::timerEvent(event); }
