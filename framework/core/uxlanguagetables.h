#pragma once

#include "framework_export.h"

#include <QLocale>
#include <QString>

// The language tables behind UxResourceMgr: user language identifiers (the
// 16-bit Windows form: primary language in the low ten bits, sublanguage in
// the high six), native language names and the ISO 639 names. All of them are
// pure functions, so they can be checked without touching the system.
namespace UxLanguageTables {

// Language code of a language identifier ("zh_CN", "de", ...; "en" for every
// language without a translation of its own).
FRAMEWORK_EXPORT QString codeFromLangId(quint16 langId);

// The identifier that the system would report for a locale; languages outside
// the code table map to English (United States).
FRAMEWORK_EXPORT quint16 langIdFromLocale(const QLocale& locale);

// Name of a language in that language, or an empty string when the code is
// not in the table.
FRAMEWORK_EXPORT QString nativeName(const QString& code);

// English name of an ISO 639-1 (two letters) or ISO 639-2 (three letters)
// code as a source text of context "Framework_LanguageName_String", or null
// when no record holds the code.
FRAMEWORK_EXPORT const char* iso639EnglishName(const QString& code);

} // namespace UxLanguageTables
