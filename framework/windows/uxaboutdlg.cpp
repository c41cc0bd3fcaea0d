/*
 * Fills the about form with the product's name, version, addresses, notice and picture.
 * refreshContent() writes all of these and runs again after a change of link colour or language,
 * while setHorzProductVersion() only swaps which of two frames is visible. A click on an address
 * arrives in openLink(), which checks it before the desktop opens it.
 */
#include "uxaboutdlg.h"
#include "ui_uxaboutdlg.h"

#include <QDesktopServices>
#include <QEvent>
#include <QPixmap>
#include <QUrl>

#include "uxcopyright.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxwebcheck.h"

UxAboutDlg::UxAboutDlg(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxAboutDlg>())
{
    ui->setupUi(this);
    const QSize area = imageAreaSize(UxResourceMgr::getZoomDPI());
    ui->lblAboutImage->setMinimumSize(area);
    ui->lblAboutImage->setMaximumSize(area);
    // Matches m_bHorzProductVersion, which starts as true; the setter returns early on an equal
    // value and would not hide this frame.
    ui->frmVertProductVersion->hide();
    // The addresses come from the product files: only web pages reach the
    // system's browser.
    for (QLabel* label : { ui->labelHomePage, ui->labelSupport }) {
        // With external links off, QLabel emits linkActivated() instead of opening the address
        // itself.
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(label, &QLabel::linkActivated, this, &UxAboutDlg::openLink);
    }
    refreshContent();
    // Comes last because it needs the client frame that setupUi() has created.
    postCreateDerivedDialog(true, false, nullptr);
}

UxAboutDlg::~UxAboutDlg() = default;

bool UxAboutDlg::horzProductVersion() const { return m_bHorzProductVersion; }

void UxAboutDlg::setHorzProductVersion(bool bHorz)
{
    if (bHorz == m_bHorzProductVersion)
        return;
    m_bHorzProductVersion = bHorz;
    // Both frames already hold the same texts, so switching needs no refresh.
    ui->frmHorzProductVersion->setVisible(bHorz);
    ui->frmVertProductVersion->setVisible(!bHorz);
}

QColor UxAboutDlg::linkFontColor() const { return m_linkFontColor; }

void UxAboutDlg::setLinkFontColor(const QColor& color)
{
    m_linkFontColor = color;
    // The colour is written into the anchors' HTML, so the labels must be built again.
    refreshContent();
}

QSize UxAboutDlg::imageAreaSize(double dFactor)
{
    // At a factor of 1.25 this gives 595 x 172, the height being cut from 172.5.
    return QSize(static_cast<int>(476 * dFactor), static_cast<int>(138 * dFactor));
}

QString UxAboutDlg::linkHtml(const QString& strAddress, const QColor& color)
{
    // A quote or an angle bracket in the address would otherwise end the attribute or start a tag.
    const QString address = strAddress.toHtmlEscaped();
    if (!color.isValid())
        return QStringLiteral(" <a href=\"%1\">%1</a>").arg(address);
    // Both values go through one arg() call, so a "%2" inside the address is not taken for the
    // colour's place.
    return QStringLiteral(" <a href=\"%1\" style=\"color:%2\">%1</a>").arg(address, color.name());
}

void UxAboutDlg::refreshContent()
{
    const UxProductInfo* product = UxProductInfo::instance();
    const QString name = product->productName();
    ui->labelProduct->setText(name);
    ui->labelProduct_2->setText(name);

    const QString version = tr("Version: %1").arg(product->productVersion());
    ui->labelVersion->setText(version);
    ui->labelVersion_2->setText(version);

    ui->labelHomePage->setText(tr("HomePage:") + linkHtml(product->homePage(), m_linkFontColor));
    ui->labelSupport->setText(tr("Support:") + linkHtml(product->supportUrl(), m_linkFontColor));
    ui->labelCopyright->setText(UxCopyright::notice());

    const QSize area = imageAreaSize(UxResourceMgr::getZoomDPI());
    const QPixmap picture(UxResourceMgr::instance()->aboutImagePath());
    // A missing or unreadable picture clears the label. Otherwise the picture keeps its
    // proportions and may leave part of the area free.
    ui->lblAboutImage->setPixmap(
        picture.isNull() ? QPixmap() : picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void UxAboutDlg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() writes the form's own texts into the labels, so the product's values
        // have to be put back after it.
        ui->retranslateUi(this);
        refreshContent();
    }
}

void UxAboutDlg::openLink(const QString& strLink)
{
    const QUrl url(strLink);
    if (UxWebCheck::isOpenableWebAddress(url))
        QDesktopServices::openUrl(url);
}
