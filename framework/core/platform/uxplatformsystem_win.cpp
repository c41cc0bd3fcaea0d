/*
 * Asks Windows for its version and joins threads to COM's multithreaded apartment.
 */
#include "uxplatformsystem.h"

#include <objbase.h>
#include <windows.h>

bool UxPlatformSystem::isWindows8OrLater()
{
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
#pragma warning(suppress : 4996)
    if (!GetVersionExW(&info))
        return false;
    return info.dwMajorVersion == 6 && info.dwMinorVersion > 1;
}

// A thread already in a single-threaded apartment gets RPC_E_CHANGED_MODE, so the answer is false
// and no leave is owed.
bool UxPlatformSystem::enterComponentRuntime()
{
    // S_FALSE (already initialised in this apartment) also owes an uninit.
    return SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
}

void UxPlatformSystem::leaveComponentRuntime() { CoUninitialize(); }
