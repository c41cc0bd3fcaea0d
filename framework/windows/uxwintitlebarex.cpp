/*
 * Combines a caption bar and a menu strip into one taller bar, with a square logo area laid over
 * the left end of both. Most setters simply pass their argument to one of the two inner bars, and
 * icon clicks from the strip are emitted again as this class's own signal. The logo mode decides
 * which of three things is seen: the caption bar's small icon, the large icon or the user logo
 * frame. The two logo frames sit outside the form's layout, so resizeEvent() places them.
 */
#include "uxwintitlebarex.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>

#include "ui_uxwintitlebarex.h"
#include "uxresourcemgr.h"
#include "uxwinmenubarex.h"
#include "uxwintitlebar.h"

UxWinTitleBarEx::UxWinTitleBarEx(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxWinTitleBarEx>())
{
    // 48 pixels at zoom 1.0, 72 at 1.5.
    const int side = static_cast<int>(48 * UxResourceMgr::getZoomDPI());
    m_largeIconSize = QSize(side, side);
    ui->setupUi(this);

    m_pLargeIconFrame = new QFrame(this);
    m_pLargeIconFrame->setObjectName(QStringLiteral("uxWinTitleBarExLargeIcon"));
    m_pLargeIconFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(m_pLargeIconFrame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pLargeIconLabel = new QLabel(m_pLargeIconFrame);
    m_pLargeIconLabel->setObjectName(QStringLiteral("lblLargeIcon"));
    m_pLargeIconLabel->setGeometry(QRect(QPoint(0, 0), m_largeIconSize));
    // The label takes the middle cell of a three by three grid; expanding spacers on its four
    // sides keep it centred when the frame grows.
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(m_pLargeIconLabel, 1, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    m_pLargeIconFrame->raise();
    m_pLargeIconFrame->hide();

    m_pUserLogoFrame = new QFrame(this);
    m_pUserLogoFrame->setObjectName(QStringLiteral("uxWinTitleBarExUserLogo"));
    m_pUserLogoFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pUserLogoFrame->raise();
    m_pUserLogoFrame->hide();

    connect(ui->frmMenuBar, &UxWinMenuBarEx::tbtnIClicked, this, &UxWinTitleBarEx::tbtnIClicked);
}

UxWinTitleBarEx::~UxWinTitleBarEx() = default;

// False when the window is null or the inner caption bar is already bound.
bool UxWinTitleBarEx::setTopWidget(QWidget* window) { return ui->frmTitleBar->setTopWidget(window); }

void UxWinTitleBarEx::setMenuBar(QWidget* menuBar) { ui->frmMenuBar->setMenuBar(menuBar); }

void UxWinTitleBarEx::setMenuButtonMenu(QMenu* menu) { ui->frmTitleBar->setMenuButtonMenu(menu); }

void UxWinTitleBarEx::setUserMenuWidget(QWidget* widget) { ui->frmMenuBar->setUserWidget(widget); }

UxWinTitleBar* UxWinTitleBarEx::titleBar() const { return ui->frmTitleBar; }

UxWinMenuBarEx* UxWinTitleBarEx::menuBar() const { return ui->frmMenuBar; }

void UxWinTitleBarEx::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A square over the left end of both rows.
    const int side = height();
    m_pLargeIconFrame->setGeometry(0, 0, side, side);
    m_pUserLogoFrame->setGeometry(0, 0, side, side);
}

UxWinTitleBarEx::LogoShowMode UxWinTitleBarEx::logoShowMode() const { return m_logoMode; }

void UxWinTitleBarEx::setLogoShowMode(LogoShowMode mode)
{
    if (mode == m_logoMode)
        return;
    m_logoMode = mode;
    switch (mode) {
    case LogoMode_StandardIcon:
        m_pLargeIconFrame->hide();
        m_pUserLogoFrame->hide();
        ui->frmTitleBar->setShowIcon(true);
        break;
    case LogoMode_LargeIcon:
        m_pLargeIconFrame->show();
        m_pLargeIconFrame->raise();
        m_pUserLogoFrame->hide();
        // Hiding the small icon also ends its click handling in the caption bar, which ignores a
        // hidden icon.
        ui->frmTitleBar->setShowIcon(false);
        break;
    case LogoMode_UserDefined:
        m_pLargeIconFrame->hide();
        m_pUserLogoFrame->show();
        m_pUserLogoFrame->raise();
        ui->frmTitleBar->setShowIcon(false);
        break;
    // An unlisted mode is remembered but leaves the display as it was.
    default:
        break;
    }
}

QSize UxWinTitleBarEx::largeIconSize() const { return m_largeIconSize; }

void UxWinTitleBarEx::setLargeIconSize(const QSize& size)
{
    if (size == m_largeIconSize)
        return;
    m_largeIconSize = size;
    m_pLargeIconLabel->resize(size);
    // The picture is loaded again from its path and scaled from the original, so repeated size
    // changes do not add up scaling losses.
    showLargeIcon();
}

QString UxWinTitleBarEx::largeIcon() const { return m_strLargeIconPath; }

void UxWinTitleBarEx::setLargeIcon(const QString& strPath)
{
    // The same path is not read again; a changed picture behind it appears only after a new size
    // or another path.
    if (strPath == m_strLargeIconPath)
        return;
    m_strLargeIconPath = strPath;
    showLargeIcon();
}

void UxWinTitleBarEx::showLargeIcon()
{
    // A path that names no readable picture leaves the label empty.
    const QPixmap picture(m_strLargeIconPath);
    if (picture.isNull()) {
        m_pLargeIconLabel->setPixmap(QPixmap());
        return;
    }
    // The aspect ratio is given up to fill the label: a 100 by 50 picture becomes 48 by 48 at that
    // icon size.
    m_pLargeIconLabel->setPixmap(
        picture.scaled(m_largeIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
