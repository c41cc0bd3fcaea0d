#pragma once

#include "framework_export.h"

#include <QString>

// The application folder: where the program's libraries, plug-ins and
// installation data live. It is the folder of the running program; a test
// may point it at a prepared installation folder instead.
namespace UxApplicationDir {

// Absolute path, forward slashes, no trailing slash.
FRAMEWORK_EXPORT QString path();

// For tests only: use strPath instead of the program's folder (an empty
// string goes back to the program's folder).
FRAMEWORK_EXPORT void setPathForTesting(const QString& strPath);

} // namespace UxApplicationDir
