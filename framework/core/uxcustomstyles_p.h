#pragma once

#include <QProxyStyle>

// Disabled text without the etched light copy that some platform styles
// paint beside it.
class UxCustomStyleNoEtch final : public QProxyStyle
{
    Q_OBJECT

public:
    UxCustomStyleNoEtch() = default;
    ~UxCustomStyleNoEtch() override = default;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// The platform style without focus rectangles, for item views. It proxies a
// fresh copy of the platform style, so the look stays the platform's.
class UxItemViewCustomStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    explicit UxItemViewCustomStyle(QStyle* base);
    ~UxItemViewCustomStyle() override = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
