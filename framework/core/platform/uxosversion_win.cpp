/*
 * Finds the running Windows release in a fixed table by its version number and hands out the long
 * or short name from that row. Both public functions look the row up anew through currentWords()
 * and turn a missing one into "_unknown_version".
 */
#include "uxosversion.h"

#include <QOperatingSystemVersion>

namespace {
struct VersionWords
{
    int nMajor;
    int nMinor;
    const char* pszSystem;
    const char* pszShort;
};

// Releases of the NT line by their version numbers; the older lines no
// longer run Qt 5.
constexpr VersionWords kVersions[] = {
    { 4, 0, "Windows NT", "nt" },
    { 5, 0, "Windows 2000", "2000" },
    { 5, 1, "Windows XP", "xp" },
    { 5, 2, "Windows Server 2003", "2003" },
    { 6, 0, "Windows Vista", "vista" },
    { 6, 1, "Windows 7", "w7" },
};

const VersionWords* currentWords()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    for (const VersionWords& words : kVersions) {
        // Both numbers must match exactly: 6.1 gives "Windows 7" and "w7", while 6.2 or 10.0 has
        // no row and ends in nullptr.
        if (current.majorVersion() == words.nMajor && current.minorVersion() == words.nMinor)
            return &words;
    }
    return nullptr;
}
} // namespace

QString UxOsVersion::systemVersion()
{
    const VersionWords* words = currentWords();
    return words ? QString::fromLatin1(words->pszSystem) : QStringLiteral("_unknown_version");
}

QString UxOsVersion::versionString()
{
    const VersionWords* words = currentWords();
    return words ? QString::fromLatin1(words->pszShort) : QStringLiteral("_unknown_version");
}
