/*
 * Checks that the resource manager multiplies the "{{N}}" sizes of a skin by the screen factor and
 * cuts off the fraction. The expected factor is worked out from QT_FONT_DPI at the start and
 * compared with the manager's own. Each data row then writes its text as the sheet of the "scaled"
 * skin, applies that skin and compares the application's style sheet with the column for the
 * current factor. One sandbox serves all rows, so each row overwrites the sheet of the row before.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include "uxresourcemgr.h"
#include "vtsandbox.h"

// Sizes written "{{N}}" in a skin follow the screen: run at 96, 120 and 144
// logical dots per inch (QT_FONT_DPI), each in its own process because the
// factor is measured once.
class TestUxResourceMgrSkinScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factorFollowsTheScreen();
    void appliedSheetIsScaled_data();
    void appliedSheetIsScaled();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
    double m_expectedFactor = 1.0;
};

void TestUxResourceMgrSkinScale::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // Both folders are made before the tests ask for the manager. "scaled" gets its sheet later,
    // row by row.
    QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("skin/scaled"))));
    QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("skin/empty"))));
    bool ok = false;
    // 96 dots per inch is a factor of 1, so 120 gives 1.25 and 144 gives 1.5. If the variable is
    // missing or not a number, ok is false and the run stops here.
    m_expectedFactor = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok) / 96.0;
    QVERIFY(ok);
}

void TestUxResourceMgrSkinScale::cleanupTestCase() { m_sandbox.reset(); }

void TestUxResourceMgrSkinScale::factorFollowsTheScreen()
{
    QCOMPARE(UxResourceMgr::getZoomDPI(), m_expectedFactor);
}

void TestUxResourceMgrSkinScale::appliedSheetIsScaled_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("at100");
    QTest::addColumn<QString>("at125");
    QTest::addColumn<QString>("at150");

    QTest::newRow("24") << "w: {{24}}px;"
                        << "w: 24px;"
                        << "w: 30px;"
                        << "w: 36px;";
    // 10 × 1.25 is 12.5 and becomes 12; rounding would give 13.
    QTest::newRow("10 truncates") << "{{10}}"
                                  << "10"
                                  << "12"
                                  << "15";
    QTest::newRow("3 truncates") << "{{3}}"
                                 << "3"
                                 << "3"
                                 << "4";
    // A minus sign outside the marker is plain text: 5 × 1.5 = 7.5 gives 7, then "-7". Inside, -3
    // × 1.5 = -4.5 becomes -4, where rounding down would give -5.
    QTest::newRow("negative truncates toward zero") << "m: -{{5}}px {{-3}}px"
                                                    << "m: -5px -3px"
                                                    << "m: -6px -3px"
                                                    << "m: -7px -4px";
    QTest::newRow("zero") << "{{0}}"
                          << "0"
                          << "0"
                          << "0";
    QTest::newRow("letters read 0") << "a{{abc}}b"
                                    << "a0b"
                                    << "a0b"
                                    << "a0b";
    QTest::newRow("empty marker reads 0") << "{{}}"
                                          << "0"
                                          << "0"
                                          << "0";
    // Each marker is scaled and cut on its own: at 1.5 the values 1.5, 3 and 6 give 1, 3 and 6.
    QTest::newRow("several") << "{{1}},{{2}},{{4}}"
                             << "1,2,4"
                             << "1,2,5"
                             << "1,3,6";
    QTest::newRow("no marker") << "QLabel { color: red; }"
                               << "QLabel { color: red; }"
                               << "QLabel { color: red; }"
                               << "QLabel { color: red; }";
    // A "}}" with no marker open is ordinary text and must not upset the search for the next
    // marker.
    QTest::newRow("closing first") << "}}{{8}}"
                                   << "}}8"
                                   << "}}10"
                                   << "}}12";
    // Without a closing "}}" the rest of the text stays as written, while markers before it are
    // still replaced.
    QTest::newRow("unclosed stays") << "a {{8}} b {{12 c"
                                    << "a 8 b {{12 c"
                                    << "a 10 b {{12 c"
                                    << "a 12 b {{12 c";
    // The first "{{" opens the marker and the first "}}" closes it, so the content is "{2". That
    // is no number and reads 0, and the last brace is left over.
    QTest::newRow("triple braces") << "{{{2}}}"
                                   << "0}"
                                   << "0}"
                                   << "0}";
}

void TestUxResourceMgrSkinScale::appliedSheetIsScaled()
{
    QFETCH(QString, css);
    QFETCH(QString, at100);
    QFETCH(QString, at125);
    QFETCH(QString, at150);

    QFile sheet(m_sandbox->path(QStringLiteral("skin/scaled/skin.css")));
    // Truncating matters because a row's text may be shorter than the one before it, whose end
    // would otherwise remain.
    QVERIFY(sheet.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sheet.write(css.toUtf8());
    // Closing writes out buffered text, which must be on disk before the manager reads the sheet.
    sheet.close();

    // No restart is needed between rows: the sheet is read again each time the skin is applied.
    UxResourceMgr* mgr = UxResourceMgr::instance();
    mgr->setCurrentSkin(QStringLiteral("scaled"));
    // 1.25 and 1.5 are exact in binary, so comparing with == works. Any other factor uses the 100
    // % column.
    const QString expected = m_expectedFactor == 1.25 ? at125 : m_expectedFactor == 1.5 ? at150 : at100;
    QCOMPARE(qApp->styleSheet(), expected);
    mgr->setCurrentSkin(QStringLiteral("empty"));
}

QTEST_MAIN(TestUxResourceMgrSkinScale)
#include "tst_uxresourcemgr_skinscale.moc"
