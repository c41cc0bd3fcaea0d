// The option menus' tables and rules without a window: the deinterlace modes
// and their stored text, the output device and channel values with the rule
// between them, the previous/next title and chapter table, and the entries
// that menus get on each opening.
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>

#include "audiooptions.h"
#include "deinterlacemodes.h"
#include "menuentries.h"
#include "titlechapternavigation.h"
#include "ui_mainwindow.h"

using Nav = TitleChapterNavigation;
// Needed because buttons_data() and buttons() pass this enum through QTest's data table, which
// stores each cell by its registered metatype.
Q_DECLARE_METATYPE(Nav::Button)

class TestMenuRules : public QObject
{
    Q_OBJECT

private slots:
    void tablesNameTheFormsActions();
    // QTest runs these slots in the order declared and does not run a slot ending in _data as a
    // test: it fills the table whose rows are then fed one by one to the slot of the same name
    // without the suffix.
    void deinterlaceStoredText_data();
    void deinterlaceStoredText();
    void deinterlaceMarkedAction_data();
    void deinterlaceMarkedAction();
    void deviceToChannel_data();
    void deviceToChannel();
    void steps_data();
    void steps();
    void buttons_data();
    void buttons();
    void entriesBelongToTheirMenu();
    void sendingEntryOnlyForOwnEntries();
    void markByData();
};

// Ties the tables to the real form: the tables name actions by text, so a renamed or moved action
// would not be noticed by the compiler, only here.
void TestMenuRules::tablesNameTheFormsActions()
{
    // The form is built on a plain window that is never shown; setupUi() gives the actions the
    // object names that findChild() looks for below.
    QMainWindow window;
    Ui_MainWindow form;
    form.setupUi(&window);
    // Each action exists, is checkable and stands in its menu (or in none).
    const auto check = [&](const char* actionName, QMenu* menu) {
        // QVERIFY2 and QCOMPARE return from the lambda alone on failure, so the loops below go on
        // to the next entry while the test is still counted as failed.
        auto* action = window.findChild<QAction*>(QLatin1String(actionName));
        QVERIFY2(action, actionName);
        QVERIFY2(action->isCheckable(), actionName);
        // Without a menu the action must stand in no widget at all, not merely be absent from one
        // menu.
        QCOMPARE(menu ? menu->actions().contains(action) : action->associatedWidgets().isEmpty(), true);
    };
    QStringList modes;
    for (const DeinterlaceModes::Entry& entry : DeinterlaceModes::entries()) {
        check(entry.actionName, form.menuDeinterlace_Mode);
        modes << QLatin1String(entry.mode);
    }
    // Lists are compared, so order counts as well as content: an entry added, dropped or moved in
    // the table has to be matched here.
    QCOMPARE(modes,
        QStringList({ "", "discard", "blend", "mean", "bob", "linear", "x", "yadif", "yadif2x", "phosphor",
            "ivtc" }));
    QList<int> devices;
    for (const AudioOptions::Entry& entry : AudioOptions::deviceEntries()) {
        check(entry.actionName, form.menuAudio_Device);
        devices << entry.value;
    }
    // The same five values come back in deviceToChannel_data(), where 2 is stereo, 1 mono, 4 two
    // front two rear, 6 is 5.1 and 10 is A/52 over S/PDIF.
    QCOMPARE(devices, QList<int>({ 6, 4, 2, 1, 10 }));
    QList<int> channels;
    for (const AudioOptions::Entry& entry : AudioOptions::channelEntries()) {
        // qstrcmp() gives 0 for equal text. This one entry has a channel value but no place in the
        // menu, so check() gets a null menu for it.
        const bool inNoMenu = qstrcmp(entry.actionName, "actionDolbys") == 0;
        check(entry.actionName, inNoMenu ? nullptr : form.menuAudio_Channel);
        channels << entry.value;
    }
    QCOMPARE(channels, QList<int>({ 1, 2, 3, 4, 5 }));
}

void TestMenuRules::deinterlaceStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("mode");
    QTest::newRow("disable") << "disable" << false << "";
    QTest::newRow("yadif2x") << "yadif2x" << true << "yadif2x";
    QTest::newRow("blend") << "blend" << true << "blend";
    // No mode of the menu: libvlc would take it for its own "auto", which
    // would then be saved back; the default mode stands in for it.
    QTest::newRow("auto") << "auto" << true << "blend";
    QTest::newRow("junk") << "\x01bl\nend;" << true << "blend";
    QTest::newRow("empty") << "" << true << "blend";
}

