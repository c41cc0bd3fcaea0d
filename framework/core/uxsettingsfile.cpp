#include "uxsettingsfile.h"

#include <QFile>
#include <QLockFile>
#include <QMetaType>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

namespace {

// The walk of one serialised value. Every count is weighed against the bytes
// left before anything is read for it, so no claim in the file costs more
// than the file itself.
class ValueWalk
{
public:
    explicit ValueWalk(const QByteArray& data)
        : m_data(data)
    {
    }

    bool variant(int nDepth)
    {
        quint32 nType = 0;
        if (nDepth > UxSettingsFile::kMaxValueDepth || !number(nType))
            return false;
        return value(currentType(nType), nDepth);
    }

private:
    qint64 left() const { return m_data.size() - m_nPos; }

    bool skip(qint64 nBytes)
    {
        if (nBytes < 0 || nBytes > left())
            return false;
        m_nPos += nBytes;
        return true;
    }

    bool number(quint32& nValue)
    {
        if (left() < 4)
            return false;
        nValue = qFromBigEndian<quint32>(m_data.constData() + m_nPos);
        m_nPos += 4;
        return true;
    }

    // A count of elements that each take at least nMinBytes.
    bool count(quint32& nCount, qint64 nMinBytes)
    {
        return number(nCount) && qint64(nCount) * nMinBytes <= left();
    }

    // Text and byte arrays: a byte length, 0xffffffff for null; text is
    // UTF-16, so its length is even.
    bool text()
    {
        quint32 nBytes = 0;
        if (!number(nBytes))
            return false;
        return nBytes == 0xffffffffu || ((nBytes & 1u) == 0 && skip(nBytes));
    }

    bool bytes()
    {
        quint32 nBytes = 0;
        if (!number(nBytes))
            return false;
        return nBytes == 0xffffffffu || skip(nBytes);
    }

    template <typename Step> bool each(qint64 nMinBytes, Step step)
    {
        quint32 nCount = 0;
        if (!count(nCount, nMinBytes))
            return false;
        for (quint32 i = 0; i < nCount; ++i) {
            if (!step())
                return false;
        }
        return true;
    }

    // Streams of version 4.0 carry the type numbers of their time; these are
    // today's numbers for them, as Qt's variant reader maps them.
    static int currentType(quint32 nStored)
    {
        if (nStored == 127)
            return QMetaType::User;
        if (nStored >= 128)
            return nStored - 97 > quint32(QMetaType::User) ? -1 : int(nStored - 97);
        if (nStored == 75)
            return QMetaType::QSizePolicy;
        if (nStored > 75 && nStored <= 86)
            return int(nStored - 1);
        return int(nStored);
    }

    bool value(int nType, int nDepth)
    {
        switch (nType) {
        case QMetaType::UnknownType:
            // An invalid value is followed by an empty text.
            return text();
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::QChar:
        case QMetaType::Short:
        case QMetaType::UShort:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Float:
        case QMetaType::QDate:
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QDateTime:
            return skip(9);
        case QMetaType::QColor:
            return skip(11);
        case QMetaType::QRect:
        case QMetaType::QLine:
        case QMetaType::QSizeF:
        case QMetaType::QPointF:
            return skip(16);
        case QMetaType::QRectF:
        case QMetaType::QLineF:
            return skip(32);
        case QMetaType::QString:
        case QMetaType::QLocale:
            return text();
        case QMetaType::QByteArray:
        case QMetaType::QUrl:
            return bytes();
        case QMetaType::QBitArray: {
            quint32 nBits = 0;
            return number(nBits) && skip((qint64(nBits) + 7) / 8);
        }
        case QMetaType::QStringList:
            return each(4, [this] { return text(); });
        case QMetaType::QByteArrayList:
            return each(4, [this] { return bytes(); });
        case QMetaType::QVariantList:
            return each(4, [this, nDepth] { return variant(nDepth + 1); });
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return each(8, [this, nDepth] { return text() && variant(nDepth + 1); });
        case QMetaType::QVariant:
            return variant(nDepth + 1);
        default:
            // Pictures, fonts, named types and the rest are no settings
            // values; their readers are not walked here.
            return false;
        }
    }

