/*
 * Helpers for the web checks: the timer's period, the time a check is due, the encoding of a form
 * field, the test of an address and a diagnostic file. The only state that changes is the test
 * clock, which currentDateTime() prefers while it is valid and currentSecs() follows.
 */
#include "uxwebcheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <limits>

#include "uxresourcemgr.h"

namespace {
QDateTime s_testNow;

// 2147483 whole seconds: times 1000 this is 2147483000, which still fits an int.
constexpr qint64 kMaxIntervalSeconds = std::numeric_limits<int>::max() / 1000;
} // namespace

int UxWebCheck::timerIntervalMs(const QString& strSeconds)
{
    const QString text = strSeconds.trimmed();
    bool ok = false;
    qint64 seconds = text.toLongLong(&ok);
    if (!ok) {
        // A plain run of digits that does not even fit 64 bits is simply long.
        static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
        // Only a plus sign may precede the digits, so a negative number too long for 64 bits ends
        // as 0 and then gets the default.
        seconds = digits.match(text).hasMatch() ? kMaxIntervalSeconds : 0;
    }
    if (seconds <= 0)
        seconds = kDefaultIntervalSeconds;
    if (seconds > kMaxIntervalSeconds)
        seconds = kMaxIntervalSeconds;
    return static_cast<int>(seconds * 1000);
}

QByteArray UxWebCheck::formField(const char* name, const QString& value)
{
    return QByteArray(name) + '=' + value.toUtf8().toPercentEncoding();
}

QDateTime UxWebCheck::dueTime(unsigned int nLastCheckSecs, int nIntervalDays)
{
    const QDateTime last = QDateTime::fromSecsSinceEpoch(nLastCheckSecs);
    // addMonths keeps to the calendar: 31 January is followed by the last day of February.
    return nIntervalDays == 30 ? last.addMonths(1) : last.addDays(nIntervalDays);
}

QDateTime UxWebCheck::currentDateTime()
{
    return s_testNow.isValid() ? s_testNow : QDateTime::currentDateTime();
}

void UxWebCheck::setCurrentDateTimeForTesting(const QDateTime& now) { s_testNow = now; }

unsigned int UxWebCheck::currentSecs()
{
    return static_cast<unsigned int>(currentDateTime().toSecsSinceEpoch());
}

bool UxWebCheck::isOpenableWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void UxWebCheck::writeDiagnosticDump(const QString& fileName, const QByteArray& data)
{
    const QString dir = UxResourceMgr::instance()->testOutputDir();
    if (!QDir(dir).exists())
        return;
    QFile file(dir + fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(data);
}
