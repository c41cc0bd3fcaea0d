// The framework dialogs on a real X display in both shipped skins, one
// process per screen factor, with screenshots to look at in
// VT_SCREENSHOT_DIR/dialogs. The checks make sure each skin reached each
// dialog: the outline, the icon, the animations and the about picture.
#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include "localhttpserver.h"
#include "uxaboutdlg.h"
#include "uxapplicationupdate.h"
#include "uxinputdialog.h"
#include "uxmessagebox.h"
#include "uxprogressdialog.h"
#include "uxresourcemgr.h"
#include "uxupdatedialog.h"
#include "uxwaitingbar.h"
#include "uxwaitingwidget.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

// initTestCase() prepares the sandbox, a local update server and one finished update check; all
// rows of dialogs() then share them. Skin and language carry over from row to row, so each row
// selects its own.
class TestDialogsScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
    LocalHttpServer m_server;
    QNetworkAccessManager m_manager;
    // Uses m_manager through a plain pointer. It is declared after the manager and so destroyed
    // before it, and cleanupTestCase() releases it earlier still.
    std::unique_ptr<UxApplicationUpdate> m_update;
};

namespace {

// HTML that has to travel as plain text inside the XML reply, so it is escaped before it is
// inserted there.
const char kHistory[]
    = "<h3 style=\"margin:0 0 6px 0\">Vantor 1.1</h3><ul style=\"margin:0;padding-left:18px\">"
      "<li>Blu-ray menus open faster.</li><li>Snapshots keep the video's colours.</li>"
      "<li>Fixed: the volume was lost after full screen.</li></ul>"
      "<p><a href=\"https://www.tesmor.invalid/vantor/notes\">All release notes</a></p>";

} // namespace

void TestDialogsScreens::initTestCase()
{
    // A skip here leaves out all rows. cleanupTestCase() then finds both pointers empty, and
    // resetting those does nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    VtSandbox::Options options = VtSandbox::Options::framework();
    options.shippedSplash = true;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));

    LocalHttpServer::Response reply;
    // Escaping turns "<h3" into "&lt;h3", so an XML parser reads the history as one piece of text
    // and hands back the original markup instead of seeing child elements.
    reply.body = QStringLiteral(
        "<update available=\"1\"><version head=\"1.1.0\"/>"
        "<download url=\"https://downloads.tesmor.invalid/v11\"/><history>%1</history></update>")
                     .arg(QString::fromUtf8(kHistory).toHtmlEscaped())
                     .toUtf8();
    m_server.setResponse(reply);
    QVERIFY(m_server.start());
    m_update = std::make_unique<UxApplicationUpdate>();
    m_update->setNetworkAccessManager(&m_manager);
    m_update->setUpdateRequestUrl(m_server.url(QStringLiteral("/update")).toString());
    // The spy exists before the check starts, so a quick answer cannot be missed. The first
    // argument must be true, matching available="1" in the reply, and the update rows later show
    // this same object.
    QSignalSpy result(m_update.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_update->checkApplicationUpdate(reason));
    QVERIFY(result.wait(20000));
    QVERIFY(result.first().at(0).toBool());
}

void TestDialogsScreens::cleanupTestCase()
{
    // Released in the reverse order of creation, so the update object is gone before the sandbox
    // it was made in.
    m_update.reset();
    m_sandbox.reset();
}

void TestDialogsScreens::dialogs_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("dialog");
    // Two skins times eleven dialogs make 22 rows. With the skin in the outer loop it changes only
    // once during a full run.
    for (const char* skin : { "default", "silver" }) {
        for (const char* dialog : { "information", "question", "ok", "critical", "input", "progress",
                 "waiting", "update", "about", "update-ja", "about-ja" })
            QTest::addRow("%s/%s", skin, dialog) << QString::fromLatin1(skin) << QString::fromLatin1(dialog);
    }
}

