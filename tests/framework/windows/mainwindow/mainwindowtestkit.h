#pragma once

// Pieces the main-window tests share: a product description made from a few
// fields, a derived main window with a real QMainWindow form and hooks a test
// can switch, and a readable dump of a menu.

#include <functional>

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>

#include "uxapplicationupdate.h"
#include "uxmainwindowbase.h"
#include "uxproductinfo.h"

namespace MainWindowTestKit {

struct Product
{
    QString name = QStringLiteral("Vantor Test");
    QString homePage = QStringLiteral("https://www.tesmor.invalid/");
    QString productUrl = QStringLiteral("https://www.tesmor.invalid/vantor/");
    QString supportUrl = QStringLiteral("https://support.tesmor.invalid/");
    QString supportEMail = QStringLiteral("support@tesmor.invalid");
    QString manualUrl = QStringLiteral("https://support.tesmor.invalid/manual/");
    QString manualFile;
    QString updateUrl = QStringLiteral("https://update.tesmor.invalid/check");
    QString oemUrl;
    bool oem = false;
    bool autoUpdate = true;
    QMap<QString, QString> params;

    QString infoXml() const
    {
        const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
        return QStringLiteral(
            "<ProductInfo><Company><Title>Tesmor</Title><FullName>Tesmor Software</FullName>"
            "<OEM>%1</OEM><DefaultSkin>default</DefaultSkin></Company>"
            "<Product><Name>%2</Name><ProductID>VT-TEST</ProductID><LocaleType>en</LocaleType>"
            "<Version>1.0.0.1</Version><UpdateUrl>%3</UpdateUrl><OEMUrl>%4</OEMUrl>"
            "<Language lang=\"en\"><Name>%2</Name><HomePage>%5</HomePage>"
            "<ProductUrl>%6</ProductUrl><SupportUrl>%7</SupportUrl>"
            "<SupportEMail>%8</SupportEMail><OnlineManual enable=\"1\">%9</OnlineManual>"
            "<LocaleManual enable=\"1\">%10</LocaleManual></Language></Product></ProductInfo>")
            .arg(oem ? 1 : 0)
            .arg(e(name), e(updateUrl), e(oemUrl), e(homePage), e(productUrl), e(supportUrl), e(supportEMail),
                e(manualUrl))
            .arg(e(manualFile));
    }

    QString extendXml() const
    {
        QString text = QStringLiteral("<ProductExtendInfo><Param name=\"isSupportAutoUpdate\" value=\"%1\"/>")
                           .arg(autoUpdate ? 1 : 0);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            text += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>")
                        .arg(it.key().toHtmlEscaped(), it.value().toHtmlEscaped());
        return text + QStringLiteral("</ProductExtendInfo>");
    }

    // Into the product description singleton (its earlier content is gone).
    void apply() const
    {
        UxProductInfo::release();
        UxProductInfo* product = UxProductInfo::instance();
        product->parseProductInfoContent(infoXml());
        product->parseProductExtendInfoContent(extendXml());
    }
};

// What the form of a derived window holds before the standard menus come.
struct Form
{
    // Entries of the form's own menus; a menu is made only when listed.
    bool hasFile = false;
    QStringList fileEntries;
    // An Exit entry named "fileExit" inside the File menu.
    bool ownExit = false;
    bool hasTools = false;
    QStringList toolEntries;
    bool hasHelp = false;
    QStringList helpEntries;
};

// A window derived from the main-window base the way a product derives its
// own: a QMainWindow form inside the client frame, the standard menus in its
// menu bar, then the frame around it.
class TestMainWindow : public UxMainWindowBase
{
public:
    explicit TestMainWindow(const Form& form = Form(), Qt::WindowFlags flags = Qt::WindowFlags(),
        bool bCreateFrame = true, bool bTitleBarEx = true, bool bShowTitleBar = true)
        : UxMainWindowBase(nullptr, flags)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* client = new QFrame(this);
        client->setObjectName(QStringLiteral("uxMainWindowClient"));
        layout->addWidget(client);
        auto* clientLayout = new QVBoxLayout(client);
        clientLayout->setContentsMargins(0, 0, 0, 0);
        clientLayout->setSpacing(0);
        // A QMainWindow is always made a window; the layout takes it in as a
        // plain child widget.
        content = new QMainWindow();
        content->setObjectName(QStringLiteral("MainWindowForm"));
        auto* central = new QFrame(content);
        central->setObjectName(QStringLiteral("centralWidget"));
        central->setMinimumSize(320, 200);
        content->setCentralWidget(central);
        clientLayout->addWidget(content);
        menuBar = content->menuBar();
        addFormMenus(form);
        if (!bCreateFrame)
            return;
        appendStandardMenus(menuBar);
        postCreateDerivedMainWindow(bShowTitleBar, bTitleBarEx, menuBar);
    }

