/*
 * Keeps a caption bar in step with one window and turns clicks on it into requests to that window.
 * setTopWidget() ties the two together: the bar's signals go to the window's show and close slots,
 * while the window's flag signals and filtered events come back to update the buttons, title and
 * icon. Flags decide which buttons show, and updateButtonSkinFlags() then marks each button's
 * place in the row in a property for the skin. A click on the icon or a right click opens the
 * system menu, whose result goes to UxSystemCommand. Without a window, the flags read as 0 and no
 * system menu opens.
 */
#include "uxwintitlebar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>

#include "framework.h"
#include "ui_uxwintitlebar.h"
#include "uxframelesswindow.h"
#include "uxresourcemgr.h"
#include "uxsystemcommand.h"
#include "uxsystemmenu.h"

UxWinTitleBar::UxWinTitleBar(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxWinTitleBar>())
{
    // The form connects the buttons to the on_<button>_clicked slots by name.
    ui->setupUi(this);
    if (!Framework::isAboutIcnShow())
        ui->lblAppIcon->hide();
    setTitleAlign(TitleAlign_Left);
    setSysBtnAlign(SysBtnAlign_Middle);
    // Stays hidden until setMenuButtonMenu() is given a menu with entries.
    ui->btnMenu->hide();

    m_pIconTimer = new QTimer(this);
    // One press on the icon must open the menu once, so the timer does not repeat.
    m_pIconTimer->setSingleShot(true);
    connect(m_pIconTimer, &QTimer::timeout, this, &UxWinTitleBar::onAppIconClicked);
}

// A layout deletes the spacers it still holds, so only those with no index in it are deleted here;
// deleting the others too would free them twice. The layouts are still alive at this point,
// because the base class deletes the children after this body has run.
UxWinTitleBar::~UxWinTitleBar()
{
    // Spacers taken out of their layouts by the alignments are ours to free.
    if (ui->titleHLayout->indexOf(ui->leftTitleSpacer) < 0)
        delete ui->leftTitleSpacer;
    if (ui->titleHLayout->indexOf(ui->rightTitleSpacer) < 0)
        delete ui->rightTitleSpacer;
    if (ui->sysBtnVLayout->indexOf(ui->topButtonSpacer) < 0)
        delete ui->topButtonSpacer;
    if (ui->sysBtnVLayout->indexOf(ui->bottomButtonSpacer) < 0)
        delete ui->bottomButtonSpacer;
}

bool UxWinTitleBar::setTopWidget(QWidget* window)
{
    // A bar serves one window for life: a second call, or a null window, returns false before
    // anything is connected.
    if (m_pWindow || !window)
        return false;
    m_pWindow = window;
    connect(this, &UxWinTitleBar::sig_windowMinimize, window, &QWidget::showMinimized);
    connect(this, &UxWinTitleBar::sig_windowRestore, window, &QWidget::showNormal);
    connect(this, &UxWinTitleBar::sig_windowMaximize, window, &QWidget::showMaximized);
    connect(this, &UxWinTitleBar::sig_windowClose, window, &QWidget::close);
    // Any window base may carry these signals (a wrapped dialog does not),
    // so they are looked up by name.
    const QMetaObject* meta = window->metaObject();
    // Checking first avoids the warning that a connect by name prints when the signal does not
    // exist.
    if (meta->indexOfSignal("windowFlagsChanged(int)") >= 0)
        connect(window, SIGNAL(windowFlagsChanged(int)), this, SLOT(onTopWindowFlagsChanged(int)));
    if (meta->indexOfSignal("windowFlagsExChanged(int)") >= 0)
        connect(window, SIGNAL(windowFlagsExChanged(int)), this, SLOT(onTopWindowFlagsExChanged(int)));

    // The signals report later changes only, so the present flags are applied by hand once.
    onTopWindowFlagsChanged(windowFlagsValue());
    // Bit 1 of the extended flags disables the close button but leaves it visible;
    // onTopWindowFlagsExChanged() follows the same bit later.
    ui->btnClose->setEnabled((UxFramelessWindow::windowFlagsEx(window) & 1) == 0);
    window->installEventFilter(this);
    setTitle(window->windowTitle());
    setTitleIcon(window->windowIcon());
    return true;
}

