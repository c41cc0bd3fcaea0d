// The language tables, asked about any code and any identifier a language
// package or the command line may bring.
#include <QLocale>

#include "fuzzsupport.h"
#include "uxlanguagetables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    const QString code = QString::fromUtf8(VtFuzz::bytes(data, size));
    UxLanguageTables::nativeName(code);
    UxLanguageTables::iso639EnglishName(code);
    if (size >= 2)
        UxLanguageTables::codeFromLangId(quint16(data[0] | data[1] << 8));
    UxLanguageTables::langIdFromLocale(QLocale(code));
    return 0;
}
