#include "uxwebview.h"

#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QVBoxLayout>

#include "uxapplicationdir.h"
#include "uxwebmodule_p.h"

namespace {

QString modulePath()
{
#ifdef Q_OS_WIN
    return UxApplicationDir::path() + QStringLiteral("/FrameworkWeb.dll");
#else
    return UxApplicationDir::path() + QStringLiteral("/libFrameworkWeb.so");
#endif
}

// The module once it has been loaded, or null. A module that is missing is
// looked for again the next time; one that loaded stays to the end, as its
// views may.
const UxWebModule::Api* moduleApi(bool bLoad)
{
    static const UxWebModule::Api* s_pApi = nullptr;
    if (s_pApi || !bLoad)
        return s_pApi;
    QLibrary library(modulePath());
    using Entry = const UxWebModule::Api* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(UxWebModule::kEntryName));
    const UxWebModule::Api* api = entry ? entry() : nullptr;
    if (api && api->nVersion == UxWebModule::kVersion)
        s_pApi = api;
    else if (library.isLoaded())
        library.unload();
    return s_pApi;
}

} // namespace

UxWebView::UxWebView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

UxWebView::~UxWebView()
{
    // A page still loading reports its end while the view goes; nobody
    // listens any more.
    blockSignals(true);
    delete m_pView;
}

void UxWebView::setRules(Rules rules) { m_rules = rules; }

void UxWebView::hideScrollBars()
{
    m_bHideScrollBars = true;
    if (m_pView)
        moduleApi(false)->hideScrollBars(m_pView);
}

void UxWebView::setUserStyleSheetUrl(const QUrl& url)
{
    m_urlStyleSheet = url;
    if (m_pView)
        moduleApi(false)->setUserStyleSheetUrl(m_pView, url);
}

void UxWebView::load(const QUrl& url)
{
    m_urlPending = QUrl();
    m_urlWaiting = QUrl();
    if (makeView())
        moduleApi(false)->load(m_pView, url);
}

void UxWebView::loadWhenIdle(const QUrl& url)
{
    m_urlWaiting = QUrl();
    if (m_pView) {
        moduleApi(false)->load(m_pView, url);
        return;
    }
    m_urlPending = url;
    if (m_bLoadScheduled)
        return;
    m_bLoadScheduled = true;
    QTimer::singleShot(0, this, &UxWebView::loadPending);
}

void UxWebView::loadWhenWindowShown(const QUrl& url)
{
    QWidget* pWindow = window();
    if (m_pView || pWindow->isVisible()) {
        loadWhenIdle(url);
        return;
    }
    m_urlPending = QUrl();
    m_urlWaiting = url;
    if (m_pWatchedWindow != pWindow) {
        if (m_pWatchedWindow)
            m_pWatchedWindow->removeEventFilter(this);
        m_pWatchedWindow = pWindow;
        pWindow->installEventFilter(this);
    }
}

bool UxWebView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWatchedWindow && event->type() == QEvent::Show) {
        m_pWatchedWindow->removeEventFilter(this);
        m_pWatchedWindow = nullptr;
        const QUrl url = m_urlWaiting;
        if (!url.isEmpty())
            loadWhenIdle(url);
    }
    return QWidget::eventFilter(watched, event);
}

void UxWebView::loadPending()
{
    m_bLoadScheduled = false;
    if (m_urlPending.isEmpty())
        return;
    const QUrl url = m_urlPending;
    m_urlPending = QUrl();
    if (makeView())
        moduleApi(false)->load(m_pView, url);
}

void UxWebView::setHtml(const QString& strHtml)
{
    m_urlPending = QUrl();
    m_urlWaiting = QUrl();
    if (makeView())
        moduleApi(false)->setHtml(m_pView, strHtml);
}

QUrl UxWebView::url() const { return m_pView ? moduleApi(false)->url(m_pView) : QUrl(); }

QWidget* UxWebView::engineView() const { return m_pView; }

void UxWebView::clearMemoryCaches()
{
    if (const UxWebModule::Api* api = moduleApi(false))
        api->clearMemoryCaches();
}

bool UxWebView::makeView()
{
    if (m_pView)
        return true;
    const UxWebModule::Api* api = moduleApi(true);
    if (!api)
        return false;
    const int nRules
        = m_rules == Rules::ReplyText ? UxWebModule::Rules_ReplyText : UxWebModule::Rules_SavedPage;
    QPointer<UxWebView> self(this);
    m_pView = api->createView(
        this, nRules,
        [self](const QUrl& url) {
            if (self)
                emit self->linkClicked(url);
        },
        [self](bool bOk) {
            if (self)
                emit self->loadFinished(bOk);
        });
    // Style sheets and tests find the view by the name of its place.
    m_pView->setObjectName(objectName());
    if (m_bHideScrollBars)
        api->hideScrollBars(m_pView);
    if (!m_urlStyleSheet.isEmpty())
        api->setUserStyleSheetUrl(m_pView, m_urlStyleSheet);
    layout()->addWidget(m_pView);
    return true;
}
