#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The font dialog's matching rules, free of widgets and of the font
// database so that they can be checked against lists of names.
namespace UxFontMatch {

// Splits "family [foundry]" into its parts; each part comes back with the
// first letter of every word in upper case. A name without a bracketed
// foundry is all family.
void parseFontName(const QString& name, QString& foundry, QString& family);

// The row of names to make current for the wanted family (which may carry a
// foundry): an exact family and foundry match ends the scan; a family match
// otherwise, else the last-resort family, else the application's family.
// -1 when nothing matches.
int bestFamilyRow(const QStringList& names, const QString& family, const QString& lastResortFamily,
    const QString& appFamily);

// The row of styles equal to the wanted style, trying once more with Italic
// and Oblique swapped; -1 when neither is listed.
int matchingStyleRow(const QStringList& styles, const QString& style);
// The matching row, or 0 when nothing matches or no style is wanted.
int bestStyleRow(const QStringList& styles, const QString& style);

// The first row whose size is at least the wanted one among the rows before
// the last, else the last row; -1 for no rows.
int bestSizeRow(const QList<int>& sizes, int size);

} // namespace UxFontMatch
