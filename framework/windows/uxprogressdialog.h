#pragma once

#include "framework_export.h"

#include <memory>

#include "uxdialogbase.h"

namespace Ui {
class UxProgressDialog;
}

// A skinned busy dialog: a message, an animated bar and Cancel. The owner
// sets the title and the message, runs it with exec() and ends it with
// accept() when the work is done; Cancel, Esc and the close button reject it.
class UxProgressDialog : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxProgressDialog)

public:
    explicit UxProgressDialog(QWidget* parent);
    ~UxProgressDialog() override;

    void setMessageText(const QString& strText);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::UxProgressDialog> ui;
};
