// The font dialog's matching rules on lists of names: splitting a name into
// family and foundry, the family scan with its fallbacks, the style with
// Italic and Oblique swapped, the nearest size; and the list widget the
// dialog shows them in.
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include "uxfontdialog_p.h"
#include "uxfontlistview.h"

// Apart from fontListView(), the tests run on plain lists of names and numbers, so their results
// don't depend on the installed fonts. Each _data() function feeds the test of the same name, row
// by row.
class TestUxFontMatch : public QObject
{
    Q_OBJECT

private slots:
    void parseFontName_data();
    void parseFontName();
    void bestFamilyRow_data();
    void bestFamilyRow();
    void bestStyleRow_data();
    void bestStyleRow();
    void bestSizeRow_data();
    void bestSizeRow();
    void fontListView();
};

void TestUxFontMatch::parseFontName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("foundry");
    QTest::newRow("family and foundry") << "gothic [acme]"
                                        << "Gothic"
                                        << "Acme";
    QTest::newRow("no space before the bracket") << "gothic[acme]"
                                                 << "Gothic"
                                                 << "Acme";
    // Of the two spaces before the bracket one goes and one stays at the end of the family.
    QTest::newRow("only one space is dropped") << "gothic  [acme]"
                                               << "Gothic "
                                               << "Acme";
    QTest::newRow("family only") << "dejaVu sans"
                                 << "DejaVu Sans"
                                 << "";
    // White space is kept as it is, tab and double space included; only the letter after it is
    // raised.
    QTest::newRow("every word after white space") << "new\tgothic  pro"
                                                  << "New\tGothic  Pro"
                                                  << "";
    // What follows the closing bracket is dropped, so the family is empty here.
    QTest::newRow("foundry first") << "[acme] gothic"
                                   << ""
                                   << "Acme";
    // A closing bracket before the opening one marks no foundry, and the whole text counts as the
    // family.
    QTest::newRow("brackets the wrong way round") << "gothic ]x["
                                                  << "Gothic ]x["
                                                  << "";
    // The foundry runs from the first "[" to the last "]", which leaves "b] [c". The c stays small
    // because it follows a bracket and not white space.
    QTest::newRow("first opening, last closing") << "a [b] [c]"
                                                 << "A"
                                                 << "B] [c";
    QTest::newRow("opening only") << "gothic [acme"
                                  << "Gothic [acme"
                                  << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // ß has no single capital letter, so it stays as it is, while ä becomes Ä.
    QTest::newRow("non-Latin letters")
        << QString::fromUtf8("ärger [ßx]") << QString::fromUtf8("Ärger") << QString::fromUtf8("ßx");
}

void TestUxFontMatch::parseFontName()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, foundry);
    // Both results start with a text of their own, so a row that expects an empty string fails if
    // the function leaves an output untouched. The foundry is the first output, the family the
    // second.
    QString gotFoundry = QStringLiteral("stale");
    QString gotFamily = QStringLiteral("stale");
    UxFontMatch::parseFontName(name, gotFoundry, gotFamily);
    QCOMPARE(gotFamily, family);
    QCOMPARE(gotFoundry, foundry);
}

void TestUxFontMatch::bestFamilyRow_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("row");

    const QStringList twoFoundries = { "Gothic [North]", "Gothic [South]", "Mincho" };
    QTest::newRow("exact foundry") << twoFoundries << "Gothic [South]" << 1;
    QTest::newRow("exact foundry, other case") << twoFoundries << "gothic [north]" << 0;
    // The row (not the kind of match) is compared with 3: row 0 is below it,
    // so the second family match moves the choice on.
    QTest::newRow("family without foundry, early rows") << twoFoundries << "Gothic" << 1;
    // At row 5 nothing is chosen yet, so the match is taken. At row 6 the choice is 5, which is
    // not below 3, so it stays.
    QTest::newRow("family without foundry, late rows")
        << QStringList { "A", "B", "C", "D", "E", "Gothic [North]", "Gothic [South]" } << "Gothic" << 5;
    // An unknown foundry counts like none: row 0 is taken first and row 1 replaces it.
    QTest::newRow("unknown foundry") << twoFoundries << "Gothic [East]" << 1;
    // The last-resort family is met first, at row 1, but the application family at row 3 outranks
    // it.
    QTest::newRow("application family") << QStringList { "A", "Helvetica", "B", "Sans" } << "Missing" << 3;
    QTest::newRow("last-resort family") << QStringList { "A", "Helvetica", "B" } << "Missing" << 1;
    QTest::newRow("nothing") << QStringList { "A", "B" } << "Missing" << -1;
    QTest::newRow("empty list") << QStringList() << "Gothic" << -1;
    // The application family at row 0 is below 3, so the later family match replaces it.
    QTest::newRow("family after the application family, early")
        << QStringList { "Sans", "X", "Gothic [North]" } << "Gothic" << 2;
    // The same order further down: the application family sits at row 4, which is not below 3, so
    // the match at row 6 comes too late.
    QTest::newRow("family after the application family, late")
        << QStringList { "A", "B", "C", "D", "Sans", "X", "Gothic [North]" } << "Gothic" << 4;
    // An exact match wins whatever row was chosen before.
    QTest::newRow("exact family after the application family")
        << QStringList { "A", "B", "C", "D", "Sans", "X", "Gothic" } << "Gothic" << 6;
    // A fallback never replaces a family match, even one with the wrong foundry.
    QTest::newRow("application family after the family")
        << QStringList { "Gothic [A]", "Sans" } << "Gothic [B]" << 0;
    QTest::newRow("no wish ends on a fallback") << QStringList { "A", "Sans" } << "" << 1;
}

