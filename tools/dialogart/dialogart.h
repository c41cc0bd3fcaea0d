#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

// The framework dialogs' pictures, drawn rather than painted by hand so that
// both skins and every language get the same design.
namespace DialogArt {

// The colours of one skin, read from its palette.txt.
class Palette
{
public:
    bool load(const QString& strFile);
    QColor color(const QString& strName) const;
    // A light skin draws shadows under its icons, a dark one a soft rim.
    bool isDark() const;

private:
    QHash<QString, QColor> m_colors;
};

// Design size of the about picture (the dialog's picture area at factor 1).
constexpr int kAboutWidth = 476;
constexpr int kAboutHeight = 138;

// The product's about picture with its name and strTagline.
QImage productAbout(const QString& strTagline, double scale);
// A skin's about picture: the skin's colours and the mark, and no words, so
// that it suits every language.
QImage skinAbout(const Palette& palette, double scale);

enum class MessageIcon
{
    Information,
    Warning,
    Critical,
    Question,
    Ok,
    Wrong
};
QImage messageIcon(MessageIcon icon, const Palette& palette, int size);

// One frame of the busy bar (an endless stripe run in a track) and of the
// waiting wheel; frame runs from 0 to frames - 1 and the last one leads
// seamlessly into the first.
QImage waitingBarFrame(const Palette& palette, int frame, int frames, double scale);
QImage waitingWheelFrame(const Palette& palette, int frame, int frames, double scale);

} // namespace DialogArt
