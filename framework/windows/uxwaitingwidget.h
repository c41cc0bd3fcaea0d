#pragma once

#include "framework_export.h"

#include <memory>

#include <QDialog>

class QMovie;

namespace Ui {
class UxWaitingWidget;
}

// A borderless dialog that only plays an animated picture (named by the skin
// through waitingImage). The user cannot close it: Esc, a close request and
// done(), accept() or reject() from outside are refused until its owner calls
// closeDialog(), which accepts it.
class FRAMEWORK_EXPORT UxWaitingWidget : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWaitingWidget)
    Q_PROPERTY(QString waitingImage READ waitingImage WRITE setWaitingImage
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit UxWaitingWidget(QWidget* parent = nullptr);
    ~UxWaitingWidget() override;

    QString waitingImage() const;
    void setWaitingImage(const QString& strPath);
    // Allows closing from now on, and accepts the dialog.
    void closeDialog();

public slots:
    void done(int nResult) override;
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::UxWaitingWidget> ui;
    QString m_strWaitingImage;
    std::unique_ptr<QMovie> m_pMovie;
    bool m_bCloseAllowed = false;
};
