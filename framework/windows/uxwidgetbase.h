#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QMenu;
class QMenuBar;
class UxBackgroundWidget;
class UxWidgetFrame;

// A skinned frameless widget window, for products: the same protocol as
// UxDialogBase with the client frame "uxWidgetExClient" and
// postCreateDerivedWidget() as the last step of the derived constructor.
class FRAMEWORK_EXPORT UxWidgetBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWidgetBase)

public:
    // The frameless bit is always added; 0 gives 0x08000800 (a close
    // button; Qt makes it a window when there is no parent).
    explicit UxWidgetBase(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~UxWidgetBase() override;

    void setWindowFlags(Qt::WindowFlags type);
    void setWindowFlagsEx(int nFlags);
    int windowFlagsEx() const;
    void setSysBtnSpaceStyle(bool bSpace);
    bool menuBtnSetMenu(QMenu* menu);

signals:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

public slots:
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);

protected:
    void postCreateDerivedWidget(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar);
    void updateWindowMask();
    UxWidgetFrame* widgetFrame() const;
    UxBackgroundWidget* backgroundWidget() const;

    void resizeEvent(QResizeEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    UxWidgetFrame* m_pFrame = nullptr;
    UxBackgroundWidget* m_pBackground = nullptr;
};
