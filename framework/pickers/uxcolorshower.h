#pragma once

#include <QColor>
#include <QRgb>
#include <QWidget>

class QLabel;
class QColSpinBox;
class UxColorShowLabel;

// The current colour: a swatch and spin boxes for hue, saturation, value,
// red, green and blue (and a hidden alpha box). It owns the dialog's current
// colour, which is always opaque.
class UxColorShower final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxColorShower)

public:
    explicit UxColorShower(QWidget* parent);
    ~UxColorShower() override;

    // Shows a colour given in HSV; refused when h < -1 or s or v lies
    // outside 0..255. Tells nobody.
    void setHsv(int h, int s, int v);

    int currentAlpha() const;
    void setCurrentAlpha(int a);
    void showAlpha(bool bShow);
    bool isAlphaVisible() const;

    QRgb currentColor() const { return m_curColor; }
    QColor currentQColor() const { return m_curQColor; }

    void retranslateStrings();

    // The spin boxes in the order hue, saturation, value, red, green, blue, alpha.
    QColSpinBox* spinBox(int index) const;
    UxColorShowLabel* swatch() const { return m_pSwatch; }

public slots:
    // Shows a colour given in RGB. Tells nobody of it but currentColorChanged().
    void setRgb(QRgb rgb);

signals:
    void newCol(QRgb rgb);
    void currentColorChanged(const QColor& color);

private slots:
    void rgbEd();
    void hsvEd();

private:
    void showCurrentColor();
    void updateQColor();
    void showComponents();

    int m_nHue = 0;
    int m_nSaturation = 0;
    int m_nValue = 0;
    QRgb m_curColor = 0xffffffff;
    QColor m_curQColor = Qt::white;

    QLabel* m_pHueLabel = nullptr;
    QLabel* m_pSatLabel = nullptr;
    QLabel* m_pValLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QColSpinBox* m_pHueEdit = nullptr;
    QColSpinBox* m_pSatEdit = nullptr;
    QColSpinBox* m_pValEdit = nullptr;
    QColSpinBox* m_pRedEdit = nullptr;
    QColSpinBox* m_pGreenEdit = nullptr;
    QColSpinBox* m_pBlueEdit = nullptr;
    QColSpinBox* m_pAlphaEdit = nullptr;
    QLabel* m_pAlphaLabel = nullptr;
    UxColorShowLabel* m_pSwatch = nullptr;
};
