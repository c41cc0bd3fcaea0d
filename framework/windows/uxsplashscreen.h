#pragma once

#include "framework_export.h"

#include <memory>

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;

namespace Ui {
class UxSplashScreen;
}

// The start-up window: a background picture with a status, a copyright and
// a version line. Its size, its place on the screen, the places of the
// three lines and their colours come from "splashscreen.xml" in the
// application folder, scaled by the screen factor. A plain top-level
// window: no mask, caption or skin.
class FRAMEWORK_EXPORT UxSplashScreen : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxSplashScreen)

public:
    explicit UxSplashScreen(QWidget* parent = nullptr);
    ~UxSplashScreen() override;

    // Reads and applies the layout file; may be called again.
    void Init();
    // Plays the picture at strPath behind the lines, stretched to the
    // splash's size. A later call replaces the earlier background.
    void setBackgroundImage(const QString& strPath);

    // The setters neither repaint nor process events; rich text is shown as such.
    void showMessage(const QString& strText);
    void showCopyRigth(const QString& strText);
    void showVersion(const QString& strText);

    // The colours the layout file gives the lines, empty when it gives none.
    QString MessageColor() const;
    QString VersionColor() const;
    QString CopyRightColor() const;

    // Brings w's top-level window to the front, asks for the user's
    // attention on it and closes (hides) the splash.
    void finish(QWidget* w);

protected:
    void changeEvent(QEvent* event) override;

    static Qt::Alignment parseVAlign(const QString& strAlign);
    static Qt::Alignment parseHAlign(const QString& strAlign);

private:
    std::unique_ptr<Ui::UxSplashScreen> m_ui;
    std::unique_ptr<QMovie> m_pBackgroundMovie;
    QLabel* m_pBackgroundLabel = nullptr;
    QString m_strMessageColor;
    QString m_strVersionColor;
    QString m_strCopyRightColor;
};
