#include "uxframelesswindow.h"

#include <QBitmap>
#include <QFrame>
#include <QLayout>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "uxwidgetframe.h"
#include "uxwintitlebar.h"
#include "uxwintitlebarex.h"

namespace UxFramelessWindow {

void repolish(QWidget* widget)
{
    if (!widget)
        return;
    QStyle* style = widget->style();
    // Unpolish and polish make the style match its rules against the widget again; update() alone
    // would repaint it with the old match.
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

void repolishTree(QWidget* window)
{
    if (!window)
        return;
    repolish(window);
    const QList<QWidget*> parts = window->findChildren<QWidget*>();
    for (QWidget* part : parts)
        repolish(part);
}

void setWindowFlagsProperty(QWidget* window, int nFlags)
{
    window->setProperty("windowFlags", nFlags);
    repolishTree(window);
}

void setWindowFlagsEx(QWidget* window, int nFlags)
{
    window->setProperty("windowFlagsEx", nFlags);
    repolishTree(window);
}

int windowFlagsEx(const QWidget* window) { return window ? window->property("windowFlagsEx").toInt() : 0; }

void setSysBtnSpaceStyle(QWidget* window, UxWidgetFrame* frame, bool bSpace)
{
    window->setProperty("SysBtnSpaceStyle", bSpace);
    // The bar reads the property when it places its buttons; without this
    // the new grouping would wait for the next change of the window flags.
    if (frame) {
        if (auto* bar = qobject_cast<UxWinTitleBar*>(frame->titleBar()))
            bar->updateButtonSkinFlags();
        else if (auto* barEx = qobject_cast<UxWinTitleBarEx*>(frame->titleBar()))
            barEx->titleBar()->updateButtonSkinFlags();
    }
    repolishTree(window);
}

bool menuBtnSetMenu(UxWidgetFrame* frame, QMenu* menu)
{
    auto* bar = frame ? qobject_cast<UxWinTitleBarEx*>(frame->titleBar()) : nullptr;
    if (!bar)
        return false;
    bar->setMenuButtonMenu(menu);
    return true;
}

UxWidgetFrame* createFrame(
    QWidget* window, const char* clientName, bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar)
{
    auto* frame = new UxWidgetFrame(window);
    frame->attachWindow(window, bUseTitleBarEx, menuBar);
    auto* client = window->findChild<QFrame*>(QLatin1String(clientName));
    auto* layout = client ? qobject_cast<QVBoxLayout*>(client->layout()) : nullptr;
    QWidget* bar = frame->titleBar();
    // Index 0 puts the bar above what the form already laid out there, and the stretch of 0 leaves
    // spare height to the rest.
    if (bShowTitleBar && layout)
        layout->insertWidget(0, bar, 0, Qt::Alignment());
    else
        bar->hide();
    // The skin's mask settings reach the frame when it is polished; doing
    // it now lets the first mask come from them.
    frame->ensurePolished();
    updateWindowMask(window, frame);
    return frame;
}

UxWidgetFrame* wrapContent(
    QWidget* window, QWidget* content, const char* clientName, bool bShowTitleBar, bool bUseTitleBarEx)
{
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* frame = new UxWidgetFrame(window);
    frame->attachWindow(window, bUseTitleBarEx, nullptr);
    QWidget* bar = frame->titleBar();

    auto* client = new QFrame(window);
    client->setObjectName(QLatin1String(clientName));
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    if (bShowTitleBar)
        clientLayout->addWidget(bar);
    else
        bar->hide();
    // addWidget() makes the content a child of the client frame, so the window now owns it and
    // deletes it with itself.
    clientLayout->addWidget(content);

    auto* windowLayout = new QVBoxLayout(window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(client);
    // The content's layout no longer belongs to a top-level window, where its constraint would
    // limit the window's size. Passing it on keeps, for example, a dialog with SetFixedSize from
    // being resized.
    if (const QLayout* contentLayout = content->layout())
        windowLayout->setSizeConstraint(contentLayout->sizeConstraint());
    return frame;
}

void updateWindowMask(QWidget* window, UxWidgetFrame* frame)
{
    if (!window || !frame)
        return;
    QSize size = window->frameGeometry().size();
    if (size.isEmpty())
        size = window->size();
    if (size.isEmpty())
        return;
    QPixmap target(size);
    // A size no picture can take (a window far larger than any screen)
    // gets no outline rather than one painted on nothing.
    if (!target.isNull() && frame->paintWindowMask(target, size)) {
        window->setMask(target.mask());
        frame->setAppliedMask(true);
    } else if (frame->hasAppliedMask()) {
        // The new skin has no outline: a mask of the old one would cut the
        // window at its old size.
        window->clearMask();
        frame->setAppliedMask(false);
    }
}

} // namespace UxFramelessWindow
