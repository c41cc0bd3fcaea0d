/*
 * Passes on Windows' own identifier, for example 0x0409 for English (United States).
 */
#include "uxuserlangid.h"

#include <windows.h>

quint16 uxUserDefaultLangId() { return static_cast<quint16>(GetUserDefaultLangID()); }
