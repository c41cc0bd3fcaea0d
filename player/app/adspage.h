#pragma once

class QByteArray;
class QString;

// Reads a downloaded advertising page: a well-formed XML document whose
// first "img" element below the document element names the banner picture.
class AdsPage final
{
public:
    AdsPage() = delete;

    // Deeper pages are refused: nobody nests a banner this far, and the
    // reader must not be made to work without end.
    static constexpr int kMaxDepth = 256;

    // False when the body is not well-formed XML or nests too deep. Else
    // true, with strSource the "src" of the first "img" below the document
    // element (empty when there is none).
    static bool findPictureSource(const QByteArray& body, QString& strSource);
};
