#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Names and the chapter lookup of the engine's title and chapter lists.
namespace VlcTitleNames {

// "%1. %2:%3:%4": number, then hours, minutes and seconds of a time in ms,
// each at least two digits.
QString timeName(int number, qint64 ms);

// A title without a length is named by its description after the first blank.
QString afterFirstBlank(const QString& strName);

// The chapter holding time t (ms) among chapters with these starts (-1 for
// none): 0 at time 0, else the last chapter starting at or before t.
int chapterAt(const QList<qint64>& starts, qint64 t);

} // namespace VlcTitleNames
