#pragma once

#include <QProxyStyle>

// Disabled text without the etched light copy that some platform styles
// paint beside it: the Light brush is made transparent for that one call.
class UxCustomStyleNoEtch final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxCustomStyleNoEtch)

public:
    // Without a base the proxy makes its own copy of the desktop style; a
    // proxy owns its base, so it is never handed the application's style.
    explicit UxCustomStyleNoEtch(QStyle* base = nullptr);
    ~UxCustomStyleNoEtch() override;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
