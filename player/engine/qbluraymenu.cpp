/*
 * Draws a disc menu over the video: a catalog of five commands and a second list of chapters,
 * tracks or titles. When the player reports new title information, its titles are fetched into
 * m_lstTitles; a catalog click fills the second list from them or from a fresh track query, and a
 * click there goes back to the player as a command. The second list's own visibility leads: the
 * event filter and followSubItemsList() make its frame and the panel widths follow.
 */
#include "qbluraymenu.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringList>

#include "aspectfit.h"
#include "qbluraymenuitemdelegate.h"
#include "qvlcplayer.h"
#include "ui_qbluraymenu.h"
#include "uxresourcemgr.h"

namespace {

// Rows each panel has room for, not the number of entries. In a menu 720 high a row is 720 / 12 =
// 60, so the panels are 360 and 600 high.
constexpr int kCatalogRows = 6;
constexpr int kSubItemRows = 10;

// Layout of the two lists: rows of a twelfth of the menu's height, lists
// ending 26 pixels above the bottom, 25 from the left and 10 apart.
constexpr int kRowDivisor = 12;
constexpr int kBottomGap = 26;
constexpr int kLeftGap = 25;
constexpr int kListGap = 10;

} // namespace

QBluRayMenu::QBluRayMenu(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_pUi(std::make_unique<Ui::QBluRayMenu>())
{
    m_pUi->setupUi(this);
    // The menu lies over libvlc's native render window; only a native window
    // of its own can be raised above it.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_MouseTracking);

    initCatalogItems();
    // The event filter that ties the frame to this list is installed only further down, so both
    // are hidden by hand here.
    m_pUi->lstMenuSubItems->hide();
    // The second panel stands only while its list is open and has entries:
    // an empty frame beside the catalog shows nothing but its edge.
    m_pUi->frmMenuSubItems->hide();

    m_pCatalogDelegate = new QBluRayMenuItemDelegate(m_pUi->lstMenuCatalog, kCatalogRows, this);
    m_pSubItemsDelegate = new QBluRayMenuItemDelegate(m_pUi->lstMenuSubItems, kSubItemRows, this);
    m_pUi->lstMenuCatalog->setItemDelegate(m_pCatalogDelegate);
    m_pUi->lstMenuSubItems->setItemDelegate(m_pSubItemsDelegate);
    for (QListWidget* list : { m_pUi->lstMenuCatalog, m_pUi->lstMenuSubItems }) {
        // The delegate colours the row under the mouse.
        list->viewport()->setAttribute(Qt::WA_Hover);
        list->installEventFilter(this);
    }

    connect(m_pUi->lstMenuCatalog, &QListWidget::itemClicked, this, &QBluRayMenu::onCatalogItemClicked);
    connect(m_pUi->lstMenuSubItems, &QListWidget::itemClicked, this, &QBluRayMenu::onSubItemsItemClicked);
}

// The menu owns the title objects it got from getTitles() and has to give them back.
QBluRayMenu::~QBluRayMenu() { QVlcPlayer::freeTitleList(m_lstTitles); }

void QBluRayMenu::setPlayer(QVlcPlayer* player)
{
    if (player == m_pPlayer)
        return;
    // These titles came from the former player. The new player's are not fetched here but at its
    // next titleInfoChanged, so chapters and titles stay empty until then.
    QVlcPlayer::freeTitleList(m_lstTitles);
    // Only the connections made here are cut, one by one; others between the two objects stay.
    for (const QMetaObject::Connection& connection : qAsConst(m_lstPlayerConnections))
        disconnect(connection);
    m_lstPlayerConnections.clear();

    m_pPlayer = player;
    if (!m_pPlayer)
        return;
    m_lstPlayerConnections
        << connect(m_pPlayer, &QVlcPlayer::titleInfoChanged, this, &QBluRayMenu::onTitleInfoChanged)
        << connect(this, &QBluRayMenu::fullscreen, m_pPlayer, &QVlcPlayer::toggleFullscreen)
        << connect(this, &QBluRayMenu::popupContextMenu, m_pPlayer, &QVlcPlayer::popupContextMenu);
}

void QBluRayMenu::clearCatalogSelection()
{
    QListWidget* list = m_pUi->lstMenuCatalog;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(false);
}

void QBluRayMenu::setMenuListBgImage(const QString& strPath)
{
    m_strMenuListBgImage = strPath;
    m_imgMenuListBg = strPath.isEmpty() ? QImage() : QImage(strPath);
}

QString QBluRayMenu::menuListBgImageBorder() const
{
    // The rectangle holds four border widths, not an area. The text names them top, right, bottom,
    // left, the order setMenuListBgImageBorder() reads.
    const QRect& b = m_rcMenuListBgBorder;
    return QStringLiteral("%1,%2,%3,%4").arg(b.top()).arg(b.right()).arg(b.bottom()).arg(b.left());
}

void QBluRayMenu::setMenuListBgImageBorder(const QString& strBorder)
{
    const QStringList parts = strBorder.split(QLatin1Char(','));
    if (parts.size() != 4)
        return;
    // Parsed into a local array first, so a text with a bad number leaves the border as it was.
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok, 10);
        if (!ok)
            return;
    }
    const int top = values[0], right = values[1], bottom = values[2], left = values[3];
    // Stores the four numbers unchanged: "10,20,30,40" gives left 40, top 10, right 20, bottom 30.
    // A rectangle set by width and height would answer other values for right() and bottom().
    m_rcMenuListBgBorder.setCoords(left, top, right, bottom);
}

