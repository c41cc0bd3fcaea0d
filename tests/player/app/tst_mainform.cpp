/*
 * Builds the main window's form on a plain QMainWindow and compares the result with tables of
 * expected names, classes, parents, layouts, texts, menus and tab order. A sandbox made once
 * serves the whole run, while Qt Test builds a new window and form before each test function and
 * each data row, so changes to widgets don't carry over from one to the next. The language and the
 * skin do carry over, because they live in the shared resource manager. Slots ending in _data fill
 * the table that the slot of the same name reads row by row. The last test shows the form in two
 * skins, checks sizes that scale with the zoom factor and saves a screenshot of each case.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "adsframe.h"
#include "ui_mainwindow.h"
#include "uxplayseekingbar.h"
#include "uxresourcemgr.h"
#include "vlcvideowidget.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

namespace {
// One expected action. The same rows feed the per-action checks, the check of creation order and
// the search for texts left in English, so a change to a row affects three tests.
struct ActionRow
{
    // Object name, used to look the action up and also as the tag of its data row, so it has to be
    // unique.
    const char* name;
    // English text as the form sets it, including the ampersand that marks the mnemonic. The
    // Japanese check also compares against it to find texts that were not translated.
    const char* text;
    const char* toolTip;
    bool checkable;
};

// The window's actions in creation order; an empty tooltip means the form
// sets none.
const ActionRow kActions[] = {
    { "actionOpen", "&Open File...", "Open File...", false },
    { "actionLode_Disc", "Open Disc...", "Open Disc...", false },
    { "actionStereo", "Stereo", "", true },
    { "actionPlay", "Play", "Play/Pause", false },
    { "actionPause", "Pause", "Play/Pause", false },
    { "actionStop", "Stop", "", false },
    { "actionPrevious", "Previous", "", false },
    { "actionNext", "Next", "", false },
    { "actionPreferences", "&Preferences", "", false },
    { "actionFull_Screen", "Full Screen/Restore", "Full Screen/Restore", false },
    { "actionReverse_Stereo", "Reverse Stereo", "", true },
    { "actionLeft", "Left", "", true },
    { "actionRight", "Right", "", true },
    { "actionDolbys", "Dolbys", "", true },
    { "actionMute_off", "Mute off", "Mute off/Mute", false },
    { "actionMute", "Mute", "Mute off/Mute", false },
    { "actionDiscard", "Discard", "", true },
    { "actionBlend", "Blend", "", true },
    { "actionMean", "Mean", "", true },
    { "actionBob", "Bob", "", true },
    { "actionLinear", "Linear", "", true },
    { "actionX", "X", "", true },
    { "actionYadif", "Yadif", "", true },
    { "actionYadif_2X", "Yadif (2X)", "", true },
    { "actionPhosphor", "Phosphor", "", true },
    { "actionFilm_NTSC_IVTC", "Film NTSC (IVTC)", "", true },
    { "actionOn", "On", "", true },
    { "actionOff", "Off", "", true },
    { "actionAutomatic", "Automatic", "", true },
    { "actionDisable", "Disable", "", true },
    { "actionPrevious_Title", "Previous Title", "", false },
    { "actionPrevious_Chapter", "Previous Chapter", "", false },
    { "actionNext_Title", "Next Title", "", false },
    { "actionNext_Chapter", "Next Chapter", "", false },
    { "action5_1", "5.1", "", true },
    { "action2_Front_2_Rear", "2 Front 2 Rear", "", true },
    { "actionStereo_2", "Stereo", "", true },
    { "actionMono", "Mono", "", true },
    { "actionA_52_over_S_PDIF", "A/52 over S/PDIF", "", true },
    { "actionHalf_Size", "Half Size", "", false },
    { "actionNormal_Size", "Normal Size", "", false },
    { "actionDouble_Size", "Double Size", "", false },
    { "actionFit_to_Screen", "Fit to Screen", "", false },
    { "actionNavigationPanel", "Navigation Panel", "", false },
};

// A menu's entries by name: actions by object name, submenus by the menu's
// object name, separators as "-".
QStringList entryNames(const QWidget* menu)
{
    // The result keeps the menu's own order, since QWidget::actions() returns actions in the order
    // they are shown. For menuFile it is actionOpen, actionLode_Disc, "-", menuRecent_File.
    QStringList names;
    for (const QAction* action : menu->actions()) {
        // A submenu appears in its parent as an action that belongs to the submenu, so the name
        // has to be taken from the menu behind it and not from the action.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

} // namespace

// The main window's form as setupUi builds it on a plain QMainWindow: the
// names the skins and the window's code rely on, texts, checkable flags,
// menus and tab order; and the bare form in both shipped skins.
class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises these four slots by name and does not count them as tests: the first runs
    // once before everything, init and cleanup run around each test function and each data row,
    // and the last runs once at the end.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void window();
    void actions_data();
    void actions();
    void actionsOutsideMenus();
    void widgets_data();
    void widgets();
    void layouts_data();
    void layouts();
    void controlTexts_data();
    void controlTexts();
    void sliders();
    void menus_data();
    void menus();
    void tabOrder();
    void retranslatedInGerman();
    void shippedSkins_data();
    void shippedSkins();

private:
    // Declared first and therefore destroyed last, so the sandbox outlasts the window even if the
    // run ends without the cleanup slots.
    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<QMainWindow> m_window;
    // Gives typed access to the form's widgets, which belong to the window through Qt's parent and
    // child ownership. Its pointers are of use only as long as m_window lives.
    std::unique_ptr<Ui_MainWindow> m_ui;
};

// Makes the surroundings that all tests share. If a check fails here, Qt Test skips the test
// functions, so they never run against a half-made sandbox.
void TestMainForm::initTestCase()
{
    VtSandbox::Options options;
    options.initFramework = true;
    options.skin = QStringLiteral("default");
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // The banner's installed page and picture, as the installation has them.
    QVERIFY(QFile::link(
        qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/ads"), m_sandbox->path(QStringLiteral("ads"))));
}

// Each data row gets its own window. That lets shippedSkins hide and disable widgets in its idle
// rows without the next row having to undo it.
void TestMainForm::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_ui = std::make_unique<Ui_MainWindow>();
    m_ui->setupUi(m_window.get());
}

// The form goes first, so it never holds pointers to widgets that the window has already deleted.
void TestMainForm::cleanup()
{
    m_ui.reset();
    m_window.reset();
}

void TestMainForm::cleanupTestCase() { m_sandbox.reset(); }

// Checks the window's own properties before it is ever shown, so the size is the one setupUi gave
// it and not one that a window manager chose.
void TestMainForm::window()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(m_window->size(), QSize(659, 453));
    QCOMPARE(m_window->windowTitle(), QString());
    QCOMPARE(m_window->centralWidget(), m_ui->centralWidget);
    QCOMPARE(m_window->menuBar(), m_ui->menuBar);
    QCOMPARE(m_ui->menuBar->geometry(), QRect(0, 0, 659, 23));

    // A window that carries a name of its own keeps it.
    QMainWindow named;
    // The name is set before setupUi, because the test is about setupUi finding one already there.
    // The window built in init() covers the other case: it had no name and received MainWindow.
    named.setObjectName(QStringLiteral("Derived"));
    Ui_MainWindow ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("Derived"));
}

void TestMainForm::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("checkable");

    // Using the object name as the row's tag lets a failure report name the action, and lets a
    // single action be run from the command line.
    for (const ActionRow& row : kActions)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.text)
                                << QString::fromLatin1(row.toolTip) << row.checkable;
}

void TestMainForm::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, checkable);

    // Only direct children of the window count, as in actionsOutsideMenus. An action created under
    // some other parent is not found here, even if its name is right.
    auto* action = m_window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), text);
    if (toolTip.isEmpty()) {
        // No tooltip of its own: Qt's default, made from the text.
        QAction plain;
        // Letting Qt derive the default keeps its stripping rules out of this test. For
        // "&Preferences" both sides give "Preferences", without the ampersand.
        plain.setText(text);
        QCOMPARE(action->toolTip(), plain.toolTip());
    } else {
        QCOMPARE(action->toolTip(), toolTip);
    }
    QCOMPARE(action->isCheckable(), checkable);
    // Holds for checkable actions too: the form itself preselects no deinterlace mode, audio
    // channel or audio device.
    QVERIFY(!action->isChecked());
    QVERIFY(action->shortcut().isEmpty());
}

void TestMainForm::actionsOutsideMenus()
{
    // The window's own actions, in creation order.
    QStringList created;
    // findChildren returns children in the order they were added. Comparing the whole list also
    // catches an action that the form has but the table lacks, which actions() can't notice
    // because it only looks up names from the table.
    for (QAction* child : m_window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        created << child->objectName();
    QStringList expected;
    for (const ActionRow& row : kActions)
        expected << QString::fromLatin1(row.name);
    QCOMPARE(created, expected);

    // Actions that the form creates but adds to no widget.
    const QStringList outside
        = { QStringLiteral("actionDolbys"), QStringLiteral("actionMute_off"), QStringLiteral("actionMute"),
              QStringLiteral("actionOn"), QStringLiteral("actionOff"), QStringLiteral("actionAutomatic") };
    for (const QString& name : created) {
        const QAction* action = m_window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        // Works in both directions. actionMute must have no widgets (true and true), and
        // actionPlay must have at least one (false and false). Adding a listed action to a menu,
        // or dropping an unlisted one from its menu, fails the comparison.
        QCOMPARE(action->associatedWidgets().isEmpty(), outside.contains(name));
    }
    // Both stereo entries read "Stereo", in two different menus.
    QCOMPARE(m_ui->actionStereo->associatedWidgets(), QList<QWidget*>({ m_ui->menuAudio_Channel }));
    QCOMPARE(m_ui->actionStereo_2->associatedWidgets(), QList<QWidget*>({ m_ui->menuAudio_Device }));
}

void TestMainForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // Object name, class and parent's object name. Read upwards, the rows give the whole nesting:
    // btnPlay sits in frame_5, that in frmControlPanel, that in frame, that in centralWidget. The
    // spellings are the form's own and must match to the letter. Menus have their own table in
    // menus_data.
    const char* rows[][3] = {
        { "centralWidget", "QWidget", "MainWindow" },
        { "frmVideoPlayer", "QFrame", "centralWidget" },
        { "videoWidget", "VlcVideoWidget", "frmVideoPlayer" },
        { "frm_Start", "QFrame", "centralWidget" },
        { "lblBlu_Ray", "QLabel", "frm_Start" },
        { "btnOpenFolder", "QToolButton", "frm_Start" },
        { "btnOpenDisc", "QToolButton", "frm_Start" },
        { "frame", "QFrame", "centralWidget" },
        { "frame_2", "QFrame", "frame" },
        { "lblPlayPosition", "QLabel", "frame_2" },
        { "playSeekingBar", "UxPlaySeekingBar", "frame_2" },
        { "lblDuration", "QLabel", "frame_2" },
        { "frmControlPanel", "QFrame", "frame" },
        { "FrmNowPlayPanal", "QFrame", "frmControlPanel" },
        { "lblplayName", "QLabel", "FrmNowPlayPanal" },
        { "lblMeidaName", "QLabel", "FrmNowPlayPanal" },
        { "frame_5", "QFrame", "frmControlPanel" },
        { "btnOpen", "QToolButton", "frame_5" },
        { "btnLoadDis", "QToolButton", "frame_5" },
        { "btnStop", "QToolButton", "frame_5" },
        { "btnPlay", "QToolButton", "frame_5" },
        { "btnPause", "QToolButton", "frame_5" },
        { "btnPrev", "QToolButton", "frame_5" },
        { "btnNext", "QToolButton", "frame_5" },
        { "btnNavPanel", "QToolButton", "frame_5" },
        { "btnSnapshot", "QToolButton", "frame_5" },
        { "btnSnapFolOpen", "QToolButton", "frame_5" },
        { "frame_6", "QFrame", "frmControlPanel" },
        { "btnSpeakerOn", "QToolButton", "frame_6" },
        { "btnSpeakerOff", "QToolButton", "frame_6" },
        { "previewVolume", "UxPlaySeekingBar", "frame_6" },
        { "btnFullScreen", "QToolButton", "frame_6" },
        { "btnRestore", "QToolButton", "frame_6" },
        { "frmAds", "AdsFrame", "frmControlPanel" },
        { "menuBar", "QMenuBar", "MainWindow" },
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]);
}

void TestMainForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);

    // The search goes through all levels and must find exactly one widget, so the name is unique
    // in the window. The other tests rely on this when they take the first match from findChild.
    const QList<QWidget*> found = m_window->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    // The meta-object gives the actual class, so a plain QFrame in the place of AdsFrame fails,
    // although a cast to QFrame would accept both.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    QVERIFY(found.first()->parentWidget());
    QCOMPARE(found.first()->parentWidget()->objectName(), parentName);
}

void TestMainForm::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    // -1: the form leaves Qt's margins.
    QTest::addColumn<int>("margin");
    // Direct contents in layout order: object names for widgets and nested layouts, and a
    // description for spacers.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("stretches");

    // Leaving out the stretches gives an empty list, and layouts() then doesn't check them. Only
    // the first two rows state them.
    auto row = [](const char* name, int spacing, int margin, const QStringList& items,
                   const QList<int>& stretches = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << spacing << margin << items << stretches;
    };
    // Spacers read "spacer <width>x<height> <h|v>": their size hint and the
    // direction in which they expand.
    row("verticalLayout_4", 0, 0, { "mainVerticalLayout", "frame" }, { 1, 0 });
    // Equal stretch lets the video and the start page share the height when both are shown. Once
    // one is hidden it takes no space, and the other fills the area.
    row("mainVerticalLayout", 0, -1, { "frmVideoPlayer", "frm_Start" }, { 1, 1 });
    row("videoVerticalLayout", 0, 0, { "videoWidget" });
    row("gridLayout", 6, 11, { "spacer 273x20 h", "verticalLayout_7", "spacer 275x20 h" });
    // Expanding spacers before and after the inner layout take up the spare height, which keeps
    // the label and the two buttons in the middle.
    row("verticalLayout_7", 6, -1, { "spacer 20x138 v", "verticalLayout_6", "spacer 20x137 v" });
    row("verticalLayout_6", 6, -1, { "lblBlu_Ray", "btnOpenFolder", "btnOpenDisc" });
    row("verticalLayout_2", 0, 0, { "frame_2", "frmControlPanel" });
    row("horizontalLayout", 0, 0, { "lblPlayPosition", "playSeekingBar", "lblDuration" });
    row("verticalLayout_3", 0, 0, { "horizontalLayout_5", "frmAds" });
    row("horizontalLayout_5", 6, -1,
        { "FrmNowPlayPanal", "spacer 40x20 h", "frame_5", "spacer 40x20 h", "frame_6" });
    row("verticalLayout", 0, 0, { "lblplayName", "lblMeidaName" });
    row("verticalLayout_8", 0, 0, { "horizontalLayout_2" });
    row("horizontalLayout_2", 0, -1,
        { "btnOpen", "btnLoadDis", "btnStop", "btnPlay", "btnPause", "btnPrev", "btnNext", "btnNavPanel",
            "btnSnapshot", "btnSnapFolOpen" });
    row("horizontalLayout_3", 0, 0,
        { "btnSpeakerOn", "btnSpeakerOff", "previewVolume", "btnFullScreen", "btnRestore" });
}

void TestMainForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(int, margin);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, stretches);

    // Nested layouts are children of the layout that contains them, so a search through all levels
    // finds them as well as the top ones.
    auto* layout = m_window->findChild<QLayout*>(name);
    QVERIFY2(layout, qPrintable(name));
    QCOMPARE(layout->spacing(), spacing);
    if (margin >= 0)
        QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));

    QStringList found;
    for (int i = 0; i < layout->count(); ++i) {
        // An item is a widget, a nested layout or a spacer, and the accessors for the other kinds
        // return null. Trying them in turn tells which it is.
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget()) {
            found << item->widget()->objectName();
        } else if (item->layout()) {
            found << item->layout()->objectName();
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            const bool horizontal = spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
            const bool vertical = spacer->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
            // A spacer has to expand in exactly one direction. Without this check, one that
            // expands both ways would be written as "h" and one that expands in neither as "v",
            // and either could match a row by accident. A 40 by 20 spacer that expands sideways
            // becomes "spacer 40x20 h".
            QVERIFY(horizontal != vertical);
            found << QStringLiteral("spacer %1x%2 %3")
                         .arg(spacer->sizeHint().width())
                         .arg(spacer->sizeHint().height())
                         .arg(horizontal ? QLatin1Char('h') : QLatin1Char('v'));
        }
    }
    QCOMPARE(found, items);

    if (!stretches.isEmpty()) {
        // Only box layouts hold a stretch per index, so a row with stretches needs a layout of
        // that kind. The item list has already been compared, so index i here is the row's i-th
        // item.
        auto* box = qobject_cast<QBoxLayout*>(layout);
        QVERIFY(box);
        for (int i = 0; i < stretches.size(); ++i)
            QCOMPARE(box->stretch(i), stretches.at(i));
    }
}

void TestMainForm::controlTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Name, text and tooltip. An empty tooltip here means that the widget has none, because a
    // QWidget, unlike a QAction, doesn't derive one from its text. The comparison is exact, so the
    // blank at the end of btnNavPanel's tooltip counts.
    const char* rows[][3] = {
        { "lblBlu_Ray", "", "" },
        { "btnOpenFolder", "Open File", "" },
        { "btnOpenDisc", "Open Disc", "" },
        { "lblPlayPosition", "--:--:--", "" },
        { "lblDuration", "--:--:--", "" },
        { "lblplayName", "Playing:", "" },
        { "lblMeidaName", "-", "" },
        { "btnOpen", "", "" },
        { "btnLoadDis", "", "" },
        { "btnStop", "", "Stop" },
        { "btnPlay", "", "Play" },
        { "btnPause", "", "Pause" },
        { "btnPrev", "", "Previous" },
        { "btnNext", "", "Next" },
        { "btnNavPanel", "", "Navigation panel " },
        { "btnSnapshot", "", "Snapshot" },
        { "btnSnapFolOpen", "", "Open snapshot folder" },
        { "btnSpeakerOn", "", "Mute" },
        { "btnSpeakerOff", "", "Mute off" },
        { "btnFullScreen", "", "Full screen" },
        { "btnRestore", "", "Restore" },
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]);
}

void TestMainForm::controlTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    auto* widget = m_window->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Reading the text as a property serves labels and tool buttons alike, without a cast to
    // either class.
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
}

void TestMainForm::sliders()
{
    UxPlaySeekingBar* seek = m_ui->playSeekingBar;
    // The same maximum that a QSlider starts with.
    QCOMPARE(seek->maximum(), 99);
    QCOMPARE(seek->orientation(), Qt::Horizontal);
    QCOMPARE(seek->tickPosition(), QSlider::NoTicks);
    QCOMPARE(seek->toolTip(), QStringLiteral("Navigational slider"));
    UxPlaySeekingBar* volume = m_ui->previewVolume;
    QCOMPARE(volume->maximum(), 200);
    // Depends on the order in which the form sets things up. A slider starts with a maximum of 99
    // and clamps its value to the range, so setting 100 before raising the maximum to 200 would
    // leave 99.
    QCOMPARE(volume->value(), 100);
    QCOMPARE(volume->sliderPosition(), 100);
    QCOMPARE(volume->orientation(), Qt::Horizontal);
    QCOMPARE(volume->toolTip(), QStringLiteral("Adjust volume"));

    // The start page and the frames the states show and hide.
    QCOMPARE(m_ui->lblBlu_Ray->alignment(), Qt::AlignCenter);
    // Makes the label open a clicked link by itself. The start page depends on it, since its
    // picture is wrapped in an anchor, as shippedSkins sets it up.
    QVERIFY(m_ui->lblBlu_Ray->openExternalLinks());
    QCOMPARE(m_ui->btnOpenFolder->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(m_ui->btnOpenFolder->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(m_ui->btnOpenFolder->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(m_ui->btnOpenDisc->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(m_ui->frm_Start->frameShape(), QFrame::StyledPanel);
    QCOMPARE(m_ui->frm_Start->frameShadow(), QFrame::Raised);
    QCOMPARE(m_ui->frm_Start->minimumSize(), QSize(0, 30));
    QCOMPARE(m_ui->frmVideoPlayer->minimumSize(), QSize(100, 0));
    QCOMPARE(m_ui->frame_6->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(m_ui->frame_6->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(m_ui->frmControlPanel->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(m_ui->frmAds->minimumSize(), QSize(0, 0));
}

void TestMainForm::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QStringList>("entries");

    // The menu bar is checked like a menu: its entries are the top-level menus from left to right.
    // It has no title, so that column stays empty and menus() skips it.
    QTest::newRow("menuBar") << QStringLiteral("menuBar") << QString() << QStringLiteral("MainWindow")
                             << QStringList { "menuFile", "menuControls", "menuAudio", "menuVideo",
                                    "menuTools", "menuHelp" };
    QTest::newRow("menuFile") << QStringLiteral("menuFile") << QStringLiteral("File")
                              << QStringLiteral("menuBar")
                              << QStringList { "actionOpen", "actionLode_Disc", "-", "menuRecent_File" };
    // An empty list is a real expectation: the form must leave this menu without entries. The same
    // goes for the title, chapter and track menus below.
    QTest::newRow("menuRecent_File") << QStringLiteral("menuRecent_File") << QStringLiteral("Recent File")
                                     << QStringLiteral("menuFile") << QStringList();
    QTest::newRow("menuControls") << QStringLiteral("menuControls") << QStringLiteral("Controls")
                                  << QStringLiteral("menuBar")
                                  << QStringList { "menuTitle", "menuCharter", "actionNavigationPanel", "-",
                                         "actionPlay", "actionPause", "actionStop", "actionPrevious",
                                         "actionNext", "-", "actionPrevious_Title", "actionNext_Title",
                                         "actionPrevious_Chapter", "actionNext_Chapter" };
    QTest::newRow("menuTitle") << QStringLiteral("menuTitle") << QStringLiteral("Title")
                               << QStringLiteral("menuControls") << QStringList();
    // The object name and the title differ. menuControls lists this menu under the object name, so
    // both rows must change together if it is renamed.
    QTest::newRow("menuCharter") << QStringLiteral("menuCharter") << QStringLiteral("Chapter")
                                 << QStringLiteral("menuControls") << QStringList();
    QTest::newRow("menuAudio") << QStringLiteral("menuAudio") << QStringLiteral("Audio")
                               << QStringLiteral("menuBar")
                               << QStringList { "menuAudio_Track", "menuAudio_Channel", "-",
                                      "menuAudio_Device" };
    QTest::newRow("menuAudio_Track") << QStringLiteral("menuAudio_Track") << QStringLiteral("Audio Track")
                                     << QStringLiteral("menuAudio") << QStringList();
    QTest::newRow("menuAudio_Channel")
        << QStringLiteral("menuAudio_Channel") << QStringLiteral("Audio Channel")
        << QStringLiteral("menuAudio")
        << QStringList { "actionStereo", "actionReverse_Stereo", "actionLeft", "actionRight" };
    QTest::newRow("menuAudio_Device")
        << QStringLiteral("menuAudio_Device") << QStringLiteral("Audio Device") << QStringLiteral("menuAudio")
        << QStringList { "action5_1", "action2_Front_2_Rear", "actionStereo_2", "actionMono",
               "actionA_52_over_S_PDIF" };
    QTest::newRow("menuVideo") << QStringLiteral("menuVideo") << QStringLiteral("Video")
                               << QStringLiteral("menuBar")
                               << QStringList { "menuVideo_Track", "menuSubtitle_Track", "-",
                                      "actionFull_Screen", "-", "actionHalf_Size", "actionNormal_Size",
                                      "actionDouble_Size", "actionFit_to_Screen", "-",
                                      "menuDeinterlace_Mode" };
    QTest::newRow("menuVideo_Track") << QStringLiteral("menuVideo_Track") << QStringLiteral("Video Track")
                                     << QStringLiteral("menuVideo") << QStringList();
    QTest::newRow("menuSubtitle_Track")
        << QStringLiteral("menuSubtitle_Track") << QStringLiteral("Subtitle Track")
        << QStringLiteral("menuVideo") << QStringList();
    QTest::newRow("menuDeinterlace_Mode")
        << QStringLiteral("menuDeinterlace_Mode") << QStringLiteral("Deinterlace")
        << QStringLiteral("menuVideo")
        << QStringList { "actionDisable", "actionDiscard", "actionBlend", "actionMean", "actionBob",
               "actionLinear", "actionX", "actionYadif", "actionYadif_2X", "actionPhosphor",
               "actionFilm_NTSC_IVTC" };
    QTest::newRow("menuTools") << QStringLiteral("menuTools") << QStringLiteral("Tools")
                               << QStringLiteral("menuBar") << QStringList { "actionPreferences" };
    // Empty until the framework adds its entries.
    QTest::newRow("menuHelp") << QStringLiteral("menuHelp") << QStringLiteral("Help")
                              << QStringLiteral("menuBar") << QStringList();
}

void TestMainForm::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, parentName);
    QFETCH(QStringList, entries);

    // Looked up as a QWidget and not as a QMenu, so that the menuBar row can go through the same
    // code.
    auto* widget = m_window->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parent()->objectName(), parentName);
    // The cast gives null for the menu bar, which leaves out the title comparison for that row
    // alone.
    if (auto* menu = qobject_cast<QMenu*>(widget))
        QCOMPARE(menu->title(), title);
    QCOMPARE(entryNames(widget), entries);
}

void TestMainForm::tabOrder()
{
    // The order differs from the visual one: the play and pause buttons come first, then the start
    // page. btnPrev and btnNavPanel are not part of it.
    const QStringList order = { "btnPlay", "btnPause", "btnOpenFolder", "btnOpenDisc", "playSeekingBar",
        "btnOpen", "btnLoadDis", "btnStop", "btnNext", "btnSnapshot", "btnSnapFolOpen", "btnSpeakerOn",
        "btnSpeakerOff", "previewVolume", "btnFullScreen", "btnRestore" };
    // Sixteen names make fifteen neighbouring pairs, and stopping at i + 1 keeps the last lookup
    // inside the list.
    for (int i = 0; i + 1 < order.size(); ++i) {
        auto* from = m_window->findChild<QWidget*>(order.at(i));
        auto* to = m_window->findChild<QWidget*>(order.at(i + 1));
        QVERIFY(from && to);
        // The focus chain contains widgets that can't take focus as well, so this demands direct
        // neighbours. At i = 7 btnNext has to follow btnStop at once, although btnPrev stands
        // between them in the layout.
        QVERIFY2(from->nextInFocusChain() == to,
            qPrintable(QStringLiteral("%1 is followed by %2, not %3")
                           .arg(order.at(i), from->nextInFocusChain()->objectName(), order.at(i + 1))));
    }
}

// Changes the language on a form that already exists and applies it with retranslateUi, first with
// samples in German and then with a sweep through the texts in Japanese.
void TestMainForm::retranslatedInGerman()
{
    UxResourceMgr* resources = UxResourceMgr::instance();
    resources->setCurrentLanguage(QStringLiteral("de"));
    m_ui->retranslateUi(m_window.get());
    QCOMPARE(m_ui->actionOpen->text(), QStringLiteral("Datei &\u00f6ffnen..."));
    QCOMPARE(m_ui->menuFile->title(), QStringLiteral("Datei"));
    QCOMPARE(m_ui->lblplayName->text(), QStringLiteral("Wiedergabe:"));
    QCOMPARE(m_ui->btnStop->toolTip(), QStringLiteral("Stopp"));
    // Texts that are empty in the form must stay empty after translation too.
    QCOMPARE(m_ui->lblBlu_Ray->text(), QString());
    QCOMPARE(m_ui->btnPlay->text(), QString());

    // Every text of the form reaches the Japanese user in Japanese, but the
    // few that are the same in every language.
    resources->setCurrentLanguage(QStringLiteral("ja"));
    m_ui->retranslateUi(m_window.get());
    // Texts that are allowed to stay as they are. A new action whose Japanese text equals the
    // English one has to be added here, or the sweep reports it.
    const QStringList same = { "5.1", "X", "Yadif", "Yadif (2X)" };
    QStringList english;
    for (const ActionRow& row : kActions) {
        const QAction* action = m_window->findChild<QAction*>(QString::fromLatin1(row.name));
        // An action counts as untranslated when its text still equals the English one in the
        // table.
        if (action->text() == QLatin1String(row.text) && !same.contains(QLatin1String(row.text)))
            english << action->text();
    }
    for (const QMenu* menu : m_window->findChildren<QMenu*>()) {
        // There is no English table at hand for menus, so a title made up only of Latin letters
        // and blanks counts as English. An empty title doesn't match, because the pattern needs at
        // least one character.
        if (menu->title().contains(QRegularExpression(QStringLiteral("^[A-Za-z ]+$"))))
            english << menu->title();
    }
    for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
        // The same pattern for tooltips. Buttons without a tooltip pass, since an empty string
        // doesn't match.
        if (button->toolTip().contains(QRegularExpression(QStringLiteral("^[A-Za-z ]+$"))))
            english << button->toolTip();
    }
    // The leftovers are collected first and reported together, so one run shows all missing
    // translations and not just the first.
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    // The manager is shared by the whole run, and the tests that follow would otherwise start with
    // Japanese still set.
    resources->setCurrentLanguage(QStringLiteral("en"));
}

void TestMainForm::shippedSkins_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("idle");

    // Gives four rows: default bare, default idle, silver bare and silver idle. The tags are built
    // from temporary strings, which works because newRow copies the tag.
    for (const char* skin : { "default", "silver" }) {
        QTest::newRow(qPrintable(QStringLiteral("%1 bare").arg(QLatin1String(skin))))
            << QString::fromLatin1(skin) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 idle").arg(QLatin1String(skin))))
            << QString::fromLatin1(skin) << true;
    }
}

// Applies a skin to the form that init() has already built, fills in the banner and the start
// page, shows the window, and only then measures and takes the picture.
void TestMainForm::shippedSkins()
{
    QFETCH(QString, skin);
    QFETCH(bool, idle);

    UxResourceMgr* resources = UxResourceMgr::instance();
    resources->setCurrentSkin(skin);
    // Makes sure the switch took effect. Otherwise the picture could be saved under the name of a
    // skin that it doesn't show.
    QCOMPARE(resources->currentSkin(), skin);
    // Pixel sizes below are multiplied by this factor and cut to whole numbers. At 1.25 the start
    // picture's height of 130 gives 162.5 and becomes 162.
    const double zoom = UxResourceMgr::getZoomDPI();

    // The banner and the start page as the window sets them up.
    m_ui->frmAds->setFixedAdsSize(960, 60);
    m_ui->frmAds->loadAds();
    // The skin's own picture comes first and the product's shared one is the fallback. The check
    // after it stops the test if neither exists, since a missing picture would otherwise only show
    // up in the screenshot.
    QString picture = QStringLiteral(":/skin/%1/Framework/blu.png").arg(skin);
    if (!QFile::exists(picture))
        picture = resources->productResourceRoot() + QStringLiteral("/blu.png");
    QVERIFY(QFile::exists(picture));
    m_ui->lblBlu_Ray->setText(
        QStringLiteral("<a href=\"https://www.tesmor.invalid/\"><img src=\"%1\" width=\"%2\" "
                       "height=\"%3\" /></a>")
            .arg(picture)
            .arg(int(360 * zoom))
            .arg(int(130 * zoom)));
    if (idle) {
        // What an idle window hides and disables.
        for (QWidget* widget :
            { static_cast<QWidget*>(m_ui->frmVideoPlayer), static_cast<QWidget*>(m_ui->btnNext),
                static_cast<QWidget*>(m_ui->btnPrev), static_cast<QWidget*>(m_ui->btnOpen),
                static_cast<QWidget*>(m_ui->btnLoadDis), static_cast<QWidget*>(m_ui->btnPause),
                static_cast<QWidget*>(m_ui->btnRestore), static_cast<QWidget*>(m_ui->btnNavPanel) })
            widget->hide();
        // These stay visible but disabled, so the screenshot also covers the skin's look for
        // disabled controls.
        for (QWidget* widget :
            { static_cast<QWidget*>(m_ui->btnStop), static_cast<QWidget*>(m_ui->btnSnapshot),
                static_cast<QWidget*>(m_ui->btnFullScreen), static_cast<QWidget*>(m_ui->playSeekingBar) })
            widget->setEnabled(false);
        m_ui->lblMeidaName->setText(QStringLiteral("_"));
    }
    m_window->resize(int(1000 * zoom), int(640 * zoom));
    m_window->show();
    // Layout and style sheet sizes are settled only when the window is shown, so the measurements
    // have to wait until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* page = m_ui->frmAds->findChild<QWidget*>(QStringLiteral("webView_Local"));
    // The banner's page may appear some time after loadAds() returns, so this polls for up to 20
    // seconds. isHidden() reports the widget's own state, not whether its parents are visible.
    // Without the wait the picture could be taken before the page is shown.
    QTRY_VERIFY_WITH_TIMEOUT(!page->isHidden(), 20000);

    // The play bar's buttons follow the bar's sheet, the restore button too,
    // though the caption bar has a button of that name with its own size.
    QCOMPARE(m_ui->btnPlay->width(), int(44 * zoom));
    QCOMPARE(m_ui->btnStop->width(), int(36 * zoom));
    QCOMPARE(m_ui->btnRestore->height(), int(36 * zoom));
    QCOMPARE(m_ui->btnFullScreen->height(), int(36 * zoom));
    QVERIFY(!m_ui->btnOpenFolder->icon().isNull());

    const QImage shot = m_window->grab().toImage();
    QVERIFY(!shot.isNull());
    // Skin, state and resolution keep the pictures of different rows and zoom factors apart. The
    // silver skin, idle, at a zoom of 1.5 gives mainform_silver_idle_dpi144.
    const QString name = QStringLiteral("mainform_%1_%2_dpi%3")
                             .arg(skin, idle ? QStringLiteral("idle") : QStringLiteral("bare"))
                             .arg(qRound(96 * zoom));
    QVERIFY(shot.save(VtScreenshots::path(name + QStringLiteral(".png"))));
}

// Provides main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