QWidget* UxWinTitleBar::topWidget() const { return m_pWindow; }

int UxWinTitleBar::windowFlagsValue() const
{
    if (!m_pWindow)
        return 0;
    // A "windowFlags" property on the window takes precedence over QWidget::windowFlags(), which
    // serves windows without such a property.
    const QVariant flags = m_pWindow->property("windowFlags");
    return flags.isValid() ? flags.toInt() : static_cast<int>(m_pWindow->windowFlags());
}

void UxWinTitleBar::onTopWindowFlagsChanged(int flag)
{
    const Qt::WindowFlags flags(flag);
    const bool hasMin = flags.testFlag(Qt::WindowMinimizeButtonHint);
    const bool hasMax = flags.testFlag(Qt::WindowMaximizeButtonHint);
    ui->btnMinimize->setVisible(hasMin);
    // Maximize and restore share one place, so at most one of them shows, depending on the
    // window's state.
    if (hasMax) {
        const bool maximized = m_pWindow && m_pWindow->isMaximized();
        ui->btnRestore->setVisible(maximized);
        ui->btnMaximize->setVisible(!maximized);
    } else {
        ui->btnRestore->setVisible(false);
        ui->btnMaximize->setVisible(false);
    }
    ui->btnClose->setVisible(flags.testFlag(Qt::WindowCloseButtonHint));
    updateButtonSkinFlags();
    // Marks a close button that has neither minimize nor maximize beside it.
    const QString single = (hasMin || hasMax) ? QString() : QStringLiteral("1");
    const QVariant current = ui->btnClose->property("singleButton");
    // On the first call the property does not exist yet and is set even if the value is empty.
    // Later only a change leads to a repolish, which is needed because Qt style sheets do not
    // react to a changed property by themselves.
    if (!current.isValid() || current.toString() != single) {
        ui->btnClose->setProperty("singleButton", single);
        UxFramelessWindow::repolish(ui->btnClose);
    }
}

void UxWinTitleBar::onTopWindowFlagsExChanged(int flag)
{
    if (m_pWindow)
        ui->btnClose->setEnabled((flag & 1) == 0);
}

void UxWinTitleBar::updateButtonsState()
{
    // Without the maximize hint both buttons are hidden, and going on would make one of them show
    // again.
    if (!m_pWindow || !Qt::WindowFlags(windowFlagsValue()).testFlag(Qt::WindowMaximizeButtonHint))
        return;
    const bool maximized = m_pWindow->isMaximized();
    ui->btnRestore->setVisible(maximized);
    ui->btnMaximize->setVisible(!maximized);
}

// True only in MenuButtonPopup mode with no menu, or an empty one, set on the button itself. The
// menu from setMenuButtonMenu() is kept in m_pMenu and does not count here.
bool UxWinTitleBar::isEmptyPopupMenu() const
{
    const QToolButton* button = ui->btnMenu;
    return button->popupMode() == QToolButton::MenuButtonPopup
        && (!button->menu() || button->menu()->isEmpty());
}

void UxWinTitleBar::setSkinFlag(QToolButton* button, const char* value)
{
    const QString text = QLatin1String(value);
    const QVariant current = button->property("ButtonSkinFlag");
    // Most updates change nothing, and the early return saves a repolish for each button. A
    // missing property is not the same as an empty one, so the first call does set "".
    if (current.isValid() && current.toString() == text)
        return;
    button->setProperty("ButtonSkinFlag", text);
    UxFramelessWindow::repolish(button);
}

// Maximize and restore are passed the same value by all callers here, since they take turns in one
// place.
void UxWinTitleBar::setSkinFlags(
    const char* menu, const char* minimize, const char* maximize, const char* restore, const char* close)
{
    setSkinFlag(ui->btnMenu, menu);
    setSkinFlag(ui->btnMinimize, minimize);
    setSkinFlag(ui->btnMaximize, maximize);
    setSkinFlag(ui->btnRestore, restore);
    setSkinFlag(ui->btnClose, close);
}

