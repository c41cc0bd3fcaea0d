#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// What the main windows' Help commands hand to the desktop. The addresses
// come from the product files, so only what is plainly meant is opened: web
// pages as http or https, mail as a mailto address, and the manual as a file
// inside the application folder. Anything else opens nothing.
namespace UxMainWindowLinks {

// Opens an http or https address; false, opening nothing, for an empty,
// invalid or other address.
bool openWebAddress(const QString& strAddress);

// The mailto address for a plain e-mail address ("name@host"); invalid for an
// empty one or one that carries spaces, a query, a fragment or a path.
QUrl mailToUrl(const QString& strAddress);
bool openMailTo(const QString& strAddress);

// The manual file in the application folder: the product's manual file when
// it lies inside that folder (a name that climbs out counts as missing) and,
// with bFallback, exists; else with bFallback "help.CHM" of the folder,
// whether or not it exists, and without it the unchecked path; empty when
// there is nothing to open.
QString manualPath(bool bFallback);
// Opens the manual file when it is there; otherwise tells the user in a
// message box over parent that the manual is missing, and returns false.
bool openManual(QWidget* parent, bool bFallback);

// The Help commands every main window offers, each opening the product's
// address for it: the online manual, the home page, the product page, the
// support page and a mail to the support address.
bool openOnlineHelp();
bool openHomePage();
bool openProductPage();
bool openSupportPage();
bool openSupportMail();
// The extended caption's link button n: the product's "URL_<n>" parameter.
bool openCaptionLink(int n);

} // namespace UxMainWindowLinks
