#pragma once

#include <QByteArray>

class QMenu;
class QMenuBar;
class QWidget;
class UxWidgetFrame;

// The steps every frameless skinned window base shares (widget, dialog and
// main-window bases alike), so that each base only forwards to them: the
// frame and caption bar set-up, the mask, the dynamic properties the style
// sheet selects on, the menu button and the platform's window messages.
namespace UxFramelessWindow {

// Re-polishes a widget, so that style-sheet selectors on its dynamic
// properties follow a change.
void repolish(QWidget* widget);
// The same for a window and everything in it, for selectors that go from
// the window's properties down to its parts.
void repolishTree(QWidget* window);

// Sets the "windowFlags" property and re-polishes.
void setWindowFlagsProperty(QWidget* window, int nFlags);
// "windowFlagsEx": extra caption flags; bit 0 disables the close button.
// An absent property reads as 0.
void setWindowFlagsEx(QWidget* window, int nFlags);
int windowFlagsEx(const QWidget* window);
// "SysBtnSpaceStyle": the caption buttons grouped with the menu button
// apart; the caption bar places its buttons anew.
void setSysBtnSpaceStyle(QWidget* window, UxWidgetFrame* frame, bool bSpace);
// Hands the menu to the extended caption bar's menu button; false with a
// plain caption bar or no frame.
bool menuBtnSetMenu(UxWidgetFrame* frame, QMenu* menu);

// Creates the window's frame and caption bar, puts the bar at the top of
// the window's client frame (a QFrame named strClientName with a
// QVBoxLayout) or hides it, and paints the first mask. A form without that
// client frame still gets its frame and mask; its caption bar stays hidden.
UxWidgetFrame* createFrame(
    QWidget* window, const char* clientName, bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar);
// For a window that wraps a content widget at run time instead of being
// built from a form: creates the frame and caption bar, then lays out a
// client frame named strClientName holding the bar (or with it hidden) above
// the content, and gives the window the content layout's size constraint.
// The caller polishes the frame and paints the first mask once the rest is
// in place.
UxWidgetFrame* wrapContent(
    QWidget* window, QWidget* content, const char* clientName, bool bShowTitleBar, bool bUseTitleBarEx);
// Masks the window with the frame's mask picture at the window's size. A
// frame without a mask picture takes back a mask it had set before.
void updateWindowMask(QWidget* window, UxWidgetFrame* frame);

// The platform's window messages a frameless window must answer itself.
// True when the message was taken; the default handling then still runs.
bool handleNativeEvent(QWidget* window, const QByteArray& eventType, void* message, long* result);

} // namespace UxFramelessWindow
