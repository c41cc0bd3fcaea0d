// The Title, Chapter and track menus, the option menus (deinterlacing,
// audio channel and device), previous and next, and the navigation panel.
#include "mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMovie>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "audiooptions.h"
#include "deinterlacemodes.h"
#include "formcontrolpanel.h"
#include "menuentries.h"
#include "qbluraymenu.h"
#include "qvlcplayer.h"
#include "titlechapternavigation.h"
#include "uxplayseekingbar.h"

namespace {

// Searches by id, not by list position, so it also works where ids and positions differ. An id
// that no title carries gives a null pointer, which callers must test. The result points into the
// given list, so for m_lstTitleInfos it must not be kept beyond the next onTitleInfoChanged, which
// frees the titles.
const TitleInfo* titleWithId(const QList<TitleInfo*>& titles, int nId)
{
    for (const TitleInfo* title : titles) {
        if (title->id == nId)
            return title;
    }
    return nullptr;
}

// Applies one decision to the menu commands and the play bar buttons alike, so the two cannot
// disagree. Keep returns before anything is touched and leaves the present state; Open enables,
// and any other value disables.
void applyButton(
    const QList<QAction*>& actions, const QList<QWidget*>& widgets, TitleChapterNavigation::Button state)
{
    if (state == TitleChapterNavigation::Button::Keep)
        return;
    const bool bOpen = state == TitleChapterNavigation::Button::Open;
    for (QAction* action : actions)
        action->setEnabled(bOpen);
    for (QWidget* widget : widgets)
        widget->setEnabled(bOpen);
}

} // namespace

// Needs the form and the engine to exist already: it looks up the form's actions by object name
// and sends the stored deinterlace mode to the engine. The tables supply each action's name and
// value; a name without an action in the window is skipped, and the rest of the table still works.
void MainWindow::initActionGroups()
{
    Ui_MainWindow* ui = m_pUi.get();

    auto* deinterlace = new QActionGroup(this);
    deinterlace->setExclusive(true);
    for (const DeinterlaceModes::Entry& entry : DeinterlaceModes::entries()) {
        QAction* action = findChild<QAction*>(QLatin1String(entry.actionName));
        if (!action)
            continue;
        // The mode string travels with the action; onSetDeinterlace reads it back from the data
        // and hands it to the engine.
        action->setData(QString::fromLatin1(entry.mode));
        deinterlace->addAction(action);
        connect(action, &QAction::triggered, this, &MainWindow::onSetDeinterlace);
    }
    // The mode kept from the last session reaches the engine here, and saveDeinterlaceMode is its
    // counterpart that writes it back.
    bool bEnabled = false;
    QString strMode;
    DeinterlaceModes::fromStored(DeinterlaceModes::readStored(), bEnabled, strMode);
    m_pPlayer->setDeinterlace(bEnabled, strMode);
    connect(
        ui->menuDeinterlace_Mode, &QMenu::aboutToShow, this, &MainWindow::onmenuDeinterlace_ModeAboutToShow);

    auto* device = new QActionGroup(this);
    device->setExclusive(true);
    for (const AudioOptions::Entry& entry : AudioOptions::deviceEntries()) {
        QAction* action = findChild<QAction*>(QLatin1String(entry.actionName));
        if (!action)
            continue;
        // This value is both what onSetAudioDevice sends to the engine and what the menu compares
        // when it marks the entry in use.
        action->setData(entry.value);
        device->addAction(action);
        connect(action, &QAction::triggered, this, &MainWindow::onSetAudioDevice);
    }
    // The device check runs when the Audio menu opens, before the user
    // reaches the Audio Channel menu it may disable.
    connect(ui->menuAudio, &QMenu::aboutToShow, this, &MainWindow::onmenuAudio_DeviceAboutToShow);

    auto* channel = new QActionGroup(this);
    channel->setExclusive(true);
    for (const AudioOptions::Entry& entry : AudioOptions::channelEntries()) {
        QAction* action = findChild<QAction*>(QLatin1String(entry.actionName));
        if (!action)
            continue;
        action->setData(entry.value);
        channel->addAction(action);
        connect(action, &QAction::triggered, this, &MainWindow::onSetAudioChannel);
    }
    connect(ui->menuAudio_Channel, &QMenu::aboutToShow, this, &MainWindow::onmenuAudio_ChannelAboutToShow);

    connect(ui->actionDouble_Size, &QAction::triggered, this, &MainWindow::onActionDoubleSize);
    connect(ui->actionHalf_Size, &QAction::triggered, this, &MainWindow::onActionHalfSize);
    connect(ui->actionNormal_Size, &QAction::triggered, this, &MainWindow::onActionNormalSize);
    connect(ui->actionFit_to_Screen, &QAction::triggered, this, &MainWindow::onActionFittoScreen);

    // The menus rebuilt from the engine's lists mark their entries each
    // time they open; connected here once, not at every rebuild.
    connect(ui->menuVideo_Track, &QMenu::aboutToShow, this, &MainWindow::onVideoTrackMenuAboutToShow);
    connect(ui->menuAudio_Track, &QMenu::aboutToShow, this, &MainWindow::onAudioTrackMenuAboutToShow);
    connect(ui->menuSubtitle_Track, &QMenu::aboutToShow, this, &MainWindow::onSubtitleTrackMenuAboutToShow);
    connect(ui->menuTitle, &QMenu::aboutToShow, this, &MainWindow::onMenuTitleAboutToShow);
}

