#pragma once

#include <QString>

// Platform folders of the framework. One implementation per platform
// (uxplatformpaths_linux.cpp, uxplatformpaths_win.cpp).
namespace UxPlatformPaths {

// The fixed parent of the diagnostic folders; the folder need not exist.
QString diagnosticRoot();

// The user's own temporary folder: never a folder that other users share.
// May not exist yet; empty when no such folder can be had.
QString userTempRoot();

} // namespace UxPlatformPaths
