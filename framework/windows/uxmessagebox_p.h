#pragma once

#include <QDialogButtonBox>

class QPushButton;

// The message box's rules that need no window, kept apart to be tested alone.
namespace UxMessageBoxRules {

// The button the default walk picks: the first standard button from Ok
// (0x400) upward, doubling up to 0x08000000, that the box holds with the
// accept role; null when none qualifies.
QPushButton* walkDefaultButton(const QDialogButtonBox* box);

// What a static answers for the run's result: escapeButton for -1, else the
// result as a standard button (NoButton, 0, when the box was rejected).
QDialogButtonBox::StandardButton runResult(int nResult, QDialogButtonBox::StandardButton escapeButton);

// The side of the message icon at a screen factor: 32 x factor, truncated.
int iconSide(double dFactor);

// Only web and mail links of a message open, in the system's programs.
bool isOpenableLink(const QUrl& url);

} // namespace UxMessageBoxRules
