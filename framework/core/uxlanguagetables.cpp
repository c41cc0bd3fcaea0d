/*
 * Converts between locales, 16-bit Windows language identifiers, short language codes and display
 * names by scanning constant tables. A locale goes through langIdFromLocale to an identifier,
 * codeFromLangId reduces that to a code, and nativeName turns the code into the language's name
 * for itself. iso639EnglishName stands apart from this chain and accepts two- or three-letter
 * codes. The first two functions answer English when nothing matches, while the name lookups
 * answer an empty text or null, so a miss can be recognised only there. The tables never change,
 * so no call depends on an earlier one.
 */
#include "uxlanguagetables.h"

#include <QCoreApplication>

namespace {
// One row of the table that codeFromLangId scans. It holds only the primary part of an identifier,
// so the regional variants of a language share a row: 0x0407 and 0x0807 both reduce to 0x07 and
// give "de".
struct LangIdCode
{
    // The low ten bits of an identifier, without the sublanguage. A value above 0x03FF could never
    // match, because codeFromLangId masks its input before comparing.
    quint16 primary;
    // Plain ASCII, since it is read as Latin-1. A code added here also needs a row in
    // kNativeNames, or nativeName will answer it with an empty text.
    const char* code;
};

// Primary language -> code. Chinese is decided by its sublanguage and
// everything else falls back to English.
constexpr LangIdCode kLangIdCodes[] = {
    { 0x01, "ar" },
    { 0x02, "bg" },
    { 0x03, "ca" },
    { 0x05, "cs" },
    { 0x06, "da" },
    { 0x07, "de" },
    { 0x08, "el" },
    { 0x0A, "es" },
    { 0x0B, "fi" },
    { 0x0C, "fr" },
    { 0x0D, "he" },
    { 0x0E, "hu" },
    { 0x0F, "is" },
    { 0x10, "it" },
    { 0x11, "ja" },
    { 0x12, "ko" },
    { 0x13, "nl" },
    { 0x14, "no" },
    { 0x15, "pl" },
    { 0x16, "pt" },
    { 0x17, "rm" },
    { 0x18, "ro" },
    { 0x19, "ru" },
    { 0x1A, "hr" },
    { 0x1B, "sk" },
    { 0x1C, "sq" },
    { 0x1D, "sv" },
    { 0x1E, "th" },
    { 0x1F, "tr" },
    { 0x51, "bo" },
};

// Has no row in kLangIdCodes, because the primary language alone cannot tell simplified from
// traditional Chinese. codeFromLangId tests for it before the scan, so a row for 0x04 would never
// be reached.
constexpr quint16 kPrimaryChinese = 0x04;
// The upper six bits of an identifier, the exact complement of the 0x03FF that codeFromLangId
// applies for the primary language. The two masks must go on covering all 16 bits without
// overlapping.
constexpr quint16 kSublangMask = 0xFC00;
// Sublanguage 2 left in its place, 2 << 10 = 0x0800, so it can be compared with the masked
// identifier without a shift.
constexpr quint16 kSublangChineseSimplified = 0x0800;

// One row for langIdFromLocale. Unlike LangIdCode it carries a whole identifier: German is 0x0407,
// which is sublanguage 1 (0x0400) plus primary language 0x07.
struct LocaleLangId
{
    // The only key of the row. Country and script play no part for these languages, so Portuguese
    // gives 0x0416 for Portugal as well as for Brazil. Chinese has no row because langIdFromLocale
    // settles it beforehand.
    QLocale::Language language;
    // The low ten bits should have a row in kLangIdCodes, or codeFromLangId turns the identifier
    // into "en"; English is the one row here that relies on that fallback. Rows that share a
    // primary language also share a code: Serbian 0x081A and Bosnian 0x141A both reduce to 0x1A,
    // which gives "hr".
    quint16 langId;
};

// Identifiers with the default sublanguage; the languages that share a
// primary language (Serbian, Bosnian with Croatian; the two Norwegians) keep
// their own sublanguage.
constexpr LocaleLangId kLocaleLangIds[] = {
    { QLocale::Arabic, 0x0401 },
    { QLocale::Bulgarian, 0x0402 },
    { QLocale::Catalan, 0x0403 },
    { QLocale::Czech, 0x0405 },
    { QLocale::Danish, 0x0406 },
    { QLocale::German, 0x0407 },
    { QLocale::Greek, 0x0408 },
    { QLocale::English, 0x0409 },
    { QLocale::Spanish, 0x0C0A },
    { QLocale::Finnish, 0x040B },
    { QLocale::French, 0x040C },
    { QLocale::Hebrew, 0x040D },
    { QLocale::Hungarian, 0x040E },
    { QLocale::Icelandic, 0x040F },
    { QLocale::Italian, 0x0410 },
    { QLocale::Japanese, 0x0411 },
    { QLocale::Korean, 0x0412 },
    { QLocale::Dutch, 0x0413 },
    { QLocale::NorwegianBokmal, 0x0414 },
    { QLocale::NorwegianNynorsk, 0x0814 },
    { QLocale::Polish, 0x0415 },
    { QLocale::Portuguese, 0x0416 },
    { QLocale::Romansh, 0x0417 },
    { QLocale::Romanian, 0x0418 },
    { QLocale::Russian, 0x0419 },
    { QLocale::Croatian, 0x041A },
    { QLocale::Serbian, 0x081A },
    { QLocale::Bosnian, 0x141A },
    { QLocale::Slovak, 0x041B },
    { QLocale::Albanian, 0x041C },
    { QLocale::Swedish, 0x041D },
    { QLocale::Thai, 0x041E },
    { QLocale::Turkish, 0x041F },
    { QLocale::Tibetan, 0x0451 },
};

// Pairs a language code with the name its speakers use. Both members point to string literals,
// which live as long as the program and are never freed.
struct NativeName
{
    // Compared exactly, so spelling and case matter: "zh_CN" is found, but "zh-CN" and "zh_cn" are
    // not.
    const char* code;
    // nativeName decodes these bytes as UTF-8, so the literals must be compiled to UTF-8. Another
    // execution character set would garble every name that is not plain ASCII.
    const char* name;
};

// Every code that codeFromLangId can return has a row here, so an identifier taken through both
// functions always ends in a name. "zh_HK" is found only when a caller passes that code itself,
// because codeFromLangId answers "zh_TW" for Chinese that is not simplified. The codes are unique,
// so the order of the rows does not affect a lookup.
constexpr NativeName kNativeNames[] = {
    { "zh_CN", "简体中文" },
    { "zh_TW", "繁體中文" },
    { "zh_HK", "繁體中文(HK)" },
    { "en", "English" },
    { "de", "Deutsch" },
    { "el", "Ελληνικά" },
    { "fr", "Français" },
    { "it", "Italiano" },
    { "es", "Español" },
    { "pt", "Português" },
    { "ru", "русский язык" },
    { "ja", "日本語" },
    { "ko", "韓國語" },
    { "ar", "العربية" },
    { "th", "ไทย" },
    { "tr", "Türkçe" },
    { "he", "עברית" },
    { "bg", "български език" },
    { "ca", "Català" },
    { "cs", "česky" },
    { "da", "dansk" },
    { "fi", "suomi" },
    { "hu", "Magyar" },
    { "is", "Íslenska" },
    { "nl", "Nederlands" },
    { "no", "Norsk" },
    { "pl", "polski" },
    { "rm", "rumantsch grischun" },
    { "ro", "română" },
    { "hr", "hrvatski" },
    { "sk", "slovenčina" },
    { "sq", "Shqip" },
    { "sv", "svenska" },
    { "bo", "བོད་ཡིག" },
};

// A search uses just one of the two code columns. Where a language has two records, both carry the
// same English name, so it does not matter which one is hit: "de" stops at the record with "ger",
// "deu" goes on to the next one, and both give "German".
struct Iso639Record
{
    // Not a unique key, since it repeats on neighbouring records of a language with two
    // three-letter codes. Code that needs the three-letter form cannot simply take the first hit.
    const char* alpha2;
    // Differs on every record, so a three-letter search has at most one hit.
    const char* alpha3;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks the literal for extraction and
    // leaves it as it is, so showing it in the user's language takes a translate call with the
    // context "Framework_LanguageName_String". The text is also the key of its translation:
    // rewording it here loses the existing translations.
    const char* englishName;
};

// Every ISO 639-1 code with its ISO 639-2 code; a language with both a
// bibliographic and a terminology code has two records, the bibliographic
// first. The first record stands for an unspecified language.
constexpr Iso639Record kIso639[] = {
    { "  ", "   ", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Not Specified") },
    { "aa", "aar", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Afar") },
    { "ab", "abk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Abkhaz") },
    { "ae", "ave", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Avestan") },
    { "af", "afr", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Afrikaans") },
    { "ak", "aka", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Akan") },
    { "am", "amh", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Amharic") },
    { "an", "arg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Aragonese") },
    { "ar", "ara", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Arabic") },
    { "as", "asm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Assamese") },
    { "av", "ava", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Avaric") },
    { "ay", "aym", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Aymara") },
    { "az", "aze", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Azerbaijani") },
    { "ba", "bak", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bashkir") },
    { "be", "bel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Belarusian") },
    { "bg", "bul", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bulgarian") },
    { "bh", "bih", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bihari") },
    { "bi", "bis", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bislama") },
    { "bm", "bam", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bambara") },
    { "bn", "ben", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bengali") },
    { "bo", "tib", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tibetan Standard") },
    { "bo", "bod", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tibetan Standard") },
    { "br", "bre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Breton") },
    { "bs", "bos", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bosnian") },
    { "ca", "cat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Catalan") },
    { "ce", "che", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chechen") },
    { "ch", "cha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chamorro") },
    { "co", "cos", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Corsican") },
    { "cr", "cre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Cree") },
    { "cs", "cze", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Czech") },
    { "cs", "ces", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Czech") },
    { "cu", "chu", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Old Church Slavonic") },
    { "cv", "chv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chuvash") },
    { "cy", "wel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Welsh") },
    { "cy", "cym", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Welsh") },
    { "da", "dan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Danish") },
    { "de", "ger", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "German") },
    { "de", "deu", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "German") },
    { "dv", "div", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Divehi") },
    { "dz", "dzo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dzongkha") },
    { "ee", "ewe", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ewe") },
    { "el", "gre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Greek") },
    { "el", "ell", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Greek") },
    { "en", "eng", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "English") },
    { "eo", "epo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Esperanto") },
    { "es", "spa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Spanish") },
    { "et", "est", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Estonian") },
    { "eu", "baq", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Basque") },
    { "eu", "eus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Basque") },
    { "fa", "per", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Persian") },
    { "fa", "fas", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Persian") },
    { "ff", "ful", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Fula") },
    { "fi", "fin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Finnish") },
    { "fj", "fij", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Fijian") },
    { "fo", "fao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Faroese") },
    { "fr", "fre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "French") },
    { "fr", "fra", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "French") },
    { "fy", "fry", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Western Frisian") },
    { "ga", "gle", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Irish") },
    { "gd", "gla", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Scottish Gaelic") },
    { "gl", "glg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Galician") },
    { "gn", "grn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Guaraní") },
    { "gu", "guj", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Gujarati") },
    { "gv", "glv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Manx") },
    { "ha", "hau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hausa") },
    { "he", "heb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hebrew") },
    { "hi", "hin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hindi") },
    { "ho", "hmo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hiri Motu") },
    { "hr", "hrv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Croatian") },
    { "ht", "hat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Haitian") },
    { "hu", "hun", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hungarian") },
    { "hy", "arm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Armenian") },
    { "hy", "hye", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Armenian") },
    { "hz", "her", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Herero") },
    { "ia", "ina", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Interlingua") },
    { "id", "ind", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Indonesian") },
    { "ie", "ile", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Interlingue") },
    { "ig", "ibo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Igbo") },
    { "ii", "iii", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nuosu") },
    { "ik", "ipk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Inupiaq") },
    { "io", "ido", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ido") },
    { "is", "ice", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Icelandic") },
    { "is", "isl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Icelandic") },
    { "it", "ita", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Italian") },
    { "iu", "iku", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Inuktitut") },
    { "ja", "jpn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Japanese") },
    { "jv", "jav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Javanese") },
    { "ka", "geo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Georgian") },
    { "ka", "kat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Georgian") },
    { "kg", "kon", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kongo") },
    { "ki", "kik", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kikuyu") },
    { "kj", "kua", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kwanyama") },
    { "kk", "kaz", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kazakh") },
    { "kl", "kal", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kalaallisut") },
    { "km", "khm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Khmer") },
    { "kn", "kan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kannada") },
    { "ko", "kor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Korean") },
    { "kr", "kau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kanuri") },
    { "ks", "kas", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kashmiri") },
    { "ku", "kur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kurdish") },
    { "kv", "kom", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Komi") },
    { "kw", "cor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Cornish") },
    { "ky", "kir", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kyrgyz") },
    { "la", "lat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Latin") },
    { "lb", "ltz", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luxembourgish") },
    { "lg", "lug", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ganda") },
    { "li", "lim", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Limburgish") },
    { "ln", "lin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lingala") },
    { "lo", "lao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lao") },
    { "lt", "lit", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lithuanian") },
    { "lu", "lub", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luba-Katanga") },
    { "lv", "lav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Latvian") },
    { "mg", "mlg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malagasy") },
    { "mh", "mah", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Marshallese") },
    { "mi", "mao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Māori") },
    { "mi", "mri", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Māori") },
    { "mk", "mac", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Macedonian") },
    { "mk", "mkd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Macedonian") },
    { "ml", "mal", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malayalam") },
    { "mn", "mon", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Mongolian") },
    { "mr", "mar", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Marathi") },
    { "ms", "may", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malay") },
    { "ms", "msa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malay") },
    { "mt", "mlt", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Maltese") },
    { "my", "bur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Burmese") },
    { "my", "mya", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Burmese") },
    { "na", "nau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nauru") },
    { "nb", "nob", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian Bokma") },
    { "nd", "nde", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "North Ndebele") },
    { "ne", "nep", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nepali") },
    { "ng", "ndo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ndonga") },
    { "nl", "dut", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dutch") },
    { "nl", "nld", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dutch") },
    { "nn", "nno", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian Nynor") },
    { "no", "nor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian") },
    { "nr", "nbl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "South Ndebele") },
    { "nv", "nav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Navajo") },
    { "ny", "nya", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chichewa") },
    { "oc", "oci", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Occitan") },
    { "oj", "oji", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ojibwe") },
    { "om", "orm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Oromo") },
    { "or", "ori", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Oriya") },
    { "os", "oss", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ossetian") },
    { "pa", "pan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Panjabi") },
    { "pi", "pli", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Pāli") },
    { "pl", "pol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Polish") },
    { "ps", "pus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Pashto") },
    { "pt", "por", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Portuguese") },
    { "qu", "que", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Quechua") },
    { "rm", "roh", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romansh") },
    { "rn", "run", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kirundi") },
    { "ro", "rum", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romanian") },
    { "ro", "ron", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romanian") },
    { "ru", "rus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Russian") },
    { "rw", "kin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kinyarwanda") },
    { "sa", "san", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sanskrit") },
    { "sc", "srd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sardinian") },
    { "sd", "snd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sindhi") },
    { "se", "sme", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Northern Sami") },
    { "sg", "sag", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sango") },
    { "si", "sin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sinhala") },
    { "sk", "slo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovak") },
    { "sk", "slk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovak") },
    { "sl", "slv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovene") },
    { "sm", "smo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Samoan") },
    { "sn", "sna", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Shona") },
    { "so", "som", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Somali") },
    { "sq", "alb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Albanian") },
    { "sq", "sqi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Albanian") },
    { "sr", "srp", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Serbian") },
    { "ss", "ssw", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swati") },
    { "st", "sot", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Southern Sotho") },
    { "su", "sun", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sundanese") },
    { "sv", "swe", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swedish") },
    { "sw", "swa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swahili") },
    { "ta", "tam", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tamil") },
    { "te", "tel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Telugu") },
    { "tg", "tgk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tajik") },
    { "th", "tha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Thai") },
    { "ti", "tir", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tigrinya") },
    { "tk", "tuk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Turkmen") },
    { "tl", "tgl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tagalog") },
    { "tn", "tsn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tswana") },
    { "to", "ton", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tonga") },
    { "tr", "tur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Turkish") },
    { "ts", "tso", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tsonga") },
    { "tt", "tat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tatar") },
    { "tw", "twi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Twi") },
    { "ty", "tah", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tahitian") },
    { "ug", "uig", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Uyghur") },
    { "uk", "ukr", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ukrainian") },
    { "ur", "urd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Urdu") },
    { "uz", "uzb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Uzbek") },
    { "ve", "ven", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Venda") },
    { "vi", "vie", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Vietnamese") },
    { "vo", "vol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Volapük") },
    { "wa", "wln", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Walloon") },
    { "wo", "wol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Wolof") },
    { "xh", "xho", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Xhosa") },
    { "yi", "yid", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Yiddish") },
    { "yo", "yor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Yoruba") },
    { "za", "zha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Zhuang") },
    { "zh", "chi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chinese") },
    { "zh", "zho", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chinese") },
    { "zu", "zul", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Zulu") },
};
} // namespace

namespace UxLanguageTables {

// Chinese needs both parts of the identifier and is settled first; every other language is found
// by its primary part alone. For example 0x0C0A & 0x03FF = 0x0A gives "es", and the two Norwegian
// identifiers 0x0414 and 0x0814 both reduce to 0x14 and give "no".
QString codeFromLangId(quint16 langId)
{
    const quint16 primary = langId & 0x03FF;
    // 0x0804 & 0xFC00 = 0x0800 gives "zh_CN", while 0x0404 leaves 0x0400 and gives "zh_TW".
    // Traditional is the default: a bare 0x0004 without any sublanguage gives "zh_TW" too.
    if (primary == kPrimaryChinese)
        return (langId & kSublangMask) == kSublangChineseSimplified ? QStringLiteral("zh_CN")
                                                                    : QStringLiteral("zh_TW");
    for (const LangIdCode& entry : kLangIdCodes) {
        if (entry.primary == primary)
            return QLatin1String(entry.code);
    }
    // English itself arrives here, since 0x0409 reduces to 0x09 and that has no row. So do 0 and
    // unlisted languages, which means that "en" does not prove the identifier was a known one.
    return QStringLiteral("en");
}

// Looks at country and script only for Chinese and at the language alone for the rest. The result
// is never 0, so a caller cannot tell a fallback from a real English locale.
quint16 langIdFromLocale(const QLocale& locale)
{
    // Has to come before the table scan: kLocaleLangIds has no Chinese row, so Chinese would
    // otherwise come out as English.
    if (locale.language() == QLocale::Chinese) {
        // A listed country decides without a look at the script, so a locale for Taiwan gives
        // 0x0404 whichever script it names. The five identifiers share the primary language 0x04
        // and differ in the sublanguage above it: Hong Kong is (3 << 10) + 4 = 0x0C04 and Macau is
        // (5 << 10) + 4 = 0x1404.
        switch (locale.country()) {
        case QLocale::China:
            return 0x0804;
        case QLocale::Taiwan:
            return 0x0404;
        case QLocale::HongKong:
            return 0x0C04;
        case QLocale::Singapore:
            return 0x1004;
        case QLocale::Macau:
            return 0x1404;
        default:
            // For Chinese in another country only the script is left to go by. Simplified script
            // borrows the identifier of China and anything else that of Taiwan, so codeFromLangId
            // later gives "zh_CN" or "zh_TW" to match.
            return locale.script() == QLocale::SimplifiedHanScript ? 0x0804 : 0x0404;
        }
    }
    // Each language has one row, so the first hit is the only one. The two Norwegians are separate
    // languages to QLocale and keep separate identifiers, 0x0414 and 0x0814.
    for (const LocaleLangId& entry : kLocaleLangIds) {
        if (entry.language == locale.language())
            return entry.langId;
    }
    // The identifier of US English, for a language without a row, such as Vietnamese, and for the
    // "C" locale.
    return 0x0409;
}

// Takes codes in the form that codeFromLangId returns. The names are not translated, so a language
// list reads the same whatever language the program runs in.
QString nativeName(const QString& code)
{
    for (const NativeName& entry : kNativeNames) {
        // The code is ASCII and can be compared as Latin-1, but the name must be decoded as UTF-8:
        // "日本語" is 3 characters in 9 bytes, and reading it as Latin-1 would give 9 wrong
        // characters.
        if (code == QLatin1String(entry.code))
            return QString::fromUtf8(entry.name);
    }
    // A code with a region that has no row of its own ends here as well: "de_AT" is not shortened
    // to "de". A caller that shows the result needs its own text for this case.
    return QString();
}

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. Check it for null before use. Some names hold letters outside ASCII, such as "Guaraní",
// so they need decoding as UTF-8.
const char* iso639EnglishName(const QString& code)
{
    const int length = code.size();
    // The length alone selects the column searched below, so any other length has to be turned
    // away here. "zh_CN" with its five characters gives null, and so does an empty text.
    if (length != 2 && length != 3)
        return nullptr;
    // The first record has blanks for codes, so a text of two or three spaces is a valid code and
    // gives "Not Specified" rather than null.
    for (const Iso639Record& record : kIso639) {
        // "fr" is compared with alpha2, while "fre" and "fra" are compared with alpha3. Case
        // counts, so "FR" finds nothing and callers must pass lower case.
        if (code == QLatin1String(length == 2 ? record.alpha2 : record.alpha3))
            return record.englishName;
    }
    // Null means that the code is unknown, which differs from the name given to an unspecified
    // language.
    return nullptr;
}

} // namespace UxLanguageTables
