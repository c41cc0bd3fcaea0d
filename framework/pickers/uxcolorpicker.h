#pragma once

#include <QFrame>
#include <QPixmap>

// The hue and saturation field: hue falls from left to right, saturation
// from top to bottom, at a fixed value. A cross marks the current pair; a
// press or drag picks a new one.
class UxColorPicker final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxColorPicker)

public:
    explicit UxColorPicker(QWidget* parent);
    ~UxColorPicker() override;

    // Size of the field inside the frame, shared by every picker of the
    // process; the colour dialog makes it smaller on a small display.
    static QSize fieldSize();
    static void setFieldSize(const QSize& size);

    int hue() const { return m_nHue; }
    int saturation() const { return m_nSaturation; }

    // The pair for a point of the field (relative to the contents) and the
    // point that marks a pair.
    int hueAt(int x) const;
    int saturationAt(int y) const;
    QPoint markerPoint() const;

    QSize sizeHint() const override;

public slots:
    void setCol(int h, int s);

signals:
    void newCol(int h, int s);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pickAt(const QPoint& pos);
    void rebuildField();

    int m_nHue = 0;
    int m_nSaturation = 0;
    QPixmap m_field;
};
