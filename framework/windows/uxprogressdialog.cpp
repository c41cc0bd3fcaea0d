/*
 * Builds the busy dialog from its form and sends both the Cancel button and the window's close
 * request to reject(), so that exec() ends with the same result either way.
 */
#include "uxprogressdialog.h"
#include "ui_uxprogressdialog.h"

#include <QCloseEvent>

UxProgressDialog::UxProgressDialog(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxProgressDialog>())
{
    ui->setupUi(this);
    ui->labelMessage->setText(QString());
    ui->labelScan->setText(QString());
    connect(ui->btnCancel, &QPushButton::clicked, this, &UxProgressDialog::reject);
    ui->progressBar->hide();
    postCreateDerivedDialog(true, false, nullptr);
}

UxProgressDialog::~UxProgressDialog() = default;

void UxProgressDialog::setMessageText(const QString& strText) { ui->labelMessage->setText(strText); }

void UxProgressDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    reject();
}

void UxProgressDialog::changeEvent(QEvent* event)
{
    UxDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->btnCancel->setText(tr("Cancel"));
        // The message is the owner's text and cannot be translated here; it stays empty until the
        // owner calls setMessageText() again.
        ui->labelMessage->setText(QString());
    }
}