QImage QBluRayMenu::menuBackgroundImage() const
{
    if (m_pPlayer) {
        const QImage cover = m_pPlayer->discCoverImage();
        if (!cover.isNull())
            return cover;
    }
    const QString path = UxResourceMgr::instance()->productResourceRoot() + QStringLiteral("/bd_menu_bg.png");
    // This runs at every repaint, so the file is read only when its path changes; a picture that
    // failed to load is not tried again until then.
    if (path != m_strFallbackPath) {
        m_strFallbackPath = path;
        m_imgFallback = QImage(path);
    }
    return m_imgFallback;
}

void QBluRayMenu::onTitleInfoChanged()
{
    // The entries on show carry ids of the old titles, so the list closes before those are
    // replaced.
    m_pUi->lstMenuSubItems->hide();
    QVlcPlayer::freeTitleList(m_lstTitles);
    if (m_pPlayer)
        m_pPlayer->getTitles(m_lstTitles);
    // The cover may have changed with the disc; painting asks the player for it again.
    update();
}

void QBluRayMenu::onCatalogItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->type() == CatalogItem_PlayMovie) {
        m_pUi->lstMenuSubItems->hide();
        if (m_pPlayer)
            m_pPlayer->play();
        return;
    }
    fillSubItems(item->type());
    m_pUi->lstMenuSubItems->show();
    // Already open, the list sends no show of its own for its new entries.
    followSubItemsList();
}

void QBluRayMenu::onSubItemsItemClicked(QListWidgetItem* item)
{
    if (!item || !m_pPlayer)
        return;
    const int data = item->data(Qt::UserRole).toInt();
    switch (item->type()) {
    case SubItem_Chapter:
        m_pPlayer->setChapter(data);
        m_pPlayer->play();
        m_pUi->lstMenuSubItems->hide();
        break;
    case SubItem_Audio:
        // A track choice leaves the list open and does not call play(), unlike a chapter or title.
        m_pPlayer->setTrack(QVlcPlayer::TrackType_Audio, data);
        break;
    case SubItem_Subtitle:
        m_pPlayer->setTrack(QVlcPlayer::TrackType_Subtitle, data);
        break;
    case SubItem_Title:
        m_pPlayer->setTitle(data);
        m_pPlayer->play();
        m_pUi->lstMenuSubItems->hide();
        break;
    default:
        break;
    }
}

