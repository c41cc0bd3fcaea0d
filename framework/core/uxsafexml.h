#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDomDocument;
class QIODevice;

// The one way XML from outside the program is read: service replies, the
// product files, the splash layout and whatever else arrives from a file or
// the network. Qt's DOM parser recurses once per nesting level, keeps the
// whole text and tree in memory and slows down badly on document type
// declarations, so a few kilobytes of nested elements overflow the stack and
// a modest text can hold the GUI thread for seconds. Here the text's markup
// is first counted on the raw characters, then walked without recursion and
// without building anything; it is parsed only when it stays within every
// limit below. A text over a limit is treated like
// one that is not XML at all: setContent() answers false and leaves the
// document empty.
//
//     QDomDocument document;
//     if (!UxSafeXml::setContent(document, data, UxSafeXml::kMaxReplyBytes))
//         return notXml();
//
// Within the limits a parse takes a few tens of milliseconds at most, so it
// may run on the GUI thread. Network replies are best read with
// UxLimitedReply, which drops a body as soon as it passes its limit.
namespace UxSafeXml {

// Largest service reply, in bytes.
inline constexpr qint64 kMaxReplyBytes = qint64(1024) * 1024;
// Largest local file (product files, layout files), in bytes.
inline constexpr qint64 kMaxFileBytes = qint64(4) * 1024 * 1024;
// Deepest element nesting accepted. Our own files nest a handful of levels;
// a few hundred keep Qt's recursion far from any stack limit.
inline constexpr int kMaxDepth = 256;
// Most nodes accepted: elements, attributes, text runs, comments and
// processing instructions. Our files hold a few hundred; the DOM's cost
// grows with this count, not with the size.
inline constexpr int kMaxNodes = 20000;
// Most attributes in one element, and most namespace declarations in the
// whole text. Qt's readers compare each attribute of an element with every
// other and look each prefix up through every declaration in force, so
// their time grows with the square of these counts; the limits are counted
// on the raw text, before any reader sees it.
inline constexpr int kMaxAttributesPerElement = 256;
inline constexpr int kMaxNamespaceDeclarations = 64;
// A document type declaration is never accepted: none of our formats uses
// one, and the DOM parser's time grows with the square of its declarations.

// Parses encoded XML (the encoding is taken from the text, as Qt does).
FRAMEWORK_EXPORT bool setContent(
    QDomDocument& document, const QByteArray& data, qint64 nMaxBytes = kMaxFileBytes);
// Parses XML already decoded; the size limit counts UTF-16 code units.
FRAMEWORK_EXPORT bool setContent(
    QDomDocument& document, const QString& text, qint64 nMaxChars = kMaxFileBytes);
// Reads at most nMaxBytes (and one more, to tell a larger file) from the file
// and parses it; false also when the file cannot be read.
FRAMEWORK_EXPORT bool setContentFromFile(
    QDomDocument& document, const QString& strPath, qint64 nMaxBytes = kMaxFileBytes);

// Reads at most nMaxBytes from an open device; bTooLarge tells whether more
// was there (and then nothing is returned). For readers that decode a file
// before they parse it.
FRAMEWORK_EXPORT QByteArray readAtMost(QIODevice& device, qint64 nMaxBytes, bool& bTooLarge);

} // namespace UxSafeXml
