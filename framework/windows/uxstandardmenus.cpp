/*
 * Merges the File, Tools and Help menus into a window and keeps guarded pointers to their entries.
 * build() leaves the menus and entries it makes without text; retranslate() supplies it and so has
 * to run after build() and again when the language changes. Skin and language entries carry their
 * internal name as action data, and naming, marking and choosing go by that data rather than by
 * the visible text. A choice goes to the resource manager, while the follow methods record a
 * change as a check mark and a setting.
 */
#include "uxstandardmenus_p.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"

// Searches all descendants of searchRoot by object name. A menu found there is returned where it
// stands, so bFirst matters only for a menu created here.
QMenu* UxStandardMenus::findOrCreateMenu(
    QWidget* searchRoot, QMenuBar* menuBar, const char* name, bool bFirst)
{
    const QString objectName = QLatin1String(name);
    if (QMenu* found = searchRoot->findChild<QMenu*>(objectName))
        return found;
    // Without a menu bar the menu still needs an owner, or it would outlive
    // the window; it then appears nowhere.
    auto* menu = new QMenu(menuBar ? static_cast<QWidget*>(menuBar) : searchRoot);
    menu->setObjectName(objectName);
    if (!menuBar)
        return menu;
    const QList<QAction*> entries = menuBar->actions();
    // An empty bar has no first entry to insert before, so the menu is then simply added.
    if (bFirst && !entries.isEmpty())
        menuBar->insertMenu(entries.first(), menu);
    else
        menuBar->addMenu(menu);
    return menu;
}

// Makes one checkable entry per name, in the order of the list. Without names it returns null and
// leaves group untouched, so the caller's menu and group pointers both stay null. A null before
// appends the submenu at the end of tools.
QMenu* UxStandardMenus::addChooser(QMenu* tools, QAction* before, QObject* actionParent,
    const QStringList& names, QPointer<QActionGroup>& group)
{
    if (names.isEmpty())
        return nullptr;
    auto* submenu = new QMenu(tools);
    tools->insertMenu(before, submenu);
    group = new QActionGroup(actionParent);
    group->setExclusive(true);
    for (const QString& name : names) {
        auto* entry = new QAction(actionParent);
        // The internal name is the entry's key; retranslate() derives the visible text from it.
        entry->setData(name);
        entry->setCheckable(true);
        group->addAction(entry);
        submenu->addAction(entry);
    }
    return submenu;
}

bool UxStandardMenus::build(QWidget* searchRoot, QObject* actionParent, QMenuBar* menuBar)
{
    // A call without searchRoot fails before the flag is set, so a later call can still build the
    // tree.
    if (m_bBuilt || !searchRoot)
        return false;
    m_bBuilt = true;
    m_pMenuBar = menuBar;
    UxResourceMgr* resources = UxResourceMgr::instance();
    const UxProductInfo* product = UxProductInfo::instance();

    m_pMenuFile = findOrCreateMenu(searchRoot, menuBar, "menuFile", true);
    // The search follows object ownership: an Exit entry counts as present only when it is a
    // descendant object of the File menu and bears this name.
    m_pExit = m_pMenuFile->findChild<QAction*>(QStringLiteral("fileExit"));
    if (!m_pExit) {
        if (!m_pMenuFile->isEmpty())
            m_pMenuFile->addSeparator();
        m_pExit = new QAction(actionParent);
        m_pExit->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
        m_pMenuFile->addAction(m_pExit);
        m_bExitCreated = true;
    }

    m_pMenuTools = findOrCreateMenu(searchRoot, menuBar, "menuTools", false);
    const QList<QAction*> toolEntries = m_pMenuTools->actions();
    // Taken before the choosers go in, so that it still names the window's own first entry. Both
    // choosers are inserted before it, one after the other: a menu holding only "Options" becomes
    // Skin, Language, separator, Options. In an empty menu it is null, the choosers are appended
    // and no separator is needed.
    QAction* firstTool = toolEntries.isEmpty() ? nullptr : toolEntries.first();
    m_pMenuSkin = addChooser(m_pMenuTools, firstTool, actionParent, resources->installSkins(), m_pSkinGroup);
    m_pMenuLanguage
        = addChooser(m_pMenuTools, firstTool, actionParent, resources->installLanguages(), m_pLanguageGroup);
    if (firstTool && (m_pMenuSkin || m_pMenuLanguage))
        m_pMenuTools->insertSeparator(firstTool);

    m_pMenuHelp = findOrCreateMenu(searchRoot, menuBar, "menuHelp", false);
    const auto addHelpEntry = [this, actionParent]() {
        auto* entry = new QAction(actionParent);
        m_pMenuHelp->addAction(entry);
        return entry;
    };
    m_pUserHelp = addHelpEntry();
    m_pOnlineHelp = addHelpEntry();
    m_pSupport = addHelpEntry();
    // Decided once, here; otherwise m_pUpdate stays null, which is why its later uses test it.
    if (product->isSupportAutoUpdate() && !product->updateUrl().isEmpty())
        m_pUpdate = addHelpEntry();
    m_pMenuHelp->addSeparator();
    m_pHomePage = addHelpEntry();
    if (!product->productUrl().isEmpty())
        m_pProduct = addHelpEntry();
    m_pMenuHelp->addSeparator();
    m_pAbout = addHelpEntry();
    return true;
}

