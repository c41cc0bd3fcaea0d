#pragma once

class QColor;
class QMimeData;
class QSize;
class QWidget;

// Colours dragged between the colour dialog's wells and its current-colour
// swatch, as the toolkit's own colour data.
namespace UxColorDrag {

// The colour a drag brings; invalid when it brings none.
QColor droppedColor(const QMimeData* data);
// Drags the colour from source, shown as a framed swatch of the size; returns
// once the drag has ended.
void start(QWidget* source, const QColor& color, const QSize& swatchSize);

} // namespace UxColorDrag
