#pragma once

#include <QFrame>
#include <QRect>

// The lowest child of every skinned window, kept at the window's full size,
// so that the style sheet can paint a background ("#uxBackgroundFrame")
// under all content, also where the content leaves gaps.
class UxBackgroundWidget final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxBackgroundWidget)

public:
    explicit UxBackgroundWidget(QWidget* parent);
    ~UxBackgroundWidget() override;

    // Follows the parent's resizes; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void updateOnParentSize(QRect rcParent);
};
