#pragma once

#include <memory>

#include <QColor>

#include "uxdialogbase.h"

namespace Ui {
class UxAboutDlg;
}

// The framework's about dialog: the product's about picture, name and
// version (side by side or stacked, as the skin chooses), the home page and
// support addresses as links in the skin's link colour, and the rights notice.
class UxAboutDlg : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxAboutDlg)
    Q_PROPERTY(bool horzProductVersion READ horzProductVersion WRITE setHorzProductVersion
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor linkFontColor READ linkFontColor WRITE setLinkFontColor
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit UxAboutDlg(QWidget* parent);
    ~UxAboutDlg() override;

    bool horzProductVersion() const;
    void setHorzProductVersion(bool bHorz);
    QColor linkFontColor() const;
    void setLinkFontColor(const QColor& color);

    // The picture area at a screen factor: 476 x 138 times the factor, each
    // truncated.
    static QSize imageAreaSize(double dFactor);
    // " <a href=...>address</a>", with the address escaped and, for a valid
    // colour, the anchor in that colour.
    static QString linkHtml(const QString& strAddress, const QColor& color);

protected:
    void refreshContent();
    void changeEvent(QEvent* event) override;

private:
    void openLink(const QString& strLink);

    std::unique_ptr<Ui::UxAboutDlg> ui;
    bool m_bHorzProductVersion = true;
    QColor m_linkFontColor;
};