// The values follow the place in the row: "2" for the first button, "0" for those between, "1" for
// the last, "3" for one that stands alone and "" for one outside the row. With minimize and close
// but no maximize, minimize gets "2" and close "1".
void UxWinTitleBar::updateButtonSkinFlags()
{
    const Qt::WindowFlags flags(windowFlagsValue());
    // A window without this property gives an invalid QVariant, which reads as false.
    const bool space = m_pWindow && m_pWindow->property("SysBtnSpaceStyle").toBool();
    const bool emptyPopup = isEmptyPopupMenu();
    const bool hasMin = flags.testFlag(Qt::WindowMinimizeButtonHint);
    const bool hasMax = flags.testFlag(Qt::WindowMaximizeButtonHint);
    const bool hasClose = flags.testFlag(Qt::WindowCloseButtonHint);

    // The menu button leads the row.
    if (emptyPopup && !space) {
        // The last button present ends the row, so the tests go from the right: close, then
        // maximize, then minimize.
        if (hasClose)
            setSkinFlags("2", "0", "0", "0", "1");
        else if (hasMax)
            setSkinFlags("2", "0", "1", "1", "");
        else if (hasMin)
            setSkinFlags("2", "1", "", "", "");
        else
            setSkinFlags("3", "", "", "", "");
        return;
    }

    // The menu button stands apart from the row.
    if (hasMin && hasClose)
        setSkinFlags("", "2", "0", "0", "1");
    else if (hasMin && hasMax)
        setSkinFlags("", "2", "1", "1", "");
    else if (hasMin)
        setSkinFlags("", "3", "", "", "");
    else if (hasMax && hasClose)
        setSkinFlags("", "", "2", "2", "1");
    else if (hasMax)
        setSkinFlags("", "", "3", "3", "");
    else if (hasClose)
        setSkinFlags("", "", "", "", "3");
    // The calls above left the menu button at ""; in the spaced style it is a row of its own and
    // may need "3".
    if (space)
        setSkinFlag(ui->btnMenu, emptyPopup ? "3" : "");
}

void UxWinTitleBar::setMenuButtonMenu(QMenu* menu)
{
    // A null or empty menu only hides the button; a menu set earlier stays stored and connected.
    if (!menu || menu->isEmpty()) {
        ui->btnMenu->hide();
    } else {
        // A second menu replaces the first; the button opens one menu once.
        disconnect(m_menuClicked);
        disconnect(m_menuHidden);
        // The menu is neither reparented nor deleted here, so it stays with its owner.
        m_pMenu = menu;
        m_menuClicked = connect(ui->btnMenu, &QToolButton::clicked, this, &UxWinTitleBar::onSysMenuShow);
        m_menuHidden = connect(menu, &QMenu::aboutToHide, this, &UxWinTitleBar::onSysMenuHide);
        ui->btnMenu->show();
    }
    // Needed in both branches, as the place of the menu button affects the flags of the whole row.
    updateButtonSkinFlags();
}

void UxWinTitleBar::onSysMenuShow()
{
    if (!m_pMenu)
        return;
    // The button stays checked while exec() blocks; onSysMenuHide() unchecks it when the menu is
    // about to close.
    ui->btnMenu->setChecked(true);
    // Right under the button.
    const QPoint pos = ui->btnMenu->mapToGlobal(QPoint(0, ui->btnMenu->height()));
    m_pMenu->exec(pos);
}

void UxWinTitleBar::onSysMenuHide() { ui->btnMenu->setChecked(false); }

// The connected window slot has returned before the state is read. A state that changes later
// arrives through eventFilter().
void UxWinTitleBar::on_btnMinimize_clicked()
{
    emit sig_windowMinimize();
    updateButtonsState();
}

void UxWinTitleBar::on_btnRestore_clicked()
{
    emit sig_windowRestore();
    updateButtonsState();
}

void UxWinTitleBar::on_btnMaximize_clicked()
{
    emit sig_windowMaximize();
    updateButtonsState();
}

