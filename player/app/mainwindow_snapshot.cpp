// The video area's context menu, the window size commands and snapshots.
#include "mainwindow.h"

void MainWindow::onActionDoubleSize() { }

void MainWindow::onActionHalfSize() { }

void MainWindow::onActionNormalSize() { }

void MainWindow::onActionFittoScreen() { }

void MainWindow::snapshot() { }

void MainWindow::onSnapshotTaken(QImage image) { Q_UNUSED(image) }

void MainWindow::onOpenSnapFolder() { }

void MainWindow::createContextMenu() { }

void MainWindow::onContextMenu() { }

void MainWindow::onPopupContextMenu(bool bShow) { Q_UNUSED(bShow) }
