/*
 * Turns the addresses and file names in the product information into something the desktop can
 * open, once their form has been checked. Web pages pass through openWebAddress(), the support
 * mail through mailToUrl(), and the manual through manualPath(), whose answer openManual() tests
 * again before use. No state is kept between calls. True means that the address was handed over;
 * whether a program took it is not looked at.
 */
#include "uxmainwindowlinks_p.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "uxapplicationdir.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxwebcheck.h"

namespace UxMainWindowLinks {

bool openWebAddress(const QString& strAddress)
{
    const QUrl url(strAddress.trimmed());
    if (!UxWebCheck::isOpenableWebAddress(url))
        return false;
    QDesktopServices::openUrl(url);
    return true;
}

QUrl mailToUrl(const QString& strAddress)
{
    // A "?" would let the product file add headers or a body to the mail.
    static const QRegularExpression plain(QStringLiteral("^[^@\\s?#/&<>\"]+@[^@\\s?#/&<>\"]+$"));
    const QString address = strAddress.trimmed();
    // Both sides of a single "@" must be filled: "help@host" passes, while "help@host?body=x"
    // gives the invalid QUrl that openMailTo() answers with false.
    if (!plain.match(address).hasMatch())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url.isValid() ? url : QUrl();
}

bool openMailTo(const QString& strAddress)
{
    const QUrl url = mailToUrl(strAddress);
    if (!url.isValid())
        return false;
    QDesktopServices::openUrl(url);
    return true;
}

QString manualPath(bool bFallback)
{
    const QString root = QDir::cleanPath(UxApplicationDir::path());
    const QString name = UxProductInfo::instance()->manualFile();
    QString path;
    if (!name.isEmpty()) {
        // Cleaning resolves ".." before the prefix test: with root "/opt/app", the name "../x.chm"
        // becomes "/opt/x.chm" and is refused. The slash in the test also keeps out a sibling such
        // as "/opt/app2".
        const QString candidate = QDir::cleanPath(root + QLatin1Char('/') + name);
        const bool inside = candidate.startsWith(root + QLatin1Char('/'));
        // Without bFallback a path inside the folder is returned untested, so the caller has to
        // check that the file exists.
        if (inside && (!bFallback || QFileInfo(candidate).isFile()))
            path = candidate;
    }
    if (path.isEmpty() && bFallback)
        path = root + QStringLiteral("/help.CHM");
    return path;
}

bool openManual(QWidget* parent, bool bFallback)
{
    const QString path = manualPath(bFallback);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return true;
    }
    // Handing a missing file to the desktop would do nothing a user could see.
    const QString named = UxProductInfo::instance()->manualFile();
    // Names the file the product asks for, even when the path tried last was help.CHM.
    const QString shown = named.isEmpty() ? path : named;
    UxMessageBox::information(parent, UxProductInfo::instance()->productName(),
        QCoreApplication::translate("UxMainWindowBase", "The user manual is not installed:\n%1").arg(shown),
        QDialogButtonBox::Ok, QDialogButtonBox::NoButton, QDialogButtonBox::Ok);
    return false;
}

bool openOnlineHelp() { return openWebAddress(UxProductInfo::instance()->manualUrl()); }

bool openHomePage() { return openWebAddress(UxProductInfo::instance()->homePage()); }

bool openProductPage() { return openWebAddress(UxProductInfo::instance()->productUrl()); }

bool openSupportPage() { return openWebAddress(UxProductInfo::instance()->supportUrl()); }

bool openSupportMail() { return openMailTo(UxProductInfo::instance()->supportEMail()); }

bool openCaptionLink(int n)
{
    return openWebAddress(UxProductInfo::instance()->extendParam(QStringLiteral("URL_%1").arg(n)));
}

} // namespace UxMainWindowLinks
