/*
 * Builds the nested frames of a picker dialog in two steps. begin() creates the frames and hands
 * them out in Parts, the caller fills the content frame, and finish() adds that frame and a button
 * strip to the layouts. Until finish() has run, neither the client nor the content frame is
 * managed by a layout, so both calls are needed, in this order.
 */
#include "uxpickerform_p.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QVBoxLayout>

namespace UxPickerForm {

Parts begin(QDialog* dialog)
{
    Parts parts;
    parts.topLayout = new QVBoxLayout(dialog);
    parts.topLayout->setObjectName(QStringLiteral("topVerticalLayout"));
    parts.topLayout->setSpacing(0);
    parts.topLayout->setContentsMargins(0, 0, 0, 0);

    parts.client = new QFrame(dialog);
    parts.client->setObjectName(QStringLiteral("uxDialogExClient"));
    parts.clientLayout = new QVBoxLayout(parts.client);
    parts.clientLayout->setObjectName(QStringLiteral("clientVerticalLayout"));
    parts.clientLayout->setSpacing(0);
    parts.clientLayout->setContentsMargins(0, 0, 0, 0);

    parts.content = new QFrame(parts.client);
    parts.content->setObjectName(QStringLiteral("frmFontDialogContent"));
    QSizePolicy contentPolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // setSizePolicy() replaces the whole policy, so the frame's height-for-width flag is carried
    // over first.
    contentPolicy.setHeightForWidth(parts.content->sizePolicy().hasHeightForWidth());
    parts.content->setSizePolicy(contentPolicy);
    return parts;
}

QDialogButtonBox* finish(const Parts& parts)
{
    // The order of adding is the order from top to bottom, and the content takes the spare height
    // because the strip's is fixed.
    parts.clientLayout->addWidget(parts.content);

    auto* buttonFrame = new QFrame(parts.client);
    buttonFrame->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    buttonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttonLayout = new QVBoxLayout(buttonFrame);
    buttonLayout->setObjectName(QStringLiteral("verticalLayout"));
    buttonLayout->setSpacing(6);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QDialogButtonBox(buttonFrame);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttonLayout->addWidget(buttons);
    parts.clientLayout->addWidget(buttonFrame);
    parts.topLayout->addWidget(parts.client);
    return buttons;
}

} // namespace UxPickerForm
