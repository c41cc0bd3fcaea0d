// The preferences dialog on a real X display: what it shows from the
// settings, what leaving it asks and writes, the folder choice and the
// product's switch for the update group.
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <unistd.h>

#include "preferencesdialog.h"
#include "uxfileutils.h"
#include "uxmessagebox.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"

namespace {
// An unreadable file and an empty one both give an empty array, so the caller has to check for
// that.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a label shows, markup read as the label reads it.
QString shownText(const QLabel* label)
{
    // Plain text is returned untouched, since reading it as HTML would fold its line breaks and
    // repeated spaces into single blanks.
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Records the folders handed to the system's file browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Must stay a slot of this name taking one QUrl: the desktop services find it by the string
    // "open" when the handler is called.
    void open(const QUrl& url) { opened << url; }
};

// What a question or message box showed and which button answered it.
struct BoxAnswer
{
    // The fields keep their empty defaults if no message box was answered, so a later comparison
    // of the title or text fails instead of passing by chance.
    QString title;
    QString text;
    bool bYesIsDefault = false;
    QDialogButtonBox::StandardButtons buttons;
};

// Makes the action that a modal driver runs on the box it meets. The answer is copied but seen is
// held by reference, so the BoxAnswer must be declared before the driver in order to outlive it.
VtModalDriver::Action answerBox(QDialogButtonBox::StandardButton answer, BoxAnswer& seen)
{
    return [answer, &seen](QWidget* dialog) {
        auto* box = qobject_cast<UxMessageBox*>(dialog);
        // Some other dialog is hidden, which ends its modal loop and lets the test go on, and
        // nothing is recorded for it.
        if (!box) {
            dialog->hide();
            return;
        }
        seen.title = box->windowTitle();
        seen.text = shownText(box->findChild<QLabel*>(QStringLiteral("labelinfo")));
        // These four are the buttons looked for; one outside the list would not be recorded. Each
        // one found adds its flag, so a question with Yes, No and Cancel gives exactly those
        // three.
        for (QDialogButtonBox::StandardButton which :
            { QDialogButtonBox::Ok, QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Cancel }) {
            if (box->button(which))
                seen.buttons |= which;
        }
        // Being the default is a property of QPushButton, hence the cast. It yields null when
        // there is no Yes button, and the flag then stays false.
        if (auto* yes = qobject_cast<QPushButton*>(box->button(QDialogButtonBox::Yes)))
            seen.bYesIsDefault = yes->isDefault();
        // Everything is recorded before the click, because the click closes the box. When the
        // wanted button is missing the box is hidden instead, so the test fails on its checks and
        // does not hang.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            dialog->hide();
    };
}

const QString kQuestion
    = QStringLiteral("You have changed some settings. Do you want to save the changes before exiting?");
} // namespace

// Every test function, and every row of one, gets its own sandbox and folders from init() and
// gives them up in cleanup(), so settings, language and product switch do not pass from one to the
// next. The usual path is to store settings, call shownDialog(), act on child widgets found by
// name, and then compare the store with what was shown.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsStoredValues();
    void leavingWithoutChangeAsksNothing_data();
    void leavingWithoutChangeAsksNothing();
    void restoreDefaultsThenLeave_data();
    void restoreDefaultsThenLeave();
    void okWritesWhatIsShown();
    void untickingKeepsInterval();
    void unmatchedStoredValuesSurviveOk_data();
    void unmatchedStoredValuesSurviveOk();
    void listsStoreFixedValuesInAnyLanguage();
    void browse_data();
    void browse();
    void openShowsFolder();
    void unwritableStoreIsReported();
    void updateGroupHiddenByProduct();

