#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

class QByteArray;

// The reply of the advertising information service: an XML document
// "AdInfo" with the overlay's messages per language and the link its
// message dialog opens. A field is set only when the reply carries a value
// that passes its rule; an unset field leaves what the player had.
struct AdInfo
{
    // Nobody sends a message this long; the download is dropped.
    static constexpr qint64 kMaxBytes = qint64(64) * 1024;

    // "bShow" as a number (text that is no number reads as 0).
    std::optional<int> nShow;
    // "messageInfo", "messageInfoDe", "messageInfoFr", "messageInfoJa": each
    // kept as it came when its trimmed text is not empty.
    std::optional<QString> strMessageEn;
    std::optional<QString> strMessageDe;
    std::optional<QString> strMessageFr;
    std::optional<QString> strMessageJa;
    // "PopUrl": kept as it came when its trimmed text is not empty and the
    // text is longer than 4 characters.
    std::optional<QString> strPopUrl;

    // Reads the first element of each name among the children of "AdInfo",
    // through the framework's limited reader. No value for a body that is
    // too large, not well-formed, nests too deep, declares a document type
    // or whose document element is not "AdInfo".
    static std::optional<AdInfo> parse(const QByteArray& body);
};