void QBluRayMenu::fillSubItems(int catalogType)
{
    QListWidget* list = m_pUi->lstMenuSubItems;
    list->clear();
    // The list is already empty here, so followSubItemsList() keeps its frame hidden.
    if (!m_pPlayer)
        return;

    QListWidgetItem* current = nullptr;
    auto addItem = [&](const QString& strName, int type, int data, bool bCurrent) {
        // Passing the list adds the item at once and gives the list ownership. The type tells
        // onSubItemsItemClicked() what kind of id the data is.
        auto* item = new QListWidgetItem(strName, list, type);
        item->setData(Qt::UserRole, data);
        if (bCurrent && !current)
            current = item;
    };

    switch (catalogType) {
    case CatalogItem_Chapter: {
        const int title = m_pPlayer->currentTitle();
        const int chapter = m_pPlayer->currentChapter();
        // Only chapters of the title being played are listed; if no title has that id, the list
        // stays empty.
        for (const TitleInfo* info : qAsConst(m_lstTitles)) {
            if (info->id != title)
                continue;
            for (const ChapterInfo* ch : info->chapters)
                addItem(ch->name, SubItem_Chapter, ch->id, ch->id == chapter);
        }
        break;
    }
    case CatalogItem_Audio:
    case CatalogItem_Subtitle: {
        const bool bAudio = catalogType == CatalogItem_Audio;
        const int trackType = bAudio ? QVlcPlayer::TrackType_Audio : QVlcPlayer::TrackType_Subtitle;
        const int itemType = bAudio ? SubItem_Audio : SubItem_Subtitle;
        QList<TrackInfo*> tracks;
        m_pPlayer->getTracks(trackType, tracks);
        const int active = m_pPlayer->currentTrack(trackType);
        for (const TrackInfo* track : qAsConst(tracks))
            addItem(track->name, itemType, track->id, track->id == active);
        // The items hold their own copies of name and id, so the tracks can go before the list is
        // shown.
        QVlcPlayer::freeTrackList(tracks);
        break;
    }
    case CatalogItem_OtherTitles: {
        const int title = m_pPlayer->currentTitle();
        for (const TitleInfo* info : qAsConst(m_lstTitles))
            addItem(info->name, SubItem_Title, info->id, info->id == title);
        break;
    }
    default:
        break;
    }
    // Marks the active entry without sending itemClicked, so opening the list gives the player no
    // command.
    if (current)
        list->setCurrentItem(current);
}

void QBluRayMenu::resizeEvent(QResizeEvent* event)
{
    layoutPanels();
    QWidget::resizeEvent(event);
}

void QBluRayMenu::layoutPanels()
{
    const int w = width();
    const int h = height();
    // For a menu of 1280 by 720, c is 60, d is min(300, 426) = 300 and widest is max(300, 610) =
    // 610. Two panels at their widest end at 25 + 610 + 10 + 610 = 1255, which leaves the left
    // margin's 25 on the right too.
    const int c = h / kRowDivisor;
    const int d = std::min(5 * c, w / 3);
    // Each panel is at least d wide and wider where its longest entry needs
    // it (a German or Japanese entry, an audio track's language), up to half
    // of what the menu has beside its margins.
    const int widest = std::max(d, (w - 2 * kLeftGap - kListGap) / 2);
    const int catalogWidth = fittedPanelWidth(
        m_pUi->frmMenuCatalog, m_pUi->lstMenuCatalog, kCatalogRows, kCatalogRows * c, d, widest);
    m_pUi->frmMenuCatalog->setGeometry(
        kLeftGap, h - kBottomGap - kCatalogRows * c, catalogWidth, kCatalogRows * c);
    const int subItemsWidth = fittedPanelWidth(
        m_pUi->frmMenuSubItems, m_pUi->lstMenuSubItems, kSubItemRows, kSubItemRows * c, d, widest);
    // Starts where the catalog really ends, so the catalog's width has to be known first. Both
    // panels stand on the same bottom line.
    m_pUi->frmMenuSubItems->setGeometry(kLeftGap + catalogWidth + kListGap, h - kBottomGap - kSubItemRows * c,
        subItemsWidth, kSubItemRows * c);
}

