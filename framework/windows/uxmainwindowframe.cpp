#include "uxmainwindowframe_p.h"

#include <QApplication>
#include <QDataStream>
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

QRect fittedRect(const QRect& rect, const QRect& area)
{
    if (!rect.isValid() || !area.isValid())
        return rect;
    const int width = qMin(rect.width(), area.width());
    const int height = qMin(rect.height(), area.height());
    const int x = qBound(area.left(), rect.left(), area.right() - width + 1);
    const int y = qBound(area.top(), rect.top(), area.bottom() - height + 1);
    return QRect(x, y, width, height);
}

QByteArray fittedGeometry(const QByteArray& stored, const QList<QRect>& listWorkAreas)
{
    // The layout of QWidget::saveGeometry: magic number, major and minor
    // version, frame geometry, normal geometry, screen, maximised and full
    // screen flags, from version 2 the screen's width, from 3 the geometry.
    constexpr quint32 kMagic = 0x1D9D0CB;
    if (listWorkAreas.isEmpty())
        return stored;
    QDataStream in(stored);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 nMagic = 0;
    quint16 nMajor = 0;
    quint16 nMinor = 0;
    QRect frame;
    QRect normal;
    qint32 nScreen = 0;
    quint8 nMaximized = 0;
    quint8 nFullScreen = 0;
    qint32 nScreenWidth = 0;
    QRect geometry;
    in >> nMagic >> nMajor >> nMinor;
    if (nMagic != kMagic || nMajor < 1 || nMajor > 3)
        return stored;
    in >> frame >> normal >> nScreen >> nMaximized >> nFullScreen;
    if (nMajor > 1)
        in >> nScreenWidth;
    if (nMajor > 2)
        in >> geometry;
    if (in.status() != QDataStream::Ok)
        return stored;

    QRect area = listWorkAreas.first();
    qint64 nBest = 0;
    for (const QRect& candidate : listWorkAreas) {
        const QRect common = candidate.intersected(normal.isValid() ? normal : frame);
        const qint64 nArea = qint64(common.width()) * common.height();
        if (nArea > nBest) {
            nBest = nArea;
            area = candidate;
        }
    }
    // Qt keeps a restored window this far below the work area's top, room
    // for a caption it takes for granted.
    constexpr int kCaptionRoom = 20;
    const QRect client = area.adjusted(0, qMin(kCaptionRoom, area.height() / 2), 0, 0);
    QByteArray fitted;
    QDataStream out(&fitted, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << nMagic << nMajor << nMinor << fittedRect(frame, area) << fittedRect(normal, client) << nScreen
        << nMaximized << nFullScreen;
    if (nMajor > 1)
        out << nScreenWidth;
    if (nMajor > 2)
        out << fittedRect(geometry, client);
    return fitted;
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
    QList<QRect> listWorkAreas;
    for (const QScreen* screen : QGuiApplication::screens())
        listWorkAreas << screen->availableGeometry();
    const QByteArray stored = fittedGeometry(
        UxSettings::instance()->applicationParam(QLatin1String(kGeometryKey)).toByteArray(), listWorkAreas);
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
