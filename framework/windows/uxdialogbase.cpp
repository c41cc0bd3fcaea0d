/*
 * Gives dialogs a frameless window and passes flags, caption, mask and native messages on to
 * UxFramelessWindow. The constructor creates the background and connects the skin and language
 * signals; the outer frame exists only after postCreateDerivedDialog(), and m_pFrame is null until
 * then. Resizes and skin changes both lead to updateWindowMask(). A caller may show the dialog
 * with adjuestDlgSizeAndShow() before it runs exec().
 */
#include "uxdialogbase.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

#include "uxbackgroundwidget.h"
#include "uxdialogplacement.h"
#include "uxframelesswindow.h"
#include "uxresourcemgr.h"
#include "uxwidgetframe.h"

namespace {
constexpr Qt::WindowFlags kDefaultFlags = Qt::WindowCloseButtonHint | Qt::FramelessWindowHint | Qt::Dialog;
constexpr Qt::WindowFlags kForcedFlags = Qt::FramelessWindowHint | Qt::Dialog;

// The close button comes only with the default: a caller that passes flags of its own must include
// the hint.
Qt::WindowFlags dialogFlags(Qt::WindowFlags f) { return f ? (f | kForcedFlags) : kDefaultFlags; }

} // namespace

int UxDialogBase::g_nPopupDialogCount = 0;

UxDialogBase::UxDialogBase(QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, dialogFlags(f))
{
    // Created first, before the derived dialog adds its form, so the form's widgets are stacked
    // above it.
    m_pBackground = new UxBackgroundWidget(this);
    setProperty("windowFlags", static_cast<int>(windowFlags()));
    UxResourceMgr* resources = UxResourceMgr::instance();
    connect(resources, &UxResourceMgr::skinChanged, this, &UxDialogBase::on_skinChanged);
    connect(resources, &UxResourceMgr::languageChanged, this, &UxDialogBase::on_languageChanged);
}

UxDialogBase::~UxDialogBase() = default;

void UxDialogBase::setWindowFlags(Qt::WindowFlags type)
{
    const Qt::WindowFlags flags = type | kForcedFlags;
    // Qt hides a visible window when its flags change, so the caller has to show the dialog again.
    QDialog::setWindowFlags(flags);
    UxFramelessWindow::setWindowFlagsProperty(this, static_cast<int>(flags));
    emit windowFlagsChanged(static_cast<int>(flags));
}

void UxDialogBase::setWindowFlagsEx(int nFlags)
{
    UxFramelessWindow::setWindowFlagsEx(this, nFlags);
    emit windowFlagsExChanged(nFlags);
}

int UxDialogBase::windowFlagsEx() const { return UxFramelessWindow::windowFlagsEx(this); }

void UxDialogBase::setSysBtnSpaceStyle(bool bSpace)
{
    UxFramelessWindow::setSysBtnSpaceStyle(this, m_pFrame, bSpace);
}

bool UxDialogBase::menuBtnSetMenu(QMenu* menu) { return UxFramelessWindow::menuBtnSetMenu(m_pFrame, menu); }

int UxDialogBase::getPopupDialogCount() { return g_nPopupDialogCount; }

int UxDialogBase::exec()
{
    // Raised for as long as the modal loop runs: a dialog opened from another one's exec() makes
    // the count 2. A dialog that is merely shown is not counted.
    ++g_nPopupDialogCount;
    const int result = QDialog::exec();
    --g_nPopupDialogCount;
    return result;
}

void UxDialogBase::adjuestDlgSizeAndShow(QWidget* reference)
{
    // With one screen the dialog is not moved here; QDialog chooses the position when it is shown.
    if (QGuiApplication::screens().size() <= 1) {
        setModal(true);
        adjustSize();
        show();
        QCoreApplication::processEvents();
        return;
    }

    QWidget* anchor = reference ? reference : parentWidget();
    // The dialog is first shown far outside the screens, so that the user does not see it jump
    // once its final size is known.
    move(-10000, -10000);
    setModal(true);
    adjustSize();
    show();
    // Lets pending layout and resize events run, so that size() below is the size the dialog
    // really has.
    QCoreApplication::processEvents();

    // Centre on the anchor, on the primary screen without one, and keep the
    // dialog in the work area of the screen the anchor is on, so that a
    // dialog of a window on a second screen opens there.
    QScreen* screen = UxDialogPlacement::anchorScreen(anchor);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The anchor may be a child widget, whose own position is relative to its parent, so its
    // corner is converted to screen coordinates. Without an anchor the work area stands in, which
    // centres the dialog on the screen.
    const QRect anchorRect = anchor ? QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()) : area;
    setGeometry(UxDialogPlacement::place(anchorRect, size(), area));
}

void UxDialogBase::on_skinChanged(QString strSkinName)
{
    Q_UNUSED(strSkinName)
    updateWindowMask();
}

void UxDialogBase::on_languageChanged(QString strLangName)
{
    // Texts follow Qt's own language-change event.
    Q_UNUSED(strLangName)
}

void UxDialogBase::postCreateDerivedDialog(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar)
{
    // A second call must not build another frame around the same content.
    if (m_pFrame)
        return;
    m_pFrame
        = UxFramelessWindow::createFrame(this, "uxDialogExClient", bShowTitleBar, bUseTitleBarEx, menuBar);
}

void UxDialogBase::updateWindowMask() { UxFramelessWindow::updateWindowMask(this, m_pFrame); }

UxWidgetFrame* UxDialogBase::widgetFrame() const { return m_pFrame; }

UxBackgroundWidget* UxDialogBase::backgroundWidget() const { return m_pBackground; }

void UxDialogBase::resizeEvent(QResizeEvent* event)
{
    // The mask depends on the window's size and is renewed with each resize.
    updateWindowMask();
    QDialog::resizeEvent(event);
}

bool UxDialogBase::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (UxFramelessWindow::handleNativeEvent(this, eventType, message, result))
        return false;
    return QDialog::nativeEvent(eventType, message, result);
}