int QBluRayMenu::fittedPanelWidth(
    QFrame* frame, QListWidget* list, int nRows, int nHeight, int nMin, int nMax)
{
    // Applies the style sheet now; before the first show, edges and fonts would otherwise be read
    // unstyled.
    frame->ensurePolished();
    list->ensurePolished();
    // The frame's edge and padding (from the skin), and the list's own.
    const int chromeWidth = frame->width() - frame->contentsRect().width() + 2 * list->frameWidth();
    const int chromeHeight = frame->height() - frame->contentsRect().height() + 2 * list->frameWidth();
    const int rowHeight = (nHeight - chromeHeight) / nRows;
    // With no height for a row or no entries there is nothing to measure, and the panel takes its
    // minimum width.
    if (rowHeight <= 0 || list->count() == 0)
        return std::min(nMin, nMax);
    // Measured in the delegate's font for this row height, not in the list's own, whose size does
    // not follow the menu.
    const QFont font = QBluRayMenuItemDelegate::scaledFont(
        list->font(), rowHeight, QFontMetrics(list->font()).lineSpacing());
    const QFontMetrics metrics(font);
    int textWidth = 0;
    for (int i = 0; i < list->count(); ++i)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(list->item(i)->text()));
    // A little air after the longest entry, and room for the scroll bar a
    // list with more entries than rows shows.
    int needed = textWidth + chromeWidth + metrics.averageCharWidth();
    if (list->count() > nRows)
        needed += list->verticalScrollBar()->sizeHint().width();
    // With limits of 300 and 610, a need of 250 gives 300, 450 stays 450 and 900 gives 610.
    return std::max(nMin, std::min(needed, nMax));
}

bool QBluRayMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The delegate's row height follows the list's size.
        if (auto* list = qobject_cast<QListWidget*>(watched))
            list->doItemsLayout();
        break;
    // These come when the list itself is shown or hidden, even inside a hidden parent. A plain
    // Show would not arrive while the frame is hidden, and the frame would never open.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched == m_pUi->lstMenuSubItems)
            followSubItemsList();
        break;
    default:
        break;
    }
    // The base class answers false, so the list still gets the event after it was looked at here.
    return QObject::eventFilter(watched, event);
}

void QBluRayMenu::followSubItemsList()
{
    QListWidget* list = m_pUi->lstMenuSubItems;
    // Asks isHidden(), not isVisible(): the latter is false as long as a parent is hidden, so a
    // hidden frame would keep itself hidden.
    const bool bShown = !list->isHidden() && list->count() > 0;
    // Laid out before the frame shows, so it appears at the width its new entries need.
    if (bShown)
        layoutPanels();
    m_pUi->frmMenuSubItems->setVisible(bShown);
}

void QBluRayMenu::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintMenuBackground(&painter, rect());
    event->accept();
}

