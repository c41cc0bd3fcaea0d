/*
 * Holds one colour as HSV numbers, as an RGB word and as an opaque QColor, and mirrors it in spin
 * boxes and a swatch. setRgb() and setHsv() take a colour from outside and themselves emit at most
 * currentColorChanged(). An edited box runs rgbEd() or hsvEd(), which works out the other form
 * from the boxes and also emits newCol(). Each of these paths ends in updateQColor(), which
 * derives the QColor from the RGB word.
 */
#include "uxcolorshower.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include "qcolspinbox.h"
#include "uxcolorshowlabel.h"

namespace {
constexpr int kSwatchMinimumWidth = 60;

QLabel* componentLabel(QWidget* parent, QColSpinBox* buddy)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy link lets the shortcut letter in the label's text move the focus to the box.
    label->setBuddy(buddy);
    return label;
}
} // namespace

UxColorShower::UxColorShower(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    // The margin follows the grid's spacing; a style that leaves the spacing
    // to its layout rules answers -1, which is no margin.
    const int margin = std::max(grid->spacing(), 0);
    grid->setContentsMargins(margin, margin, margin, margin);

    m_pSwatch = new UxColorShowLabel(this);
    m_pSwatch->setObjectName(QStringLiteral("lblColorSwatch"));
    m_pSwatch->setMinimumWidth(kSwatchMinimumWidth);
    // A row span of -1 reaches to the grid's bottom edge, so the swatch stands beside every row of
    // boxes.
    grid->addWidget(m_pSwatch, 0, 0, -1, 1);

    m_pHueEdit = new QColSpinBox(this);
    // Hue alone gets a range here; the other boxes keep the one QColSpinBox gives them.
    m_pHueEdit->setRange(0, 359);
    m_pSatEdit = new QColSpinBox(this);
    m_pValEdit = new QColSpinBox(this);
    m_pRedEdit = new QColSpinBox(this);
    m_pGreenEdit = new QColSpinBox(this);
    m_pBlueEdit = new QColSpinBox(this);
    m_pAlphaEdit = new QColSpinBox(this);

    m_pHueLabel = componentLabel(this, m_pHueEdit);
    m_pSatLabel = componentLabel(this, m_pSatEdit);
    m_pValLabel = componentLabel(this, m_pValEdit);
    m_pRedLabel = componentLabel(this, m_pRedEdit);
    m_pGreenLabel = componentLabel(this, m_pGreenEdit);
    m_pBlueLabel = componentLabel(this, m_pBlueEdit);
    m_pAlphaLabel = componentLabel(this, m_pAlphaEdit);

    grid->addWidget(m_pHueLabel, 0, 1);
    grid->addWidget(m_pHueEdit, 0, 2);
    grid->addWidget(m_pRedLabel, 0, 3);
    grid->addWidget(m_pRedEdit, 0, 4);
    grid->addWidget(m_pSatLabel, 1, 1);
    grid->addWidget(m_pSatEdit, 1, 2);
    grid->addWidget(m_pGreenLabel, 1, 3);
    grid->addWidget(m_pGreenEdit, 1, 4);
    grid->addWidget(m_pValLabel, 2, 1);
    grid->addWidget(m_pValEdit, 2, 2);
    grid->addWidget(m_pBlueLabel, 2, 3);
    grid->addWidget(m_pBlueEdit, 2, 4);
    grid->addWidget(m_pAlphaLabel, 3, 1, 1, 3);
    grid->addWidget(m_pAlphaEdit, 3, 4);
    m_pAlphaLabel->hide();
    m_pAlphaEdit->hide();

    // Slots run in the order they were connected, so newCol() goes out before setRgb() takes the
    // dropped colour over.
    connect(m_pSwatch, &UxColorShowLabel::colorDropped, this, &UxColorShower::newCol);
    connect(m_pSwatch, &UxColorShowLabel::colorDropped, this, &UxColorShower::setRgb);
    for (QColSpinBox* box : { m_pHueEdit, m_pSatEdit, m_pValEdit })
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &UxColorShower::hsvEd);
    for (QColSpinBox* box : { m_pRedEdit, m_pGreenEdit, m_pBlueEdit, m_pAlphaEdit })
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &UxColorShower::rgbEd);

    retranslateStrings();
}

UxColorShower::~UxColorShower() = default;

QColSpinBox* UxColorShower::spinBox(int index) const
{
    QColSpinBox* const boxes[]
        = { m_pHueEdit, m_pSatEdit, m_pValEdit, m_pRedEdit, m_pGreenEdit, m_pBlueEdit, m_pAlphaEdit };
    return index >= 0 && index < 7 ? boxes[index] : nullptr;
}

