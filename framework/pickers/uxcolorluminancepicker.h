#pragma once

#include <QPixmap>
#include <QWidget>

// The value strip beside the hue and saturation field: the current hue and
// saturation from full value at the top to black at the bottom, with an
// arrow at the current value on its right.
class UxColorLuminancePicker final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxColorLuminancePicker)

public:
    explicit UxColorLuminancePicker(QWidget* parent);
    ~UxColorLuminancePicker() override;

    int value() const { return m_nValue; }
    int hue() const { return m_nHue; }
    int saturation() const { return m_nSaturation; }

    // The value a point at height y picks, and the height that shows a value.
    int valueAt(int y) const;
    int heightOf(int value) const;

public slots:
    void setCol(int h, int s, int v);
    void setCol(int h, int s);

signals:
    void newHsv(int h, int s, int v);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setVal(int v);
    // Pixels between the first and the last row of the strip.
    int span() const;

    int m_nValue = 100;
    int m_nHue = 100;
    int m_nSaturation = 100;
    QPixmap m_strip;
};
