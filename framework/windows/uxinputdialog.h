#pragma once

#include "framework_export.h"

#include <memory>

#include "uxdialogbase.h"

namespace Ui {
class UxInputDialog;
}

// A skinned dialog asking for one line of text. The owner sets the notice,
// the first value and the longest input before exec(), which answers
// QDialog::Accepted after Ok and QDialog::Rejected after Cancel, Esc or the
// close button.
class FRAMEWORK_EXPORT UxInputDialog : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxInputDialog)

public:
    explicit UxInputDialog(QWidget* parent = nullptr);
    ~UxInputDialog() override;

    QString labelText() const;
    void setLabelText(const QString& strText);
    QString textValue() const;
    void setTextValue(const QString& strText);
    int maxInputLength() const;
    void setMaxInputLength(int nLength);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::UxInputDialog> ui;
};
