#pragma once

#include <memory>

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class AdWidget;
}

// The advertising overlay of full screen: a small frameless window that
// stays over the video's top-left corner with a picture and a button in its
// corner. Clicking either pauses playback and opens the advertising message
// over the main window.
class AdWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdWidget)

public:
    explicit AdWidget(QWidget* parent = nullptr);
    ~AdWidget() override;

    // Shown as it is, unscaled.
    void setPicture(const QPixmap& picture);
    // What the message dialog shows and the link its button opens.
    void setMessageInfo(const QString& strMessage, const QString& strUrl);
    void setCloseButtonVisible(bool bVisible);
    // The parent of the message dialog.
    void setMainWindow(QWidget* window);

    QString message() const { return m_strMessage; }
    QString url() const { return m_strUrl; }

signals:
    // The message is about to open: playback pauses.
    void sgbtnCloseClicked();
    void sgToShowMessage();

public slots:
    // Runs the message dialog, modal over the main window.
    void slshowmessageDlg();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::AdWidget> m_pUi;
    // The main window goes before the overlay at shut-down.
    QPointer<QWidget> m_pMainWindow;
    QString m_strMessage;
    QString m_strUrl;
};