void TestUxFontMatch::bestFamilyRow()
{
    QFETCH(QStringList, names);
    QFETCH(QString, family);
    QFETCH(int, row);
    // The last two arguments are the same for all rows: Helvetica is the last-resort family and
    // Sans the application family.
    QCOMPARE(
        UxFontMatch::bestFamilyRow(names, family, QStringLiteral("Helvetica"), QStringLiteral("Sans")), row);
}

void TestUxFontMatch::bestStyleRow_data()
{
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("row");
    // The two lists spell the slanted faces differently, so each can be asked for the other one's
    // word.
    const QStringList oblique = { "Book", "Bold", "Oblique", "Bold Oblique" };
    const QStringList italic = { "Regular", "Bold", "Italic", "Bold Italic" };
    QTest::newRow("exact") << oblique << "Bold" << 1;
    QTest::newRow("italic found as oblique") << oblique << "Bold Italic" << 3;
    QTest::newRow("oblique found as italic") << italic << "Oblique" << 2;
    QTest::newRow("neither") << QStringList { "Regular", "Bold" } << "Bold Italic" << 0;
    // "bold" does not match "Bold" at row 1, so the answer is the fallback row 0.
    QTest::newRow("case counts") << oblique << "bold" << 0;
    QTest::newRow("no wish") << oblique << "" << 0;
    // Gives 0 even though no such row exists, unlike bestSizeRow(), which gives -1 for an empty
    // list. A caller has to check for an empty list itself.
    QTest::newRow("no styles") << QStringList() << "Bold" << 0;
}

void TestUxFontMatch::bestStyleRow()
{
    QFETCH(QStringList, styles);
    QFETCH(QString, style);
    QFETCH(int, row);
    QCOMPARE(UxFontMatch::bestStyleRow(styles, style), row);
    // Only a real match is one: row 0 of "neither" is no match.
    const int matching = UxFontMatch::matchingStyleRow(styles, style);
    // The two functions may differ only where bestStyleRow() fell back to row 0 and
    // matchingStyleRow() says -1.
    QVERIFY(matching == row || (matching == -1 && row == 0));
    // The check above would also let 0 pass for this row, so the -1 is pinned here.
    if (QString(QTest::currentDataTag()) == QLatin1String("neither"))
        QCOMPARE(matching, -1);
}

void TestUxFontMatch::bestSizeRow_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("row");
    // The sizes ascend, and the first one not below the wanted size is taken: for 13 that is 14 at
    // row 3. For 99 none is found and the last row, 4, is the answer.
    const QList<int> sizes = { 8, 10, 12, 14, 16 };
    QTest::newRow("between two sizes") << sizes << 13 << 3;
    QTest::newRow("past the largest") << sizes << 99 << 4;
    QTest::newRow("exact") << sizes << 12 << 2;
    QTest::newRow("the largest") << sizes << 16 << 4;
    QTest::newRow("below the smallest") << sizes << 0 << 0;
    QTest::newRow("one size") << QList<int> { 12 } << 99 << 0;
    QTest::newRow("no sizes") << QList<int>() << 12 << -1;
}

void TestUxFontMatch::bestSizeRow()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, size);
    QFETCH(int, row);
    QCOMPARE(UxFontMatch::bestSizeRow(sizes, size), row);
}

void TestUxFontMatch::fontListView()
{
    QWidget parent;
    auto* list = new UxFontListView(&parent);
    // The model belongs to the list's parent and not to the list, so it is not deleted along with
    // the list alone.
    QCOMPARE(list->stringModel()->parent(), &parent);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QSignalSpy highlighted(list, &UxFontListView::highlighted);

    list->setStringList({ "8", "10", "12" });
    QCOMPARE(list->count(), 3);
    // Filling the list makes no row current.
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->text(2), QStringLiteral("12"));
    // Rows outside the list, on either side, give an empty text.
    QCOMPARE(list->text(3), QString());
    QCOMPARE(list->text(-1), QString());

    list->setCurrentItem(1);
    QCOMPARE(list->currentText(), QStringLiteral("10"));
    QCOMPARE(highlighted.count(), 1);
    QCOMPARE(highlighted.at(0).at(0).toInt(), 1);
    // Choosing the row that is already current reports nothing, so the count stays at 1.
    list->setCurrentItem(1);
    QCOMPARE(highlighted.count(), 1);

    // An index outside the rows clears the current row and reports nothing.
    list->setCurrentItem(7);
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(highlighted.count(), 1);

    // New rows leave no row current, without a report.
    list->setCurrentItem(0);
    list->setStringList({ "a", "b" });
    QCOMPARE(list->currentText(), QString());
    // The second report comes from choosing row 0 just before; replacing the rows added none.
    QCOMPARE(highlighted.count(), 2);
}

QTEST_MAIN(TestUxFontMatch)
#include "tst_uxfontmatch.moc"