// Collects where playback stands, lets TitleChapterNavigation decide on the four steps and spreads
// the answer over the menu commands and both play bars. Call it again whenever the disc, the
// state, the title, the chapter or the Blu-ray menu changes, because nothing is remembered between
// calls.
void MainWindow::updateTitleChapterButtons()
{
    Ui_MainWindow* ui = m_pUi.get();
    Ui::FormControlPanel* bar = m_pControlPanel->form();
    TitleChapterNavigation::Place place;
    place.bDiscOpened = m_bDiscOpened;
    place.bIdle = m_pPlayer->state() == QVlcPlayer::PlayState_Stopped;
    place.bMenuShown = isBluRayMenuShown();
    // The engine is asked for title and chapter just while a disc runs with no menu over it. In
    // the other cases the Place keeps its initial numbers and the three flags carry the decision.
    if (place.bDiscOpened && !place.bIdle && !place.bMenuShown) {
        place.nTitle = m_pPlayer->currentTitle();
        place.nTitleCount = m_lstTitleInfos.size();
        // A current title that is not in the list leaves the chapter fields at their initial
        // values, so no chapter of some other title is counted.
        if (const TitleInfo* title = titleWithId(m_lstTitleInfos, place.nTitle)) {
            place.nChapter = m_pPlayer->currentChapter();
            place.nChapterCount = title->chapters.size();
        }
    }
    const TitleChapterNavigation::Buttons buttons = TitleChapterNavigation::buttons(place);
    // The title steps have menu commands but no play bar buttons, hence the empty widget list.
    applyButton({ ui->actionPrevious_Title }, {}, buttons.previousTitle);
    applyButton({ ui->actionNext_Title }, {}, buttons.nextTitle);
    applyButton({ ui->actionPrevious_Chapter, ui->actionPrevious }, { ui->btnPrev, bar->btnPrev },
        buttons.previousChapter);
    applyButton(
        { ui->actionNext_Chapter, ui->actionNext }, { ui->btnNext, bar->btnNext }, buttons.nextChapter);
}

// Asks the engine rather than the menu, so the mode really in use is stored. The engine must
// therefore still exist when this runs.
void MainWindow::saveDeinterlaceMode()
{
    bool bEnabled = false;
    QString strMode;
    // Without an answer from the engine the stored mode stays.
    if (m_pPlayer->getDeinterlace(bEnabled, strMode))
        DeinterlaceModes::writeStored(bEnabled, strMode);
}

