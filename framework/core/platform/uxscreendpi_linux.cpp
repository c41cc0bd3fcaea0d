/*
 * Rounds the primary screen's horizontal logical DPI to the nearest integer.
 */
#include "uxscreendpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int UxScreenDpi::screenLogicalDpi()
{
    // A plain QCoreApplication, or none at all, has no screens to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
}