private:
    // The sandbox with a product of the test's own; bAutoUpdate is the
    // product's update switch.
    void start(bool bAutoUpdate);
    // Stored settings to start from, other than every default.
    static void storeNonDefaults(const QString& folder);
    std::unique_ptr<PreferencesDialog> shownDialog();
    // Gives null when no child has both the type and the name. The names are the object names in
    // the dialog, so renaming a widget there breaks these tests at run time, not when they are
    // built.
    template <typename T> static T* child(QWidget* dialog, const char* name)
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    static void leave(PreferencesDialog& dialog, const QString& via);

    std::unique_ptr<VtSandbox> m_sandbox;
    // Scratch folders for the snapshot paths, deleted from disk together with this object.
    std::unique_ptr<QTemporaryDir> m_folders;
};

void TestPreferencesDialog::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    start(true);
}

void TestPreferencesDialog::cleanup()
{
    // A test that failed half-way may leave the store unwritable.
    const QString store = QSettings().fileName();
    // The folder is the one unwritableStoreIsReported() puts in the place of the settings file. It
    // has to go before the settings are reset, or the next test would start with a store it cannot
    // write.
    if (QFileInfo(store).isDir())
        QDir(store).removeRecursively();
    m_sandbox.reset();
    m_folders.reset();
    VtSandbox::resetSettings();
}

// Builds the sandbox in a fixed order: construct it, write both product files, start it, then
// clear the settings. It can be called again within a test to change the product's switch, and
// replaces what init() set up.
void TestPreferencesDialog::start(bool bAutoUpdate)
{
    // Without this the old sandbox would still be alive while the new one is constructed, since
    // the assignment below destroys the old one last.
    m_sandbox.reset();
    VtSandbox::resetSettings();
    VtSandbox::Options options;
    options.shippedProduct = false;
    options.skin = QStringLiteral("default");
    options.language = QStringLiteral("en");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // The shipped product file is copied from the source tree, so the tests run with the real
    // product's names; the extension file written next carries just the update switch.
    const QByteArray product
        = readAll(qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/product/product.xml"));
    QVERIFY(!product.isEmpty());
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.xml"), product));
    // The switch is written as a number: true gives value="1" and false gives value="0".
    const QString extend
        = QStringLiteral("<ProductExtendInfo><Param name=\"isSupportAutoUpdate\" value=\"%1\"/>"
                         "</ProductExtendInfo>")
              .arg(bAutoUpdate ? 1 : 0);
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"), extend.toUtf8()));
    // Started after both files are written, so nothing it starts can miss them. The settings are
    // reset once more afterwards, so whatever starting may have stored does not reach the test.
    m_sandbox->start();
    VtSandbox::resetSettings();
    m_folders = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folders->isValid());
}

// Each value differs from its default: PNG against JPEG, updates off against on, 30 days against
// 7. A default that slips in anywhere therefore shows up in the comparisons.
void TestPreferencesDialog::storeNonDefaults(const QString& folder)
{
    UxSettings* settings = UxSettings::instance();
    settings->setSnapshotDir(folder);
    settings->setSnapshotFormat(QStringLiteral("PNG"));
    settings->setAppAutoUpdateEnabled(false);
    settings->setAppUpdateCheckInterval(30);
}