    const QByteArray& m_data;
    qint64 m_nPos = 0;
};

enum CharTrait
{
    Trait_Space = 0x1,
    Trait_Special = 0x2,
};

int traitsOf(char ch)
{
    switch (ch) {
    case '\n':
    case '\r':
        return Trait_Space | Trait_Special;
    case ' ':
    case '\t':
        return Trait_Space;
    case '"':
    case ';':
    case '=':
    case '\\':
        return Trait_Special;
    default:
        return 0;
    }
}

// One logical line as Qt's INI reader cuts it: quoted text may span lines, a
// backslash keeps the next character, a ";" starts a comment.
bool readLine(const QByteArray& data, int& nPos, int& nLineStart, int& nLineLength, int& nEquals)
{
    const int nSize = data.size();
    bool bInQuotes = false;
    nEquals = -1;
    nLineStart = nPos;
    while (nLineStart < nSize && (traitsOf(data.at(nLineStart)) & Trait_Space))
        ++nLineStart;
    int i = nLineStart;
    while (i < nSize) {
        char ch = data.at(i);
        while (!(traitsOf(ch) & Trait_Special)) {
            if (++i == nSize)
                goto lineEnd;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!bInQuotes && nEquals == -1)
                nEquals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == nLineStart + 1) {
                ++nLineStart;
            } else if (!bInQuotes) {
                --i;
                goto lineEnd;
            }
        } else if (ch == '\\') {
            if (i < nSize) {
                const char next = data.at(i++);
                if (i < nSize) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            bInQuotes = !bInQuotes;
        } else {
            // ';'
            if (i == nLineStart + 1) {
                while (i < nSize && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < nSize && (traitsOf(data.at(i)) & Trait_Space))
                    ++i;
                nLineStart = i;
            } else if (!bInQuotes) {
                --i;
                goto lineEnd;
            }
        }
    }
lineEnd:
    nPos = i;
    nLineLength = i - nLineStart;
    return nLineLength > 0;
}

