#include "uxplayseekingbar.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

UxPlaySeekingBar::UxPlaySeekingBar(QWidget* parent)
    : UxPlaySeekingBar(Qt::Horizontal, parent)
{
}

UxPlaySeekingBar::UxPlaySeekingBar(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    // Connected first, so the bound is in place before any other receiver of
    // actionTriggered() reads the slider and before the value follows.
    connect(this, &QAbstractSlider::actionTriggered, this, &UxPlaySeekingBar::onActionTriggered);
}

UxPlaySeekingBar::~UxPlaySeekingBar() = default;

void UxPlaySeekingBar::setUsableRange(int nMin, int nMax)
{
    m_nUsableMin = nMin;
    m_nUsableMax = qMax(nMin, nMax);
    update();
}

int UxPlaySeekingBar::boundToUsable(int nPos) const
{
    const int nLow = qMax(minimum(), m_nUsableMin);
    const int nHigh = qMin(maximum(), m_nUsableMax);
    if (nLow > nHigh)
        return value();
    return qBound(nLow, nPos, nHigh);
}

void UxPlaySeekingBar::onActionTriggered(int nAction)
{
    Q_UNUSED(nAction)
    // The slider has moved its position for the action but not yet its
    // value; a position set here is the one the value takes.
    const int nBounded = boundToUsable(sliderPosition());
    if (nBounded != sliderPosition())
        setSliderPosition(nBounded);
}

int UxPlaySeekingBar::valueAt(const QPoint& pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int nStart = 0;
    int nSpan = 0;
    int nPixel = 0;
    if (orientation() == Qt::Horizontal) {
        nStart = groove.x();
        nSpan = groove.width() - handle.width();
        nPixel = pos.x() - handle.width() / 2;
    } else {
        nStart = groove.y();
        nSpan = groove.height() - handle.height();
        nPixel = pos.y() - handle.height() / 2;
    }
    return QStyle::sliderValueFromPosition(
        minimum(), maximum(), nPixel - nStart, qMax(0, nSpan), option.upsideDown);
}

void UxPlaySeekingBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || maximum() == minimum()) {
        QSlider::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (handle.contains(event->pos())) {
        QSlider::mousePressEvent(event);
        return;
    }

    // A click beside the handle jumps there as one user move, instead of
    // paging towards the click.
    const int nTarget = boundToUsable(valueAt(event->pos()));
    const bool bTracking = hasTracking();
    setTracking(false);
    setSliderPosition(nTarget);
    setTracking(bTracking);
    triggerAction(QAbstractSlider::SliderMove);

    // With the handle now under the pointer the press goes on as a drag; a
    // click past the usable range leaves the handle where it stopped.
    initStyleOption(&option);
    if (style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)
            .contains(event->pos()))
        QSlider::mousePressEvent(event);
    else
        event->accept();
}

void UxPlaySeekingBar::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    // A disabled slider lets the user reach nothing, and its look says so.
    if (!isEnabled())
        return;

    const int nLow = qMax(minimum(), m_nUsableMin);
    const int nHigh = qMin(maximum(), m_nUsableMax);
    if (maximum() == minimum() || (nLow <= minimum() && nHigh >= maximum()))
        return;

    // The part of the groove the user cannot reach is veiled, so a click
    // there that stops short does not look like a fault.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool bHorizontal = orientation() == Qt::Horizontal;
    const int nHandle = bHorizontal ? handle.width() : handle.height();
    const int nSpan = qMax(0, (bHorizontal ? groove.width() : groove.height()) - nHandle);
    const int nStart = (bHorizontal ? groove.x() : groove.y()) + nHandle / 2;
    auto pixelOf = [&](int nValue) {
        return nStart
            + QStyle::sliderPositionFromValue(minimum(), maximum(), nValue, nSpan, option.upsideDown);
    };

    QColor veil = palette().color(QPalette::Window);
    veil.setAlpha(160);
    QPainter painter(this);
    auto veilBetween = [&](int nFrom, int nTo) {
        int a = pixelOf(nFrom);
        int b = pixelOf(nTo);
        if (a > b)
            std::swap(a, b);
        if (bHorizontal)
            painter.fillRect(QRect(a, groove.y(), b - a, groove.height()), veil);
        else
            painter.fillRect(QRect(groove.x(), a, groove.width(), b - a), veil);
    };
    if (nLow > nHigh) {
        veilBetween(minimum(), maximum());
        return;
    }
    if (nLow > minimum())
        veilBetween(minimum(), nLow);
    if (nHigh < maximum())
        veilBetween(nHigh, maximum());
}