// The dialog takes its values from the settings during this call, so a test must store them first.
// Null means that the window never appeared, and callers check for it before going on.
std::unique_ptr<PreferencesDialog> TestPreferencesDialog::shownDialog()
{
    auto dialog = std::make_unique<PreferencesDialog>();
    dialog->loadSettings();
    dialog->move(40, 40);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

// Leaves the dialog by one of three ways; a value other than "cancel" and "escape" means the
// caption button. A question raised on leaving is shown before this returns, so a driver to answer
// it must already exist.
void TestPreferencesDialog::leave(PreferencesDialog& dialog, const QString& via)
{
    if (via == QLatin1String("cancel")) {
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    } else if (via == QLatin1String("escape")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        // The caption bar's close button, the only one of that name here.
        auto* close = dialog.findChild<QToolButton*>(QStringLiteral("btnClose"));
        QVERIFY(close && close->isVisible());
        close->click();
    }
}

void TestPreferencesDialog::showsStoredValues()
{
    const QString folder = m_folders->path() + QStringLiteral("/shots");
    storeNonDefaults(folder);
    // storeNonDefaults() switches updates off, which would disable the interval list; on is needed
    // for the checks below.
    UxSettings::instance()->setAppAutoUpdateEnabled(true);
    auto dialog = shownDialog();
    QVERIFY(dialog);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preferences"));
    auto* edit = child<QLineEdit>(dialog.get(), "editSnapshotFolder");
    QCOMPARE(edit->text(), QDir::toNativeSeparators(folder));
    QVERIFY(edit->isReadOnly());
    // The cursor at the start keeps the beginning of a long path in view.
    QCOMPARE(edit->cursorPosition(), 0);
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbSnapshotType")->currentText(), QStringLiteral("PNG"));
    QVERIFY(child<QCheckBox>(dialog.get(), "chkAutoUpdate")->isChecked());
    auto* interval = child<QComboBox>(dialog.get(), "cmbUpdateInterval");
    QCOMPARE(interval->count(), 3);
    // The stored 30 is shown as the monthly entry, so the list maps numbers of days to texts.
    QCOMPARE(interval->currentText(), QStringLiteral("Every Month"));
    QVERIFY(interval->isEnabled());
    QVERIFY(!child<QGroupBox>(dialog.get(), "groupUpdateSetting")->isHidden());
    auto* box = child<QDialogButtonBox>(dialog.get(), "buttonBox");
    QVERIFY(box->button(QDialogButtonBox::Ok)->isDefault());

    // The interval list follows the switch.
    child<QCheckBox>(dialog.get(), "chkAutoUpdate")->setChecked(false);
    QVERIFY(!interval->isEnabled());
    child<QCheckBox>(dialog.get(), "chkAutoUpdate")->setChecked(true);
    QVERIFY(interval->isEnabled());
}

void TestPreferencesDialog::leavingWithoutChangeAsksNothing_data()
{
    QTest::addColumn<QString>("via");
    QTest::newRow("cancel") << QStringLiteral("cancel");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("caption close") << QStringLiteral("caption");
}

// The three ways of leaving must agree: no question, the dialog rejected, and the store as it was.
void TestPreferencesDialog::leavingWithoutChangeAsksNothing()
{
    QFETCH(QString, via);
    storeNonDefaults(m_folders->path());
    auto dialog = shownDialog();
    QVERIFY(dialog);
    // Changing and changing back is no change.
    auto* format = child<QComboBox>(dialog.get(), "cmbSnapshotType");
    // The stored PNG is entry 1 and JPEG entry 0. The pair shows that what counts is a difference
    // from the loaded values, not that the list was touched.
    format->setCurrentIndex(0);
    format->setCurrentIndex(1);

    BoxAnswer seen;
    // Waits for a question that must not come. If one did, Cancel would answer it and answered()
    // would turn true, so the test would fail and not hang.
    VtModalDriver driver(answerBox(QDialogButtonBox::Cancel, seen), 3000);
    leave(*dialog, via);
    QVERIFY(!driver.answered());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(UxSettings::instance()->snapshotFormat(), QStringLiteral("PNG"));
}

void TestPreferencesDialog::restoreDefaultsThenLeave_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");
    // Three ways of leaving times three answers make nine rows. Yes closes and saves, No closes
    // and drops the changes, and Cancel does neither. The answer travels as an int and is turned
    // back into a button by the test.
    for (const char* via : { "cancel", "escape", "caption" }) {
        QTest::addRow("%s, yes", via)
            << QString::fromLatin1(via) << int(QDialogButtonBox::Yes) << true << true;
        QTest::addRow("%s, no", via) << QString::fromLatin1(via) << int(QDialogButtonBox::No) << true
                                     << false;
        QTest::addRow("%s, cancel", via)
            << QString::fromLatin1(via) << int(QDialogButtonBox::Cancel) << false << false;
    }
}