// Reads a stored text into the pair of flag and mode, then writes that pair back, so both
// directions are held to the same row.
void TestMenuRules::deinterlaceStoredText()
{
    QFETCH(QString, stored);
    QFETCH(bool, enabled);
    QFETCH(QString, mode);
    // Both outputs start with values that no row expects, the flag as the opposite of the expected
    // one, so a fromStored() that leaves either untouched fails.
    bool gotEnabled = !enabled;
    QString gotMode = QStringLiteral("unset");
    DeinterlaceModes::fromStored(stored, gotEnabled, gotMode);
    QCOMPARE(gotEnabled, enabled);
    QCOMPARE(gotMode, mode);
    // Writing back gives the mode when enabled, so "auto" is read as "blend" and saved as "blend".
    // When disabled, the stored text itself must return, which is "disable" in the one such row.
    QCOMPARE(DeinterlaceModes::toStored(enabled, mode), enabled ? mode : stored);
    QCOMPARE(DeinterlaceModes::settingsKey(), QStringLiteral("Preview/DeinterlaceMode"));
    QCOMPARE(DeinterlaceModes::defaultMode(), QStringLiteral("blend"));
}

void TestMenuRules::deinterlaceMarkedAction_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stored");
    // The flag wins over the mode: "bob" left behind with the flag off still marks actionDisable
    // and is stored as "disable".
    QTest::newRow("off, a mode left behind") << false << "bob"
                                             << "actionDisable"
                                             << "disable";
    QTest::newRow("on without a mode") << true << ""
                                       << "actionDisable"
                                       << "disable";
    QTest::newRow("yadif2x") << true << "yadif2x"
                             << "actionYadif_2X"
                             << "yadif2x";
    QTest::newRow("ivtc") << true << "ivtc"
                          << "actionFilm_NTSC_IVTC"
                          << "ivtc";
    // toStored() hands on a mode that has no menu entry unchanged; replacing it with the default
    // happens on reading, in fromStored().
    QTest::newRow("outside the menu") << true << "auto"
                                      << ""
                                      << "auto";
}

void TestMenuRules::deinterlaceMarkedAction()
{
    QFETCH(bool, enabled);
    QFETCH(QString, mode);
    QFETCH(QString, action);
    QFETCH(QString, stored);
    QCOMPARE(DeinterlaceModes::actionNameFor(enabled, mode), action);
    QCOMPARE(DeinterlaceModes::toStored(enabled, mode), stored);
}

// Rows go from an output device value to what becomes of the channel menu.
void TestMenuRules::deviceToChannel_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("menu");
    // The enum is cast to int so that it fits a plain int column and needs no metatype of its own.
    const int enable = int(AudioOptions::ChannelMenu::Enable);
    const int disable = int(AudioOptions::ChannelMenu::Disable);
    const int keep = int(AudioOptions::ChannelMenu::Keep);
    // Of the devices in the table, stereo alone opens the channel menu; the other four close it.
    QTest::newRow("stereo") << 2 << enable;
    QTest::newRow("mono") << 1 << disable;
    QTest::newRow("two front two rear") << 4 << disable;
    QTest::newRow("5.1") << 6 << disable;
    QTest::newRow("A/52 over S/PDIF") << 10 << disable;
    // A value that no table entry has, here -1, 0 or 7, must leave the menu as it was and neither
    // open nor close it.
    QTest::newRow("unknown") << -1 << keep;
    QTest::newRow("none") << 0 << keep;
    QTest::newRow("outside the table") << 7 << keep;
}

void TestMenuRules::deviceToChannel()
{
    QFETCH(int, device);
    QFETCH(int, menu);
    QCOMPARE(int(AudioOptions::channelMenuFor(device)), menu);
}

// Places count from 0, and a result of -1 means there is no step that way. First of three: 0 - 1
// gives -1, 0 + 1 gives 1. Last of three: 2 + 1 reaches the count 3, so next is -1.
void TestMenuRules::steps_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::newRow("first of three") << 0 << 3 << -1 << 1;
    QTest::newRow("middle") << 1 << 3 << 0 << 2;
    QTest::newRow("last") << 2 << 3 << 1 << -1;
    QTest::newRow("only one") << 0 << 1 << -1 << -1;
    // With a count of 0 even the step from -1 to 0 is out of range, so next stays -1.
    QTest::newRow("none") << -1 << 0 << -1 << -1;
    // From an unknown place next leads to the first chapter, -1 + 1 = 0, while previous stays at
    // -1 and does not fall to -2.
    QTest::newRow("unknown place, chapters exist") << -1 << 3 << -1 << 0;
}

