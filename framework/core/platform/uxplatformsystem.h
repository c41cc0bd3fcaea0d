#pragma once

// Start-up facts and per-thread set-up of the operating system that the
// facade records (uxplatformsystem_linux.cpp, uxplatformsystem_win.cpp).
namespace UxPlatformSystem {

// True on the Windows 8 family (version 6.2 and later); the window kit's
// style hooks adjust drawing there.
bool isWindows8OrLater();

// Joins the calling thread to the platform's component runtime; true when
// the matching leaveComponentRuntime() is owed.
bool enterComponentRuntime();
void leaveComponentRuntime();

} // namespace UxPlatformSystem
