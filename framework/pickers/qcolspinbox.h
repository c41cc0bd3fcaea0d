#pragma once

#include <QSpinBox>

// A spin box for one colour component (0..255) whose setValue() is silent,
// so the shower can show a computed colour without being told of it again.
class QColSpinBox final : public QSpinBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QColSpinBox)

public:
    explicit QColSpinBox(QWidget* parent);
    ~QColSpinBox() override;

    // Hides QSpinBox::setValue: sets the value without emitting signals.
    void setValue(int value);
};
