/*
 * Paints one colour inside a sunken frame and acts as both ends of a colour drag. A press arms the
 * drag, a move beyond the application's drag distance starts it, and a release before that disarms
 * it. A valid dropped colour replaces the shown one and is reported with colorDropped().
 */
#include "uxcolorshowlabel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "uxcolordrag_p.h"

namespace {
const QSize kDragPixmapSize(30, 20);
} // namespace

UxColorShowLabel::UxColorShowLabel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAcceptDrops(true);
}

UxColorShowLabel::~UxColorShowLabel() = default;

void UxColorShowLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect() & event->rect(), m_color);
}

void UxColorShowLabel::mousePressEvent(QMouseEvent* event)
{
    m_bMousePressed = true;
    m_pressPos = event->pos();
}

void UxColorShowLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bMousePressed)
        return;
    if ((m_pressPos - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;
    // Disarmed first, because start() returns only after the drag has ended, and later moves must
    // not begin another without a new press.
    m_bMousePressed = false;
    UxColorDrag::start(this, m_color, kDragPixmapSize);
}

void UxColorShowLabel::mouseReleaseEvent(QMouseEvent* /*event*/) { m_bMousePressed = false; }

void UxColorShowLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (UxColorDrag::droppedColor(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void UxColorShowLabel::dragLeaveEvent(QDragLeaveEvent* /*event*/) { }

void UxColorShowLabel::dropEvent(QDropEvent* event)
{
    const QColor color = UxColorDrag::droppedColor(event->mimeData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    m_color = color;
    repaint();
    emit colorDropped(color.rgb());
    event->accept();
}
