#include "snapshotfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

namespace {

// More pictures than this in one millisecond mean something is wrong.
constexpr int kMaxSuffix = 999;

SnapshotFile::Clock& testClock()
{
    static SnapshotFile::Clock clock;
    return clock;
}

} // namespace

QString SnapshotFile::imageFormat(const QString& strStored)
{
    static const QStringList kAccepted
        = { QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("BMP") };
    for (const QString& accepted : kAccepted) {
        // The caller's spelling is kept, so "png" gives a name that ends in ".png".
        if (strStored.compare(accepted, Qt::CaseInsensitive) == 0)
            return strStored;
    }
    return QStringLiteral("JPEG");
}

QString SnapshotFile::fileStem(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

QString SnapshotFile::save(
    const QImage& image, const QString& strFolder, const QString& strStoredFormat, const QDateTime& when)
{
    if (image.isNull())
        return QString();
    const QString format = imageFormat(strStoredFormat);
    // The picture is encoded in memory first: a writer that meets a full
    // disk half-way gives up in the middle of its work (Qt's JPEG writer
    // loses its buffers then), while a file write simply fails.
    QByteArray encoded;
    {
        QBuffer buffer(&encoded);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.toLatin1().constData(), -1))
            return QString();
    }
    const QString stem = strFolder + QLatin1Char('/') + fileStem(when);
    for (int suffix = 0; suffix <= kMaxSuffix; ++suffix) {
        const QString path = (suffix == 0 ? stem : stem + QLatin1Char('_') + QString::number(suffix))
            + QLatin1Char('.') + format;
        QFile file(path);
        // Created only when new, so an earlier picture is never overwritten,
        // not even by a second copy of the program.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo taken(path);
            if (taken.exists() || taken.isSymLink())
                continue;
            return QString();
        }
        const bool bSaved = file.write(encoded) == encoded.size() && file.flush();
        file.close();
        if (bSaved && file.error() == QFileDevice::NoError)
            return path;
        // Removed by its name once closed: QFile::remove() on a file whose
        // closing flush failed (a full disk) leaves the cut file behind.
        QFile::remove(path);
        return QString();
    }
    return QString();
}

QDateTime SnapshotFile::now() { return testClock() ? testClock()() : QDateTime::currentDateTime(); }

void SnapshotFile::setClockForTesting(Clock clock) { testClock() = std::move(clock); }
