#pragma once

#include <QString>

// The roots of discs at or above a path, and what opening a path means.
// A root is a folder path with "/" separators and a trailing "/"; an empty
// text means none. The finders only read the file system.
class DiscRoots final
{
public:
    DiscRoots() = delete;

    // What a path given to the player opens as.
    enum class Kind
    {
        Missing, // neither a file nor a folder: ignored
        File, // a media file, played as it is
        BluRay, // a folder under a Blu-ray root: the root is played
        Dvd, // refused: DVDs are not played
        AudioCd, // refused: audio CDs are not played
        NoRoot // a folder under no disc root: refused
    };

    struct Target
    {
        Kind kind = Kind::Missing;
        // The disc root for BluRay, Dvd and AudioCd.
        QString strRoot;
    };

    // The Blu-ray root (a folder holding "BDMV").
    static QString getBDRoot(const QString& strPath);
    // The DVD root (a folder holding "VIDEO_TS").
    static QString getDVDRoot(const QString& strPath);
    // The audio-CD root (a folder holding entries "Track*.cda").
    static QString getCDRoot(const QString& strPath);

    // A file plays; for a folder a DVD root is looked for first (a folder
    // holding both kinds is a DVD), then a Blu-ray root, then an audio CD.
    static Target classify(const QString& strPath);

    // The path with "/" separators and a trailing "/".
    static QString asFolder(const QString& strPath);
};
