#pragma once

#include <memory>

#include <QFrame>
#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class QMenu;
class QTimer;
class QToolButton;
class UxSystemMenu;

namespace Ui {
class UxWinTitleBar;
}

// The caption bar of a frameless skinned window: icon, title, an optional
// menu button and the minimize, restore, maximize and close buttons, all
// drawn by the skin. It shows the buttons the window's flags ask for, tells
// the style sheet each button's place in its row ("ButtonSkinFlag": "2"
// first, "0" middle, "1" last, "3" single) and opens the window menu on a
// right click or a click on the icon.
class UxWinTitleBar : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWinTitleBar)
    Q_PROPERTY(
        TitleAlign titleAlign READ titleAlign WRITE setTitleAlign DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(SysBtnAlign sysBtnAlign READ sysBtnAlign WRITE setSysBtnAlign
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString title READ title WRITE setTitle DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool showIcon READ showIcon WRITE setShowIcon DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // A fixed underlying type: a skin may set a value outside the list.
    enum TitleAlign : int
    {
        TitleAlign_Undef = 0,
        TitleAlign_Left = 1,
        TitleAlign_Center = 2,
        TitleAlign_Right = 3,
    };
    Q_ENUM(TitleAlign)
    enum SysBtnAlign : int
    {
        SysBtnAlign_Undef = 0,
        SysBtnAlign_Top = 1,
        SysBtnAlign_Middle = 2,
        SysBtnAlign_Bottom = 3,
    };
    Q_ENUM(SysBtnAlign)

    explicit UxWinTitleBar(QWidget* parent);
    ~UxWinTitleBar() override;

    // Binds the bar to its window once.
    bool setTopWidget(QWidget* window);
    QWidget* topWidget() const;
    // The menu the menu button opens; a menu without visible actions hides
    // the button.
    void setMenuButtonMenu(QMenu* menu);
    // Opens the window menu at a point in bar coordinates.
    void showSystemMenu(const QPoint& pos);
    void updateButtonSkinFlags();
    void setTitleIcon(const QIcon& icon);

    TitleAlign titleAlign() const;
    void setTitleAlign(TitleAlign align);
    SysBtnAlign sysBtnAlign() const;
    void setSysBtnAlign(SysBtnAlign align);
    QString title() const;
    void setTitle(const QString& strTitle);
    QString iconPath() const;
    void setIconPath(const QString& strPath);
    bool showIcon() const;
    void setShowIcon(bool bShow);

    // The window menu, made on first use.
    UxSystemMenu* systemMenu();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sig_windowMinimize();
    void sig_windowRestore();
    void sig_windowMaximize();
    void sig_windowClose();

public slots:
    void updateButtonsState();
    void onAppIconClicked();
    void onSysMenuShow();
    void onSysMenuHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btnMinimize_clicked();
    void on_btnRestore_clicked();
    void on_btnMaximize_clicked();
    void on_btnClose_clicked();
    void onTopWindowFlagsChanged(int flag);
    void onTopWindowFlagsExChanged(int flag);

private:
    int windowFlagsValue() const;
    void setSkinFlags(
        const char* menu, const char* minimize, const char* maximize, const char* restore, const char* close);
    void setSkinFlag(QToolButton* button, const char* value);
    bool isEmptyPopupMenu() const;
    bool isIconHit(const QPoint& pos) const;

    std::unique_ptr<Ui::UxWinTitleBar> ui;
    QPointer<QMenu> m_pMenu;
    QPointer<QWidget> m_pWindow;
    TitleAlign m_titleAlign = TitleAlign_Undef;
    SysBtnAlign m_sysBtnAlign = SysBtnAlign_Undef;
    QString m_strIconPath;
    QIcon m_icon;
    bool m_bIconDoubleClicked = false;
    QTimer* m_pIconTimer = nullptr;
    UxSystemMenu* m_pSystemMenu = nullptr;
    QMetaObject::Connection m_menuClicked;
    QMetaObject::Connection m_menuHidden;
};