void chopTrailingSpaces(QString& text, int nLimit)
{
    int n = text.size() - 1;
    while (n >= nLimit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A value's text as Qt's INI reader unescapes it: the elements of a
// comma-separated list, or the one text.
QStringList unescapedValue(const QByteArray& data, int nFrom, int nTo, bool bUtf8)
{
    static const char kEscapes[][2]
        = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' },
              { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' }, { '\\', '\\' } };
    enum State
    {
        Normal,
        SkipSpaces,
        Escape,
        HexEscapeFirst,
        HexEscape,
        OctEscape,
    };
    QStringList elements;
    QString current;
    State state = SkipSpaces;
    // Unsigned, so that a long run of digits wraps as Qt's reader keeps only
    // the low 16 bits anyway.
    quint32 nEscape = 0;
    int nChopLimit = 0;
    bool bInQuotes = false;
    bool bQuoted = false;
    int i = nFrom;
    while (i < nTo) {
        char ch = data.at(i);
        switch (state) {
        case Normal:
            if (ch == '\\') {
                state = Escape;
                ++i;
            } else if (ch == '"') {
                bQuoted = true;
                bInQuotes = !bInQuotes;
                if (!bInQuotes)
                    state = SkipSpaces;
                ++i;
            } else if (ch == ',' && !bInQuotes) {
                if (!bQuoted)
                    chopTrailingSpaces(current, nChopLimit);
                elements.append(current);
                current.clear();
                nChopLimit = 0;
                bQuoted = false;
                state = SkipSpaces;
                ++i;
            } else {
                int j = i + 1;
                while (j < nTo && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                    ++j;
                current += bUtf8 ? QString::fromUtf8(data.constData() + i, j - i)
                                 : QString::fromLatin1(data.constData() + i, j - i);
                i = j;
            }
            break;
        case SkipSpaces:
            if (ch == ' ' || ch == '\t')
                ++i;
            else
                state = Normal;
            break;
        case Escape: {
            bool bDone = false;
            for (const auto& escape : kEscapes) {
                if (ch == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    bDone = true;
                    break;
                }
            }
            // Any other escaped character is dropped; an escaped line break
            // continues the value on the next line.
            state = Normal;
            if (!bDone && ch == 'x') {
                nEscape = 0;
                state = HexEscapeFirst;
            } else if (!bDone && ch >= '0' && ch <= '7') {
                nEscape = quint32(ch - '0');
                state = OctEscape;
            } else if (!bDone && (ch == '\n' || ch == '\r')) {
                if (i + 1 < nTo) {
                    const char next = data.at(i + 1);
                    if ((ch == '\n' && next == '\r') || (ch == '\r' && next == '\n'))
                        ++i;
                }
            }
            nChopLimit = current.size();
            ++i;
            break;
        }
        case HexEscapeFirst:
            state = hexValue(ch) >= 0 ? HexEscape : Normal;
            break;
        case HexEscape:
            if (hexValue(ch) >= 0) {
                nEscape = (nEscape << 4) + quint32(hexValue(ch));
                ++i;
            } else {
                current += QChar(ushort(nEscape));
                nChopLimit = current.size();
                state = Normal;
            }
            break;
        case OctEscape:
            if (ch >= '0' && ch <= '7') {
                nEscape = (nEscape << 3) + quint32(ch - '0');
                ++i;
            } else {
                current += QChar(ushort(nEscape));
                nChopLimit = current.size();
                state = Normal;
            }
            break;
        }
    }
    if (state == HexEscape || state == OctEscape)
        current += QChar(ushort(nEscape));
    if (!bQuoted)
        chopTrailingSpaces(current, nChopLimit);
    elements.append(current);
    return elements;
}

// A line is damaged when one of its elements is a serialised value that
// does not decode within its bytes.
bool isDamagedValue(const QStringList& elements)
{
    for (const QString& element : elements) {
        if (element.startsWith(QLatin1String("@Variant(")) && element.endsWith(QLatin1Char(')'))) {
            // The reader is handed the bytes after the opening bracket,
            // the closing one included.
            if (!UxSettingsFile::isSoundValue(element.mid(9).toLatin1()))
                return true;
        }
    }
    return false;
}

} // namespace

namespace UxSettingsFile {

bool isIniText(const QByteArray& data) { return !data.contains('\0'); }

bool isSoundValue(const QByteArray& data)
{
    ValueWalk walk(data);
    return walk.variant(0);
}

QByteArray withoutDamagedValues(const QByteArray& data, int& nDropped)
{
    nDropped = 0;
    // Qt skips a UTF-8 byte order mark and then decodes text as UTF-8.
    const bool bUtf8 = data.startsWith("\xef\xbb\xbf");
    int nPos = bUtf8 ? 3 : 0;
    int nKept = 0;
    QByteArray mended;
    int nLineStart = 0;
    int nLineLength = 0;
    int nEquals = 0;
    while (readLine(data, nPos, nLineStart, nLineLength, nEquals)) {
        if (nEquals < 0 || data.at(nLineStart) == '[')
            continue;
        const QStringList elements = unescapedValue(data, nEquals + 1, nLineStart + nLineLength, bUtf8);
        if (!isDamagedValue(elements))
            continue;
        ++nDropped;
        mended += data.mid(nKept, nLineStart - nKept);
        nKept = nLineStart + nLineLength;
    }
    if (nDropped == 0)
        return data;
    mended += data.mid(nKept);
    return mended;
}

bool dropDamagedValues(const QString& strPath)
{
    QFile file(strPath);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    if (!isIniText(data))
        return false;
    int nDropped = 0;
    const QByteArray mended = withoutDamagedValues(data, nDropped);
    if (nDropped == 0)
        return true;
    // The same lock as Qt's own writes of the store, so another copy of the
    // program never writes between the reading and the rewrite.
    QLockFile lock(strPath + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return false;
    QSaveFile out(strPath);
    return out.open(QIODevice::WriteOnly) && out.write(mended) == mended.size() && out.commit();
}

} // namespace UxSettingsFile