void TestDialogsScreens::dialogs()
{
    QFETCH(QString, skin);
    QFETCH(QString, dialog);
    if (UxResourceMgr::instance()->currentSkin() != skin)
        UxResourceMgr::instance()->setCurrentSkin(skin);
    // The last rows show the dialogs in Japanese.
    const QString language
        = dialog.endsWith(QLatin1String("-ja")) ? QStringLiteral("ja") : QStringLiteral("en");
    if (UxResourceMgr::instance()->currentLanguage() != language)
        UxResourceMgr::instance()->setCurrentLanguage(language);
    // With the suffix gone, "update-ja" takes the same branch as "update"; from here on only the
    // language variable tells them apart.
    dialog.remove(QStringLiteral("-ja"));
    const double zoom = UxResourceMgr::getZoomDPI();

    // Holds whichever dialog the row builds. The checks further down use qobject_cast or findChild
    // to see which of them apply.
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("information") || dialog == QLatin1String("question")
        || dialog == QLatin1String("ok") || dialog == QLatin1String("critical")) {
        auto box = std::make_unique<UxMessageBox>();
        if (dialog == QLatin1String("information")) {
            box->setWindowTitle(QStringLiteral("Vantor"));
            box->setLabelInfo(QStringLiteral("Invalid Blu-ray file."));
            box->setIcon(UxMessageBox::Icon_Information);
        } else if (dialog == QLatin1String("question")) {
            box->setWindowTitle(QStringLiteral("Preferences"));
            box->setLabelInfo(
                QStringLiteral("Restore the default settings? Your snapshot folder and recent files "
                               "are kept. <a href=\"https://support.tesmor.invalid/\">Learn more</a>"));
            box->setIcon(UxMessageBox::Icon_Question);
            box->setButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        } else if (dialog == QLatin1String("ok")) {
            box->setWindowTitle(QStringLiteral("Snapshot"));
            box->setLabelInfo(QStringLiteral("The snapshot was saved."));
            box->setIcon(UxMessageBox::Icon_OK);
        } else {
            box->setWindowTitle(QStringLiteral("Vantor"));
            box->setLabelInfo(QStringLiteral("File loading failed."));
            box->setIcon(UxMessageBox::Icon_Critical);
            box->setButtons(QDialogButtonBox::Retry | QDialogButtonBox::Cancel);
        }
        box->setDefaultButton(QDialogButtonBox::NoButton);
        // Comes after the text, icon and buttons are set, so that the size takes them into
        // account.
        box->adjustSize();
        shown = std::move(box);
    } else if (dialog == QLatin1String("input")) {
        auto input = std::make_unique<UxInputDialog>();
        input->setWindowTitle(QStringLiteral("Rename"));
        input->setLabelText(QStringLiteral("Name of the playlist:"));
        input->setTextValue(QStringLiteral("Holiday 2026"));
        shown = std::move(input);
    } else if (dialog == QLatin1String("progress")) {
        auto progress = std::make_unique<UxProgressDialog>(nullptr);
        progress->setWindowTitle(QStringLiteral("Update"));
        progress->setMessageText(QStringLiteral("Checking for a newer version..."));
        shown = std::move(progress);
    } else if (dialog == QLatin1String("waiting")) {
        shown = std::make_unique<UxWaitingWidget>();
        shown->resize(static_cast<int>(100 * zoom), static_cast<int>(100 * zoom));
    } else if (dialog == QLatin1String("update")) {
        auto update = std::make_unique<UxUpdateDialog>(nullptr);
        auto* view = update->findChild<QWebView*>(QStringLiteral("webView"));
        // The spy is attached before the content is set, because the page may finish loading
        // inside that call or only afterwards. The check below accepts both; wait() alone would
        // time out if the signal had already come.
        QSignalSpy loaded(view->page(), &QWebPage::loadFinished);
        QVERIFY(update->setApplicationUpdate(m_update.get()));
        QVERIFY(!loaded.isEmpty() || loaded.wait(20000));
        shown = std::move(update);
    } else {
        // Takes "about" and also any name not matched above, so a new row needs its own branch or
        // it silently shows this dialog.
        shown = std::make_unique<UxAboutDlg>(nullptr);
    }

    shown->move(60, 60);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // A window manager may choose its own position when the window is mapped, so the move is
    // repeated once the window is exposed.
    shown->move(60, 60);

    // The skin reached the dialog.
    if (auto* box = qobject_cast<UxMessageBox*>(shown.get())) {
        // Cut toward zero as elsewhere: 32 at factor 1.25 gives 40.
        const int side = static_cast<int>(32 * zoom);
        const QPixmap icon = box->findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap(Qt::ReturnByValue);
        QCOMPARE(icon.size(), QSize(side, side));
        // Checked for all four message boxes, including those that display a different icon.
        QVERIFY(!box->iconOK().isNull());
        QVERIFY(!box->iconWrong().isNull());
    }
    if (auto* waiting = qobject_cast<UxWaitingWidget*>(shown.get())) {
        QVERIFY(waiting->waitingImage().startsWith(QStringLiteral(":/skin/") + skin));
        // The animation may start only after the window is exposed, hence the retry. The label
        // must already have its movie, because the pointer is used unchecked.
        QTRY_VERIFY_WITH_TIMEOUT(
            waiting->findChild<QLabel*>(QStringLiteral("labelMovie"))->movie()->state() == QMovie::Running,
            10000);
    }
    // Applies to any dialog that contains a waiting bar, not to one named row. At factor 1.25 the
    // bar must be 25 pixels high.
    if (auto* bar = shown->findChild<UxWaitingBar*>()) {
        QVERIFY(bar->movieImage().startsWith(QStringLiteral(":/skin/") + skin));
        QCOMPARE(bar->height(), static_cast<int>(20 * zoom));
    }
    if (qobject_cast<UxAboutDlg*>(shown.get())) {
        QCOMPARE(UxResourceMgr::instance()->aboutImagePath(),
            QStringLiteral(":/skin/%1/Framework/about.png").arg(skin));
        QVERIFY(
            !shown->findChild<QLabel*>(QStringLiteral("lblAboutImage"))->pixmap(Qt::ReturnByValue).isNull());
    }
    // mask() is an empty region until a shape has been set, so a non-empty one shows that an
    // outline was applied.
    if (qobject_cast<UxDialogBase*>(shown.get()))
        QVERIFY2(!shown->mask().isEmpty(), "the skin's outline");

    // The server has drawn a dialog once two grabs in a row agree; one that
    // plays an animation never stands still, so it only has to show more than
    // the bare screen.
    const QRect area = shown->frameGeometry().adjusted(-16, -16, 16, 16);
    const bool animated = dialog == QLatin1String("waiting") || dialog == QLatin1String("progress");
    // Starts as a null image, so a dialog without animation needs at least two grabs before it can
    // count as settled.
    QImage current;
    // Each call takes a new grab and leaves it in current, which is what gets saved. The area
    // reaches 16 pixels beyond the frame, so pixel (0, 0) shows the bare screen while the centre
    // lies on the dialog; equal colours mean that it is not drawn yet.
    const auto settled = [&]() {
        const QImage previous = current;
        current = VtScreenshots::grab(area);
        const QRgb centre = current.pixel(current.width() / 2, current.height() / 2);
        const QRgb corner = current.pixel(0, 0);
        return centre != corner && (animated || current == previous);
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    // For example, silver, update, Japanese and factor 1.25 give "silver_update_ja_120.png", and
    // English leaves out the language part. The last number, 96 times the factor, keeps the
    // processes for different factors from overwriting each other's pictures.
    const QString name
        = QStringLiteral("%1_%2%3_%4.png")
              .arg(skin, dialog, language == QLatin1String("en") ? QString() : QStringLiteral("_") + language)
              .arg(qRound(zoom * 96));
    QVERIFY(current.save(VtScreenshots::path(QStringLiteral("dialogs/") + name)));
    shown->hide();
}

QTEST_MAIN(TestDialogsScreens)
#include "tst_dialogs_screens.moc"
