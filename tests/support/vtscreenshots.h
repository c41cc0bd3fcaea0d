#pragma once

// Screenshots of real windows for a person to look at: where they are
// written, and what the screen shows in an area.
//
// Header-only; a test gets it through the vt_screenshots target.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>

namespace VtScreenshots {

// The file strName (which may start with a folder) under VT_SCREENSHOT_DIR,
// or under the system's temporary folder when that is not set; its folder
// is made.
inline QString path(const QString& strName)
{
    QString dir = qEnvironmentVariable("VT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QString file = dir + QLatin1Char('/') + strName;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

// What the screen (the primary one unless named) shows in the area, in
// screen coordinates: the window manager's work and any window on top
// included.
inline QImage grab(const QRect& area, QScreen* screen = nullptr)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace VtScreenshots
