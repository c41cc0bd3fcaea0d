#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Plain records the engine hands out for tracks, titles and chapters. Each
// record belongs to the list that holds it; a receiver of copies frees them
// with QVlcPlayer::freeTrackList() or QVlcPlayer::freeTitleList().

struct TrackInfo
{
    int id = 0; // libvlc's track id in the engine's lists, the position in copies
    QString name;
};

struct ChapterInfo
{
    int id = 0; // chapter number within its title
    QString name;
    qint64 startTime = -1; // milliseconds; -1 when libvlc gives no start
};

struct TitleInfo
{
    int id = 0; // libvlc's title number
    bool isMenu = false;
    QString name;
    qint64 length = 0; // milliseconds
    QList<ChapterInfo*> chapters; // owned
};
