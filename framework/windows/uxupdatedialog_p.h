#pragma once

#include <QWebPage>

// The page of the update dialog's version history. The history comes from a
// web reply, so the page runs no script, plug-in or applet, reaches no local
// file, and loads nothing in place of the history: a clicked link is handed
// to the dialog, every other navigation (a form, a refresh, a frame) is refused.
class UxHistoryPage final : public QWebPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxHistoryPage)

public:
    explicit UxHistoryPage(QObject* parent);
    ~UxHistoryPage() override;

protected:
    bool acceptNavigationRequest(
        QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    // No window is opened from the history, and none of JavaScript's prompts
    // can be reached (scripts do not run at all).
    QWebPage* createWindow(WebWindowType type) override;
};
