#include "uxplatformsystem.h"

// Linux has neither the Windows 8 drawing quirk nor a component runtime that
// a thread must join.

bool UxPlatformSystem::isWindows8OrLater() { return false; }

bool UxPlatformSystem::enterComponentRuntime() { return false; }

void UxPlatformSystem::leaveComponentRuntime() { }
