#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <Qt>

#include "framework.h"
#include "uxappavailablecheck.h"
#include "uxapplicationupdate.h"
#include "uxresourcemgr.h"

class QWidget;
class QWindowStateChangeEvent;

// The window-level steps the main-window classes share: the framework's
// notices they follow, their flags, the stored geometry, the maximised area
// and the application's link colour.
namespace UxMainWindowFrame {

// Connects the framework's notices to the window's slots of these names: a
// skin or language change, and the results of the update and availability
// checks when Framework::init has made them. Every main-window class has
// these slots.
template <class Window> void connectFrameworkNotices(Window* window)
{
    UxResourceMgr* resources = UxResourceMgr::instance();
    QObject::connect(resources, &UxResourceMgr::skinChanged, window, &Window::on_skinChanged);
    QObject::connect(resources, &UxResourceMgr::languageChanged, window, &Window::on_languageChanged);
    if (UxApplicationUpdate* update = Framework::applicationUpdate())
        QObject::connect(
            update, &UxApplicationUpdate::appUpdateCheckResult, window, &Window::onAppUpdateCheckResult);
    if (UxAppAvailableCheck* check = Framework::appAvailableCheck())
        QObject::connect(
            check, &UxAppAvailableCheck::appAvailableCheck, window, &Window::onAppAvailableCheck);
}

// The settings key of the stored geometry.
inline constexpr char kGeometryKey[] = "Application/geometry";

// 0 gives 0x0800E801 (a frameless window with the system menu, minimize,
// maximize and close hints); any other value gets Qt::Window and the
// frameless bit added.
Qt::WindowFlags mainWindowFlags(Qt::WindowFlags flags);

// The minimum size for loadDefaultWindowPos at a screen factor: each side
// times the factor, truncated; invalid when a side is 0.
QSize scaledMinimumSize(int nWidth, int nHeight, double dFactor);
// A window of size centred on a screen, no larger than the screen.
QRect centredRect(const QRect& screen, const QSize& size);

// A stored geometry (QWidget::saveGeometry's form) with its rectangles put
// within one of the work areas: the one its normal geometry lies in most,
// else the first. A rectangle larger than the area is cut to it. Anything
// that is not a stored geometry comes back as it is.
QByteArray fittedGeometry(const QByteArray& stored, const QList<QRect>& listWorkAreas);
// The rectangle moved, and cut where it is larger, into the area.
QRect fittedRect(const QRect& rect, const QRect& area);

// Minimum size from the arguments, then the stored geometry, within the
// screens' work areas (a damaged or hand-edited one could ask for a window
// of many gigabytes); a window with none, or with one that Qt refuses, is
// centred on its screen.
bool loadDefaultWindowPos(QWidget* window, int nWidth, int nHeight);
bool saveWindowPos(const QWidget* window);
void centreOnScreen(QWidget* window);

// Follows a change of the window state: a frameless window that becomes
// maximised takes its screen's work area itself, so that maximising also
// works where no window manager does it, and gets back the geometry it had
// when it is restored. rectNormal keeps that geometry between the calls.
void followWindowState(QWidget* window, const QWindowStateChangeEvent* event, QRect& rectNormal);
// A window shown maximised (a stored maximised geometry, say) takes the work
// area once it is on the screen.
void followShow(QWidget* window);
void applyMaximizedArea(QWidget* window);

// Sets the link colour of the application palette in all colour groups, for
// every widget, those created later included.
void applyLinkColor(const QColor& color);

} // namespace UxMainWindowFrame
