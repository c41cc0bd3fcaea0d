// The web module: the web engine's views for the framework's UxWebView,
// loaded at run time so that a program starts without the web engine.
#include "uxwebmodule_p.h"

#include <QNetworkRequest>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {

class LockedPage final : public QWebPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LockedPage)

public:
    LockedPage(QObject* parent, int nRules)
        : QWebPage(parent)
        , m_nRules(nRules)
    {
        QWebSettings* s = settings();
        s->setAttribute(QWebSettings::JavascriptEnabled, false);
        s->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
        s->setAttribute(QWebSettings::JavaEnabled, false);
        s->setAttribute(QWebSettings::PluginsEnabled, false);
        s->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebSettings::LocalStorageEnabled, false);
        s->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
        s->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
        s->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
        s->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
        setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    }
    ~LockedPage() override = default;

protected:
    bool acceptNavigationRequest(
        QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override
    {
        // The base hands a clicked link to linkClicked and loads nothing.
        if (m_nRules != UxWebModule::Rules_ReplyText || type == NavigationTypeLinkClicked)
            return QWebPage::acceptNavigationRequest(frame, request, type);
        // What the owner itself loads: the blank first page and the text set
        // as HTML, which arrives as about:blank (no base address is given).
        const QUrl url = request.url();
        return frame == mainFrame() && type == NavigationTypeOther
            && (url.isEmpty() || url == QUrl(QStringLiteral("about:blank")));
    }

    // No window is opened from a page, and none of JavaScript's prompts can
    // be reached (scripts do not run at all).
    QWebPage* createWindow(WebWindowType /*type*/) override { return nullptr; }

private:
    int m_nRules = UxWebModule::Rules_SavedPage;
};

QWebView* webView(QWidget* view) { return static_cast<QWebView*>(view); }

QWidget* createView(QWidget* parent, int nRules, std::function<void(const QUrl&)> onLinkClicked,
    std::function<void(bool)> onLoadFinished)
{
    auto* view = new QWebView(parent);
    view->setPage(new LockedPage(view, nRules));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(view, &QWebView::linkClicked, view, std::move(onLinkClicked));
    QObject::connect(view, &QWebView::loadFinished, view, std::move(onLoadFinished));
    return view;
}

void load(QWidget* view, const QUrl& url) { webView(view)->load(url); }

void setHtml(QWidget* view, const QString& strHtml) { webView(view)->setHtml(strHtml, QUrl()); }

QUrl url(const QWidget* view) { return static_cast<const QWebView*>(view)->url(); }

void hideScrollBars(QWidget* view)
{
    QWebFrame* frame = webView(view)->page()->mainFrame();
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}

void setUserStyleSheetUrl(QWidget* view, const QUrl& url)
{
    webView(view)->page()->settings()->setUserStyleSheetUrl(url);
}

void clearMemoryCaches() { QWebSettings::clearMemoryCaches(); }

} // namespace

extern "C" __attribute__((visibility("default"))) const UxWebModule::Api* uxweb_module_api()
{
    static const UxWebModule::Api api { UxWebModule::kVersion, &createView, &load, &setHtml, &url,
        &hideScrollBars, &setUserStyleSheetUrl, &clearMemoryCaches };
    return &api;
}

#include "uxwebmodule.moc"