// Rebuilds the three track menus from the engine's lists. Each row of the table ties a track type
// to its menu, its flag and the slot its entries call, so a further kind of track would need just
// one more row.
void MainWindow::onTrackInfoChanged()
{
    const struct
    {
        int type;
        QMenu* menu;
        bool* has;
        void (MainWindow::*choose)();
    } kinds[] = {
        { QVlcPlayer::TrackType_Video, m_pUi->menuVideo_Track, &m_bHasVideoTracks,
            &MainWindow::setVideoTrack },
        { QVlcPlayer::TrackType_Audio, m_pUi->menuAudio_Track, &m_bHasAudioTracks,
            &MainWindow::setAudioTrack },
        { QVlcPlayer::TrackType_Subtitle, m_pUi->menuSubtitle_Track, &m_bHasSubtitleTracks,
            &MainWindow::setSubtitleTrack },
    };
    // All menus and flags are reset before the first one is filled, so a kind without tracks ends
    // up with an empty menu and a false flag.
    for (const auto& kind : kinds) {
        MenuEntries::clear(kind.menu);
        *kind.has = false;
    }
    for (const auto& kind : kinds) {
        QList<TrackInfo*> tracks;
        m_pPlayer->getTracks(kind.type, tracks);
        if (!tracks.isEmpty()) {
            *kind.has = true;
            QActionGroup* group = MenuEntries::newGroup(kind.menu);
            for (const TrackInfo* track : qAsConst(tracks)) {
                QString strText = track->name;
                // Only a disc's tracks show the engine's names. For other media the text is made
                // from the id: 0 becomes "Disable" and 2 becomes "Track 2".
                if (!m_bDiscOpened)
                    strText = track->id == 0 ? tr("Disable") : tr("Track %1").arg(track->id);
                QAction* action = MenuEntries::add(kind.menu, strText, track->id, group);
                connect(action, &QAction::triggered, this, kind.choose);
            }
        }
        // The list is needed just for this pass: the entries carry text and id, not the track
        // itself, so it can be freed once the menu is filled.
        QVlcPlayer::freeTrackList(tracks);
    }
    // Comes last so that the controls are refreshed with all three flags settled.
    updateUiControl(m_pPlayer->state());
}

// Replaces the title list and all that was derived from it: the Title menu, the map from names to
// ids and the chapter menu. Pointers to earlier titles are invalid afterwards.
void MainWindow::onTitleInfoChanged()
{
    QMenu* menu = m_pUi->menuTitle;
    MenuEntries::clear(menu);
    m_mapTitleIds.clear();
    // Unlike the track lists, this one stays with the window, because the chapter menus and the
    // previous and next steps look titles up in it. The old titles are released here, before the
    // engine fills the list again.
    QVlcPlayer::freeTitleList(m_lstTitleInfos);
    // Forgets which title's submenu was opened last; setCurTitleChapter does nothing while this is
    // empty, so a name from the old list is not looked up in the new map.
    m_strTitleMenuText.clear();
    m_pPlayer->getTitles(m_lstTitleInfos);
    if (!m_lstTitleInfos.isEmpty()) {
        QActionGroup* group = MenuEntries::newGroup(menu);
        for (const TitleInfo* title : qAsConst(m_lstTitleInfos)) {
            QAction* action = MenuEntries::add(menu, title->name, title->id, group);
            connect(action, &QAction::triggered, this, &MainWindow::setCurTitle);
            // A chapter submenu knows its title by text alone, so the name serves as key. Of
            // several titles with the same name, the map holds the id inserted last.
            m_mapTitleIds.insert(title->name, title->id);
        }
    }
    // The chapter menu was built from the titles just freed, so it is rebuilt at once instead of
    // waiting for the menu to open.
    onMenuControlsAboutToShow();
}

void MainWindow::onBtnNavigationPanel()
{
    if (!m_pPlayer || !m_pBluRayMenu)
        return;
    // Pauses only what is playing; in any other state the engine is left alone and the menu just
    // opens.
    if (m_pPlayer->state() == QVlcPlayer::PlayState_Playing)
        m_pPlayer->pause();
    showNavigationPanel();
}

