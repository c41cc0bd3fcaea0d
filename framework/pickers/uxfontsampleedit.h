#pragma once

#include <QFont>
#include <QLineEdit>

// The font dialog's sample line. It keeps showing the chosen font: a skin's
// style sheet that sets a font size for every widget would otherwise put
// its own size over the sample whenever the widget is polished.
class UxFontSampleEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxFontSampleEdit)

public:
    explicit UxFontSampleEdit(QWidget* parent);
    ~UxFontSampleEdit() override;

    QFont sampleFont() const { return m_sampleFont; }
    void setSampleFont(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applySampleFont();

    QFont m_sampleFont;
    bool m_bApplying = false;
};
