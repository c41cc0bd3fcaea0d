/*
 * Warns about damaged product files and about an unusable settings store. Reports come from
 * tellAtStart() or from the settings' storeUnusable signal and meet in the two tell methods, where
 * one flag per subject drops repeats. Both hand rich text to show(), which opens the box unless
 * the notices are quiet.
 */
#include "runnotices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QWidget>

#include "framework.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxsettings.h"

namespace {
// Expects plain text: a path already escaped would be escaped twice.
QString paragraph(const QString& strText) { return QStringLiteral("<p>%1</p>").arg(strText.toHtmlEscaped()); }

// The player's boxes are titled with the product's name; without a readable
// product description, with the program's.
QString boxTitle()
{
    const QString strName = UxProductInfo::instance()->productNativeName();
    return strName.isEmpty() ? QCoreApplication::applicationName() : strName;
}
} // namespace

RunNotices::RunNotices(QWidget* pWindow, QObject* parent)
    : QObject(parent)
    , m_pWindow(pWindow)
{
    // Connected from construction on, so a store that fails before tellAtStart() is reported too,
    // and not repeated there.
    connect(UxSettings::instance(), &UxSettings::storeUnusable, this, &RunNotices::tellUnusableStore);
}

void RunNotices::tellAtStart()
{
    const QStringList listDamaged = Framework::damagedProductFiles();
    if (!listDamaged.isEmpty())
        tellDamagedInstallation(listDamaged);
    // Without a product description there is no store to speak of; the
    // damaged installation says it all.
    const UxSettings* settings = UxSettings::instance();
    if (!settings->isStoreUsable() && !Framework::isProductDescriptionDamaged())
        tellUnusableStore(settings->storeFileName());
}

void RunNotices::setQuiet(bool bQuiet) { m_bQuiet = bQuiet; }

void RunNotices::tellDamagedInstallation(const QStringList& listFiles)
{
    if (m_bInstallationTold)
        return;
    // Set before show(), so a report arriving while the box is open is dropped. It is set in quiet
    // mode as well: a notice held back then does not come later.
    m_bInstallationTold = true;
    qDebug() << "RunNotices: damaged product files" << listFiles;
    show(damagedInstallationText(listFiles));
}

void RunNotices::tellUnusableStore(const QString& strFile)
{
    if (m_bStoreTold)
        return;
    m_bStoreTold = true;
    qDebug() << "RunNotices: the settings store cannot be used:" << strFile;
    show(unusableStoreText(strFile));
}

QString RunNotices::damagedInstallationText(const QStringList& listFiles)
{
    QStringList listShown;
    // Each path is escaped before joining; escaping the joined text would show the line breaks as
    // words.
    for (const QString& strFile : listFiles)
        listShown << QDir::toNativeSeparators(strFile).toHtmlEscaped();
    return paragraph(tr("The installation is damaged: these files of it could not be read."))
        + QStringLiteral("<p>") + listShown.join(QStringLiteral("<br>")) + QStringLiteral("</p>")
        + paragraph(tr("Install the program again to repair it."));
}

QString RunNotices::unusableStoreText(const QString& strFile)
{
    return paragraph(
        tr("The settings file \"%1\" cannot be read or written. The player goes on, but changes to "
           "its settings last only until it is closed.")
            .arg(QDir::toNativeSeparators(strFile)));
}

void RunNotices::show(const QString& strText)
{
    if (m_bQuiet)
        return;
    // m_pWindow turns null when the window is destroyed; the box then has no parent.
    UxMessageBox::warning(m_pWindow, boxTitle(), strText, QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
        QDialogButtonBox::Cancel);
}
