#pragma once

#include <memory>

#include <QFrame>
#include <QSize>
#include <QString>

class QLabel;
class QMenu;
class UxWinMenuBarEx;
class UxWinTitleBar;

namespace Ui {
class UxWinTitleBarEx;
}

// The main windows' caption: the ordinary caption bar on top and the menu
// strip under it. Over the left end of both rows it can lay the large
// application icon or a logo the skin paints ("uxWinTitleBarExUserLogo"),
// as the style sheet chooses with "logoShowMode".
class UxWinTitleBarEx : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWinTitleBarEx)
    Q_PROPERTY(LogoShowMode logoShowMode READ logoShowMode WRITE setLogoShowMode
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QSize largeIconSize READ largeIconSize WRITE setLargeIconSize
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // A fixed underlying type: a skin may set a value outside the list.
    enum LogoShowMode : int
    {
        LogoMode_StandardIcon = 0,
        LogoMode_LargeIcon = 1,
        LogoMode_UserDefined = 2,
    };
    Q_ENUM(LogoShowMode)

    explicit UxWinTitleBarEx(QWidget* parent);
    ~UxWinTitleBarEx() override;

    bool setTopWidget(QWidget* window);
    void setMenuBar(QWidget* menuBar);
    void setMenuButtonMenu(QMenu* menu);
    void setLargeIcon(const QString& strPath);
    QString largeIcon() const;
    void setUserMenuWidget(QWidget* widget);

    LogoShowMode logoShowMode() const;
    void setLogoShowMode(LogoShowMode mode);
    QSize largeIconSize() const;
    void setLargeIconSize(const QSize& size);

    // The two rows.
    UxWinTitleBar* titleBar() const;
    UxWinMenuBarEx* menuBar() const;

signals:
    void tbtnIClicked(int);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLargeIcon();

    std::unique_ptr<Ui::UxWinTitleBarEx> ui;
    LogoShowMode m_logoMode = LogoMode_StandardIcon;
    QFrame* m_pLargeIconFrame = nullptr;
    QLabel* m_pLargeIconLabel = nullptr;
    QString m_strLargeIconPath;
    QSize m_largeIconSize;
    QFrame* m_pUserLogoFrame = nullptr;
};
