#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a dialog goes when it is shown centred on another window: the
// placement rule of UxDialogBase::adjuestDlgSizeAndShow, apart from the
// windows, so that it reads (and is checked) on its own.
class UxDialogPlacement final
{
public:
    UxDialogPlacement() = delete;

    // The dialog of size centred on anchor (global coordinates), then kept
    // inside area: a dialog larger than the area ends at its left and top
    // edges.
    static QRect place(const QRect& anchor, const QSize& size, const QRect& area);
    // The screen an anchor window is on (by its centre); the primary screen
    // without an anchor.
    static QScreen* anchorScreen(const QWidget* anchor);
};
