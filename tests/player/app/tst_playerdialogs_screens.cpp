// The player's preferences and advertising message dialogs on a real X
// display in both shipped skins, one process per screen factor, with
// screenshots to look at in VT_SCREENSHOT_DIR/playerdialogs. The checks make
// sure each skin reached each dialog: its content colour, its arrows, its
// sizes grown with the screen.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

#include "admessagedlg.h"
#include "preferencesdialog.h"
#include "runnotices.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

namespace {
// A colour of a shipped skin's palette.
QColor paletteColour(const QString& skin, const QString& name)
{
    // Looks the colour up in the palette file of the source tree named by VT_SOURCE_DIR, not in
    // the running skin, so the expected value doesn't come from the code under test. A file that
    // can't be opened and a name that isn't in it both give an invalid QColor, which dialogs()
    // checks for before it compares.
    QFile file(qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/skin/%1/palette.txt").arg(skin));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QColor();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        // The first line with this name wins. In "content-bg = #202020" the sign is at index 11,
        // so the key is the trimmed left 11 characters and the value the trimmed rest. Lines
        // without a sign (-1) or starting with one (0) are passed over.
        if (equals > 0 && line.left(equals).trimmed() == name)
            return QColor(line.mid(equals + 1).trimmed());
    }
    return QColor();
}

QImage grab(const QWidget* window)
{
    // Reads the screen itself, window frame included, so the picture starts at the frame's corner
    // and not at the dialog's content. The window must be exposed and painted by then, and
    // whatever lies over it is in the picture too.
    const QRect area = window->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

bool near(QRgb a, const QColor& b)
{
    // Each channel may be off by up to 3: a red of 35 passes for 32, while 36 doesn't. Alpha isn't
    // compared.
    return qAbs(qRed(a) - b.red()) <= 3 && qAbs(qGreen(a) - b.green()) <= 3 && qAbs(qBlue(a) - b.blue()) <= 3;
}
} // namespace

// The rows share one sandbox and the process-wide resource manager, so each row sets the skin and
// language it needs instead of relying on the row before.
class TestPlayerDialogsScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();

private:
    // Made in initTestCase() and empty until then, also when that function skips. Resetting an
    // empty pointer does nothing.
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestPlayerDialogsScreens::initTestCase()
{
    // The pictures come from the screen, which needs the X11 platform plugin. A skip here skips
    // every row, not just this function.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    VtSandbox::Options options;
    options.initFramework = true;
    options.skin = QStringLiteral("default");
    options.language = QStringLiteral("en");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));
    // The snapshot folder is set after the reset, so the reset can't undo it.
    VtSandbox::resetSettings();
    UxSettings::instance()->setSnapshotDir(QDir::homePath() + QStringLiteral("/Pictures/Vantor Snapshots"));
}

void TestPlayerDialogsScreens::cleanupTestCase()
{
    m_sandbox.reset();
    VtSandbox::resetSettings();
}

void TestPlayerDialogsScreens::dialogs_data()
{
    // Each skin gets 13 rows: three of the preferences, one question, three advertising messages
    // and two notices in three languages. Rows run in the order they are added, so with the skin
    // as the outer loop it changes only once during a full run.
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    for (const char* skin : { "default", "silver" }) {
        for (const char* language : { "en", "de", "ja" }) {
            QTest::addRow("%s/preferences/%s", skin, language) << QString::fromLatin1(
                skin) << QStringLiteral("preferences") << QString::fromLatin1(language);
        }
        // One language only, because the check on this dialog compares the German button texts.
        QTest::addRow("%s/question/de", skin)
            << QString::fromLatin1(skin) << QStringLiteral("question") << QStringLiteral("de");
        for (const char* language : { "en", "fr", "ja" }) {
            QTest::addRow("%s/admessage/%s", skin, language)
                << QString::fromLatin1(skin) << QStringLiteral("admessage") << QString::fromLatin1(language);
        }
        for (const char* notice : { "store", "installation" }) {
            for (const char* language : { "en", "de", "ja" }) {
                QTest::addRow("%s/%s/%s", skin, notice, language) << QString::fromLatin1(
                    skin) << QString::fromLatin1(notice) << QString::fromLatin1(language);
            }
        }
    }
}