// Does not test the Blu-ray menu for null; its callers do. The buttons are updated last, because
// that step asks isBluRayMenuShown and so needs the menu visible and the flag set.
void MainWindow::showNavigationPanel()
{
    m_pBluRayMenu->clearCatalogSelection();
    m_pBluRayMenu->show();
    m_pBluRayMenu->raise();
    m_bNavPanelShown = true;
    // The time reports that update these stop while the menu is shown.
    updateTitleChapterButtons();
}

// Like the other two track slots, it relies on sender() and so does its work only when a menu
// entry triggers it; without a matching entry nothing is sent. The data is the track id stored by
// onTrackInfoChanged.
void MainWindow::setVideoTrack()
{
    if (QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->menuVideo_Track))
        m_pPlayer->setTrack(QVlcPlayer::TrackType_Video, action->data().toInt());
}

void MainWindow::setAudioTrack()
{
    if (QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->menuAudio_Track))
        m_pPlayer->setTrack(QVlcPlayer::TrackType_Audio, action->data().toInt());
}

void MainWindow::setSubtitleTrack()
{
    if (QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->menuSubtitle_Track))
        m_pPlayer->setTrack(QVlcPlayer::TrackType_Subtitle, action->data().toInt());
}

// A chapter entry holds only its chapter id. The title comes from m_strTitleMenuText, which
// setSelectTitle recorded for the submenu, so that slot must have run first.
void MainWindow::setCurTitleChapter()
{
    auto* action = qobject_cast<QAction*>(sender());
    QMenu* submenu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    if (!submenu || !submenu->actions().contains(action) || m_strTitleMenuText.isEmpty())
        return;
    // The title goes first, since the chapter id counts within it; in reverse order the chapter
    // would be set in the title being left. A name missing from the map falls back to title 0.
    m_pPlayer->setTitle(m_mapTitleIds.value(m_strTitleMenuText, 0));
    m_pPlayer->setChapter(action->data().toInt());
}

void MainWindow::setCurChapter()
{
    QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->menuCharter);
    if (!action)
        return;
    m_pPlayer->setChapter(action->data().toInt());
    // The paused disc behind the Blu-ray menu plays on. Resumed as the menu's
    // own choices do: a toggle would pause again a disc that a choice just
    // before resumed, before libvlc has said so.
    if (isBluRayMenuShown())
        m_pPlayer->play();
}

// Works as setCurChapter does, including the resume when the Blu-ray menu covers a paused disc.
void MainWindow::setCurTitle()
{
    QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->menuTitle);
    if (!action)
        return;
    m_pPlayer->setTitle(action->data().toInt());
    if (isBluRayMenuShown())
        m_pPlayer->play();
}

void MainWindow::setSelectTitle()
{
    // The sender is a per-title chapter submenu; the form's own menus are
    // none.
    auto* submenu = qobject_cast<QMenu*>(sender());
    if (!submenu || m_pUi->menuBar->findChildren<QMenu*>().contains(submenu))
        return;
    // Menu texts write a literal ampersand twice, while the map's keys are the plain names: "Cats
    // && Dogs" must become "Cats & Dogs" to be found.
    m_strTitleMenuText = submenu->title().replace(QLatin1String("&&"), QLatin1String("&"));
    const int nTitle = m_mapTitleIds.value(m_strTitleMenuText, 0);
    // Cleared before the title is tested, so a submenu whose title is not found is left empty
    // rather than with old chapters.
    MenuEntries::clear(submenu);
    const TitleInfo* title = titleWithId(m_lstTitleInfos, nTitle);
    if (!title)
        return;
    const bool bCurrentTitle = m_pPlayer->currentTitle() == nTitle;
    // Chapter ids repeat from title to title, so the mark is limited to the title in use. With
    // title 3 at chapter 5, the submenu of title 2 compares with -1 and marks nothing instead of
    // its own chapter 5.
    const int nChapter = bCurrentTitle ? m_pPlayer->currentChapter() : -1;
    QActionGroup* group = MenuEntries::newGroup(submenu);
    for (const ChapterInfo* chapter : title->chapters) {
        QAction* action = MenuEntries::add(submenu, chapter->name, chapter->id, group);
        action->setChecked(chapter->id == nChapter);
        connect(action, &QAction::triggered, this, &MainWindow::setCurTitleChapter);
    }
}

