/*
 * Decides whether Qt may register a resource package by walking its node tree first, reading
 * through bounds-checked helpers. run() checks the header and section offsets, then visits nodes
 * from the root, passing each name to name() and each file to entry(), which looks up the unpacked
 * size a compressed entry claims. The first failed check ends the walk with false.
 * registerChecked() reads the file, asks isSound(), and calls Qt after a true answer.
 */
#include "uxresourcepackage.h"

#include <QFile>
#include <QResource>
#include <QVector>
#include <QtEndian>

namespace {

// Node flags of Qt's package format.
constexpr quint16 kCompressed = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kCompressedZstd = 0x04;

class PackageWalk
{
public:
    // Keeps a reference, not a copy, so the bytes must outlive the walk.
    explicit PackageWalk(const QByteArray& data)
        : m_data(data)
    {
    }

    bool run()
    {
        // Twenty bytes hold the magic and four 32-bit words: version, then the tree, data and name
        // offsets. Version 3 adds a fifth word, hence the 24 below.
        if (m_data.size() < 20 || !m_data.startsWith("qres"))
            return false;
        const qint64 nVersion = word(4);
        m_nTree = word(8);
        m_nData = word(12);
        m_nNames = word(16);
        if (nVersion < 1 || nVersion > 3 || (nVersion >= 3 && m_data.size() < 24))
            return false;
        // From version 2 on, each node also carries an 8-byte modification time: 14 + 8 = 22.
        m_nNodeSize = nVersion == 1 ? 14 : 22;
        for (const qint64 nOffset : { m_nTree, m_nData, m_nNames }) {
            if (nOffset < 0 || nOffset > m_data.size())
                return false;
        }
        // An upper bound, not a stored count: with 1000 bytes, the tree at 890 and 22-byte nodes
        // it is 110 / 22 = 5. An index below it has its whole node inside the data.
        m_nMaxNodes = (m_data.size() - m_nTree) / m_nNodeSize;
        if (m_nMaxNodes < 1)
            return false;
        // Every node once, from the root; a directory's children follow it,
        // so a loop back would meet a node seen before.
        QVector<bool> seen(int(m_nMaxNodes), false);
        QVector<qint64> pending { 0 };
        while (!pending.isEmpty()) {
            const qint64 nNode = pending.takeLast();
            if (nNode < 0 || nNode >= m_nMaxNodes || seen.at(int(nNode)))
                return false;
            seen[int(nNode)] = true;
            const qint64 nAt = m_nTree + nNode * m_nNodeSize;
            if (!name(word(nAt)))
                return false;
            const quint16 nFlags = half(nAt + 4);
            if (nFlags & kDirectory) {
                const qint64 nCount = word(nAt + 6);
                const qint64 nFirst = word(nAt + 10);
                // Both values come from 32-bit fields, so their sum cannot overflow in 64 bits.
                if (nCount < 0 || nFirst < 0 || nFirst + nCount > m_nMaxNodes)
                    return false;
                for (qint64 i = 0; i < nCount; ++i)
                    pending.append(nFirst + i);
            } else if (!entry(word(nAt + 10), nFlags)) {
                return false;
            }
        }
        return true;
    }

private:
    bool within(qint64 nAt, qint64 nBytes) const
    {
        return nAt >= 0 && nBytes >= 0 && nAt + nBytes <= m_data.size();
    }
    qint64 word(qint64 nAt) const
    {
        // The fields are read as signed, so a value of 2^31 or more comes out negative, like the
        // -1 for a read past the end, and callers refuse both with one test.
        return within(nAt, 4) ? qint64(qFromBigEndian<qint32>(m_data.constData() + nAt)) : -1;
    }
    quint16 half(qint64 nAt) const
    {
        return within(nAt, 2) ? qFromBigEndian<quint16>(m_data.constData() + nAt) : 0xffff;
    }

    // A name: its length in UTF-16 units, a hash, the units.
    bool name(qint64 nOffset) const
    {
        const qint64 nAt = m_nNames + nOffset;
        // The six bytes are the 2-byte length and 4-byte hash; a five-letter name needs 6 + 10 =
        // 16 bytes. The first within() must pass before half() reads the length.
        return nOffset >= 0 && within(nAt, 6) && within(nAt + 6, qint64(half(nAt)) * 2);
    }

    // A file's data: its size, the bytes, and for compressed data a size
    // unpacked that Qt allocates at once.
    bool entry(qint64 nOffset, quint16 nFlags) const
    {
        const qint64 nAt = m_nData + nOffset;
        const qint64 nSize = word(nAt);
        if (nOffset < 0 || nSize < 0 || !within(nAt + 4, nSize))
            return false;
        if (nFlags & kCompressed)
            return nSize >= 4 && word(nAt + 4) >= 0 && word(nAt + 4) <= UxResourcePackage::kMaxEntryBytes;
        if (nFlags & kCompressedZstd)
            return zstdContentSize(nAt + 4, nSize) <= UxResourcePackage::kMaxEntryBytes;
        return true;
    }

    // The content size a zstd frame header declares; -1 when it declares
    // none or is no frame.
    qint64 zstdContentSize(qint64 nAt, qint64 nSize) const
    {
        if (nSize < 6 || qFromLittleEndian<quint32>(m_data.constData() + nAt) != 0xFD2FB528u)
            return -1;
        const uchar descriptor = uchar(m_data.at(int(nAt + 4)));
        const int nSizeFlag = descriptor >> 6;
        const bool bSingleSegment = descriptor & 0x20;
        static const int kDictionaryBytes[] = { 0, 1, 2, 4 };
        // The optional window byte and dictionary id come before the size. Descriptor 0x60 has
        // size flag 1, a single segment and no dictionary, so two size bytes start at nAt + 5.
        qint64 nField = nAt + 5 + (bSingleSegment ? 0 : 1) + kDictionaryBytes[descriptor & 3];
        static const int kSizeBytes[] = { 0, 2, 4, 8 };
        const int nBytes = nSizeFlag == 0 ? (bSingleSegment ? 1 : 0) : kSizeBytes[nSizeFlag];
        if (nBytes == 0 || !within(nField, nBytes) || nField + nBytes > nAt + nSize)
            return -1;
        quint64 nValue = 0;
        for (int i = nBytes - 1; i >= 0; --i)
            nValue = (nValue << 8) | uchar(m_data.at(int(nField + i)));
        // The two-byte form is stored less 256: bytes 00 01 read as 256 and mean 512.
        if (nBytes == 2)
            nValue += 256;
        // Capped before the conversion, since an eight-byte size could turn negative as qint64 and
        // pass the caller's comparison.
        return nValue > quint64(UxResourcePackage::kMaxEntryBytes) ? UxResourcePackage::kMaxEntryBytes + 1
                                                                   : qint64(nValue);
    }

    const QByteArray& m_data;
    qint64 m_nTree = 0;
    qint64 m_nData = 0;
    qint64 m_nNames = 0;
    qint64 m_nNodeSize = 0;
    qint64 m_nMaxNodes = 0;
};

} // namespace

namespace UxResourcePackage {

bool isSound(const QByteArray& data)
{
    PackageWalk walk(data);
    return walk.run();
}

bool registerChecked(const QString& strPackage, const QString& strRoot)
{
    QFile file(strPackage);
    if (!file.open(QIODevice::ReadOnly) || !isSound(file.readAll()))
        return false;
    return QResource::registerResource(strPackage, strRoot);
}

} // namespace UxResourcePackage
