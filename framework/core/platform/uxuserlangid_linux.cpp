#include "uxuserlangid.h"

#include <QLocale>

#include "uxlanguagetables.h"

// Linux has no language identifiers: the user's locale (LANG, LC_MESSAGES,
// LC_ALL, as Qt reads them) is turned into the one Windows would report.
quint16 uxUserDefaultLangId() { return UxLanguageTables::langIdFromLocale(QLocale::system()); }
