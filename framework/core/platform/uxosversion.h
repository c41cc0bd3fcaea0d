#pragma once

#include <QString>

// Names of the running operating system version, used to pick style sheets
// (uxosversion_linux.cpp, uxosversion_win.cpp). Versions without a name of
// their own answer "_unknown_version".
namespace UxOsVersion {
// Long name, for example "Windows 7".
QString systemVersion();
// Short word, for example "w7".
QString versionString();
}
