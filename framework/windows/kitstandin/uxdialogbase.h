#pragma once

#include "framework_export.h"

#include <QDialog>

class QMenuBar;

// A stand-in of the window kit's dialog base with its interface, so the
// framework dialogs build and run before the kit joins this branch: flags,
// the counted exec(), placement and a plain caption line. The build takes the
// kit's own uxdialogbase.h as soon as it exists.
class FRAMEWORK_EXPORT UxDialogBase : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxDialogBase)

public:
    explicit UxDialogBase(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~UxDialogBase() override;

    void setWindowFlags(Qt::WindowFlags type);
    static int getPopupDialogCount();
    void adjuestDlgSizeAndShow(QWidget* reference);

    static int g_nPopupDialogCount;

public slots:
    int exec() override;
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);

signals:
    void windowFlagsChanged(int flag);

protected:
    void postCreateDerivedDialog(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar);
};
