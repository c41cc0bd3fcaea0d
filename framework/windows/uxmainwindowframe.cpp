#include "uxmainwindowframe_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "uxresourcemgr.h"
#include "uxsettings.h"

namespace {

constexpr Qt::WindowFlags kDefaultFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kForcedFlags = Qt::Window | Qt::FramelessWindowHint;

QScreen* screenOf(const QWidget* window)
{
    if (QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

namespace UxMainWindowFrame {

Qt::WindowFlags mainWindowFlags(Qt::WindowFlags flags)
{
    return flags ? (flags | kForcedFlags) : kDefaultFlags;
}

QSize scaledMinimumSize(int nWidth, int nHeight, double dFactor)
{
    if (nWidth == 0 || nHeight == 0)
        return QSize();
    return QSize(static_cast<int>(nWidth * dFactor), static_cast<int>(nHeight * dFactor));
}

QRect centredRect(const QRect& screen, const QSize& size)
{
    const int width = qMin(size.width(), screen.width());
    const int height = qMin(size.height(), screen.height());
    // right() and bottom() are the last pixel column and row.
    const int x = (screen.left() + screen.right()) / 2 - width / 2;
    const int y = (screen.top() + screen.bottom()) / 2 - height / 2;
    return QRect(x, y, width, height);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    window->adjustSize();
    window->setGeometry(centredRect(screen->geometry(), window->size()));
}

bool loadDefaultWindowPos(QWidget* window, int nWidth, int nHeight)
{
    const QSize minimum = scaledMinimumSize(nWidth, nHeight, UxResourceMgr::getZoomDPI());
    if (minimum.isValid())
        window->setMinimumSize(minimum);
    const QByteArray stored
        = UxSettings::instance()->applicationParam(QLatin1String(kGeometryKey)).toByteArray();
    // A stored geometry that Qt cannot read (damaged, or from another
    // version) would leave the window wherever it happens to be.
    if (!stored.isEmpty() && window->restoreGeometry(stored))
        return true;
    centreOnScreen(window);
    return true;
}

bool saveWindowPos(const QWidget* window)
{
    UxSettings::instance()->setApplicationParam(QLatin1String(kGeometryKey), window->saveGeometry());
    return true;
}

void applyMaximizedArea(QWidget* window)
{
    if (!window->isMaximized() || !window->isVisible())
        return;
    const QScreen* screen = screenOf(window);
    QWindow* handle = window->windowHandle();
    if (!screen || !handle)
        return;
    // Through the native window: a widget resized while maximised counts as
    // no longer maximised.
    handle->setGeometry(screen->availableGeometry());
}

void followWindowState(QWidget* window, const QWindowStateChangeEvent* event, QRect& rectNormal)
{
    const Qt::WindowStates states = window->windowState();
    if (states & (Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const bool wasMaximized = event->oldState().testFlag(Qt::WindowMaximized);
    const bool isMaximized = states.testFlag(Qt::WindowMaximized);
    if (isMaximized && !wasMaximized) {
        rectNormal = window->normalGeometry();
        applyMaximizedArea(window);
    } else if (!isMaximized && wasMaximized && rectNormal.isValid()) {
        window->setGeometry(rectNormal);
        rectNormal = QRect();
    }
}

void followShow(QWidget* window)
{
    // Showing places the native window at the widget's normal geometry; the
    // work area comes once that is done.
    if (window->isMaximized())
        QTimer::singleShot(0, window, [window]() { applyMaximizedArea(window); });
}

void applyLinkColor(const QColor& color)
{
    QPalette palette = QApplication::palette();
    bool bSame = true;
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        bSame = bSame && palette.brush(group, QPalette::Link) == QBrush(color);
        palette.setBrush(group, QPalette::Link, QBrush(color));
    }
    // The skin sets the colour each time it polishes a main window; an
    // unchanged palette need not go to every widget again.
    if (!bSame)
        QApplication::setPalette(palette);
}

} // namespace UxMainWindowFrame
