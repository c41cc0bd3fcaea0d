#include "uxsplashscreen.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QScreen>

#include "ui_uxsplashscreen.h"
#include "uxapplicationdir.h"
#include "uxresourcemgr.h"
#include "uxsafexml.h"

namespace {

// Lengths in the layout file beyond this many design pixels cannot describe
// a real splash; they are cut here so that scaling never leaves the int range.
constexpr int kMaxDesignPixels = 16384;

// A decimal integer, 0 when the text is none.
int designValue(const QString& strText)
{
    bool ok = false;
    const int value = strText.toInt(&ok, 10);
    return ok ? std::clamp(value, -kMaxDesignPixels, kMaxDesignPixels) : 0;
}

int designLength(const QString& strText) { return std::max(designValue(strText), 0); }

// Scaled and cut toward zero, as the layout file's lengths are meant.
int scaled(int value, double zoom) { return static_cast<int>(value * zoom); }

// The splash is never larger than its screen, whatever the layout file and
// the screen factor make of it: a damaged file would otherwise ask for a
// window (and a background picture) of gigabytes.
QSize screenSize(const QWidget* widget)
{
    const QScreen* pScreen = widget->screen();
    return pScreen ? pScreen->geometry().size() : QSize(kMaxDesignPixels, kMaxDesignPixels);
}

struct LineArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString strColor;
    QString strVAlign;
    QString strHAlign;
};

LineArea readLineArea(const QDomNode& layout, const QString& strName)
{
    const QDomElement element = layout.firstChildElement(strName);
    LineArea area;
    area.x = designValue(element.attribute(QStringLiteral("x")));
    area.y = designValue(element.attribute(QStringLiteral("y")));
    area.width = designLength(element.attribute(QStringLiteral("width")));
    area.height = designLength(element.attribute(QStringLiteral("height")));
    area.strColor = element.attribute(QStringLiteral("color"));
    area.strVAlign = element.attribute(QStringLiteral("valign"));
    area.strHAlign = element.attribute(QStringLiteral("halign"));
    return area;
}

} // namespace

UxSplashScreen::UxSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::UxSplashScreen>())
{
    m_ui->setupUi(this);
    const double zoom = UxResourceMgr::getZoomDPI();
    const QSize formSize = size();
    const QSize screen = screenSize(this);
    resize(std::min(static_cast<int>(std::lround(formSize.width() * zoom)), screen.width()),
        std::min(static_cast<int>(std::lround(formSize.height() * zoom)), screen.height()));
    Init();
}

UxSplashScreen::~UxSplashScreen()
{
    // The label shows the movie; it goes first so that it never points at a deleted one.
    delete m_pBackgroundLabel;
    m_pBackgroundLabel = nullptr;
}

void UxSplashScreen::Init()
{
    QDomDocument document;
    if (!UxSafeXml::setContentFromFile(
            document, UxApplicationDir::path() + QStringLiteral("/splashscreen.xml")))
        return;

    // The layout is the document element's first child, whatever its name.
    const QDomNode layout = document.documentElement().firstChild();
    const int width = designLength(layout.firstChildElement(QStringLiteral("Width")).text());
    const int height = designLength(layout.firstChildElement(QStringLiteral("Height")).text());
    const LineArea message = readLineArea(layout, QStringLiteral("Message"));
    const LineArea version = readLineArea(layout, QStringLiteral("Version"));
    const LineArea copyRight = readLineArea(layout, QStringLiteral("CopyRight"));
    m_strMessageColor = message.strColor;
    m_strVersionColor = version.strColor;
    m_strCopyRightColor = copyRight.strColor;

    const double zoom = UxResourceMgr::getZoomDPI();
    const QScreen* pScreen = screen();
    const QRect screenRect = pScreen ? pScreen->geometry() : QRect();
    const int cx = (screenRect.left() + screenRect.right()) / 2;
    const int cy = (screenRect.top() + screenRect.bottom()) / 2;
    // Centred on the screen; a splash cut to the screen's size covers it
    // exactly rather than hanging over an edge.
    const QSize screen = screenSize(this);
    const double w = std::min(width * zoom, double(screen.width()));
    const double h = std::min(height * zoom, double(screen.height()));
    int x = static_cast<int>(cx - w * 0.5);
    int y = static_cast<int>(cy - h * 0.5);
    if (pScreen) {
        x = std::clamp(x, screenRect.left(), screenRect.right() + 1 - static_cast<int>(w));
        y = std::clamp(y, screenRect.top(), screenRect.bottom() + 1 - static_cast<int>(h));
    }
    setGeometry(x, y, static_cast<int>(w), static_cast<int>(h));

    const auto place = [zoom](QLabel* label, const LineArea& area) {
        label->setGeometry(
            scaled(area.x, zoom), scaled(area.y, zoom), scaled(area.width, zoom), scaled(area.height, zoom));
        label->setAlignment(parseVAlign(area.strVAlign) | parseHAlign(area.strHAlign));
    };
    place(m_ui->lblVersion, version);
    place(m_ui->lblCopyRight, copyRight);
    place(m_ui->lblMessage, message);
}

void UxSplashScreen::setBackgroundImage(const QString& strPath)
{
    delete m_pBackgroundLabel;
    m_pBackgroundLabel = new QLabel(this);
    m_pBackgroundLabel->setObjectName(QStringLiteral("lblBackground"));
    m_pBackgroundLabel->lower();
    m_pBackgroundLabel->setGeometry(rect());

    // The movie reads the format from the file's content, so a GIF animates and a PNG simply shows.
    m_pBackgroundMovie = std::make_unique<QMovie>(strPath, QByteArray());
    m_pBackgroundMovie->setScaledSize(size());
    m_pBackgroundLabel->setMovie(m_pBackgroundMovie.get());
    m_pBackgroundLabel->show();
    m_pBackgroundMovie->start();
}

void UxSplashScreen::showMessage(const QString& strText) { m_ui->lblMessage->setText(strText); }

void UxSplashScreen::showCopyRigth(const QString& strText) { m_ui->lblCopyRight->setText(strText); }

void UxSplashScreen::showVersion(const QString& strText) { m_ui->lblVersion->setText(strText); }

QString UxSplashScreen::MessageColor() const { return m_strMessageColor; }

QString UxSplashScreen::VersionColor() const { return m_strVersionColor; }

QString UxSplashScreen::CopyRightColor() const { return m_strCopyRightColor; }

void UxSplashScreen::finish(QWidget* w)
{
    if (w) {
        QWidget* pTop = w->window();
        pTop->raise();
        pTop->activateWindow();
        // Asks the window manager to mark the window as wanting attention
        // until the user turns to it.
        QApplication::alert(pTop);
    }
    close();
}

void UxSplashScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

Qt::Alignment UxSplashScreen::parseVAlign(const QString& strAlign)
{
    if (strAlign == QLatin1String("top"))
        return Qt::AlignTop;
    if (strAlign == QLatin1String("bottom"))
        return Qt::AlignBottom;
    return Qt::AlignVCenter;
}

Qt::Alignment UxSplashScreen::parseHAlign(const QString& strAlign)
{
    if (strAlign == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (strAlign == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}