void TestMenuRules::steps()
{
    QFETCH(int, chapter);
    QFETCH(int, chapters);
    QFETCH(int, previous);
    QFETCH(int, next);
    // Titles follow the same rule.
    QCOMPARE(Nav::previousChapter(chapter), previous);
    QCOMPARE(Nav::nextChapter(chapter, chapters), next);
    QCOMPARE(Nav::previousTitle(chapter), previous);
    QCOMPARE(Nav::nextTitle(chapter, chapters), next);
}

// Each row is a place on a disc followed by the four expected answers; Keep means the button stays
// as it is.
void TestMenuRules::buttons_data()
{
    QTest::addColumn<bool>("disc");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<Nav::Button>("prevTitle");
    QTest::addColumn<Nav::Button>("nextTitle");
    QTest::addColumn<Nav::Button>("prevChapter");
    QTest::addColumn<Nav::Button>("nextChapter");
    const Nav::Button o = Nav::Button::Open;
    const Nav::Button c = Nav::Button::Closed;
    const Nav::Button k = Nav::Button::Keep;
    // Title 0 of 2 and chapter 0 of 4: nothing lies before either, something lies after both, so
    // the previous buttons close and the next ones open.
    QTest::newRow("first title, first chapter")
        << true << false << false << 0 << 2 << 0 << 4 << c << o << c << o;
    QTest::newRow("middle chapter") << true << false << false << 0 << 2 << 2 << 4 << c << o << o << o;
    QTest::newRow("last title, last chapter")
        << true << false << false << 1 << 2 << 3 << 4 << o << c << o << c;
    QTest::newRow("one title, one chapter") << true << false << false << 0 << 1 << 0 << 1 << c << c << c << c;
    // Title 1 of 3 and chapter 1 of 4 have neighbours on both sides, yet the shown menu closes all
    // four buttons.
    QTest::newRow("Blu-ray menu shown") << true << false << true << 1 << 3 << 1 << 4 << c << c << c << c;
    // A chapter count of -1 alone would give Keep, as in the next row; the shown menu comes before
    // that and closes the chapter buttons too.
    QTest::newRow("Blu-ray menu shown, no such title")
        << true << false << true << 5 << 3 << 0 << -1 << c << c << c << c;
    QTest::newRow("no such title keeps the chapters")
        << true << false << false << 1 << 3 << 0 << -1 << o << o << k << k;
    // Title -1 of 2 can still step forward to 0, so next title opens. The chapter count of -1
    // leaves the chapter buttons as they are.
    QTest::newRow("no current title") << true << false << false << -1 << 2 << -1 << -1 << c << o << k << k;
    QTest::newRow("idle disc") << true << true << false << 0 << 2 << 1 << 4 << c << c << c << c;
    // Has the same chapter values as the row without a current title, but with no disc open the
    // answer is Closed instead of Keep.
    QTest::newRow("a file") << false << false << false << -1 << 0 << -1 << -1 << c << c << c << c;
}

void TestMenuRules::buttons()
{
    QFETCH(bool, disc);
    QFETCH(bool, idle);
    QFETCH(bool, menuShown);
    QFETCH(int, title);
    QFETCH(int, titles);
    QFETCH(int, chapter);
    QFETCH(int, chapters);
    QFETCH(Nav::Button, prevTitle);
    QFETCH(Nav::Button, nextTitle);
    QFETCH(Nav::Button, prevChapter);
    QFETCH(Nav::Button, nextChapter);
    Nav::Place place;
    place.bDiscOpened = disc;
    place.bIdle = idle;
    place.bMenuShown = menuShown;
    place.nTitle = title;
    place.nTitleCount = titles;
    place.nChapter = chapter;
    place.nChapterCount = chapters;
    const Nav::Buttons got = Nav::buttons(place);
    QCOMPARE(got.previousTitle, prevTitle);
    QCOMPARE(got.nextTitle, nextTitle);
    QCOMPARE(got.previousChapter, prevChapter);
    QCOMPARE(got.nextChapter, nextChapter);
}