void UxWinTitleBar::on_btnClose_clicked()
{
    // Closing may destroy the window and this bar with it, so no member may be touched afterwards
    // unless the guard is still set.
    const QPointer<UxWinTitleBar> self(this);
    emit sig_windowClose();
    if (self)
        updateButtonsState();
}

bool UxWinTitleBar::isIconHit(const QPoint& pos) const
{
    // A hidden icon keeps whatever geometry it last had; it takes no clicks.
    return !ui->lblAppIcon->isHidden() && ui->lblAppIcon->geometry().contains(pos);
}

void UxWinTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isIconHit(event->pos())) {
        // Wait for a second click: a double-click closes the window instead.
        m_pIconTimer->start(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        // An accepted press does not go on to the window, so UxWidgetFrame does not begin a move
        // from the icon.
        event->accept();
        return;
    }
    // Qt's default leaves the press ignored, so it passes to the parent; this is how dragging the
    // caption can move the window.
    QFrame::mousePressEvent(event);
}

void UxWinTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Qt::WindowFlags flags(windowFlagsValue());
    const bool onIcon = isIconHit(event->pos());
    if (onIcon && flags.testFlag(Qt::WindowCloseButtonHint)) {
        // The timer from the first press is still running. This tells onAppIconClicked() to skip
        // the menu, which matters when the window refuses to close.
        m_bIconDoubleClicked = true;
        event->accept();
        const QPointer<UxWinTitleBar> self(this);
        emit sig_windowClose();
        if (self)
            updateButtonsState();
        return;
    }
    // Off the icon a double-click toggles between maximized and normal, but only where the window
    // offers maximizing.
    if (!onIcon && flags.testFlag(Qt::WindowMaximizeButtonHint)) {
        if (m_pWindow && m_pWindow->isMaximized())
            emit sig_windowRestore();
        else
            emit sig_windowMaximize();
        updateButtonsState();
    }
    QFrame::mouseDoubleClickEvent(event);
}

void UxWinTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        showSystemMenu(event->pos());
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void UxWinTitleBar::onAppIconClicked()
{
    if (m_bIconDoubleClicked) {
        // Used up by one timer run, so that the next single click opens the menu again.
        m_bIconDoubleClicked = false;
        return;
    }
    // Opens at the lower left corner of the bar, wherever the icon was hit.
    showSystemMenu(QPoint(0, height()));
}

// Created on first use and kept as a child of the bar, so the same menu serves each later call.
UxSystemMenu* UxWinTitleBar::systemMenu()
{
    if (!m_pSystemMenu)
        m_pSystemMenu = new UxSystemMenu(this);
    return m_pSystemMenu;
}

void UxWinTitleBar::showSystemMenu(const QPoint& pos)
{
    if (!m_pWindow || !Qt::WindowFlags(windowFlagsValue()).testFlag(Qt::WindowSystemMenuHint))
        return;
    // The attached window may itself sit inside another one; raising, menu state and command all
    // concern the outermost.
    QWidget* top = m_pWindow->window();
    top->raise();
    top->activateWindow();
    UxSystemMenu* menu = systemMenu();
    // The menu is reused, so its entries must be matched to the present flags and state each time.
    menu->updateForWindow(top->windowFlags(), top->windowState());
    // A button released left of or above the bar gives negative values: (-5,10) becomes (0,10), so
    // the menu opens at the bar's edge.
    const QPoint global = mapToGlobal(QPoint(qMax(0, pos.x()), qMax(0, pos.y())));

    // The bar or the window may be destroyed while the menu is open; the command is passed on only
    // if both still exist.
    const QPointer<UxWinTitleBar> self(this);
    const QPointer<QWidget> target(top);
    const int command = menu->execAt(global);
    if (self && target)
        UxSystemCommand::post(target, command);
}

bool UxWinTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWindow) {
        switch (event->type()) {
        case QEvent::Resize:
            // Inside a resize (a skin change re-laying out a maximized
            // window) Qt may clear the maximized state for a moment and set
            // it again without a state change event: read it once the
            // resize is over.
            updateButtonsState();
            // Having this as context drops the call if the bar is destroyed before the event loop
            // gets to it.
            QTimer::singleShot(0, this, &UxWinTitleBar::updateButtonsState);
            break;
        case QEvent::WindowStateChange:
            updateButtonsState();
            break;
        case QEvent::WindowTitleChange:
            setTitle(m_pWindow->windowTitle());
            break;
        case QEvent::WindowIconChange:
            setTitleIcon(m_pWindow->windowIcon());
            break;
        default:
            break;
        }
    }
    // The bar only watches; none of the cases above consumes the event.
    return QFrame::eventFilter(watched, event);
}

