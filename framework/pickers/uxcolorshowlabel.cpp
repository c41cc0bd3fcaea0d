#include "uxcolorshowlabel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace {
const QSize kDragPixmapSize(30, 20);

QColor droppedColor(const QMimeData* data)
{
    return data ? qvariant_cast<QColor>(data->colorData()) : QColor();
}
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
    m_bMousePressed = false;
    auto* data = new QMimeData;
    data->setColorData(m_color);
    QPixmap pixmap(kDragPixmapSize);
    pixmap.fill(m_color);
    QPainter painter(&pixmap);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    painter.end();
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->exec(Qt::CopyAction);
}

void UxColorShowLabel::mouseReleaseEvent(QMouseEvent* /*event*/) { m_bMousePressed = false; }

void UxColorShowLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedColor(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void UxColorShowLabel::dragLeaveEvent(QDragLeaveEvent* /*event*/) { }

void UxColorShowLabel::dropEvent(QDropEvent* event)
{
    const QColor color = droppedColor(event->mimeData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    m_color = color;
    repaint();
    emit colorDropped(color.rgb());
    event->accept();
}
