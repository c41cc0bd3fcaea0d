#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class QMenu;
class QMenuBar;
class UxBackgroundWidget;
class UxWidgetFrame;

// The base of every skinned dialog: frameless, with its own caption bar,
// the skin's outline and the kit's move and resize by mouse.
//
// A derived dialog passes its parent and flags (0 for a plain dialog with a
// close button), builds its form with all content inside a QFrame named
// "uxDialogExClient" whose layout is a QVBoxLayout, wires itself and calls
// postCreateDerivedDialog(true, false, nullptr) last in its constructor. The
// code that shows it creates it on its stack, may place it with
// adjuestDlgSizeAndShow() and runs it with exec(), which counts the dialogs
// in their modal loop in g_nPopupDialogCount.
class FRAMEWORK_EXPORT UxDialogBase : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxDialogBase)

public:
    // The frameless bit and the dialog type are always added; 0 gives a
    // dialog with a close button (0x08000803).
    explicit UxDialogBase(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~UxDialogBase() override;

    // Sets the flags with the frameless bit and the dialog type added,
    // updates "windowFlags" and emits windowFlagsChanged().
    void setWindowFlags(Qt::WindowFlags type);
    void setWindowFlagsEx(int nFlags);
    int windowFlagsEx() const;
    void setSysBtnSpaceStyle(bool bSpace);
    bool menuBtnSetMenu(QMenu* menu);

    static int getPopupDialogCount();
    // Shows the dialog modal, centred on reference (or on the parent, or on
    // the primary screen without either) and kept inside that screen's
    // work area. exec() then finds it shown.
    void adjuestDlgSizeAndShow(QWidget* reference);

    // The number of exec() runs in progress in the process.
    static int g_nPopupDialogCount;

signals:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

public slots:
    int exec() override;
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);

protected:
    void postCreateDerivedDialog(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar);
    void updateWindowMask();
    UxWidgetFrame* widgetFrame() const;
    UxBackgroundWidget* backgroundWidget() const;

    void resizeEvent(QResizeEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    UxWidgetFrame* m_pFrame = nullptr;
    UxBackgroundWidget* m_pBackground = nullptr;
};
