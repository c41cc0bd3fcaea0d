#pragma once

#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QRgb>

// The swatch of the current colour. It can be dragged out as a colour and
// takes a dropped colour, which it reports with colorDropped().
class UxColorShowLabel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxColorShowLabel)

public:
    explicit UxColorShowLabel(QWidget* parent);
    ~UxColorShowLabel() override;

    void setColor(const QColor& color) { m_color = color; }
    QColor color() const { return m_color; }

signals:
    void colorDropped(QRgb rgb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QColor m_color;
    bool m_bMousePressed = false;
    QPoint m_pressPos;
};
