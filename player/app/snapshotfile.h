#pragma once

#include <functional>

#include <QDateTime>
#include <QString>

class QImage;

// Snapshot files: "<folder>/yyyyMMddhhmmsszzz.<format>", the time of one
// clock reading. The stored format picks the image writer and ends the name;
// only JPEG, PNG and BMP (in any case) are taken, anything else is JPEG, so
// a stored value never reaches the path. A second picture in the same
// millisecond gets "_1", "_2" ... before the full stop instead of
// overwriting the first.
class SnapshotFile final
{
public:
    SnapshotFile() = delete;

    using Clock = std::function<QDateTime()>;

    // The stored format as used: unchanged when it names JPEG, PNG or BMP in
    // any case, else "JPEG".
    static QString imageFormat(const QString& strStored);

    // Date and time of the name, both from the one reading.
    static QString fileStem(const QDateTime& when);

    // Writes the picture into the folder under the name for `when` and
    // answers the path written, or an empty text when the folder takes no
    // file or the writer fails (no partial file stays behind, also when the
    // disk fills up while it is written).
    static QString save(
        const QImage& image, const QString& strFolder, const QString& strStoredFormat, const QDateTime& when);

    // The local time now; tests set a clock of their own.
    static QDateTime now();
    // An empty clock restores the system's.
    static void setClockForTesting(Clock clock);
};
