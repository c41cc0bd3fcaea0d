// The colour dialog's process-wide tables and statics. They live for the
// whole process, so this test has a process of its own and its functions
// run in order: first what must not fill the tables, then the values, then
// the program's own custom colours, after which no dialog touches the store.
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "uxcolordialog.h"
#include "uxcolortables.h"
#include "uxcolorwell.h"
#include "uxcustomcolorstore.h"
#include "vtsandbox.h"

namespace {
// Calls the dialog's static colour functions in an order that takes the process-wide tables from
// untouched, through filled, to set by the program. Each state is entered once and nothing here
// leads back, so the functions depend on the ones before them. The last two work on the settings
// store and hold a sandbox while they do; the final one hands the loader an array of its own,
// which keeps it independent of the state of the tables.
QSettings customColorStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech"));
}
} // namespace

// The order of these slots is part of the test: an in-range call placed before the first one would
// fill the tables too early, and an in-range setCustomColor() marks them as program set for the
// rest of the run.
class TestUxColorTables : public QObject
{
    Q_OBJECT

private slots:
    void outOfRangeCallsFillNothing();
    void firstInRangeCallFills();
    void basicTable_data();
    void basicTable();
    void setStandardColor();
    void programSetColorsWinOverTheStore();
    void damagedStoreValueIsDropped();

private:
    std::unique_ptr<VtSandbox> m_pSandbox;
};

void TestUxColorTables::outOfRangeCallsFillNothing()
{
    QCOMPARE(UxColorDialog::customCount(), 16);
    // A bad index reads as opaque white, the same value an unused slot has, so the result does not
    // tell the two apart.
    QCOMPARE(UxColorDialog::customColor(16), 0xffffffffu);
    QCOMPARE(UxColorDialog::customColor(-1), 0xffffffffu);
    // 16 and 48 are the first indexes past the custom and the basic table, -1 the one before both.
    UxColorDialog::setCustomColor(16, qRgb(1, 2, 3));
    UxColorDialog::setCustomColor(-1, qRgb(1, 2, 3));
    UxColorDialog::setStandardColor(48, qRgb(1, 2, 3));
    UxColorDialog::setStandardColor(-1, qRgb(1, 2, 3));
    QVERIFY(!UxColorTables::isFilled());
    QVERIFY(!UxColorTables::isProgramSet());
}

void TestUxColorTables::firstInRangeCallFills()
{
    // Reading is enough to fill the tables, but only a write to a custom colour marks them as set
    // by the program.
    QCOMPARE(UxColorDialog::customColor(0), 0xffffffffu);
    QVERIFY(UxColorTables::isFilled());
    for (int i = 0; i < 16; ++i)
        QCOMPARE(UxColorDialog::customColor(i), 0xffffffffu);
    QVERIFY(!UxColorTables::isProgramSet());
}

// The rows fit one formula: index = 12 * green + 3 * red + blue, with steps of 85 for red and
// green and 0, 127, 255 for blue. Entry 25 is 12 * 2 + 3 * 0 + 1, so green is 170 and blue 127.
void TestUxColorTables::basicTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRgb>("rgb");
    QTest::newRow("0 black") << 0 << qRgb(0, 0, 0);
    QTest::newRow("1 half blue") << 1 << qRgb(0, 0, 127);
    QTest::newRow("2 blue") << 2 << qRgb(0, 0, 255);
    QTest::newRow("3 first red step") << 3 << qRgb(85, 0, 0);
    QTest::newRow("9 red") << 9 << qRgb(255, 0, 0);
    QTest::newRow("12 first green step") << 12 << qRgb(0, 85, 0);
    QTest::newRow("25 mixed") << 25 << qRgb(0, 170, 127);
    QTest::newRow("40 mixed") << 40 << qRgb(85, 255, 127);
    QTest::newRow("46") << 46 << qRgb(255, 255, 127);
    QTest::newRow("47 white") << 47 << qRgb(255, 255, 255);
}

void TestUxColorTables::basicTable()
{
    QFETCH(int, index);
    QFETCH(QRgb, rgb);
    QCOMPARE(UxColorTables::basic()[index], rgb);
    // Every entry is opaque and the 48 are all different.
    QSet<QRgb> seen;
    for (int i = 0; i < UxColorTables::kBasicCount; ++i) {
        QCOMPARE(qAlpha(UxColorTables::basic()[i]), 255);
        seen.insert(UxColorTables::basic()[i]);
    }
    QCOMPARE(seen.size(), 48);
}

void TestUxColorTables::setStandardColor()
{
    // Kept and written back at the end, because the table outlives this function.
    const QRgb before = UxColorTables::basic()[47];
    UxColorDialog::setStandardColor(47, qRgb(1, 2, 3));
    QCOMPARE(UxColorTables::basic()[47], qRgb(1, 2, 3));
    QVERIFY(!UxColorTables::isProgramSet());
    UxColorDialog::setStandardColor(47, before);
}

void TestUxColorTables::programSetColorsWinOverTheStore()
{
    m_pSandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_pSandbox->isValid(), qPrintable(m_pSandbox->errorString()));
    {
        // The inner scope destroys the settings object, which writes its values out before the
        // dialog is made.
        QSettings store = customColorStore();
        store.clear();
        store.setValue(QStringLiteral("Qt/customColors/5"), 0xff123456u);
    }

    UxColorDialog::setCustomColor(3, qRgb(9, 9, 9));
    QVERIFY(UxColorTables::isProgramSet());
    QCOMPARE(UxColorDialog::customColor(3), qRgb(9, 9, 9));

    {
        // Lives only within these braces, so the store is examined after its whole life,
        // construction and destruction.
        UxColorDialog dialog;
        // Not read: entry 5 keeps its value.
        QCOMPARE(UxColorDialog::customColor(5), 0xffffffffu);
        auto* custom = dialog.findChild<UxColorWell*>(QStringLiteral("frmCustomColors"));
        QVERIFY(custom);
    }
    // Not written either.
    QSettings store = customColorStore();
    // A dialog that wrote its colours would have left sixteen keys here.
    QCOMPARE(store.allKeys(), QStringList { QStringLiteral("Qt/customColors/5") });
    QCOMPARE(store.value(QStringLiteral("Qt/customColors/5")).toUInt(), 0xff123456u);
    m_pSandbox.reset();
}

void TestUxColorTables::damagedStoreValueIsDropped()
{
    m_pSandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_pSandbox->isValid(), qPrintable(m_pSandbox->errorString()));
    // Writing the file as text relies on the native format being an INI file, as it is on Linux.
    const QString strPath = customColorStore().fileName();
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A list claiming 2^31 - 1 entries beside a colour of the user's.
        file.write("[Qt]\ncustomColors\\4=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
                   "customColors\\5=4278190335\n");
    }
    // Filled with a colour that is neither white nor in the file, so an entry the loader left
    // alone can be recognised.
    QRgb colors[UxColorTables::kCustomCount];
    for (QRgb& color : colors)
        color = 0xff010203u;
    UxCustomColorStore::load(colors);
    QCOMPARE(colors[4], 0xff010203u);
    // 4278190335 is 0xff0000ff, opaque blue: the bad neighbour does not stop the good entry from
    // being read.
    QCOMPARE(colors[5], 0xff0000ffu);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are read, not QSettings, to see that loading also removed the bad value from
    // the file.
    QVERIFY(!file.readAll().contains("@Variant"));
    m_pSandbox.reset();
}

QTEST_MAIN(TestUxColorTables)
#include "tst_uxcolortables.moc"