// Each pointer is tested because an entry may never have been made or may have been deleted since.
// Menus and an Exit entry that were found rather than created get their texts replaced too.
void UxStandardMenus::retranslate(const Texts& texts)
{
    const UxResourceMgr* resources = UxResourceMgr::instance();
    if (m_pMenuFile)
        m_pMenuFile->setTitle(texts.strFile);
    if (m_pExit)
        m_pExit->setText(texts.strExit);
    if (m_pMenuTools)
        m_pMenuTools->setTitle(texts.strTools);
    if (m_pMenuSkin) {
        m_pMenuSkin->setTitle(texts.strSkin);
        // The name in the data stays the same in every language; only its display form is looked
        // up again.
        for (QAction* entry : skinActions())
            entry->setText(resources->nativeSkinName(entry->data().toString()));
    }
    if (m_pMenuLanguage) {
        m_pMenuLanguage->setTitle(texts.strLanguage);
        for (QAction* entry : languageActions())
            entry->setText(resources->nativeLanguageName(entry->data().toString()));
    }
    if (m_pMenuHelp)
        m_pMenuHelp->setTitle(texts.strHelp);
    if (m_pUserHelp) {
        m_pUserHelp->setText(texts.strUserHelp);
        m_pUserHelp->setShortcut(QKeySequence(Qt::Key_F1));
    }
    if (m_pOnlineHelp)
        m_pOnlineHelp->setText(texts.strOnlineHelp);
    if (m_pSupport)
        m_pSupport->setText(texts.strSupport);
    if (m_pUpdate)
        m_pUpdate->setText(texts.strUpdate);
    if (m_pHomePage)
        m_pHomePage->setText(texts.strHomePage);
    if (m_pProduct)
        m_pProduct->setText(texts.strVisitProduct);
    if (m_pAbout)
        m_pAbout->setText(texts.strAbout);
}

// The group is null when there were no names to choose from, or once its owner has deleted it;
// callers then loop over nothing.
QList<QAction*> UxStandardMenus::entriesOf(QActionGroup* group)
{
    return group ? group->actions() : QList<QAction*>();
}

QList<QAction*> UxStandardMenus::skinActions() const { return entriesOf(m_pSkinGroup); }

QList<QAction*> UxStandardMenus::languageActions() const { return entriesOf(m_pLanguageGroup); }

// Sets or clears each entry in turn, so when the current skin has no entry none stays checked.
// markEntry() differs there: it leaves the old mark in place.
void UxStandardMenus::markCurrentSkin()
{
    const QString current = UxResourceMgr::instance()->currentSkin();
    for (QAction* entry : skinActions())
        entry->setChecked(entry->data().toString() == current);
}

void UxStandardMenus::markCurrentLanguage()
{
    const QString current = UxResourceMgr::instance()->currentLanguage();
    for (QAction* entry : languageActions())
        entry->setChecked(entry->data().toString() == current);
}

// Checks the first entry with this name and leaves it to the exclusive group to uncheck the
// previous one.
void UxStandardMenus::markEntry(QActionGroup* group, const QString& strName)
{
    for (QAction* entry : entriesOf(group)) {
        if (entry->data().toString() == strName) {
            entry->setChecked(true);
            return;
        }
    }
}

void UxStandardMenus::markSkin(const QString& strSkin) { markEntry(m_pSkinGroup, strSkin); }

void UxStandardMenus::markLanguage(const QString& strLanguage) { markEntry(m_pLanguageGroup, strLanguage); }

void UxStandardMenus::chooseSkin(const QObject* sender)
{
    // A null sender, or one that is no action, casts to null and changes nothing.
    if (const auto* entry = qobject_cast<const QAction*>(sender))
        UxResourceMgr::instance()->setCurrentSkin(entry->data().toString());
}

void UxStandardMenus::chooseLanguage(const QObject* sender)
{
    const auto* entry = qobject_cast<const QAction*>(sender);
    if (!entry)
        return;
    UxResourceMgr* resources = UxResourceMgr::instance();
    const QString language = entry->data().toString();
    // Compared with the resource manager's language, not with the check mark, since a click has
    // already moved the mark by the time the slot runs.
    if (language != resources->currentLanguage())
        resources->setCurrentLanguage(language);
}

// Does not itself call the resource manager: the change has already happened and is only recorded
// here.
void UxStandardMenus::followSkin(const QString& strSkin)
{
    markSkin(strSkin);
    UxSettings::instance()->setCurrentSkin(strSkin);
}

void UxStandardMenus::followLanguage(const QString& strLanguage)
{
    markLanguage(strLanguage);
    UxSettings::instance()->setCurrentLanguage(strLanguage);
}

// Asks the product information anew on each call, unlike the Update and product page entries,
// whose presence is settled in build().
void UxStandardMenus::updateHelpVisibility()
{
    const UxProductInfo* product = UxProductInfo::instance();
    if (m_pUserHelp)
        m_pUserHelp->setVisible(!product->manualFile().isEmpty());
    if (m_pOnlineHelp)
        m_pOnlineHelp->setVisible(!product->manualUrl().isEmpty());
}

void UxStandardMenus::setInteractionEnabled(bool bEnabled)
{
    for (QAction* action : { m_pExit.data(), m_pUpdate.data(), m_pAbout.data() }) {
        if (action)
            action->setEnabled(bEnabled);
    }
}
