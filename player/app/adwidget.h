#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui {
class AdWidget;
}

// The advertising overlay of full screen: a small frameless window over the
// video's top-left corner with a picture and a close button; clicking either
// pauses playback and opens the advertising message.
class AdWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdWidget)

public:
    explicit AdWidget(QWidget* parent = nullptr);
    ~AdWidget() override;

    void setPicture(const QPixmap& picture);
    void setMessageInfo(const QString& strMessage, const QString& strUrl);
    void setCloseButtonVisible(bool bVisible);
    // The parent of the message dialog.
    void setMainWindow(QWidget* window);

    QString message() const { return m_strMessage; }
    QString url() const { return m_strUrl; }

signals:
    void sgbtnCloseClicked();
    void sgToShowMessage();

public slots:
    void slshowmessageDlg();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::AdWidget> m_pUi;
    QWidget* m_pMainWindow = nullptr;
    QString m_strMessage;
    QString m_strUrl;
};
