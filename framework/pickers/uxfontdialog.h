#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QString>

#include "uxdialogbase.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class UxFontListView;
class UxFontSampleEdit;

// The skinned font selection dialog: family, style and size lists each under
// an edit field, strikeout and underline, a sample and the writing system
// whose families are listed. Its size is fixed at 500 x 400 design pixels
// times the screen factor. The choice flows from family to style to size to
// the sample; each step refreshes the next.
class FRAMEWORK_EXPORT UxFontDialog : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxFontDialog)
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)

public:
    // Starts on the first family of the list.
    explicit UxFontDialog(QWidget* parent = nullptr);
    UxFontDialog(const QFont& initial, QWidget* parent);
    ~UxFontDialog() override;

    void setCurrentFont(const QFont& font);
    // The sample's font.
    QFont currentFont() const;
    // The font of the last acceptance; a default font before and after a rejection.
    QFont selectedFont() const;

    using UxDialogBase::open;
    // Connects fontSelected(QFont) to receiver's member until the dialog
    // ends, then shows it window-modal.
    void open(QObject* receiver, const char* member);

signals:
    void currentFontChanged(const QFont& font);
    void fontSelected(const QFont& font);

protected:
    void init();
    void updateFamilies();
    void updateStyles();
    void updateSizes();
    void updateSampleFont(const QFont& font);
    void retranslateStrings();
    void done(int result) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void _q_sizeChanged(const QString& text);
    void _q_familyHighlighted(int i);
    void _q_writingSystemHighlighted(int i);
    void _q_styleHighlighted(int i);
    void _q_sizeHighlighted(int i);
    void _q_updateSample();

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    // Splits a name into foundry and family (see UxFontMatch::parseFontName).
    static void parseFontName(const QString& name, QString& foundry, QString& family);
    // The select-all rule: when the style asks for it and the widget has the
    // focus, the edit selects all its text.
    void selectAllWhenFocused(QWidget* focused, QLineEdit* edit);
    // The combo's names in the current language.
    void translateWritingSystems();

    QLabel* m_pFamilyLabel = nullptr;
    QLineEdit* m_pFamilyEdit = nullptr;
    UxFontListView* m_pFamilyList = nullptr;
    QLabel* m_pStyleLabel = nullptr;
    QLineEdit* m_pStyleEdit = nullptr;
    UxFontListView* m_pStyleList = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QLineEdit* m_pSizeEdit = nullptr;
    UxFontListView* m_pSizeList = nullptr;
    QGroupBox* m_pEffectsBox = nullptr;
    QCheckBox* m_pStrikeout = nullptr;
    QCheckBox* m_pUnderline = nullptr;
    QGroupBox* m_pSampleBox = nullptr;
    UxFontSampleEdit* m_pSampleEdit = nullptr;
    QLabel* m_pWritingSystemLabel = nullptr;
    QComboBox* m_pWritingSystemCombo = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    QFontDatabase m_fdb;
    QString m_strFamily;
    QFontDatabase::WritingSystem m_writingSystem = QFontDatabase::Any;
    QString m_strStyle;
    int m_nSize = 0;
    bool m_bSmoothlyScalable = false;
    QFont m_selectedFont;
    QPointer<QObject> m_pReceiverToDisconnect;
    QByteArray m_memberToDisconnect;
};
