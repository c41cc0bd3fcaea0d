#pragma once

#include "framework_export.h"

#include <memory>

#include <QColor>
#include <QDialogButtonBox>
#include <QIcon>

#include "uxdialogbase.h"

class QAbstractButton;
class QPushButton;

namespace Ui {
class UxMessageBox;
}

// The skinned message box: a frameless dialog that stays on top, with an
// icon, a word-wrapped text that may hold links, and a row of standard
// buttons. The statics build a box, run it and answer the button pressed, or
// NoButton when the box was closed or Esc was pressed; their escape-button
// argument is answered only when the run reports -1.
class FRAMEWORK_EXPORT UxMessageBox : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxMessageBox)
    // The two icons that the skin supplies, set by its style sheet.
    Q_PROPERTY(QIcon iconOK READ iconOK WRITE setIconOK DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QIcon iconWrong READ iconWrong WRITE setIconWrong DESIGNABLE true SCRIPTABLE true STORED true)
    // The colour of links in the text, set by the skin: a box shown before
    // any main window has given the application the skin's link colour would
    // otherwise draw them in the platform's blue.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // Any other value shows no icon; the fixed type lets such values through.
    enum Icon : int
    {
        Icon_None = 0,
        Icon_Information = 1,
        Icon_Warning = 2,
        Icon_Critical = 3,
        Icon_Question = 4,
        Icon_OK = 5,
        Icon_Wrong = 6,
    };
    Q_ENUM(Icon)

    explicit UxMessageBox(QWidget* parent = nullptr);
    ~UxMessageBox() override;

    void setMsgTitle(const QString& strTitle);
    void setLabelInfo(const QString& strText);

    void setIcon(Icon icon);
    void setIcon(const QIcon& icon);
    QIcon messageBoxIcon(Icon icon) const;

    QIcon iconOK() const;
    void setIconOK(const QIcon& icon);
    QIcon iconWrong() const;
    void setIconWrong(const QIcon& icon);
    QColor linkColor() const;
    void setLinkColor(const QColor& color);

    void setButtons(QDialogButtonBox::StandardButtons buttons);
    QPushButton* addButton(QDialogButtonBox::StandardButton button);
    QPushButton* addButton(const QString& strText, QDialogButtonBox::StandardButton button);
    QAbstractButton* button(QDialogButtonBox::StandardButton which) const;

    void setDefaultButton(QPushButton* button);
    // NoButton picks the first of the box's buttons from Ok upward whose role
    // is the accept role, or none.
    void setDefaultButton(QDialogButtonBox::StandardButton button);

    static QDialogButtonBox::StandardButton message(QWidget* parent, const QString& strTitle,
        const QString& strText, Icon icon, QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
        QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton message(QWidget* parent, const QString& strTitle,
        const QString& strText, const QIcon& icon,
        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
        QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton);

    static QDialogButtonBox::StandardButton information(QWidget* parent, const QString& strTitle,
        const QString& strText, QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
        QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton question(QWidget* parent, const QString& strTitle,
        const QString& strText,
        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Yes | QDialogButtonBox::No,
        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
        QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton warning(QWidget* parent, const QString& strTitle,
        const QString& strText, QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
        QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton);
    static QDialogButtonBox::StandardButton critical(QWidget* parent, const QString& strTitle,
        const QString& strText, QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton,
        QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void buttonClicked(QAbstractButton* button);

private:
    // Runs a box set up by message(): placement, the counted run, the result.
    QDialogButtonBox::StandardButton run(QDialogButtonBox::StandardButtons buttons,
        QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton);
    void openLink(const QString& strLink);

    std::unique_ptr<Ui::UxMessageBox> ui;
    Icon m_icon = Icon_None;
    QIcon m_iconOK;
    QIcon m_iconWrong;
    QColor m_linkColor;
};
