#pragma once

#include <QProxyStyle>
#include <QString>

// A platform style without focus rectangles, for item views and other
// widgets that show their selection well enough. It proxies a copy of the
// platform style made for it, so everything else looks the platform's way.
class UxItemViewCustomStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxItemViewCustomStyle)

public:
    explicit UxItemViewCustomStyle(QStyle* base);
    ~UxItemViewCustomStyle() override;

    // The one style over the platform style named strBaseName (a style
    // factory key), made on first use and kept until the application ends;
    // null when the factory knows no such style.
    static UxItemViewCustomStyle* forBaseStyle(const QString& strBaseName);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
