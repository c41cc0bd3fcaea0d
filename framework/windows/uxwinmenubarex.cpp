/*
 * Builds a strip that holds a menu bar, an optional user widget and a row of numbered icon
 * buttons. The buttons are created once, in the constructor, and share one click slot that turns
 * the sender's object name back into an index and emits it. The menu bar and the user widget come
 * later, and one helper moves both into their containers.
 */
#include "uxwinmenubarex.h"

#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui_uxwinmenubarex.h"
#include "uxproductinfo.h"

namespace {
QString iconButtonName(int nIndex) { return QStringLiteral("btn_%1").arg(nIndex); }
} // namespace

UxWinMenuBarEx::UxWinMenuBarEx(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxWinMenuBarEx>())
{
    ui->setupUi(this);
    const int count = customIconCount();
    for (int i = 0; i < count; ++i) {
        auto* button = new QToolButton(ui->frmBuyRegContainer);
        button->setObjectName(iconButtonName(i));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        ui->horizontalLayout_buttons->addWidget(button);
        m_listIconButtons.append(button);
        connect(button, &QToolButton::clicked, this, &UxWinMenuBarEx::obTbtnIClicked);
    }
}

UxWinMenuBarEx::~UxWinMenuBarEx()
{
    // Deleting a button also takes it out of its parent's child list, so the container does not
    // delete it a second time.
    qDeleteAll(m_listIconButtons);
    m_listIconButtons.clear();
}

int UxWinMenuBarEx::customIconCount()
{
    bool ok = false;
    const int count
        = UxProductInfo::instance()->extendParam(QStringLiteral("CustomIconCount")).toInt(&ok, 10);
    return ok && count > 0 ? count : 0;
}

QList<QToolButton*> UxWinMenuBarEx::customIconButtons() const { return m_listIconButtons; }

// Names are compared with the count read anew at each click: with a count of 3, "btn_2" emits 2,
// while a name beyond the count emits nothing.
void UxWinMenuBarEx::obTbtnIClicked()
{
    const QObject* button = sender();
    if (!button)
        return;
    const QString name = button->objectName();
    const int count = customIconCount();
    for (int i = 0; i < count; ++i) {
        if (name == iconButtonName(i)) {
            emit tbtnIClicked(i);
            return;
        }
    }
}

void UxWinMenuBarEx::placeInContainer(QWidget* container, QWidget* widget)
{
    widget->setParent(container);
    // A second widget joins the first rather than replacing the layout.
    auto* layout = qobject_cast<QVBoxLayout*>(container->layout());
    if (!layout) {
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(widget);
    // setParent() hides the widget, so it has to be shown again here.
    widget->show();
}

void UxWinMenuBarEx::setMenuBar(QWidget* widget)
{
    if (!widget)
        return;
    // A menu bar handed to a global menu of the desktop would leave the
    // strip empty; it stays in the window.
    if (auto* menuBar = qobject_cast<QMenuBar*>(widget))
        menuBar->setNativeMenuBar(false);
    // Fixed in both directions keeps the widget at its size hint instead of letting it stretch
    // with the strip.
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeInContainer(ui->menuBarContainer, widget);
}

void UxWinMenuBarEx::setUserWidget(QWidget* widget)
{
    if (!widget)
        return;
    placeInContainer(ui->userWndContainer, widget);
}
