#include "uxresourcemgr.h"

#include <QFile>
#include <QTextStream>

#include <cstring>
#include <memory>

#include "framework_build_config.h"
#include "uxapplicationdir.h"
#include "uxdescipher.h"
#include "uxsafexml.h"

namespace {
// The enciphered form of a product text may not exceed this size; the
// reader deciphers at most this much of a file.
constexpr int kCipherBufferSize = 65536;

QString readEnciphered(QFile& file)
{
    std::unique_ptr<char[]> buffer(new char[kCipherBufferSize]());
    const qint64 nRead = file.read(buffer.get(), kCipherBufferSize);
    if (nRead <= 0)
        return QString();
    // A trailing partial block is deciphered as if filled with zero bytes.
    const int nBlocks = int((nRead + 7) / 8);
    UxDesCipher cipher;
    if (!cipher.decrypt(FrameworkBuildConfig::kDesKeyString, buffer.get(), nBlocks))
        return QString();
    // The text ends at the first zero byte, and never runs past the buffer.
    const void* zero = std::memchr(buffer.get(), 0, kCipherBufferSize);
    const int nLength = zero ? int(static_cast<const char*>(zero) - buffer.get()) : kCipherBufferSize;
    return QString::fromUtf8(buffer.get(), nLength);
}

// A file larger than any product text reads as missing, without being
// loaded whole.
QString readPlain(QFile& file, const char* codec)
{
    bool bTooLarge = false;
    const QByteArray data = UxSafeXml::readAtMost(file, UxSafeXml::kMaxFileBytes, bTooLarge);
    if (bTooLarge)
        return QString();
    QTextStream stream(data);
    if (codec)
        stream.setCodec(codec);
    return stream.readAll();
}
} // namespace

QString UxResourceMgr::productFilePath(const QString& infoName, const QString& xmlName) const
{
    // The plain twin is read only when there is no enciphered file at all.
    for (const QString& name : { infoName, xmlName }) {
        const QString strPath = m_strProductResourceRoot + QLatin1Char('/') + name;
        if (QFile::exists(strPath))
            return strPath;
    }
    // The files of a package that could not be read are there, unreadable.
    if (m_bProductPackageUnread)
        return m_strProductResourceRoot + QLatin1Char('/') + infoName;
    return QString();
}

QString UxResourceMgr::productFileContent(const QString& infoName, const QString& xmlName) const
{
    const QString strPath = productFilePath(infoName, xmlName);
    if (strPath.isEmpty())
        return QString();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return strPath.endsWith(infoName) ? readEnciphered(file) : readPlain(file, "UTF-8");
}

QString UxResourceMgr::shownProductFile(const QString& strPath) const
{
    // A file of the registered package is found by the user as the package.
    if (strPath.startsWith(QLatin1String(":/")))
        return UxApplicationDir::path() + QStringLiteral("/product/product.data");
    return strPath;
}

QString UxResourceMgr::productInfoFile() const
{
    return shownProductFile(productFilePath(QStringLiteral("product.info"), QStringLiteral("product.xml")));
}

QString UxResourceMgr::productExtendInfoFile() const
{
    return shownProductFile(
        productFilePath(QStringLiteral("product_extend.info"), QStringLiteral("product_extend.xml")));
}

QString UxResourceMgr::affiliateInfoFile() const
{
    const QString strPath = UxApplicationDir::path() + QStringLiteral("/product/affiliate.xml");
    return QFile::exists(strPath) ? strPath : QString();
}

QString UxResourceMgr::productInfoContent() const
{
    return productFileContent(QStringLiteral("product.info"), QStringLiteral("product.xml"));
}

QString UxResourceMgr::productExtendInfoContent() const
{
    return productFileContent(QStringLiteral("product_extend.info"), QStringLiteral("product_extend.xml"));
}

QString UxResourceMgr::affiliateInfoContent() const
{
    // Always the installation's own file, never one from the product package.
    QFile file(UxApplicationDir::path() + QStringLiteral("/product/affiliate.xml"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    return readPlain(file, nullptr);
}
