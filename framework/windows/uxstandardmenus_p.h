#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QActionGroup;
class QMenuBar;

// The standard menus every main window carries (File with Exit, Tools with the
// skin and language choosers, Help with the manual, support, update, home
// page, product page and about entries), merged into a window's menu bar. The
// main-window classes keep one each and connect its entries to their own
// slots with connectStandardMenus(), so every class answers in its own
// translation context.
class UxStandardMenus final
{
public:
    // The texts of the tree, translated by the window class.
    struct Texts
    {
        QString strFile;
        QString strExit;
        QString strTools;
        QString strSkin;
        QString strLanguage;
        QString strHelp;
        QString strUserHelp;
        QString strOnlineHelp;
        QString strSupport;
        QString strUpdate;
        QString strHomePage;
        QString strVisitProduct;
        QString strAbout;
    };

    UxStandardMenus() = default;
    ~UxStandardMenus() = default;
    UxStandardMenus(const UxStandardMenus&) = delete;
    UxStandardMenus& operator=(const UxStandardMenus&) = delete;

    // Builds the tree once: the menus named "menuFile", "menuTools" and
    // "menuHelp" among searchRoot's descendants are extended, missing ones
    // created in menuBar; new actions and action groups get actionParent.
    // False when the tree was built before.
    bool build(QWidget* searchRoot, QObject* actionParent, QMenuBar* menuBar);
    bool isBuilt() const { return m_bBuilt; }

    void retranslate(const Texts& texts);

    // Check marks: the entry of the current skin (language) and no other.
    void markCurrentSkin();
    void markCurrentLanguage();
    // The entry of a name gets the mark; its group takes it from the others.
    // A name without an entry changes nothing.
    void markSkin(const QString& strSkin);
    void markLanguage(const QString& strLanguage);
    // The skin (language) of a chosen entry, from the slot's sender: a skin
    // is applied again when it is the current one, a language only when it
    // differs from the current one.
    static void chooseSkin(const QObject* sender);
    static void chooseLanguage(const QObject* sender);
    // After a skin (language) change: its entry is marked and the choice
    // stored in the settings (also when the menus have no such entry).
    void followSkin(const QString& strSkin);
    void followLanguage(const QString& strLanguage);
    // User Help and Online Help are shown only while the product names a
    // manual file and an online manual.
    void updateHelpVisibility();
    // Exit, Update and About follow the window's interaction switch.
    void setInteractionEnabled(bool bEnabled);

    QMenuBar* menuBar() const { return m_pMenuBar; }
    QMenu* menuFile() const { return m_pMenuFile; }
    QMenu* menuTools() const { return m_pMenuTools; }
    QMenu* menuSkin() const { return m_pMenuSkin; }
    QMenu* menuLanguage() const { return m_pMenuLanguage; }
    QMenu* menuHelp() const { return m_pMenuHelp; }
    QAction* exitAction() const { return m_pExit; }
    // The Exit entry when the tree made it (a found one keeps its own wiring).
    QAction* createdExitAction() const { return m_bExitCreated ? m_pExit.data() : nullptr; }
    QList<QAction*> skinActions() const;
    QList<QAction*> languageActions() const;
    QAction* userHelpAction() const { return m_pUserHelp; }
    QAction* onlineHelpAction() const { return m_pOnlineHelp; }
    QAction* supportAction() const { return m_pSupport; }
    // Null when the product offers no update check or names no address.
    QAction* updateAction() const { return m_pUpdate; }
    QAction* homePageAction() const { return m_pHomePage; }
    // Null when the product names no product page.
    QAction* productAction() const { return m_pProduct; }
    QAction* aboutAction() const { return m_pAbout; }

private:
    QMenu* findOrCreateMenu(QWidget* searchRoot, QMenuBar* menuBar, const char* name, bool bFirst);
    QMenu* addChooser(QMenu* tools, QAction* before, QObject* actionParent, const QStringList& names,
        QPointer<QActionGroup>& group);
    static void markEntry(QActionGroup* group, const QString& strName);
    static QList<QAction*> entriesOf(QActionGroup* group);

    bool m_bBuilt = false;
    bool m_bExitCreated = false;
    QPointer<QMenuBar> m_pMenuBar;
    QPointer<QMenu> m_pMenuFile;
    QPointer<QAction> m_pExit;
    QPointer<QMenu> m_pMenuTools;
    QPointer<QMenu> m_pMenuSkin;
    QPointer<QActionGroup> m_pSkinGroup;
    QPointer<QMenu> m_pMenuLanguage;
    QPointer<QActionGroup> m_pLanguageGroup;
    QPointer<QMenu> m_pMenuHelp;
    QPointer<QAction> m_pUserHelp;
    QPointer<QAction> m_pOnlineHelp;
    QPointer<QAction> m_pSupport;
    QPointer<QAction> m_pUpdate;
    QPointer<QAction> m_pHomePage;
    QPointer<QAction> m_pProduct;
    QPointer<QAction> m_pAbout;
};

// Wires the entries the tree made to the window's slots: Exit to close(), the
// choosers' entries and menus, and the Help entries. Every main-window class
// has slots of these names.
template <class Window> void connectStandardMenus(const UxStandardMenus& menus, Window* window)
{
    if (QAction* exit = menus.createdExitAction())
        QObject::connect(exit, &QAction::triggered, window, &QWidget::close);
    if (QMenu* skins = menus.menuSkin())
        QObject::connect(skins, &QMenu::aboutToShow, window, &Window::onMenuToolsSkinAboutToShow);
    for (QAction* entry : menus.skinActions())
        QObject::connect(entry, &QAction::triggered, window, &Window::on_changeSkin);
    if (QMenu* languages = menus.menuLanguage())
        QObject::connect(languages, &QMenu::aboutToShow, window, &Window::onMenuToolsLangAboutToShow);
    for (QAction* entry : menus.languageActions())
        QObject::connect(entry, &QAction::triggered, window, &Window::on_changeLang);
    if (QMenu* help = menus.menuHelp())
        QObject::connect(help, &QMenu::aboutToShow, window, &Window::onMenuHelpToShow);
    if (QAction* action = menus.userHelpAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_manual);
    if (QAction* action = menus.onlineHelpAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_onlineHelp);
    if (QAction* action = menus.supportAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_support);
    if (QAction* action = menus.updateAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_update);
    if (QAction* action = menus.homePageAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_homePage);
    if (QAction* action = menus.productAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_product);
    if (QAction* action = menus.aboutAction())
        QObject::connect(action, &QAction::triggered, window, &Window::on_about);
}