void TestPreferencesDialog::restoreDefaultsThenLeave()
{
    QFETCH(QString, via);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saves);
    // A folder of the test's own, so that it can be told apart from the default one.
    const QString folder = m_folders->path() + QStringLiteral("/mine");
    storeNonDefaults(folder);
    auto dialog = shownDialog();
    QVERIFY(dialog);

    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::RestoreDefaults)->click();
    UxSettings* settings = UxSettings::instance();
    const QString defaultFolder = settings->defaultSnapshotDir();
    QCOMPARE(child<QLineEdit>(dialog.get(), "editSnapshotFolder")->text(),
        QDir::toNativeSeparators(defaultFolder));
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbSnapshotType")->currentText(), QStringLiteral("JPEG"));
    QVERIFY(child<QCheckBox>(dialog.get(), "chkAutoUpdate")->isChecked());
    // Compares the entry's data, which does not depend on the language as its text does.
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbUpdateInterval")->currentData().toInt(), 7);
    // Nothing is written yet.
    QCOMPARE(settings->snapshotFormat(), QStringLiteral("PNG"));
    QCOMPARE(settings->snapshotDir(), folder);

    BoxAnswer seen;
    // Set up before leave(), which does not return until the question has been answered.
    VtModalDriver driver(answerBox(QDialogButtonBox::StandardButton(answer), seen));
    leave(*dialog, via);
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    QCOMPARE(seen.title, QStringLiteral("Preferences"));
    QCOMPARE(seen.text, kQuestion);
    QCOMPARE(seen.buttons, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    QVERIFY(seen.bYesIsDefault);

    // After Cancel the dialog is still open and the old values are still stored. After Yes the
    // store holds JPEG, the default folder, updates on and 7; after No it keeps PNG, the test's
    // folder, updates off and 30.
    QCOMPARE(!dialog->isVisible(), closes);
    QCOMPARE(settings->snapshotFormat(), saves ? QStringLiteral("JPEG") : QStringLiteral("PNG"));
    QCOMPARE(settings->snapshotDir(), saves ? defaultFolder : folder);
    QCOMPARE(settings->appAutoUpdateEnabled(), saves);
    QCOMPARE(settings->appUpdateCheckInterval(), saves ? 7 : 30);
}

void TestPreferencesDialog::okWritesWhatIsShown()
{
    storeNonDefaults(m_folders->path());
    auto dialog = shownDialog();
    QVERIFY(dialog);
    // Entry 2 is BMP, and entry 0 of the interval list set below stands for 1 day. Neither is what
    // was stored, so every changed value has to travel from the screen to the store.
    child<QComboBox>(dialog.get(), "cmbSnapshotType")->setCurrentIndex(2);
    child<QCheckBox>(dialog.get(), "chkAutoUpdate")->setChecked(true);
    child<QComboBox>(dialog.get(), "cmbUpdateInterval")->setCurrentIndex(0);

    // Ok must go through without a box. One that did appear would be hidden, and answered() would
    // report it.
    VtModalDriver driver([](QWidget* box) { box->hide(); }, 3000);
    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!driver.answered());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Read through QSettings and not UxSettings, which also pins down the key names and the form
    // of the values.
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("Snapshot/Format")).toString(), QStringLiteral("BMP"));
    QCOMPARE(store.value(QStringLiteral("Snapshot/Path")).toString(), m_folders->path());
    QCOMPARE(store.value(QStringLiteral("Update/AutoEnabled")).toBool(), true);
    QCOMPARE(store.value(QStringLiteral("Update/CheckInterval")).toInt(), 1);
}

