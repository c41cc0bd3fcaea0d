// The colour dialog on a small desktop: no wells, labels or add button and a
// smaller field, which stays small for every later dialog of the process (so
// this test has a process of its own).
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "uxcolordialog.h"
#include "uxcolorpicker.h"
#include "uxcolortables.h"
#include "uxcolorwell.h"
#include "uxpickerscreen.h"
#include "vtsandbox.h"

namespace {
class Dialog : public UxColorDialog
{
public:
    using UxColorDialog::_q_addCustom;
    using UxColorDialog::selectColor;
    using UxColorDialog::UxColorDialog;
};
} // namespace

class TestUxColorDialogSmall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void smallDisplayBoundary_data();
    void smallDisplayBoundary();
    void smallDisplayForm();
    void fieldStaysSmall();

private:
    std::unique_ptr<VtSandbox> m_pSandbox;
};

void TestUxColorDialogSmall::initTestCase()
{
    m_pSandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_pSandbox->isValid(), qPrintable(m_pSandbox->errorString()));
}

void TestUxColorDialogSmall::cleanup() { UxPickerScreen::setDesktopSizeForTesting(QSize()); }

void TestUxColorDialogSmall::cleanupTestCase() { m_pSandbox.reset(); }

void TestUxColorDialogSmall::smallDisplayBoundary_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("small");
    // The rows without a small display come first: the first small one
    // shrinks the field for good.
    QTest::newRow("480 x 350") << QSize(480, 350) << false;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
    QTest::newRow("479 wide") << QSize(479, 1000) << true;
    QTest::newRow("349 high") << QSize(1000, 349) << true;
}

void TestUxColorDialogSmall::smallDisplayBoundary()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, small);
    UxPickerScreen::setDesktopSizeForTesting(desktop);
    Dialog dialog;
    QCOMPARE(dialog.findChildren<UxColorWell*>().isEmpty(), small);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnAddCustomColors")) == nullptr, small);
    if (!small)
        QCOMPARE(UxColorPicker::fieldSize(), QSize(220, 200));
}

void TestUxColorDialogSmall::smallDisplayForm()
{
    UxPickerScreen::setDesktopSizeForTesting(QSize(640, 300));
    Dialog dialog(QColor(Qt::red), nullptr);
    QVERIFY(dialog.findChildren<UxColorWell*>().isEmpty());
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lblBasicColors")));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lblCustomColors")));
    auto* picker = dialog.findChild<UxColorPicker*>();
    QCOMPARE(UxColorPicker::fieldSize(), QSize(150, 100));
    QCOMPARE(picker->sizeHint(), QSize(150, 100) + QSize(2, 2) * picker->frameWidth());

    // Colours are still chosen, just not from cells.
    QCOMPARE(dialog.currentColor(), QColor(Qt::red));
    QVERIFY(!dialog.selectColor(QColor(Qt::red)));
    dialog.setCurrentColor(QColor(1, 2, 3));
    QCOMPARE(dialog.currentColor(), QColor(1, 2, 3));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(picker->size(), picker->sizeHint());

    // The add slot still fills the shared custom table.
    dialog._q_addCustom();
    QCOMPARE(UxColorDialog::customColor(0), qRgb(1, 2, 3));
}

void TestUxColorDialogSmall::fieldStaysSmall()
{
    Dialog dialog;
    QCOMPARE(dialog.findChildren<UxColorWell*>().size(), 2);
    QCOMPARE(UxColorPicker::fieldSize(), QSize(150, 100));
}

QTEST_MAIN(TestUxColorDialogSmall)
#include "tst_uxcolordialog_small.moc"
