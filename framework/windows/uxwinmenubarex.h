#pragma once

#include <memory>

#include <QFrame>
#include <QList>

class QToolButton;

namespace Ui {
class UxWinMenuBarEx;
}

// The lower row of the extended caption bar: the window's menu bar at the
// left, an optional user widget and the product's custom icon buttons
// ("btn_0", "btn_1", ..., as many as the product parameter
// "CustomIconCount" asks for, drawn by the skin) at the right.
class UxWinMenuBarEx : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWinMenuBarEx)

public:
    explicit UxWinMenuBarEx(QWidget* parent);
    ~UxWinMenuBarEx() override;

    // Moves a menu bar (or any widget) into the strip; null does nothing.
    void setMenuBar(QWidget* widget);
    void setUserWidget(QWidget* widget);
    QList<QToolButton*> customIconButtons() const;

    // The number of custom icon buttons the product asks for; 0 when the
    // parameter is absent, negative or no number.
    static int customIconCount();

signals:
    void tbtnIClicked(int);

protected slots:
    void obTbtnIClicked();

private:
    void placeInContainer(QWidget* container, QWidget* widget);

    std::unique_ptr<Ui::UxWinMenuBarEx> ui;
    QList<QToolButton*> m_listIconButtons;
};
