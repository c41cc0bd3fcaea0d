#pragma once

// A window on the test's display that holds nothing but a video surface, as
// the main window's video area does.
#include <QSize>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "vlcvideowidget.h"

struct VideoHost
{
    explicit VideoHost(const QSize& size)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        video = new VlcVideoWidget(&window);
        layout->addWidget(video);
        window.resize(size);
        window.show();
    }

    // Shown on the display, ready for libvlc to draw into.
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    QWidget window;
    VlcVideoWidget* video = nullptr;
};
