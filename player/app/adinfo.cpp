/*
 * Turns the XML reply of the advertising service into an AdInfo. parse reads the document, checks
 * the name of its root and fills the text fields through take, which hands an element's text to
 * one of two rules. An absent element or a refused text leaves its field unset and does not make
 * the whole reply fail.
 */
#include "adinfo.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>

#include "uxsafexml.h"

namespace {
bool isMessage(const QString& strText) { return !strText.trimmed().isEmpty(); }

// The length is counted on the untrimmed text: "http" with 4 characters fails, "https" with 5
// passes.
bool isLink(const QString& strText) { return !strText.trimmed().isEmpty() && strText.size() > 4; }

// The text of the first child element of that name, when it passes the rule.
std::optional<QString> take(const QDomElement& root, const char* name, bool (*rule)(const QString&))
{
    const QDomElement element = root.firstChildElement(QLatin1String(name));
    if (element.isNull() || !rule(element.text()))
        return std::nullopt;
    return element.text();
}
} // namespace

std::optional<AdInfo> AdInfo::parse(const QByteArray& body)
{
    QDomDocument document;
    if (!UxSafeXml::setContent(document, body, kMaxBytes))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("AdInfo"))
        return std::nullopt;

    AdInfo info;
    const QDomElement show = root.firstChildElement(QStringLiteral("bShow"));
    // An empty element still sets the field, to 0; only a missing one leaves it unset.
    if (!show.isNull())
        info.nShow = show.text().trimmed().toInt();
    info.strMessageEn = take(root, "messageInfo", isMessage);
    info.strMessageDe = take(root, "messageInfoDe", isMessage);
    info.strMessageFr = take(root, "messageInfoFr", isMessage);
    info.strMessageJa = take(root, "messageInfoJa", isMessage);
    info.strPopUrl = take(root, "PopUrl", isLink);
    return info;
}
