// The preferences dialog of the Tools menu.
#include "mainwindow.h"

void MainWindow::onActionPreferencesClicked() { }
