#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QString>

// Resource packages of the installation (skins, languages, the product
// package), checked before Qt registers them. Qt's resource reader trusts a
// package's offsets and sizes: a damaged or truncated package makes it read
// past the file's bytes, and a compressed entry that claims a huge size makes
// it allocate that much. A package is registered only when every entry lies
// within the file and unpacks to a sane size.
namespace UxResourcePackage {

// Largest size an entry may unpack to.
inline constexpr qint64 kMaxEntryBytes = 64 * 1024 * 1024;

// Whether the bytes are a package Qt can read without leaving them.
FRAMEWORK_EXPORT bool isSound(const QByteArray& data);

// Registers the package file under the root (QResource::registerResource)
// when it is sound; false when it is not, or Qt refuses it.
FRAMEWORK_EXPORT bool registerChecked(const QString& strPackage, const QString& strRoot);

} // namespace UxResourcePackage
