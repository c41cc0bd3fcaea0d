/*
 * Gives a frameless window its background, title bar frame and mask by handing most of the work to
 * UxFramelessWindow. The constructor creates the background and listens for skin and language
 * changes; postCreateDerivedWidget adds the frame later, so m_pFrame is null until then. Resizes
 * and skin changes both lead to updateWindowMask.
 */
#include "uxwidgetbase.h"

#include <QVariant>

#include "uxbackgroundwidget.h"
#include "uxframelesswindow.h"
#include "uxresourcemgr.h"
#include "uxwidgetframe.h"

namespace {
constexpr Qt::WindowFlags kDefaultFlags = Qt::WindowCloseButtonHint | Qt::FramelessWindowHint;

// Nonzero flags gain just the frameless bit; the close button hint is added only when f is 0.
Qt::WindowFlags widgetFlags(Qt::WindowFlags f) { return f ? (f | Qt::FramelessWindowHint) : kDefaultFlags; }
} // namespace

UxWidgetBase::UxWidgetBase(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, widgetFlags(f))
{
    m_pBackground = new UxBackgroundWidget(this);
    // Read back from the widget, so the property holds the flags as Qt stored them, not the
    // argument f.
    setProperty("windowFlags", static_cast<int>(windowFlags()));
    UxResourceMgr* resources = UxResourceMgr::instance();
    connect(resources, &UxResourceMgr::skinChanged, this, &UxWidgetBase::on_skinChanged);
    connect(resources, &UxResourceMgr::languageChanged, this, &UxWidgetBase::on_languageChanged);
}

UxWidgetBase::~UxWidgetBase() = default;

// QWidget's function is not virtual: a call through a QWidget pointer skips the frameless bit, the
// property and the signal. Changing the flags hides a visible window, so the caller has to show it
// again.
void UxWidgetBase::setWindowFlags(Qt::WindowFlags type)
{
    const Qt::WindowFlags flags = type | Qt::FramelessWindowHint;
    QWidget::setWindowFlags(flags);
    UxFramelessWindow::setWindowFlagsProperty(this, static_cast<int>(flags));
    emit windowFlagsChanged(static_cast<int>(flags));
}

void UxWidgetBase::setWindowFlagsEx(int nFlags)
{
    UxFramelessWindow::setWindowFlagsEx(this, nFlags);
    emit windowFlagsExChanged(nFlags);
}

int UxWidgetBase::windowFlagsEx() const { return UxFramelessWindow::windowFlagsEx(this); }

void UxWidgetBase::setSysBtnSpaceStyle(bool bSpace)
{
    UxFramelessWindow::setSysBtnSpaceStyle(this, m_pFrame, bSpace);
}

bool UxWidgetBase::menuBtnSetMenu(QMenu* menu) { return UxFramelessWindow::menuBtnSetMenu(m_pFrame, menu); }

void UxWidgetBase::on_skinChanged(QString strSkinName)
{
    Q_UNUSED(strSkinName)
    updateWindowMask();
}

void UxWidgetBase::on_languageChanged(QString strLangName)
{
    // Texts follow Qt's own language-change event.
    Q_UNUSED(strLangName)
}

// Once a frame exists, later calls do nothing, and the title bar and menu chosen first stay.
void UxWidgetBase::postCreateDerivedWidget(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar)
{
    if (m_pFrame)
        return;
    m_pFrame
        = UxFramelessWindow::createFrame(this, "uxWidgetExClient", bShowTitleBar, bUseTitleBarEx, menuBar);
}

void UxWidgetBase::updateWindowMask() { UxFramelessWindow::updateWindowMask(this, m_pFrame); }

UxWidgetFrame* UxWidgetBase::widgetFrame() const { return m_pFrame; }

UxBackgroundWidget* UxWidgetBase::backgroundWidget() const { return m_pBackground; }

void UxWidgetBase::resizeEvent(QResizeEvent* event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

bool UxWidgetBase::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (UxFramelessWindow::handleNativeEvent(this, eventType, message, result))
        return false;
    return QWidget::nativeEvent(eventType, message, result);
}