void UxWinTitleBar::setTitleIcon(const QIcon& icon)
{
    m_icon = icon;
    // The side is 16 times the zoom factor with the fraction cut off: 1.25 gives 20, and 1.2 gives
    // 19.
    const int side = static_cast<int>(16 * UxResourceMgr::getZoomDPI());
    ui->lblAppIcon->setPixmap(icon.pixmap(side, side));
}

UxWinTitleBar::TitleAlign UxWinTitleBar::titleAlign() const { return m_titleAlign; }

// Both spacers are put back first and then one is taken out, so a change between two alignments
// does not depend on the previous one.
void UxWinTitleBar::setTitleAlign(TitleAlign align)
{
    if (align == m_titleAlign)
        return;
    m_titleAlign = align;
    QHBoxLayout* layout = ui->titleHLayout;
    // The left spacer comes first, because index 3 for the right one counts it.
    if (layout->indexOf(ui->leftTitleSpacer) < 0)
        layout->insertItem(0, ui->leftTitleSpacer);
    if (layout->indexOf(ui->rightTitleSpacer) < 0)
        layout->insertItem(3, ui->rightTitleSpacer);
    switch (align) {
    case TitleAlign_Undef:
    case TitleAlign_Left:
        // Without the left spacer, the right one pushes the title to the left. removeItem() does
        // not delete the spacer; it goes back in later or is freed by the destructor.
        layout->removeItem(ui->leftTitleSpacer);
        break;
    case TitleAlign_Right:
        layout->removeItem(ui->rightTitleSpacer);
        break;
    // Other values keep both spacers, which centres the title between them.
    default:
        break;
    }
    layout->update();
}

UxWinTitleBar::SysBtnAlign UxWinTitleBar::sysBtnAlign() const { return m_sysBtnAlign; }

// Works like setTitleAlign() but vertically: top drops the upper spacer, bottom the lower one, and
// middle keeps both.
void UxWinTitleBar::setSysBtnAlign(SysBtnAlign align)
{
    if (align == m_sysBtnAlign)
        return;
    m_sysBtnAlign = align;
    QVBoxLayout* layout = ui->sysBtnVLayout;
    if (layout->indexOf(ui->topButtonSpacer) < 0)
        layout->insertItem(0, ui->topButtonSpacer);
    if (layout->indexOf(ui->bottomButtonSpacer) < 0)
        layout->insertItem(2, ui->bottomButtonSpacer);
    switch (align) {
    case SysBtnAlign_Top:
        layout->removeItem(ui->topButtonSpacer);
        break;
    case SysBtnAlign_Bottom:
        layout->removeItem(ui->bottomButtonSpacer);
        break;
    default:
        break;
    }
    layout->update();
}

QString UxWinTitleBar::title() const { return ui->lblAppTitle->text(); }

void UxWinTitleBar::setTitle(const QString& strTitle) { ui->lblAppTitle->setText(strTitle); }

QString UxWinTitleBar::iconPath() const { return m_strIconPath; }

void UxWinTitleBar::setIconPath(const QString& strPath)
{
    m_strIconPath = strPath;
    // Shown at the picture's own size, without the zoom of setTitleIcon(), and replaced when the
    // window's icon next changes. A path that does not load leaves the label without a picture.
    ui->lblAppIcon->setPixmap(QPixmap(strPath));
}

// isHidden() tells whether the icon was hidden explicitly, so the answer is also right before the
// bar itself is on screen.
bool UxWinTitleBar::showIcon() const { return !ui->lblAppIcon->isHidden(); }

void UxWinTitleBar::setShowIcon(bool bShow) { ui->lblAppIcon->setVisible(bShow); }

void UxWinTitleBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
