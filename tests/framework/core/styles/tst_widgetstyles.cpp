/*
 * Checks two custom widget styles by drawing with them into small images and comparing the pixels
 * with what the plain base style draws. The text helpers share one palette whose light colour is
 * red, so a light copy beside disabled text shows up as red pixels that can be counted. The tests
 * for the etched copy and the focus frame first show that the plain style really draws the effect,
 * so that its absence under the custom style means something. The last test covers how item view
 * styles are looked up and shared between widgets.
 */
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QtTest>

#include <memory>

#include "framework.h"
#include "uxcustomstylenoetch.h"
#include "uxitemviewcustomstyle.h"
#include "vtsandbox.h"

namespace {

// A palette whose Light colour cannot be missed.
QPalette etchPalette()
{
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::Light, Qt::red);
    // Disabled text is black on a white ground, so its smoothed edges come out grey and cannot be
    // mistaken for the red copy.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, Qt::black);
    return palette;
}

// Image size, font and palette are fixed here because callers compare the results of two styles
// pixel by pixel.
QImage drawText(const QStyle* style, bool bEnabled, QPalette::ColorRole role)
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(20);
    painter.setFont(font);
    style->drawItemText(
        &painter, image.rect(), Qt::AlignCenter, etchPalette(), bEnabled, QStringLiteral("Wxyz"), role);
    return image;
}

// Counts exact matches only, so blended pixels at the edges of letters are left out.
int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Grey below 80 takes in the strokes and their darkest edges. Pure red has a qGray value of 87 and
// stays out, so the etched copy alone cannot satisfy this count.
int countDark(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    }
    return count;
}

} // namespace

class TestWidgetStyles : public QObject
{
    Q_OBJECT

private slots:
    void noEtch_data();
    void noEtch();
    void noEtchLeavesEnabledTextAlone();
    void itemViewStyleDrawsNoFocusRectangle();
    void itemViewStyleOncePerBase();
};

void TestWidgetStyles::noEtch_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("etched");

    QTest::newRow("window text") << int(QPalette::WindowText) << false;
    QTest::newRow("text") << int(QPalette::Text) << false;
    QTest::newRow("button text") << int(QPalette::ButtonText) << false;
    // Other roles keep the platform's drawing, copy included.
    QTest::newRow("highlighted text") << int(QPalette::HighlightedText) << true;
}

void TestWidgetStyles::noEtch()
{
    QFETCH(int, role);
    QFETCH(bool, etched);

    // A platform style that etches disabled text.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    // If the base style did not etch, the rows without etching would prove nothing about the
    // custom style.
    QVERIFY(windows->styleHint(QStyle::SH_EtchDisabledText));
    const auto colourRole = QPalette::ColorRole(role);
    const QImage plain = drawText(windows.get(), false, colourRole);
    QVERIFY(countColour(plain, qRgb(255, 0, 0)) > 0);

    UxCustomStyleNoEtch noEtch(QStyleFactory::create(QStringLiteral("Windows")));
    const QImage drawn = drawText(&noEtch, false, colourRole);
    if (etched) {
        QCOMPARE(drawn, plain);
        return;
    }
    // Drawn once, in the disabled colour, without the light copy beside it.
    QCOMPARE(countColour(drawn, qRgb(255, 0, 0)), 0);
    QVERIFY(countDark(drawn) > 0);
    // The exact count above misses red blended with white, which at half cover is about (255, 128,
    // 128). Black on white keeps the three channels equal, so an unequal pixel betrays the light
    // copy.
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel), "only grey pixels");
        }
    }
}

void TestWidgetStyles::noEtchLeavesEnabledTextAlone()
{
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    UxCustomStyleNoEtch noEtch(QStyleFactory::create(QStringLiteral("Windows")));
    QCOMPARE(
        drawText(&noEtch, true, QPalette::WindowText), drawText(windows.get(), true, QPalette::WindowText));
    // Empty disabled text draws nothing either way.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Painting detaches the image from this copy, so the copy keeps the blank state.
    const QImage before = image;
    QPainter painter(&image);
    noEtch.drawItemText(&painter, image.rect(), 0, etchPalette(), false, QString(), QPalette::WindowText);
    painter.end();
    QCOMPARE(image, before);
}

void TestWidgetStyles::itemViewStyleDrawsNoFocusRectangle()
{
    UxItemViewCustomStyle* style = UxItemViewCustomStyle::forBaseStyle(QStringLiteral("Fusion"));
    QVERIFY(style);
    // The test owns this instance; the one from forBaseStyle is shared and must not be deleted
    // here.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto draw = [](const QStyle* s, QStyle::PrimitiveElement element) {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionFocusRect option;
        option.rect = QRect(2, 2, 36, 16);
        option.palette.setColor(QPalette::All, QPalette::WindowText, Qt::black);
        // Fusion draws its focus frame only when the keyboard focus flag is set; without it the
        // control check below would fail.
        option.state = QStyle::State_HasFocus | QStyle::State_Enabled | QStyle::State_KeyboardFocusChange;
        s->drawPrimitive(element, &option, &painter, nullptr);
        return image;
    };
    QImage white(40, 20, QImage::Format_ARGB32);
    white.fill(Qt::white);
    QVERIFY(draw(fusion.get(), QStyle::PE_FrameFocusRect) != white);
    QCOMPARE(draw(style, QStyle::PE_FrameFocusRect), white);
    // Everything else is the base style's.
    QCOMPARE(draw(style, QStyle::PE_IndicatorCheckBox), draw(fusion.get(), QStyle::PE_IndicatorCheckBox));
}

void TestWidgetStyles::itemViewStyleOncePerBase()
{
    VtSandbox::Options options;
    options.initFramework = true;
    VtSandbox sandbox(options);
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    QListWidget first;
    QListWidget second;
    QVERIFY(Framework::customizeWidgetStyle(&first));
    QVERIFY(Framework::customizeWidgetStyle(&second));
    QCOMPARE(first.style(), second.style());
    QVERIFY(qobject_cast<UxItemViewCustomStyle*>(first.style()));
    // The base name is matched without regard to case, so both spellings lead to one object.
    QCOMPARE(UxItemViewCustomStyle::forBaseStyle(QStringLiteral("Windows")),
        UxItemViewCustomStyle::forBaseStyle(QStringLiteral("windows")));
    // The second condition covers a run where the application's own style is Windows, when the
    // list may well have this very object.
    QVERIFY(UxItemViewCustomStyle::forBaseStyle(QStringLiteral("Windows")) != first.style()
        || QApplication::style()->objectName().compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0);
    QVERIFY(!UxItemViewCustomStyle::forBaseStyle(QStringLiteral("no-such-style")));
}

QTEST_MAIN(TestWidgetStyles)
#include "tst_widgetstyles.moc"
