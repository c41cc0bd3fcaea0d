#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QString>

// The settings store's file as Qt's INI reader meets it, checked before the
// reader sees it. Qt decodes a serialised value ("@Variant(...)") with its
// data-stream readers, which reserve whatever element count the file claims
// and recurse once per nesting level: one damaged or hand-edited value can
// abort the program at every start, or at close when the store is written
// back. Values are walked here with bounds instead; a value that would not
// decode within its own bytes is damaged, and its line is dropped while the
// rest of the file stays byte for byte.
namespace UxSettingsFile {

// Deepest nesting of lists and maps inside one value that is taken.
inline constexpr int kMaxValueDepth = 32;

// Whether the bytes can be INI text at all: Qt's reader takes them as 8-bit
// text, so a file holding zero bytes (UTF-16 or UTF-32, a binary file) would
// be read, and later written back, as junk keys.
FRAMEWORK_EXPORT bool isIniText(const QByteArray& data);

// Whether a serialised value (the bytes inside "@Variant(...)", as Qt's data
// stream of version 4.0 wrote them) decodes within its bytes, as one of the
// types a settings value is made of: numbers, text, byte arrays, dates and
// times, addresses, rectangles, sizes, points, lines, colours, and lists and
// maps of these.
FRAMEWORK_EXPORT bool isSoundValue(const QByteArray& data);

// The file without the lines whose values are damaged; nDropped counts them.
FRAMEWORK_EXPORT QByteArray withoutDamagedValues(const QByteArray& data, int& nDropped);

// Drops the damaged values of the file at strPath in place (an atomic
// rewrite, under the lock Qt's settings use). True when the file is missing,
// sound, or was mended; false when it cannot be read, is no INI text, or the
// mended file could not be written.
FRAMEWORK_EXPORT bool dropDamagedValues(const QString& strPath);

} // namespace UxSettingsFile