    using UxMainWindowBase::appendStandardMenus;
    using UxMainWindowBase::postCreateDerivedMainWindow;
    using UxMainWindowBase::productTitle;
    using UxMainWindowBase::titleBarEx;
    using UxMainWindowBase::widgetFrame;

    QMainWindow* content = nullptr;
    QMenuBar* menuBar = nullptr;

    // Hooks: unset means the base's default.
    std::function<bool(QString&)> titleHook;
    std::function<bool()> aboutHook;
    std::function<bool(UxApplicationUpdate*)> updateHook;
    int nAboutHookCalls = 0;
    int nUpdateHookCalls = 0;

protected:
    bool derivedProcGenerateWindowTitle(QString& title) override
    {
        return titleHook ? titleHook(title) : UxMainWindowBase::derivedProcGenerateWindowTitle(title);
    }
    bool derivedProcShowAboutDialog() override
    {
        ++nAboutHookCalls;
        return aboutHook ? aboutHook() : UxMainWindowBase::derivedProcShowAboutDialog();
    }
    bool derivedProcShowUpdateDialog(UxApplicationUpdate* update) override
    {
        ++nUpdateHookCalls;
        return updateHook ? updateHook(update) : UxMainWindowBase::derivedProcShowUpdateDialog(update);
    }

private:
    void addFormMenus(const Form& form)
    {
        const auto addMenu = [this](const char* name, const QStringList& entries) {
            auto* menu = new QMenu(QString::fromLatin1(name).mid(4), menuBar);
            menu->setObjectName(QLatin1String(name));
            for (const QString& entry : entries)
                menu->addAction(entry);
            menuBar->addMenu(menu);
            return menu;
        };
        // The form's own menus stand in the bar before the ones of the base.
        if (form.hasTools)
            addMenu("menuTools", form.toolEntries);
        if (form.hasFile) {
            QMenu* file = addMenu("menuFile", form.fileEntries);
            if (form.ownExit) {
                auto* exit = new QAction(QStringLiteral("Quit form"), file);
                exit->setObjectName(QStringLiteral("fileExit"));
                file->addAction(exit);
            }
        }
        if (form.hasHelp)
            addMenu("menuHelp", form.helpEntries);
    }
};

// A menu's entries: their texts, "-" for a separator, "[...]" around a
// submenu's title; hidden entries are left out when asked.
inline QStringList entriesOf(const QMenu* menu, bool bVisibleOnly = false)
{
    QStringList list;
    if (!menu)
        return list;
    for (const QAction* action : menu->actions()) {
        if (bVisibleOnly && !action->isVisible())
            continue;
        if (action->isSeparator())
            list << QStringLiteral("-");
        else if (action->menu())
            list << QLatin1Char('[') + action->menu()->title() + QLatin1Char(']');
        else
            list << action->text();
    }
    return list;
}

// The menu bar's menus by title.
inline QStringList menusOf(const QMenuBar* bar)
{
    QStringList list;
    for (const QAction* action : bar->actions())
        list << (action->menu() ? action->menu()->objectName() : action->text());
    return list;
}

} // namespace MainWindowTestKit