// Rebuilds one menu again and again and checks that old entries are really deleted, while an
// action owned by someone else survives.
void TestMenuRules::entriesBelongToTheirMenu()
{
    // Declared before the menu, its child, so the menu is destroyed first and leaves its parent
    // before the owner deletes its remaining children.
    QWidget owner;
    QMenu menu(&owner);
    auto* foreign = new QAction(QStringLiteral("kept"), &owner);
    menu.addAction(foreign);
    // A QPointer turns null once its object is deleted, which lets the end of the test ask about
    // objects that should be gone.
    QList<QPointer<QObject>> built;
    int children = -1;
    for (int round = 0; round < 50; ++round) {
        // In the first round this also takes out the foreign action, which is why three actions
        // are counted below and not four.
        MenuEntries::clear(&menu);
        QActionGroup* group = MenuEntries::newGroup(&menu);
        // Starts the list afresh each round, so after the loop it holds the last round's objects:
        // the group at 0 and its three actions at 1 to 3.
        built = { group };
        for (int i = 0; i < 3; ++i)
            built << MenuEntries::add(&menu, QStringLiteral("Track %1").arg(i), i, group);
        // No event loop runs between the rounds, so deletions posted with deleteLater() would
        // wait; this delivers them for all objects before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(menu.actions().size(), 3);
        if (children < 0)
            children = menu.children().size();
        // The first round sets the measure and later rounds must match it. A single object left
        // behind per round would make the count grow by the second round.
        QCOMPARE(menu.children().size(), children);
    }
    QVERIFY(qobject_cast<QActionGroup*>(built.at(0).data())->isExclusive());
    QVERIFY(qobject_cast<QAction*>(built.at(1).data())->isCheckable());
    MenuEntries::clear(&menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& object : built)
        QVERIFY(object.isNull());
    // An action of someone else is taken out, not deleted.
    QVERIFY(!foreign->associatedWidgets().contains(&menu));
    // The parent is read through the raw pointer, so the action must still be alive and owned as
    // before.
    QCOMPARE(foreign->parent(), &owner);
}

// sendingEntry() turns a signal's sender into an entry, and gives null for a sender that does not
// belong to the menu or group asked about.
void TestMenuRules::sendingEntryOnlyForOwnEntries()
{
    QMenu menu;
    QMenu other;
    QAction* entry = MenuEntries::add(&menu, QStringLiteral("R&B"), 1);
    // The ampersand is doubled because a single one in a menu text marks the next letter as a
    // shortcut and is not displayed.
    QCOMPARE(entry->text(), QStringLiteral("R&&B"));
    QVERIFY(!entry->isCheckable());
    QAction* stranger = MenuEntries::add(&other, QStringLiteral("x"), 2);
    QCOMPARE(MenuEntries::sendingEntry(entry, &menu), entry);
    QCOMPARE(MenuEntries::sendingEntry(stranger, &menu), nullptr);
    QCOMPARE(MenuEntries::sendingEntry(nullptr, &menu), nullptr);
    // A sender that is not an action at all, here the other menu itself, must give null as well.
    QCOMPARE(MenuEntries::sendingEntry(&other, &menu), nullptr);
    QActionGroup group(nullptr);
    group.addAction(stranger);
    // With a group, membership of the group decides: the same action that was refused for the
    // first menu is accepted here, and the first menu's entry is refused.
    QCOMPARE(MenuEntries::sendingEntry(stranger, &group), stranger);
    QCOMPARE(MenuEntries::sendingEntry(entry, &group), nullptr);
    QCOMPARE(MenuEntries::sendingEntry(nullptr, &group), nullptr);
}

// Each entry's data equals its position here, so data 2 must mark the action at index 2.
void TestMenuRules::markByData()
{
    QMenu menu;
    QActionGroup* group = MenuEntries::newGroup(&menu);
    for (int i = 0; i < 3; ++i)
        MenuEntries::add(&menu, QString::number(i), i, group);
    MenuEntries::markByData(&menu, 2);
    QCOMPARE(group->checkedAction(), menu.actions().at(2));
    MenuEntries::markByData(&menu, 0);
    QCOMPARE(group->checkedAction(), menu.actions().at(0));
    // No entry carries 7, so the mark set just before on entry 0 has to go instead of staying
    // behind.
    MenuEntries::markByData(&menu, 7);
    QCOMPARE(group->checkedAction(), nullptr);
    for (QAction* action : menu.actions())
        QVERIFY(!action->isChecked());
}

// Menus and the main window are widgets, so a full QApplication is needed even though nothing is
// shown.
QTEST_MAIN(TestMenuRules)
#include "tst_menurules.moc"
