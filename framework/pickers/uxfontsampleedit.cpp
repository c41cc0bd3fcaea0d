/*
 * Holds the sample line at the font given to setSampleFont(): when changeEvent() reports a font
 * change, applySampleFont() puts the stored font back if another has taken its place.
 */
#include "uxfontsampleedit.h"

#include <QEvent>

UxFontSampleEdit::UxFontSampleEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_sampleFont(font())
{
}

UxFontSampleEdit::~UxFontSampleEdit() = default;

void UxFontSampleEdit::setSampleFont(const QFont& font)
{
    m_sampleFont = font;
    applySampleFont();
}

void UxFontSampleEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applySampleFont();
}

void UxFontSampleEdit::applySampleFont()
{
    // setFont() comes back here through changeEvent(), so the flag stops the recursion.
    if (m_bApplying || font() == m_sampleFont)
        return;
    m_bApplying = true;
    setFont(m_sampleFont);
    m_bApplying = false;
}
