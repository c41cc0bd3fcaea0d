#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

// Pieces shared by the update and availability checks.
namespace UxWebCheck {

// Default period of the check timers, in seconds.
inline constexpr int kDefaultIntervalSeconds = 3600;

// The timer period in milliseconds for a product parameter holding seconds.
// Empty, zero, negative or non-numeric text gives the default (a 0 ms
// repeating timer would flood the service); a period longer than a timer can
// hold is clamped to the longest one.
FRAMEWORK_EXPORT int timerIntervalMs(const QString& strSeconds);

// "name=value" with the value's UTF-8 bytes percent-encoded, keeping only the
// unreserved characters (letters, digits, "-", ".", "_", "~").
FRAMEWORK_EXPORT QByteArray formField(const char* name, const QString& value);

// When the next check is due: the last check plus one calendar month when
// the interval is 30 days, else plus that many days.
FRAMEWORK_EXPORT QDateTime dueTime(unsigned int nLastCheckSecs, int nIntervalDays);

// The current time; a test may set its own clock (an invalid value goes back
// to the system clock).
FRAMEWORK_EXPORT QDateTime currentDateTime();
FRAMEWORK_EXPORT void setCurrentDateTimeForTesting(const QDateTime& now);
// Seconds since 1970 of currentDateTime(), as the settings store them.
FRAMEWORK_EXPORT unsigned int currentSecs();

// True for an http or https address with a host: the only kind of address
// from a web reply (such as the download address) that may be handed to the
// desktop to open.
FRAMEWORK_EXPORT bool isOpenableWebAddress(const QUrl& url);

// Writes data to fileName inside the diagnostic folder, replacing it, only
// when that folder exists; failures are ignored.
void writeDiagnosticDump(const QString& fileName, const QByteArray& data);

} // namespace UxWebCheck
