#pragma once

#include <QtGlobal>

// The user's default language identifier, in the 16-bit Windows form: the
// primary language in the low ten bits, the sublanguage in the high six.
quint16 uxUserDefaultLangId();
