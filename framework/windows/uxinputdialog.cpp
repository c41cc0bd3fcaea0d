/*
 * A thin layer over the form's widgets: the accessors read and write the label and the edit field
 * directly, so no second copy of the texts is kept here.
 */
#include "uxinputdialog.h"
#include "ui_uxinputdialog.h"

UxInputDialog::UxInputDialog(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxInputDialog>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &UxInputDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &UxInputDialog::reject);
    postCreateDerivedDialog(true, false, nullptr);
}

// Defaulted here, where the Ui class is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
UxInputDialog::~UxInputDialog() = default;

QString UxInputDialog::labelText() const { return ui->lblNotice->text(); }

void UxInputDialog::setLabelText(const QString& strText) { ui->lblNotice->setText(strText); }

QString UxInputDialog::textValue() const { return ui->editValue->text(); }

void UxInputDialog::setTextValue(const QString& strText) { ui->editValue->setText(strText); }

int UxInputDialog::maxInputLength() const { return ui->editValue->maxLength(); }

void UxInputDialog::setMaxInputLength(int nLength) { ui->editValue->setMaxLength(nLength); }

void UxInputDialog::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
