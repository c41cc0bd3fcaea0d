/*
 * Keeps a frame at its parent's full size and at the bottom of the stacking order. An event filter
 * on the parent passes on each resize; without a parent the frame follows nothing.
 */
#include "uxbackgroundwidget.h"

#include <QEvent>
#include <QResizeEvent>

UxBackgroundWidget::UxBackgroundWidget(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("uxBackgroundFrame"));
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
        lower();
    }
}

UxBackgroundWidget::~UxBackgroundWidget() = default;

bool UxBackgroundWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        setGeometry(0, 0, size.width(), size.height());
        // Lowered again so that it stays beneath its siblings.
        lower();
    }
    return QFrame::eventFilter(watched, event);
}

void UxBackgroundWidget::updateOnParentSize(QRect rcParent)
{
    setGeometry(rcParent);
    lower();
}
