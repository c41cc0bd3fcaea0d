#pragma once

class QDialog;
class QDialogButtonBox;
class QFrame;
class QVBoxLayout;

// The form the colour and font dialogs build in code, with the object names
// the skin's sheets select on: "topVerticalLayout" holds "uxDialogExClient",
// whose "clientVerticalLayout" takes the dialog's content frame
// ("frmFontDialogContent") and under it the button strip
// ("frmButtonBoxBackGround" with "buttonBox").
namespace UxPickerForm {

struct Parts
{
    QVBoxLayout* topLayout = nullptr;
    QFrame* client = nullptr;
    QVBoxLayout* clientLayout = nullptr;
    QFrame* content = nullptr;
};

// The frames down to the content frame, which the dialog then fills with a
// layout of its own.
Parts begin(QDialog* dialog);
// Puts the filled content frame and the button strip in place; the button
// box comes back without buttons.
QDialogButtonBox* finish(const Parts& parts);

} // namespace UxPickerForm
