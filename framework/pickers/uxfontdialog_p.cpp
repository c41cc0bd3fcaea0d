/*
 * Chooses which row of a family, style or size list stands for a wanted value. Family names are
 * split and capitalised before they are compared, so case at the start of a word does not matter
 * between listed and wanted names; styles are compared exactly. The functions keep no state.
 */
#include "uxfontdialog_p.h"

#include <algorithm>

namespace {

void capitalizeWords(QString& text)
{
    bool wordStart = true;
    for (QChar& c : text) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c.isSpace();
    }
}

// How well a family name fits, from none to the family itself.
enum Match
{
    Match_None = 0,
    Match_LastResort = 1,
    Match_Application = 2,
    Match_Family = 3
};

int findStyle(const QStringList& styles, const QString& style)
{
    for (int i = 0; i < styles.size(); ++i) {
        if (styles.at(i) == style)
            return i;
    }
    return -1;
}

} // namespace

namespace UxFontMatch {

void parseFontName(const QString& name, QString& foundry, QString& family)
{
    int i = name.indexOf(QLatin1Char('['));
    const int j = name.lastIndexOf(QLatin1Char(']'));
    // For "my serif [abc]" i is 9 and j is 13: the foundry is the 3 characters from 10, and
    // stepping i back over the space leaves "my serif". The results are "My Serif" and "Abc".
    if (i >= 0 && j >= 0 && i < j) {
        foundry = name.mid(i + 1, j - i - 1);
        if (i > 0 && name.at(i - 1) == QLatin1Char(' '))
            --i;
        family = name.left(i);
    } else {
        foundry.clear();
        family = name;
    }
    capitalizeWords(family);
    capitalizeWords(foundry);
}

int bestFamilyRow(const QStringList& names, const QString& family, const QString& lastResortFamily,
    const QString& appFamily)
{
    QString wantedFoundry;
    QString wantedFamily;
    parseFontName(family, wantedFoundry, wantedFamily);
    int bestRow = -1;
    Match bestMatch = Match_None;
    for (int i = 0; i < names.size(); ++i) {
        QString foundry;
        QString name;
        parseFontName(names.at(i), foundry, name);
        if (name == wantedFamily) {
            bestMatch = Match_Family;
            if (foundry == wantedFoundry)
                return i;
            // The row, not the kind of match, is compared here: a family
            // match past the fourth row no longer moves the choice on.
            if (bestRow < Match_Family)
                bestRow = i;
        }
        Match match = Match_None;
        // A weaker candidate counts only while nothing as good has been found: the first
        // last-resort row gives way to a later application row, and neither is considered after a
        // family match.
        if (bestMatch <= Match_None && name == lastResortFamily)
            match = Match_LastResort;
        if (bestMatch <= Match_LastResort && name == appFamily)
            match = Match_Application;
        if (match != Match_None) {
            bestMatch = match;
            bestRow = i;
        }
    }
    return bestMatch != Match_None ? bestRow : -1;
}

int matchingStyleRow(const QStringList& styles, const QString& style)
{
    int row = findStyle(styles, style);
    if (row < 0) {
        QString other = style;
        if (other.contains(QLatin1String("Italic")))
            row = findStyle(styles, other.replace(QLatin1String("Italic"), QLatin1String("Oblique")));
        else if (other.contains(QLatin1String("Oblique")))
            row = findStyle(styles, other.replace(QLatin1String("Oblique"), QLatin1String("Italic")));
    }
    return row;
}

// Gives 0 for an empty list too, so updateStyles() checks for that before it calls.
int bestStyleRow(const QStringList& styles, const QString& style)
{
    if (style.isEmpty())
        return 0;
    return std::max(matchingStyleRow(styles, style), 0);
}

int bestSizeRow(const QList<int>& sizes, int size)
{
    // Expects ascending sizes. With 8, 10 and 12, a wanted 9 gives row 1 and 20 gives row 2; an
    // empty list skips the loop and gives -1.
    const int count = sizes.size();
    for (int i = 0; i < count - 1; ++i) {
        if (sizes.at(i) >= size)
            return i;
    }
    return count - 1;
}

} // namespace UxFontMatch
