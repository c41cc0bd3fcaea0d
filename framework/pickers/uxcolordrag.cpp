/*
 * Packs a colour into drag data and reads it back, so every place that drags or takes a colour
 * through it shares one format.
 */
#include "uxcolordrag_p.h"

#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace UxColorDrag {

QColor droppedColor(const QMimeData* data)
{
    return data ? qvariant_cast<QColor>(data->colorData()) : QColor();
}

void start(QWidget* source, const QColor& color, const QSize& swatchSize)
{
    auto* data = new QMimeData;
    data->setColorData(color);
    QPixmap pixmap(swatchSize);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    // One pixel short each way, because drawRect() outlines a pixel beyond its width and height.
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    painter.end();
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->exec(Qt::CopyAction);
}

} // namespace UxColorDrag
