#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QRgb>

#include "uxdialogbase.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class UxColorLuminancePicker;
class UxColorPicker;
class UxColorShower;
class UxColorWell;

// The skinned colour selection dialog: basic and custom colours, a hue and
// saturation field with a value strip, and spin boxes for HSV and RGB. Its
// colours are always opaque. The basic and custom colours are shared by every
// dialog of the process; the custom ones are kept in the user's settings
// store (see UxCustomColorStore) unless the program sets them itself.
class FRAMEWORK_EXPORT UxColorDialog : public UxDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxColorDialog)
    Q_PROPERTY(QColor currentColor READ currentColor WRITE setCurrentColor NOTIFY currentColorChanged)

public:
    // Starts on white.
    explicit UxColorDialog(QWidget* parent = nullptr);
    UxColorDialog(const QColor& initial, QWidget* parent);
    // Stores the custom colours (unless the program set them), then goes.
    ~UxColorDialog() override;

    // Makes the colour current (opaque) and selects the first cell that holds it.
    void setCurrentColor(const QColor& color);
    QColor currentColor() const;
    // The colour of the last acceptance; invalid before and after a rejection.
    QColor selectedColor() const;

    using UxDialogBase::open;
    // Connects colorSelected(QColor) to receiver's member until the dialog
    // ends, then shows it window-modal.
    void open(QObject* receiver, const char* member);

    static int customCount();
    // Custom colour i; opaque white for an index outside 0..15.
    static QRgb customColor(int i);
    // Sets custom colour i (0..15); from then on the stored custom colours
    // are neither read nor written for the rest of the process.
    static void setCustomColor(int i, QRgb color);
    // Sets basic colour i (0..47).
    static void setStandardColor(int i, QRgb color);

signals:
    void currentColorChanged(const QColor& color);
    void colorSelected(const QColor& color);

protected:
    void init(const QColor& initial);
    void retranslateStrings();
    void done(int result) override;
    void changeEvent(QEvent* event) override;

    // Selects the first basic, else the first custom cell holding the colour.
    bool selectColor(const QColor& color);
    void setCurrentColor(QRgb rgb);
    void setCurrentQColor(const QColor& color);
    QRgb d_currentColor() const;
    QColor currentQColor() const;
    int currentAlpha() const;
    void setCurrentAlpha(int a);
    void showAlpha(bool bShow);
    bool isAlphaVisible() const;

protected slots:
    void _q_addCustom();
    void _q_newHsv(int h, int s, int v);
    void _q_newColorTypedIn(QRgb rgb);
    void _q_newCustom(int row, int column);
    void _q_newStandard(int row, int column);

private:
    UxColorWell* m_pCustom = nullptr;
    UxColorWell* m_pStandard = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    QVBoxLayout* m_pLeftLayout = nullptr;
    UxColorPicker* m_pPicker = nullptr;
    UxColorLuminancePicker* m_pStrip = nullptr;
    UxColorShower* m_pShower = nullptr;
    QLabel* m_pBasicLabel = nullptr;
    QLabel* m_pCustomLabel = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QColor m_selectedColor;
    int m_nNextCustom = 0;
    bool m_bSmallDisplay = false;
    QPointer<QObject> m_pReceiverToDisconnect;
    QByteArray m_memberToDisconnect;
};
