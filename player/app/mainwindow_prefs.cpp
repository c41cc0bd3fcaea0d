// The preferences dialog of the Tools menu.
#include "mainwindow.h"

#include "preferencesdialog.h"

void MainWindow::onActionPreferencesClicked()
{
    // Over the host window, which frames this one.
    PreferencesDialog dialog(window());
    dialog.loadSettings();
    dialog.adjuestDlgSizeAndShow(window());
    dialog.exec();
}