void TestPlayerDialogsScreens::dialogs()
{
    QFETCH(QString, skin);
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    // Both are switched before any dialog of the row is built, so the dialog is created under the
    // row's skin and language. A value that is already current isn't set again.
    if (UxResourceMgr::instance()->currentSkin() != skin)
        UxResourceMgr::instance()->setCurrentSkin(skin);
    if (UxResourceMgr::instance()->currentLanguage() != language)
        UxResourceMgr::instance()->setCurrentLanguage(language);
    const double zoom = UxResourceMgr::getZoomDPI();

    if (dialog == QLatin1String("question")) {
        // The question on leaving with changes, over the dialog.
        PreferencesDialog preferences;
        preferences.loadSettings();
        preferences.adjustSize();
        preferences.move(60, 60);
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        // Restoring the defaults is the change that makes reject() below ask its question. Without
        // a change there would be no box for the driver to answer.
        preferences.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::RestoreDefaults)
            ->click();
        QImage image;
        QStringList buttons;
        // The driver has to exist before reject(), because the box comes up inside that call. The
        // callback fills image and buttons by reference, and they are checked once reject() is
        // back.
        VtModalDriver driver([&](QWidget* box) {
            QTest::qWait(200);
            image = grab(box);
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                buttons << button->text();
            // No closes the box, which lets reject() return. The button texts are collected before
            // this, while the box still exists.
            if (auto* no = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No))
                no->click();
        });
        preferences.reject();
        QVERIFY(driver.answered());
        QVERIFY(!image.isNull());
        // The ampersands are part of the texts, as they mark the mnemonics. German words here show
        // that the standard buttons are translated too.
        QVERIFY2(buttons.contains(QStringLiteral("&Ja")) && buttons.contains(QStringLiteral("&Nein"))
                && buttons.contains(QStringLiteral("Abbrechen")),
            qPrintable(buttons.join(QLatin1Char(','))));
        // The factor is part of the name, as in question_silver_de_x1.50.png for 1.5, so processes
        // run at different factors don't overwrite each other's pictures.
        QVERIFY(image.save(VtScreenshots::path(QStringLiteral("playerdialogs/")
            + QStringLiteral("question_%1_de_x%2.png").arg(skin, QString::number(zoom, 'f', 2)))));
        return;
    }

    if (dialog == QLatin1String("store") || dialog == QLatin1String("installation")) {
        // What the player tells of its own files, as it comes up at start.
        QWidget window;
        window.setGeometry(40, 40, 900, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RunNotices notices(&window);
        QImage image;
        QString strText;
        // As with the question, the driver is set up first and the notice is answered from inside
        // the call that shows it. Text and picture are taken before Escape, since the box is only
        // there until it closes.
        VtModalDriver driver([&](QWidget* box) {
            QTest::qWait(200);
            image = grab(box);
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo")))
                strText = label->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        if (dialog == QLatin1String("store")) {
            notices.tellUnusableStore(
                QDir::homePath() + QStringLiteral("/.config/Tesmor Software/Vantor.conf"));
        } else {
            notices.tellDamagedInstallation({ QStringLiteral("/opt/vantor/product/product.xml"),
                QStringLiteral("/opt/vantor/product/product_extend.xml") });
        }
        QVERIFY(driver.answered() && !driver.timedOut());
        QVERIFY(!image.isNull());
        // Translated: no English sentence in German or Japanese.
        if (language != QLatin1String("en"))
            QVERIFY2(!strText.contains(QStringLiteral("The ")), qPrintable(strText));
        QVERIFY(
            image.save(VtScreenshots::path(QStringLiteral("playerdialogs/notice_%1_%2_%3_x%4.png")
                                               .arg(dialog, skin, language, QString::number(zoom, 'f', 2)))));
        return;
    }

    // Both kinds of dialog go through the same checks below. shown owns the dialog, while content
    // is a plain pointer to one of its children; moving the unique_ptr leaves the dialog at its
    // address, so content stays valid as long as shown does.
    std::unique_ptr<QDialog> shown;
    QWidget* content = nullptr;
    if (dialog == QLatin1String("preferences")) {
        auto preferences = std::make_unique<PreferencesDialog>();
        preferences->loadSettings();
        auto* interval = preferences->findChild<QComboBox*>(QStringLiteral("cmbUpdateInterval"));
        QCOMPARE(interval->count(), 3);
        // The list arrow is the skin's, not the platform's.
        QVERIFY(preferences->styleSheet().isEmpty());
        // The dialog's own sheet is empty, so the arrow rule has to come from the application's
        // sheet, where it is looked for by its selector.
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("PreferencesDialog QComboBox::down-arrow")));
        content = preferences->findChild<QWidget*>(QStringLiteral("frmoption"));
        shown = std::move(preferences);
    } else {
        auto message = std::make_unique<AdMessageDlg>();
        const QString text = language == QLatin1String("ja")
            ? QStringLiteral("Vantor PRO でディスクのメニューも、すべての字幕も使えます。")
            : language == QLatin1String("fr")
            ? QStringLiteral("Vantor PRO lit les menus des disques et tous les sous-titres. Essayez-le !")
            : QStringLiteral("Vantor PRO plays disc menus and every subtitle track. Try it today!");
        message->setMessage(text);
        message->setUrl(QStringLiteral("https://www.tesmor.invalid/vantor/pro"));
        message->setWindowTitle(UxProductInfo::instance()->productName());
        content = message->findChild<QWidget*>(QStringLiteral("frmContent"));
        shown = std::move(message);
    }
    // A content frame that isn't found by name stops the row here, before its height and position
    // are used.
    QVERIFY(content);

    // As the window shows its dialogs: at the size the content asks for.
    shown->adjustSize();
    shown->move(60, 60);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // A window manager may place a window itself when it first appears, so the position is set
    // again after exposure. The wait lets the move and the painting finish before the screen is
    // read.
    shown->move(60, 60);
    QTest::qWait(200);

    // Sizes follow the screen.
    if (auto* label = shown->findChild<QLabel*>(QStringLiteral("label_2")))
        QVERIFY(label->width() >= int(100 * zoom));
    // A label is only measured in the dialog that has it. At a zoom of 1.25, label_2 needs at
    // least 125 pixels and lblInfo at least 400.
    if (auto* label = shown->findChild<QLabel*>(QStringLiteral("lblInfo")))
        QVERIFY(label->width() >= int(320 * zoom));

    QImage image;
    // Every try takes a new picture and then tests it. The inner parentheses keep the comma from
    // splitting the macro's arguments.
    QTRY_VERIFY_WITH_TIMEOUT((image = grab(shown.get()), !image.isNull()), 10000);
    // The skin's content colour just inside the content frame.
    const QPoint inner = content->mapTo(shown.get(), QPoint(3, content->height() - 4));
    // The inner point counts from the dialog's content, the picture from its frame, so the frame's
    // left and top widths are added. With the content at (62, 84) and the frame at (60, 60), the
    // point moves by (2, 24).
    const QPoint shot = inner + (shown->geometry().topLeft() - shown->frameGeometry().topLeft());
    const QColor expected = paletteColour(skin, QStringLiteral("content-bg"));
    QVERIFY(expected.isValid());
    QVERIFY2(near(image.pixel(shot), expected),
        qPrintable(
            QStringLiteral("%1 instead of %2").arg(QColor(image.pixel(shot)).name(), expected.name())));

    const QString name
        = QStringLiteral("%1_%2_%3_x%4.png").arg(dialog, skin, language, QString::number(zoom, 'f', 2));
    QVERIFY(image.save(VtScreenshots::path(QStringLiteral("playerdialogs/") + name)));
}

QTEST_MAIN(TestPlayerDialogsScreens)
#include "tst_playerdialogs_screens.moc"