void TestPreferencesDialog::untickingKeepsInterval()
{
    storeNonDefaults(m_folders->path());
    // On at first, so that clearing the tick is a change that Ok has to write.
    UxSettings::instance()->setAppAutoUpdateEnabled(true);
    auto dialog = shownDialog();
    QVERIFY(dialog);
    child<QCheckBox>(dialog.get(), "chkAutoUpdate")->setChecked(false);
    // The disabled list is changed too; it is not what Ok writes.
    child<QComboBox>(dialog.get(), "cmbUpdateInterval")->setCurrentIndex(0);
    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    // The entry chosen in the disabled list stands for 1, so a 30 here shows that its choice was
    // left out while the switch itself was saved.
    QCOMPARE(UxSettings::instance()->appAutoUpdateEnabled(), false);
    QCOMPARE(UxSettings::instance()->appUpdateCheckInterval(), 30);
}

void TestPreferencesDialog::unmatchedStoredValuesSurviveOk_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("interval");
    // The lists hold JPEG, PNG and BMP, and 1, 7 and 30. GIF, 14 and 0 are in neither. The
    // lower-case "png" is not found either, since findData() compares case-sensitively. Each row
    // has at least one value without an entry.
    QTest::newRow("unknown format, fortnight") << QStringLiteral("GIF") << 14;
    QTest::newRow("format in another case") << QStringLiteral("png") << 7;
    QTest::newRow("zero interval") << QStringLiteral("JPEG") << 0;
}

void TestPreferencesDialog::unmatchedStoredValuesSurviveOk()
{
    QFETCH(QString, format);
    QFETCH(int, interval);
    UxSettings* settings = UxSettings::instance();
    settings->setSnapshotDir(m_folders->path());
    settings->setSnapshotFormat(format);
    settings->setAppAutoUpdateEnabled(true);
    settings->setAppUpdateCheckInterval(interval);
    auto dialog = shownDialog();
    QVERIFY(dialog);
    auto* formats = child<QComboBox>(dialog.get(), "cmbSnapshotType");
    auto* intervals = child<QComboBox>(dialog.get(), "cmbUpdateInterval");
    // findData() gives -1 for a value that has no entry, so the list must then have nothing
    // selected and not fall back to its first entry. For JPEG the index is 0 and for 7 it is 1.
    QCOMPARE(formats->currentIndex(), formats->findData(format));
    QCOMPARE(intervals->currentIndex(), intervals->findData(interval));

    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    // With nothing selected the list has no data to give, so Ok has to keep the loaded value.
    // Storing the list's empty data would turn GIF into an empty string and 14 into 0.
    QCOMPARE(settings->snapshotFormat(), format);
    QCOMPARE(settings->appUpdateCheckInterval(), interval);
    QCOMPARE(settings->appAutoUpdateEnabled(), true);
}

void TestPreferencesDialog::listsStoreFixedValuesInAnyLanguage()
{
    // Switched before the dialog is made, so that its texts and list entries are built in German.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    storeNonDefaults(m_folders->path());
    UxSettings::instance()->setAppAutoUpdateEnabled(true);
    auto dialog = shownDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
    auto* intervals = child<QComboBox>(dialog.get(), "cmbUpdateInterval");
    QCOMPARE(intervals->itemText(1), QStringLiteral("Jede Woche"));
    intervals->setCurrentIndex(1);
    child<QComboBox>(dialog.get(), "cmbSnapshotType")->setCurrentIndex(0);
    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    // The weekly entry must be stored as 7 and the format as JPEG whatever the language shows;
    // otherwise changing the language would lose the stored choice.
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("Update/CheckInterval")).toInt(), 7);
    QCOMPARE(store.value(QStringLiteral("Snapshot/Format")).toString(), QStringLiteral("JPEG"));
}