// The texts are looked up in the context "UxColorDialog", not in one named after this class; a
// changed context would no longer find their translations. The labels must exist before this runs,
// so the constructor calls it last.
void UxColorShower::retranslateStrings()
{
    m_pHueLabel->setText(QCoreApplication::translate("UxColorDialog", "Hu&e:"));
    m_pSatLabel->setText(QCoreApplication::translate("UxColorDialog", "&Sat:"));
    m_pValLabel->setText(QCoreApplication::translate("UxColorDialog", "&Val:"));
    m_pRedLabel->setText(QCoreApplication::translate("UxColorDialog", "&Red:"));
    m_pGreenLabel->setText(QCoreApplication::translate("UxColorDialog", "&Green:"));
    m_pBlueLabel->setText(QCoreApplication::translate("UxColorDialog", "Bl&ue:"));
    m_pAlphaLabel->setText(QCoreApplication::translate("UxColorDialog", "A&lpha channel:"));
}

void UxColorShower::showComponents()
{
    // A grey has hue -1, below the box's minimum, so the box shows 0 while m_nHue keeps -1.
    m_pHueEdit->setValue(m_nHue);
    m_pSatEdit->setValue(m_nSaturation);
    m_pValEdit->setValue(m_nValue);
    m_pRedEdit->setValue(qRed(m_curColor));
    m_pGreenEdit->setValue(qGreen(m_curColor));
    m_pBlueEdit->setValue(qBlue(m_curColor));
}

void UxColorShower::setRgb(QRgb rgb)
{
    m_curColor = rgb;
    QColor(rgb).getHsv(&m_nHue, &m_nSaturation, &m_nValue);
    showComponents();
    showCurrentColor();
    updateQColor();
}

void UxColorShower::setHsv(int h, int s, int v)
{
    // A refused colour leaves the state as it was. Hue -1 is let through because QColor uses it
    // for colours without a hue.
    if (h < -1 || s < 0 || s > 255 || v < 0 || v > 255)
        return;
    // The triple is kept as given, not read back from RGB, which would lose part of it: hue 120,
    // saturation 255, value 0 is plain black, and black reads back as hue -1, saturation 0.
    m_nHue = h;
    m_nSaturation = s;
    m_nValue = v;
    QColor color;
    color.setHsv(h, s, v);
    m_curColor = color.rgb();
    showComponents();
    showCurrentColor();
    updateQColor();
}

// Takes the RGB boxes as the truth and derives HSV from them: 255, 0, 0 gives hue 0, saturation
// 255, value 255.
void UxColorShower::rgbEd()
{
    m_curColor = qRgb(m_pRedEdit->value(), m_pGreenEdit->value(), m_pBlueEdit->value());
    QColor(m_curColor).getHsv(&m_nHue, &m_nSaturation, &m_nValue);
    m_pHueEdit->setValue(m_nHue);
    m_pSatEdit->setValue(m_nSaturation);
    m_pValEdit->setValue(m_nValue);
    showCurrentColor();
    // At this point currentColor() is already the new colour, while currentQColor() is still the
    // previous one until updateQColor() has run.
    emit newCol(m_curColor);
    updateQColor();
}

// The reverse of rgbEd(): 120, 255, 255 gives red 0, green 255, blue 0. The HSV boxes are not
// rewritten from the result, so a typed hue survives at value 0.
void UxColorShower::hsvEd()
{
    m_nHue = m_pHueEdit->value();
    m_nSaturation = m_pSatEdit->value();
    m_nValue = m_pValEdit->value();
    QColor color;
    color.setHsv(m_nHue, m_nSaturation, m_nValue);
    m_curColor = color.rgb();
    m_pRedEdit->setValue(qRed(m_curColor));
    m_pGreenEdit->setValue(qGreen(m_curColor));
    m_pBlueEdit->setValue(qBlue(m_curColor));
    showCurrentColor();
    emit newCol(m_curColor);
    updateQColor();
}

void UxColorShower::showCurrentColor()
{
    m_pSwatch->setColor(QColor(m_curColor));
    // setColor() just stores the colour, so the swatch has to be told to paint.
    m_pSwatch->repaint();
}

void UxColorShower::updateQColor()
{
    const QColor previous = m_curQColor;
    m_curQColor.setRgb(qRed(m_curColor), qGreen(m_curColor), qBlue(m_curColor), 255);
    // Emits on a real change alone, so setting the same colour twice signals once at most.
    if (m_curQColor != previous)
        emit currentColorChanged(m_curQColor);
}

// Constant, because the number in the alpha box does not enter the colour: rgbEd() builds it with
// qRgb(), which is opaque.
int UxColorShower::currentAlpha() const { return 255; }

void UxColorShower::setCurrentAlpha(int a)
{
    m_pAlphaEdit->setValue(a);
    rgbEd();
}

void UxColorShower::showAlpha(bool bShow)
{
    m_pAlphaLabel->setVisible(bShow);
    m_pAlphaEdit->setVisible(bShow);
}

// isHidden() reflects the label's own show or hide, so the answer holds even while the dialog
// itself is not on screen.
bool UxColorShower::isAlphaVisible() const { return !m_pAlphaLabel->isHidden(); }
