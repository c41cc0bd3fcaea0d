// The advertising message dialog: the links its button opens, the message
// shown as words, and what a language change keeps.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "admessagedlg.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

namespace {
// Records the links handed to the system's browser (or anything else).
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // setUrlHandler finds this method by its name "open" at run time, so it has to stay a slot
    // with that name and a single QUrl argument.
    void open(const QUrl& url) { opened << url; }
};

// The schemes the dialog must refuse are listed too. Without a handler, a link let through by
// mistake would go to the desktop and the recorder would see nothing.
const QStringList kSchemes = { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
    QStringLiteral("mailto"), QStringLiteral("javascript"), QStringLiteral("ftp"), QStringLiteral("data") };
} // namespace

class TestAdMessageDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void opensOnlyWebLinks_data();
    void opensOnlyWebLinks();
    void messageIsPlainWords();
    void languageChangeKeepsMessageAndTitle();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
    // Lives as long as the test object, because the handlers set in initTestCase keep pointing at
    // it until cleanupTestCase takes them back.
    LinkRecorder m_recorder;
};

void TestAdMessageDlg::initTestCase()
{
    VtSandbox::Options options;
    options.initFramework = true;
    options.language = QStringLiteral("en");
    options.skin = QStringLiteral("default");
    // The sandbox comes before any dialog is made: it starts the framework with the English texts,
    // which the language test later uses as its starting point.
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    for (const QString& scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
}

void TestAdMessageDlg::cleanupTestCase()
{
    for (const QString& scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    m_sandbox.reset();
}

void TestAdMessageDlg::opensOnlyWebLinks_data()
{
    QTest::addColumn<QString>("link");
    // An empty QUrl in this column means that the click must open nothing.
    QTest::addColumn<QUrl>("opened");
    QTest::newRow("https") << QStringLiteral("https://shop.example/pro?from=overlay")
                           << QUrl(QStringLiteral("https://shop.example/pro?from=overlay"));
    QTest::newRow("http") << QStringLiteral("http://shop.example/")
                          << QUrl(QStringLiteral("http://shop.example/"));
    QTest::newRow("blanks around") << QStringLiteral("  \thttps://shop.example/pro \r\n")
                                   << QUrl(QStringLiteral("https://shop.example/pro"));
    // QUrl turns the scheme into lower case while parsing, so the link is accepted and recorded as
    // https.
    QTest::newRow("upper-case scheme")
        << QStringLiteral("HTTPS://shop.example/") << QUrl(QStringLiteral("https://shop.example/"));
    QTest::newRow("empty") << QString() << QUrl();
    QTest::newRow("blanks") << QStringLiteral("     ") << QUrl();
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << QUrl();
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << QUrl();
    QTest::newRow("mail") << QStringLiteral("mailto:sales@shop.example") << QUrl();
    QTest::newRow("ftp") << QStringLiteral("ftp://shop.example/pro") << QUrl();
    QTest::newRow("data") << QStringLiteral("data:text/html,<b>x</b>") << QUrl();
    QTest::newRow("no scheme") << QStringLiteral("shop.example/pro") << QUrl();
    // The scheme is right, but with three slashes the host is empty and "/pro" is only a path, so
    // there is nowhere to go.
    QTest::newRow("no host") << QStringLiteral("https:///pro") << QUrl();
}

void TestAdMessageDlg::opensOnlyWebLinks()
{
    QFETCH(QString, link);
    QFETCH(QUrl, opened);
    // The recorder is shared by the rows, so links of an earlier row have to go first.
    m_recorder.opened.clear();
    AdMessageDlg dialog;
    dialog.setMessage(QStringLiteral("Vantor PRO plays every disc."));
    dialog.setUrl(link);
    dialog.show();
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("btnUpdate"));
    QVERIFY(button);
    QVERIFY(!button->text().isEmpty());
    button->click();
    // Comparing the whole list also catches a link that is opened twice by one click.
    QCOMPARE(m_recorder.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { opened });
    // The dialog stays for the user to close.
    QVERIFY(dialog.isVisible());
}

void TestAdMessageDlg::messageIsPlainWords()
{
    AdMessageDlg dialog;
    const QString message = QStringLiteral("<img src=\"file:///etc/x.png\"><b>50% off</b> & more");
    dialog.setMessage(message);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblInfo"));
    QVERIFY(label);
    QCOMPARE(label->text(), message);
    // text() returns the raw string even when a label draws it as rich text, so the comparison
    // above proves too little. A label left on Qt's automatic format would take this message for
    // HTML and draw the tags as bold text and an image.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());
}

void TestAdMessageDlg::languageChangeKeepsMessageAndTitle()
{
    AdMessageDlg dialog;
    // The blanks at both ends are there on purpose: the message has to come through the language
    // change untrimmed.
    dialog.setMessage(QStringLiteral("  Vantor PRO plays every disc.  "));
    dialog.setWindowTitle(QStringLiteral("Vantor Blu-ray Player"));
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("btnUpdate"));
    const QString english = button->text();

    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // The new text may arrive only after the event loop has run, so the button is polled. Once it
    // has changed, the label and the title are compared at once.
    QTRY_VERIFY_WITH_TIMEOUT(button->text() != english, 10000);
    QCOMPARE(button->text(), QStringLiteral("Mehr erfahren"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblInfo"))->text(),
        QStringLiteral("  Vantor PRO plays every disc.  "));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vantor Blu-ray Player"));

    // Going back shows that the button follows a second change too, and that the title survives
    // both directions.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), english, 10000);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vantor Blu-ray Player"));
}

QTEST_MAIN(TestAdMessageDlg)
#include "tst_admessagedlg.moc"
