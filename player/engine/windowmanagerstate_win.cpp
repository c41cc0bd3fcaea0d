#include "windowmanagerstate.h"

// The system applies a window's style and placement before the call that
// asks for them returns.
bool WindowManagerState::isReleased(WId) { return true; }

bool WindowManagerState::isShownAt(WId, const QRect&) { return true; }
