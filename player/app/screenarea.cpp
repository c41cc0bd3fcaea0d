/*
 * Measures how much of a window's frame each screen shows and answers with the work area of the
 * screen found. A provider kept in a function-local static, when set, answers in place of the
 * screens.
 */
#include "screenarea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

ScreenArea::Provider& testProvider()
{
    static ScreenArea::Provider provider;
    return provider;
}

QScreen* screenOf(const QWidget* window)
{
    if (!window)
        return QGuiApplication::primaryScreen();
    const QRect frame = window->frameGeometry();
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect shared = screen->geometry().intersected(frame);
        // A screen that misses the frame gives an area of 0 and never wins; of two equal shares
        // the first screen listed is kept.
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best && window->windowHandle())
        best = window->windowHandle()->screen();
    return best ? best : QGuiApplication::primaryScreen();
}

} // namespace

QRect ScreenArea::availableFor(const QWidget* window)
{
    if (testProvider())
        return testProvider()(window);
    // A child widget's geometry is relative to its parent, so the top-level window is measured
    // instead.
    const QScreen* screen = screenOf(window ? window->window() : nullptr);
    return screen ? screen->availableGeometry() : QRect();
}

void ScreenArea::setProviderForTesting(Provider provider) { testProvider() = std::move(provider); }
