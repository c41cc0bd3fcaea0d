/*
 * Builds two sample windows, a dialog and a main-window-like widget, on the framework's base
 * classes. Each constructor first lays out the client frame and its content, then hands over to
 * the base class's post-create call, which takes the caption options; this order has to be kept.
 * Afterwards the accessors look up the frame and its title bar through widgetFrame() and give null
 * where there is none of the requested kind. The child widgets belong to their Qt parents, so
 * destroying the window frees them.
 */
#pragma once

// Small skinned windows built the way the framework's and the player's
// windows are: a form with the client frame, then the post-create call.
// Header-only, for the window kit's tests.

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "uxdialogbase.h"
#include "uxwidgetbase.h"
#include "uxwidgetframe.h"
#include "uxwintitlebar.h"
#include "uxwintitlebarex.h"

namespace KitWindows {

// The skeleton every framework dialog shares: "uxDialogExClient" holding
// "frmContent" and "frmButtonBoxBackGround" with "buttonBox".
inline QFrame* buildDialogForm(QWidget* dialog, const QString& strText)
{
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* client = new QFrame(dialog);
    client->setObjectName(QStringLiteral("uxDialogExClient"));
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    outer->addWidget(client);

    auto* content = new QFrame(client);
    content->setObjectName(QStringLiteral("frmContent"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(16, 14, 16, 14);
    auto* label = new QLabel(strText, content);
    label->setObjectName(QStringLiteral("labelMessage"));
    contentLayout->addWidget(label);
    auto* edit = new QLineEdit(QStringLiteral("Holiday 2023.m2ts"), content);
    contentLayout->addWidget(edit);
    // Stretch 1 gives the content all spare height; the button row below keeps its own.
    clientLayout->addWidget(content, 1);

    auto* buttons = new QFrame(client);
    buttons->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    auto* buttonsLayout = new QVBoxLayout(buttons);
    buttonsLayout->setContentsMargins(12, 8, 12, 8);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, buttons);
    box->setObjectName(QStringLiteral("buttonBox"));
    buttonsLayout->addWidget(box);
    clientLayout->addWidget(buttons);
    // The dialog is the context object, so the connection ends with it. The parameter is a plain
    // QWidget, and for one that is no QDialog the cast gives null and the button does nothing.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, [dialog]() {
        if (auto* d = qobject_cast<QDialog*>(dialog))
            d->accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, [dialog]() {
        if (auto* d = qobject_cast<QDialog*>(dialog))
            d->reject();
    });
    return client;
}

class DemoDialog : public UxDialogBase
{
public:
    // With bPostCreate false the dialog stays at the bare form, and the caller has to run
    // postCreate() itself, for instance to choose other caption options.
    explicit DemoDialog(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags(),
        const QString& strText = QStringLiteral("Rename the recording:"), bool bPostCreate = true)
        : UxDialogBase(parent, f)
    {
        buildDialogForm(this, strText);
        if (bPostCreate)
            postCreateDerivedDialog(true, false, nullptr);
    }

    void postCreate(bool bShowTitleBar = true, bool bUseTitleBarEx = false, QMenuBar* menuBar = nullptr)
    {
        postCreateDerivedDialog(bShowTitleBar, bUseTitleBarEx, menuBar);
    }
    UxWidgetFrame* frame() const { return widgetFrame(); }
    // Null when there is no frame yet or when its caption is not a plain UxWinTitleBar, as
    // qobject_cast checks the actual class.
    UxWinTitleBar* titleBar() const
    {
        return widgetFrame() ? qobject_cast<UxWinTitleBar*>(widgetFrame()->titleBar()) : nullptr;
    }
    void refreshMask() { updateWindowMask(); }
};

// A main-window-like frame window: the extended caption with a menu bar in
// its strip.
class DemoWindow : public UxWidgetBase
{
public:
    static constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

    explicit DemoWindow(QWidget* parent = nullptr, Qt::WindowFlags f = kFlags, bool bExtended = true)
        : UxWidgetBase(parent, f)
    {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto* client = new QFrame(this);
        client->setObjectName(QStringLiteral("uxWidgetExClient"));
        auto* clientLayout = new QVBoxLayout(client);
        clientLayout->setContentsMargins(0, 0, 0, 0);
        clientLayout->setSpacing(0);
        outer->addWidget(client);

        // Created in both modes, so demoMenuBar() is not null even when bExtended is false; in
        // that case the caption is not given the bar.
        m_pMenuBar = new QMenuBar(this);
        for (const QString& title : { QStringLiteral("&File"), QStringLiteral("&Play"),
                 QStringLiteral("&Tools"), QStringLiteral("&Help") }) {
            QMenu* menu = m_pMenuBar->addMenu(title);
            menu->addAction(QStringLiteral("Open..."));
        }
        auto* content = new QFrame(client);
        content->setObjectName(QStringLiteral("frmContent"));
        auto* contentLayout = new QVBoxLayout(content);
        auto* label = new QLabel(QStringLiteral("Drop a media file or a disc folder here."), content);
        label->setAlignment(Qt::AlignCenter);
        contentLayout->addWidget(label);
        clientLayout->addWidget(content, 1);
        // Comes last, when the client frame and the menus are in place. The menu bar goes along
        // only with the extended caption.
        postCreateDerivedWidget(true, bExtended, bExtended ? m_pMenuBar : nullptr);
    }

    UxWidgetFrame* frame() const { return widgetFrame(); }
    UxWinTitleBarEx* titleBarEx() const
    {
        return widgetFrame() ? qobject_cast<UxWinTitleBarEx*>(widgetFrame()->titleBar()) : nullptr;
    }
    // Works for both captions: the extended one contains a plain title bar, which is returned;
    // otherwise the frame's own title bar is tried. Tests can thus reach the plain bar without
    // knowing how the window was built.
    UxWinTitleBar* titleBar() const
    {
        if (UxWinTitleBarEx* ex = titleBarEx())
            return ex->titleBar();
        return widgetFrame() ? qobject_cast<UxWinTitleBar*>(widgetFrame()->titleBar()) : nullptr;
    }
    QMenuBar* demoMenuBar() const { return m_pMenuBar; }
    void refreshMask() { updateWindowMask(); }

private:
    // Not deleted here: the window is its first parent, and Qt's parent ownership frees it.
    QMenuBar* m_pMenuBar = nullptr;
};

} // namespace KitWindows
