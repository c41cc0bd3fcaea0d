/*
 * Guards QDomDocument with a cheap first pass. The setContent() overloads empty the document,
 * compare the size with the limit, let isWithinLimits() stream through the text, and build the
 * tree only if that succeeds. setContentFromFile() joins readAtMost() to the byte overload, so a
 * file passes the same checks.
 */
#include "uxsafexml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Walks the whole text without building anything: well-formed and within the
// depth and node limits. The walk is a loop, so depth costs no stack, and it
// stops at the first limit passed.
bool isWithinLimits(QXmlStreamReader& reader)
{
    int nDepth = 0;
    int nNodes = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++nDepth > UxSafeXml::kMaxDepth)
                return false;
            // Attributes count too: an element with two attributes adds three nodes.
            nNodes += 1 + reader.attributes().size();
            break;
        case QXmlStreamReader::EndElement:
            --nDepth;
            break;
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            ++nNodes;
            break;
        default:
            break;
        }
        if (nNodes > UxSafeXml::kMaxNodes)
            return false;
    }
    // atEnd() is also true after a parse error, so this is what turns away malformed or truncated
    // text.
    return !reader.hasError();
}

} // namespace

bool UxSafeXml::setContent(QDomDocument& document, const QByteArray& data, qint64 nMaxBytes)
{
    // Cleared before the first check, so a refusal never leaves the previous content behind.
    document.clear();
    if (data.size() > nMaxBytes)
        return false;
    QXmlStreamReader reader(data);
    return isWithinLimits(reader) && document.setContent(data);
}

bool UxSafeXml::setContent(QDomDocument& document, const QString& text, qint64 nMaxChars)
{
    document.clear();
    if (text.size() > nMaxChars)
        return false;
    QXmlStreamReader reader(text);
    return isWithinLimits(reader) && document.setContent(text);
}

bool UxSafeXml::setContentFromFile(QDomDocument& document, const QString& strPath, qint64 nMaxBytes)
{
    document.clear();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool bTooLarge = false;
    const QByteArray data = readAtMost(file, nMaxBytes, bTooLarge);
    return !bTooLarge && setContent(document, data, nMaxBytes);
}

QByteArray UxSafeXml::readAtMost(QIODevice& device, qint64 nMaxBytes, bool& bTooLarge)
{
    // The extra byte tells a full file from a larger one: with a limit of 4, a 4-byte file passes
    // and a 5-byte file reads as 5 and is refused.
    QByteArray data = device.read(nMaxBytes + 1);
    bTooLarge = data.size() > nMaxBytes;
    if (bTooLarge)
        data.clear();
    return data;
}
