#include "uxosversion.h"

// The style sheet words name Windows releases only; every other system
// shares the unknown word, so skins need no sheets per Linux distribution.
QString UxOsVersion::systemVersion() { return QStringLiteral("_unknown_version"); }

QString UxOsVersion::versionString() { return QStringLiteral("_unknown_version"); }
