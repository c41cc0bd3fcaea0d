#include "uxsafexml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// The raw text, bytes or UTF-16 units, read as character codes.
template <typename Unit> class RawText
{
public:
    RawText(const Unit* pUnits, qint64 nSize)
        : m_pUnits(pUnits)
        , m_nSize(nSize)
    {
    }
    qint64 size() const { return m_nSize; }
    uint at(qint64 i) const { return i < m_nSize ? code(m_pUnits[i]) : 0; }
    bool startsWith(qint64 i, const char* text) const
    {
        for (qint64 k = 0; text[k]; ++k) {
            if (at(i + k) != uchar(text[k]))
                return false;
        }
        return true;
    }
    // Where the text continues after the next occurrence of end, or the size.
    qint64 after(qint64 i, const char* end) const
    {
        for (; i < m_nSize; ++i) {
            if (startsWith(i, end))
                return i + qint64(qstrlen(end));
        }
        return m_nSize;
    }

private:
    static uint code(char unit) { return uchar(unit); }
    static uint code(QChar unit) { return unit.unicode(); }

    const Unit* m_pUnits;
    qint64 m_nSize;
};

bool isSpace(uint ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// Counts the markup on the raw text: attributes per element and in all (one
// "=" outside quoted values each, which every attribute needs), namespace
// declarations, and any markup declaration, which is refused. Comments,
// character data sections and processing instructions are passed over as
// the readers pass over them. Where the text is not well-formed, the count
// may come out higher than what a reader would meet before its error, never
// lower.
template <typename Unit> bool isWithinMarkupLimits(const RawText<Unit>& text)
{
    int nTotal = 0;
    int nNamespaces = 0;
    qint64 i = 0;
    while (i < text.size()) {
        if (text.at(i) != '<') {
            ++i;
            continue;
        }
        if (text.startsWith(i, "<!--")) {
            i = text.after(i + 4, "-->");
            continue;
        }
        if (text.startsWith(i, "<![CDATA[")) {
            i = text.after(i + 9, "]]>");
            continue;
        }
        if (text.startsWith(i, "<?")) {
            i = text.after(i + 2, "?>");
            continue;
        }
        if (text.at(i + 1) == '!')
            return false;
        int nAttributes = 0;
        uint quote = 0;
        qint64 j = i + 1;
        for (; j < text.size(); ++j) {
            const uint ch = text.at(j);
            if (quote) {
                if (ch == quote)
                    quote = 0;
            } else if (ch == '"' || ch == '\'') {
                quote = ch;
            } else if (ch == '>') {
                break;
            } else if (ch == '=') {
                if (++nAttributes > UxSafeXml::kMaxAttributesPerElement || ++nTotal > UxSafeXml::kMaxNodes)
                    return false;
            } else if (ch == 'x' && isSpace(text.at(j - 1)) && text.startsWith(j, "xmlns")) {
                const uint next = text.at(j + 5);
                if ((next == '=' || next == ':' || isSpace(next))
                    && ++nNamespaces > UxSafeXml::kMaxNamespaceDeclarations)
                    return false;
            }
        }
        i = j + 1;
    }
    return true;
}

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
    document.clear();
    if (data.size() > nMaxBytes || !isWithinMarkupLimits(RawText<char>(data.constData(), data.size())))
        return false;
    QXmlStreamReader reader(data);
    return isWithinLimits(reader) && document.setContent(data);
}

bool UxSafeXml::setContent(QDomDocument& document, const QString& text, qint64 nMaxChars)
{
    document.clear();
    if (text.size() > nMaxChars || !isWithinMarkupLimits(RawText<QChar>(text.constData(), text.size())))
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
