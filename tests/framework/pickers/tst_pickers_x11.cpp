// Both dialogs on a real X display under each shipped skin (and languages
// with longer texts), with screenshots to look at in the screenshot folder.
// The screen factor comes from the process (QT_FONT_DPI).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "uxcolordialog.h"
#include "uxcolorwell.h"
#include "uxfontdialog.h"
#include "uxresourcemgr.h"
#include "vtcontrast.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

namespace {

// The dialog as the screen shows it, mask included, once it has painted.
QImage shoot(QDialog& dialog)
{
    dialog.move(40, 40);
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog, 20000))
        return QImage();
    // Wait for a picture that has content and holds still between two frames.
    QImage previous;
    QImage shot;
    const bool settled = QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            shot = VtScreenshots::grab(QRect(dialog.x(), dialog.y(), dialog.width(), dialog.height()));
            const bool still = !previous.isNull() && shot == previous;
            previous = shot;
            return still;
        },
        20000);
    return settled ? shot : QImage();
}

// Whether a label's text fits its own width (no text is cut off).
bool textFits(const QWidget* widget, const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    return widget->fontMetrics().horizontalAdvance(plain) <= widget->width();
}

// Enabled labels of the dialog that read below 4.5:1 on the picture.
QStringList poorLabels(const QDialog& dialog, const QImage& shot)
{
    QStringList poor;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->isEnabled() || label->text().trimmed().isEmpty())
            continue;
        const QRect area(
            label->mapTo(&dialog, label->contentsRect().topLeft()), label->contentsRect().size());
        const double ratio = VtContrast::inArea(shot, area);
        if (ratio < 4.5)
            poor << QStringLiteral("'%1' %2").arg(label->text()).arg(ratio, 0, 'f', 2);
    }
    return poor;
}

} // namespace

class TestPickersX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();

private:
    std::unique_ptr<VtSandbox> m_pSandbox;
    QString m_strFactor;
};

void TestPickersX11::initTestCase()
{
    m_pSandbox
        = std::make_unique<VtSandbox>(VtSandbox::Options::framework(QStringLiteral("default"), QString()));
    QVERIFY2(m_pSandbox->isValid(), qPrintable(m_pSandbox->errorString()));
    QCOMPARE(UxResourceMgr::instance()->currentSkin(), QStringLiteral("default"));
    m_strFactor = QString::number(qRound(UxResourceMgr::getZoomDPI() * 100));
}

void TestPickersX11::cleanupTestCase() { m_pSandbox.reset(); }

void TestPickersX11::dialogs_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    QTest::newRow("default en") << "default"
                                << "en";
    QTest::newRow("silver en") << "silver"
                               << "en";
    QTest::newRow("default de") << "default"
                                << "de";
    QTest::newRow("silver fr") << "silver"
                               << "fr";
    QTest::newRow("default ja") << "default"
                                << "ja";
}

void TestPickersX11::dialogs()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    UxResourceMgr* resources = UxResourceMgr::instance();
    resources->setCurrentSkin(skin);
    resources->setCurrentLanguage(language);
    QCOMPARE(resources->currentSkin(), skin);
    QCOMPARE(resources->currentLanguage(), language);
    const QString suffix = skin + QLatin1Char('_') + language + QLatin1Char('_') + m_strFactor;

    {
        // A basic colour, so its cell shows the keyboard focus.
        UxColorDialog colors(QColor(255, 0, 0), nullptr);
        const QImage shot = shoot(colors);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(
            VtScreenshots::path(QStringLiteral("colordialog_") + suffix + QStringLiteral(".png")), "PNG"));
        for (const QLabel* label : colors.findChildren<QLabel*>()) {
            if (label->isVisible())
                QVERIFY2(textFits(label, label->text()), qPrintable(label->text()));
        }
        for (const QPushButton* button : colors.findChildren<QPushButton*>())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QStringList poor = poorLabels(colors, shot);
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
        // The custom well takes a colour under the skin too.
        auto* custom = colors.findChild<UxColorWell*>(QStringLiteral("frmCustomColors"));
        QVERIFY(custom->acceptDrops());

        // The keyboard works at once: the red cell has the focus, Right and
        // Space choose the next basic colour.
        auto* basic = colors.findChild<UxColorWell*>(QStringLiteral("frmBasicColors"));
        QVERIFY(basic);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(basic), 10000);
        QCOMPARE(QPoint(basic->currentRow(), basic->currentColumn()), QPoint(3, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The cell below: entry 3 + 6 * 2 of the basic table.
        QCOMPARE(QPoint(basic->selectedRow(), basic->selectedColumn()), QPoint(3, 2));
        QCOMPARE(colors.currentColor(), QColor(85, 85, 0));

        // A press beside the cells, where a longer label makes the well
        // wider than its grid, changes neither cell.
        QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(1, 1));
        const QPoint chosen(custom->selectedRow(), custom->selectedColumn());
        const QPoint current(custom->currentRow(), custom->currentColumn());
        const QPoint beside(custom->sizeHint().width() + 2, 2);
        if (custom->width() > beside.x()) {
            QTest::mouseClick(custom, Qt::LeftButton, {}, beside);
            QCOMPARE(QPoint(custom->selectedRow(), custom->selectedColumn()), chosen);
            QCOMPARE(QPoint(custom->currentRow(), custom->currentColumn()), current);
        }
    }
    {
        // A colour of neither table: the basic well still has the keyboard,
        // on its first cell.
        UxColorDialog colors(QColor(10, 20, 30), nullptr);
        QVERIFY(!shoot(colors).isNull());
        auto* basic = colors.findChild<UxColorWell*>(QStringLiteral("frmBasicColors"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(basic), 10000);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QPoint(basic->selectedRow(), basic->selectedColumn()), QPoint(1, 0));
        QCOMPARE(colors.currentColor(), QColor(0, 0, 127));
    }
    {
        QFont initial(QStringLiteral("DejaVu Serif"), 16, QFont::Bold, true);
        UxFontDialog fonts(initial, nullptr);
        const QImage shot = shoot(fonts);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(
            VtScreenshots::path(QStringLiteral("fontdialog_") + suffix + QStringLiteral(".png")), "PNG"));
        QCOMPARE(fonts.currentFont().pointSize(), 16);
        QCOMPARE(fonts.findChild<QLineEdit*>(QStringLiteral("sampleEdit"))->font().pointSize(), 16);
        const QStringList poor = poorLabels(fonts, shot);
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
        for (const QLabel* label : fonts.findChildren<QLabel*>()) {
            if (label->isVisible())
                QVERIFY2(textFits(label, label->text()), qPrintable(label->text()));
        }
    }
}

QTEST_MAIN(TestPickersX11)
#include "tst_pickers_x11.moc"
