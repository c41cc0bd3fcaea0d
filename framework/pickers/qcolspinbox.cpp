/*
 * Holds 0..255 and blocks signals only while code sets it; typing still reports.
 */
#include "qcolspinbox.h"

#include <QSignalBlocker>

QColSpinBox::QColSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(0, 255);
}

QColSpinBox::~QColSpinBox() = default;

void QColSpinBox::setValue(int value)
{
    const QSignalBlocker blocker(this);
    QSpinBox::setValue(value);
}