void QBluRayMenu::paintMenuBackground(QPainter* painter, QRect rcRect)
{
    // Stays visible as bars where the picture's shape differs: 1440 by 1440 in a menu of 1280 by
    // 720 is drawn 720 wide from x = 280.
    painter->fillRect(rcRect, Qt::black);
    const QImage picture = menuBackgroundImage();
    if (picture.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(AspectFit::fitRect(picture.size(), rcRect), picture);
    painter->restore();
}

// Draws the image in nine pieces: corners keep their size, edges stretch along one direction and
// the centre along both. With borders of 10, an image of 100 by 100 drawn into 300 by 200 has its
// 80 by 80 centre stretched to 280 by 180.
void QBluRayMenu::paintRectBackground(
    QPainter* painter, QRect rcOutput, QImage imgBgImage, QRect rcBgImageBorder)
{
    if (imgBgImage.isNull())
        return;
    // A negative width (the "no border" default) counts as no border piece.
    const int l = std::max(0, rcBgImageBorder.left());
    const int t = std::max(0, rcBgImageBorder.top());
    const int r = std::max(0, rcBgImageBorder.right());
    const int b = std::max(0, rcBgImageBorder.bottom());
    const int W = imgBgImage.width();
    const int H = imgBgImage.height();
    const int ox = rcOutput.x(), oy = rcOutput.y();
    const int ow = rcOutput.width(), oh = rcOutput.height();

    // Pieces without area are skipped. With all borders 0 only the centre remains, the whole image
    // stretched over the output.
    auto piece = [&](const QRect& target, const QRect& source) {
        if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
            painter->drawImage(target, imgBgImage, source);
    };
    // Corners.
    piece(QRect(ox, oy, l, t), QRect(0, 0, l, t));
    piece(QRect(ox + ow - r, oy, r, t), QRect(W - r, 0, r, t));
    piece(QRect(ox, oy + oh - b, l, b), QRect(0, H - b, l, b));
    piece(QRect(ox + ow - r, oy + oh - b, r, b), QRect(W - r, H - b, r, b));
    // Edges between the corners.
    piece(QRect(ox + l, oy, ow - l - r, t), QRect(l, 0, W - l - r, t));
    piece(QRect(ox + l, oy + oh - b, ow - l - r, b), QRect(l, H - b, W - l - r, b));
    piece(QRect(ox, oy + t, l, oh - t - b), QRect(0, t, l, H - t - b));
    piece(QRect(ox + ow - r, oy + t, r, oh - t - b), QRect(W - r, t, r, H - t - b));
    // Centre.
    piece(QRect(ox + l, oy + t, ow - l - r, oh - t - b), QRect(l, t, W - l - r, H - t - b));
}

void QBluRayMenu::mousePressEvent(QMouseEvent* event)
{
    // Any button closes the second list; hiding it takes the frame along through the event filter.
    if (!m_pUi->lstMenuSubItems->isHidden()) {
        m_pUi->lstMenuSubItems->hide();
        clearCatalogSelection();
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        // Takes off one application-wide override cursor before the context menu is asked for, and
        // does nothing if none is set.
        QApplication::restoreOverrideCursor();
        emit popupContextMenu(true);
        return;
    }
    QWidget::mousePressEvent(event);
}

void QBluRayMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called, because its double-click handler passes the event to
    // mousePressEvent().
    event->accept();
    emit fullscreen();
}

void QBluRayMenu::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateCatalogItems();
}

void QBluRayMenu::initCatalogItems()
{
    // The order here is the order shown. Clicks are told apart by type, not by row, so entries can
    // be moved freely.
    for (int type : { CatalogItem_PlayMovie, CatalogItem_Chapter, CatalogItem_Audio, CatalogItem_Subtitle,
             CatalogItem_OtherTitles })
        new QListWidgetItem(catalogText(type), m_pUi->lstMenuCatalog, type);
}

void QBluRayMenu::retranslateCatalogItems()
{
    QListWidget* list = m_pUi->lstMenuCatalog;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // Only the text changes; type and selection stay, so clicks work as before.
        item->setText(catalogText(item->type()));
    }
    // The new texts may need wider panels.
    layoutPanels();
}

QString QBluRayMenu::catalogText(int catalogType)
{
    switch (catalogType) {
    case CatalogItem_PlayMovie:
        return tr("Play Movie");
    case CatalogItem_Chapter:
        return tr("Chapter");
    case CatalogItem_Audio:
        return tr("Audio");
    case CatalogItem_Subtitle:
        return tr("Subtitle");
    case CatalogItem_OtherTitles:
        return tr("Other Titles");
    default:
        return QString();
    }
}
