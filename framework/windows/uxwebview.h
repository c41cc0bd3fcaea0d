#pragma once

#include "framework_export.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

// A place for a web page. The web engine's own view is made inside it only
// when a page is first shown, from the web module beside the program, so
// neither the program's start nor a window that shows no page waits for the
// web engine. Every page runs without JavaScript, plug-ins or local-file
// access, shows no context menu and hands clicked links to linkClicked().
// Without the web module the place stays empty and reports nothing.
class FRAMEWORK_EXPORT UxWebView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWebView)

public:
    enum class Rules
    {
        // Page files the program saved, loaded by address.
        SavedPage,
        // Text from a web reply set with setHtml: nothing else is loaded.
        ReplyText,
    };

    explicit UxWebView(QWidget* parent = nullptr);
    ~UxWebView() override;

    // Takes effect for the view made next; set before the first page.
    void setRules(Rules rules);
    // Pages never scroll, whatever their size.
    void hideScrollBars();
    void setUserStyleSheetUrl(const QUrl& url);

    // Loads the page now, making the view first when there is none.
    void load(const QUrl& url);
    // Loads the page once the event loop runs again: the view, and the web
    // engine with it, are made then, after the window that shows them.
    void loadWhenIdle(const QUrl& url);
    // As loadWhenIdle, once the window holding this place is shown (at once
    // when it is shown already): a window that may never be shown, such as
    // a floating bar, costs no web engine until it is.
    void loadWhenWindowShown(const QUrl& url);
    void setHtml(const QString& strHtml);
    // The page's address; empty while there is no view.
    QUrl url() const;

    // The web engine's view, once made; null before and without the module.
    QWidget* engineView() const;

    // Drops the web engine's memory caches, when it has been started.
    static void clearMemoryCaches();

signals:
    void linkClicked(const QUrl& url);
    void loadFinished(bool bOk);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool makeView();
    void loadPending();

    Rules m_rules = Rules::SavedPage;
    bool m_bHideScrollBars = false;
    QUrl m_urlStyleSheet;
    QUrl m_urlPending;
    bool m_bLoadScheduled = false;
    // The page waiting for its window to be shown, and that window.
    QUrl m_urlWaiting;
    QPointer<QWidget> m_pWatchedWindow;
    QPointer<QWidget> m_pView;
};