// Rebuilds the chapter menu for the title the engine reports now. If that title is not in the
// list, the menu stays empty.
void MainWindow::onMenuControlsAboutToShow()
{
    if (!m_pPlayer)
        return;
    QMenu* menu = m_pUi->menuCharter;
    MenuEntries::clear(menu);
    if (const TitleInfo* title = titleWithId(m_lstTitleInfos, m_pPlayer->currentTitle())) {
        QActionGroup* group = MenuEntries::newGroup(menu);
        for (const ChapterInfo* chapter : title->chapters) {
            QAction* action = MenuEntries::add(menu, chapter->name, chapter->id, group);
            connect(action, &QAction::triggered, this, &MainWindow::setCurChapter);
        }
    }
    const int nState = m_pPlayer->state();
    // Only a playing or paused medium has a chapter worth marking; otherwise the new entries are
    // left as they were made.
    if (nState == QVlcPlayer::PlayState_Playing || nState == QVlcPlayer::PlayState_Paused)
        onMenuChapterAboutToShow();
}

// Marked at each opening, because playback can move to another title without the title list
// changing. The same holds for the chapter and track marks below.
void MainWindow::onMenuTitleAboutToShow()
{
    MenuEntries::markByData(m_pUi->menuTitle, m_pPlayer->currentTitle());
}

void MainWindow::onMenuChapterAboutToShow()
{
    MenuEntries::markByData(m_pUi->menuCharter, m_pPlayer->currentChapter());
}

void MainWindow::onVideoTrackMenuAboutToShow()
{
    MenuEntries::markByData(m_pUi->menuVideo_Track, m_pPlayer->currentTrack(QVlcPlayer::TrackType_Video));
}

void MainWindow::onAudioTrackMenuAboutToShow()
{
    MenuEntries::markByData(m_pUi->menuAudio_Track, m_pPlayer->currentTrack(QVlcPlayer::TrackType_Audio));
}

void MainWindow::onSubtitleTrackMenuAboutToShow()
{
    MenuEntries::markByData(
        m_pUi->menuSubtitle_Track, m_pPlayer->currentTrack(QVlcPlayer::TrackType_Subtitle));
}

// The chapter count needed for the upper limit comes from the title list, so a title not found
// there means no step. A negative target is the rule's way of saying there is nowhere to go.
void MainWindow::onBtnNextClicked()
{
    const int nChapter = m_pPlayer->currentChapter();
    const TitleInfo* title = titleWithId(m_lstTitleInfos, m_pPlayer->currentTitle());
    if (!title)
        return;
    const int nTarget = TitleChapterNavigation::nextChapter(nChapter, title->chapters.size());
    if (nTarget >= 0)
        m_pPlayer->setChapter(nTarget);
}

void MainWindow::onBtnPrevClicked()
{
    // Going back needs no count and therefore no title lookup; the current chapter alone decides.
    const int nTarget = TitleChapterNavigation::previousChapter(m_pPlayer->currentChapter());
    if (nTarget >= 0)
        m_pPlayer->setChapter(nTarget);
}

void MainWindow::setNextTitle()
{
    // The list's size is the upper limit here, and the target is passed to the engine directly as
    // a title id, without a lookup in the list.
    const int nTarget = TitleChapterNavigation::nextTitle(m_pPlayer->currentTitle(), m_lstTitleInfos.size());
    if (nTarget >= 0)
        m_pPlayer->setTitle(nTarget);
}

