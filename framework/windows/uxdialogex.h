#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>

class QKeyEvent;
class UxBackgroundWidget;
class UxWidgetFrame;

// Wraps a content widget built elsewhere (often a plain QDialog) in the
// skinned frame: caption bar, outline, move and resize. The wrapper takes
// the content's caption hints, title and icon, and ends with the content.
class FRAMEWORK_EXPORT UxDialogEx : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxDialogEx)

public:
    explicit UxDialogEx(QWidget* parent = nullptr);
    ~UxDialogEx() override;

    // Takes the content once; false for null or a second content.
    bool setContentWindow(QWidget* content, bool bShowTitleBar);
    QWidget* contentWindow() const;
    // The size the first resize gives way to.
    void setInitialSize(QSize size);

    // Steps a caller may run before and after setContentWindow(); it does
    // not run them itself. The first keeps the content's push buttons from
    // taking the focus or acting as default buttons.
    bool prevSetContentWindow(QWidget* content);
    bool postSetContentWindow(QWidget* content);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void windowFlagChange(Qt::WindowFlags flag);

protected:
    void updateWindowFlag();
    bool handleKeyPress(QKeyEvent* event);
    void updateWindowMask();

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private slots:
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);
    void on_windowFlagChange(Qt::WindowFlags flag);

private:
    UxWidgetFrame* m_pFrame = nullptr;
    QPointer<QWidget> m_pContent;
    UxBackgroundWidget* m_pBackground = nullptr;
    int m_nInitialWidth = -1;
    int m_nInitialHeight = -1;
};