void TestPreferencesDialog::browse_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<bool>("refused");
    QTest::newRow("writable folder") << QStringLiteral("writable") << true << false;
    QTest::newRow("read-only folder") << QStringLiteral("read-only") << false << true;
    // The same text again is taken as no choice, without a test.
    QTest::newRow("shown folder, read-only") << QStringLiteral("same") << false << false;
    // The empty choice makes the picker reject the folder dialog.
    QTest::newRow("cancelled") << QString() << false << false;
}

// The browse button opens a folder dialog and, for a refused folder, a message after it, all
// within one click. Two drivers answer them in turn, the second being made by the first.
void TestPreferencesDialog::browse()
{
    QFETCH(QString, choice);
    QFETCH(bool, changes);
    QFETCH(bool, refused);

    const QString writable = m_folders->path() + QStringLiteral("/writable");
    QVERIFY(QDir().mkpath(writable));
    // Root writes into a folder without write permission; a kernel folder
    // takes no new file from anyone.
    QString readOnly = m_folders->path() + QStringLiteral("/read-only");
    QVERIFY(QDir().mkpath(readOnly));
    // Reading and entering stay allowed but creating files does not. The probe that follows checks
    // that this really holds for the user running the test, and /proc takes over if it does not.
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (UxFileUtils::isFolderPathWritable(readOnly))
        readOnly = QStringLiteral("/proc");
    if (UxFileUtils::isFolderPathWritable(readOnly))
        QSKIP("no folder here refuses a new file");

    // In the "same" row the folder shown is the read-only one. Were the dialog to test it again,
    // the refusal message would appear and the row would fail.
    const QString shown = choice == QLatin1String("same") ? readOnly : m_folders->path();
    storeNonDefaults(shown);
    auto dialog = shownDialog();
    QVERIFY(dialog);
    auto* edit = child<QLineEdit>(dialog.get(), "editSnapshotFolder");
    QCOMPARE(edit->text(), QDir::toNativeSeparators(shown));
    // Stays empty in the cancelled row.
    QString chosen;
    if (choice == QLatin1String("writable"))
        chosen = writable;
    else if (choice == QLatin1String("read-only"))
        chosen = readOnly;
    else if (choice == QLatin1String("same"))
        chosen = shown;

    QString caption;
    QString start;
    BoxAnswer seen;
    std::unique_ptr<VtModalDriver> message;
    // Runs while the click below is still waiting for the folder dialog. The variables it captures
    // by reference are declared before it, so they outlive the driver.
    VtModalDriver picker([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (!files) {
            modal->hide();
            return;
        }
        caption = files->windowTitle();
        start = files->directory().absolutePath();
        // Whatever comes after the folder dialog is answered too.
        message = std::make_unique<VtModalDriver>(answerBox(QDialogButtonBox::Ok, seen), 5000);
        if (chosen.isEmpty()) {
            files->reject();
            return;
        }
        // No entry is selected, so the dialog's current directory is the choice. QFileDialog makes
        // accept() protected; calling it through QDialog, where it is public, still reaches the
        // override.
        files->setDirectory(chosen);
        static_cast<QDialog*>(files)->accept();
    });
    child<QPushButton>(dialog.get(), "btnSnapshotFolderBrowse")->click();
    QVERIFY(picker.answered());
    QVERIFY(!picker.timedOut());
    QCOMPARE(caption, QStringLiteral("Select Snapshot Folder"));
    // The folder dialog has to open at the folder now shown, not at the default one.
    QCOMPARE(start, shown);

    QCOMPARE(edit->text(), QDir::toNativeSeparators(changes ? chosen : shown));
    // The second driver exists only if a folder dialog was met. Its answered() then tells whether
    // a message followed, which must be so for a refused folder and not otherwise.
    QVERIFY(message);
    QCOMPARE(message->answered(), refused);
    if (refused) {
        QCOMPARE(seen.title, QStringLiteral("Vantor Blu-ray Player"));
        QCOMPARE(seen.text, QStringLiteral("\"%1\" is not writable, Please select another one.").arg(chosen));
        QCOMPARE(seen.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    }
    QVERIFY(dialog->isVisible());
    // Write permission comes back so that the temporary folder can be deleted. The path is spelled
    // out because readOnly may by now be /proc.
    QFile::setPermissions(m_folders->path() + QStringLiteral("/read-only"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestPreferencesDialog::openShowsFolder()
{
    const QString folder = m_folders->path() + QStringLiteral("/shots");
    storeNonDefaults(folder);
    UrlRecorder recorder;
    // File URLs go to the recorder, so no real file browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    auto dialog = shownDialog();
    QVERIFY(dialog);
    child<QPushButton>(dialog.get(), "btnSnapshotFolderOpen")->click();
    // The handler is called before the click returns, so it can be taken off at once.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Exactly one URL is expected, made from the stored path and not from the text in the field,
    // which uses native separators.
    QCOMPARE(recorder.opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
}

void TestPreferencesDialog::unwritableStoreIsReported()
{
    storeNonDefaults(m_folders->path());
    // The path is kept for later: the folder is made there, the message must name it, and the last
    // check opens it. Storing values beforehand is what puts a file there to remove.
    const QString store = QSettings().fileName();
    // Where the store's file belongs stands a folder: nobody can write it.
    QVERIFY(QFile::remove(store));
    QVERIFY(QDir().mkpath(store));
    auto dialog = shownDialog();
    QVERIFY(dialog);
    child<QComboBox>(dialog.get(), "cmbSnapshotType")->setCurrentIndex(2);

    BoxAnswer seen;
    // The message is raised during the click on Ok, so its driver comes first.
    VtModalDriver driver(answerBox(QDialogButtonBox::Ok, seen));
    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(driver.answered());
    // The title is the product's name, unlike the question on leaving, which carries the dialog's
    // own title.
    QCOMPARE(seen.title, QStringLiteral("Vantor Blu-ray Player"));
    QCOMPARE(seen.text,
        QStringLiteral("The settings could not be saved, because \"%1\" cannot be written.")
            .arg(QDir::toNativeSeparators(store)));
    // The choices stay on screen for another try.
    QVERIFY(dialog->isVisible());
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbSnapshotType")->currentIndex(), 2);

    // With the store writable again, the next Ok goes through.
    QVERIFY(QDir(store).removeRecursively());
    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    // Opened by its path, so the value is known to come from the file that could not be written
    // before.
    QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("Snapshot/Format")).toString(),
        QStringLiteral("BMP"));
}

void TestPreferencesDialog::updateGroupHiddenByProduct()
{
    // Replaces the sandbox made by init(), whose product has the update switch on.
    start(false);
    UxSettings* settings = UxSettings::instance();
    settings->setSnapshotDir(m_folders->path());
    settings->setAppAutoUpdateEnabled(false);
    // The list has no entry for 14, so this value survives only if Ok writes back what was loaded.
    settings->setAppUpdateCheckInterval(14);
    auto dialog = shownDialog();
    QVERIFY(dialog);
    // isHidden() is true for a widget that was itself hidden, while isVisible() would also be
    // false if just its parent were not showing. The other group must still be visible.
    QVERIFY(child<QGroupBox>(dialog.get(), "groupUpdateSetting")->isHidden());
    QVERIFY(child<QGroupBox>(dialog.get(), "grpOutPut")->isVisible());
    child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    // The hidden switch is written as it was loaded.
    QSettings store;
    // A missing key would also read as false, so its presence is checked first.
    QVERIFY(store.contains(QStringLiteral("Update/AutoEnabled")));
    QCOMPARE(store.value(QStringLiteral("Update/AutoEnabled")).toBool(), false);
    QCOMPARE(store.value(QStringLiteral("Update/CheckInterval")).toInt(), 14);
}

// Supplies main() with a QApplication. The moc file included after it is needed because
// UrlRecorder and the test class are declared with Q_OBJECT in a source file, not a header.
QTEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