void MainWindow::setPrevTitle()
{
    const int nTarget = TitleChapterNavigation::previousTitle(m_pPlayer->currentTitle());
    if (nTarget >= 0)
        m_pPlayer->setTitle(nTarget);
}

void MainWindow::onSetDeinterlace()
{
    // The group is reached through one of its members, as initActionGroups keeps no pointer to it.
    // The audio device and channel slots do the same.
    if (QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->actionDisable->actionGroup()))
        m_pPlayer->setDeinterlace(true, action->data().toString());
}

void MainWindow::onmenuDeinterlace_ModeAboutToShow()
{
    bool bEnabled = false;
    QString strMode;
    // Without an answer from the engine the marks stay as they are.
    if (!m_pPlayer->getDeinterlace(bEnabled, strMode))
        return;
    const QString strMarked = DeinterlaceModes::actionNameFor(bEnabled, strMode);
    for (QAction* action : m_pUi->menuDeinterlace_Mode->actions()) {
        // An empty name unchecks every entry. Setting the mark from code emits toggled but not
        // triggered, so onSetDeinterlace does not run and nothing goes back to the engine.
        if (action->isCheckable())
            action->setChecked(!strMarked.isEmpty() && action->objectName() == strMarked);
    }
}

void MainWindow::onSetAudioDevice()
{
    QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->actionStereo_2->actionGroup());
    if (!action)
        return;
    // libvlc takes the type but cannot tell it again; the window remembers
    // the choice for the menu's check mark and the channel rule.
    m_nAudioDeviceType = action->data().toInt();
    m_pPlayer->setAudioOutputDeviceType(m_nAudioDeviceType);
}

// Marks the device type and also decides whether the Audio Channel menu can be opened.
void MainWindow::onmenuAudio_DeviceAboutToShow()
{
    int nType = -1;
    // The engine's own answer comes first and the remembered choice stands in for it. Before any
    // choice that is -1, which then goes through the marking and the channel rule like any other
    // type.
    if (!m_pPlayer->getAudioOutputDeviceType(nType))
        nType = m_nAudioDeviceType;
    MenuEntries::markByData(m_pUi->menuAudio_Device, nType);
    switch (AudioOptions::channelMenuFor(nType)) {
    case AudioOptions::ChannelMenu::Enable:
        m_pUi->menuAudio_Channel->setEnabled(true);
        break;
    case AudioOptions::ChannelMenu::Disable:
        m_pUi->menuAudio_Channel->setEnabled(false);
        break;
    case AudioOptions::ChannelMenu::Keep:
        break;
    }
}

void MainWindow::onSetAudioChannel()
{
    if (QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->actionStereo->actionGroup()))
        m_pPlayer->setAudioChannel(action->data().toInt());
}

void MainWindow::onmenuAudio_ChannelAboutToShow()
{
    int nChannel = 0;
    // If the engine cannot tell the channel, the previous mark stays, since the 0 above is only a
    // starting value.
    if (m_pPlayer->getAudioChannel(nChannel))
        MenuEntries::markByData(m_pUi->menuAudio_Channel, nChannel);
}

// The disc is ready, so the waiting animation ends before the menu is raised over the video.
void MainWindow::onBlurayPrepareOK()
{
    if (!m_pPlayer || !m_pBluRayMenu)
        return;
    stopWaitingAnimation();
    showNavigationPanel();
}

// The menu is shown only if engine and menu exist, but the position is reset in either case.
void MainWindow::onBlurayTitleEnded()
{
    if (m_pPlayer && m_pBluRayMenu)
        showNavigationPanel();
    // Both forms go back to the start together, so no old position is left when the bar changes
    // with full screen. The length is not touched here.
    for (UxPlaySeekingBar* seekBar : { m_pUi->playSeekingBar, m_pControlPanel->form()->playSeekingBar })
        seekBar->setValue(0);
    for (QLabel* label : { m_pUi->lblPlayPosition, m_pControlPanel->form()->lblPlayPosition })
        label->setText(QStringLiteral("00:00:00"));
}
