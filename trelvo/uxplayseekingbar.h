#pragma once

#include "trelvo_export.h"

#include <limits>

#include <QSlider>

class QMouseEvent;
class QPaintEvent;

// The seek and volume slider of the player. Beside the ordinary QSlider
// interface it keeps a usable range: whatever the user does (keys, Home and
// End, the wheel, a drag or a click that jumps to the clicked place) ends
// inside both the slider's range and the usable range. Program updates go
// through setValue(), which is never limited and never emits
// actionTriggered(), so they cannot be mistaken for the user's seek.
class TRELVO_EXPORT UxPlaySeekingBar : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxPlaySeekingBar)

public:
    explicit UxPlaySeekingBar(QWidget* parent = nullptr);
    explicit UxPlaySeekingBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~UxPlaySeekingBar() override;

    // Bounds of what the user can reach; a maximum below the minimum counts
    // as the minimum. Until the first call the whole range is usable.
    void setUsableRange(int nMin, int nMax);
    int usableMinimum() const { return m_nUsableMin; }
    int usableMaximum() const { return m_nUsableMax; }

    // The position a user action may end at: pos clamped to the range and
    // the usable range. When the two do not overlap the user cannot move the
    // slider, and the answer is the current value.
    int boundToUsable(int nPos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void onActionTriggered(int nAction);
    // The value under a point of the groove, as the style lays it out.
    int valueAt(const QPoint& pos) const;

    int m_nUsableMin = std::numeric_limits<int>::min();
    int m_nUsableMax = std::numeric_limits<int>::max();
};
