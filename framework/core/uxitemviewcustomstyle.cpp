#include "uxitemviewcustomstyle.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QStyleFactory>

UxItemViewCustomStyle::UxItemViewCustomStyle(QStyle* base)
    : QProxyStyle(base)
{
}

UxItemViewCustomStyle::~UxItemViewCustomStyle() = default;

UxItemViewCustomStyle* UxItemViewCustomStyle::forBaseStyle(const QString& strBaseName)
{
    // Widgets do not own their styles, so one style per base serves every
    // widget that asks; the application owns and finally deletes them.
    static QHash<QString, QPointer<UxItemViewCustomStyle>> s_styles;
    const QString key = strBaseName.toLower();
    QPointer<UxItemViewCustomStyle>& style = s_styles[key];
    if (!style) {
        QStyle* base = QStyleFactory::create(strBaseName);
        if (!base)
            return nullptr;
        style = new UxItemViewCustomStyle(base);
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void UxItemViewCustomStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
