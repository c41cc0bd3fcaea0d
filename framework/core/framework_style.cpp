// The facade's style hooks: what Framework::init recorded (the Windows 8
// flag and the platform style) decides which style a widget gets.
#include "framework.h"

#include <QCommonStyle>
#include <QWidget>

#include "uxcustomstylenoetch.h"
#include "uxitemviewcustomstyle.h"

void Framework::customStyleNoEtchWin8(QWidget* widget)
{
    // One style for the whole process, made also when the flag is false and
    // kept until the process ends.
    static UxCustomStyleNoEtch* s_pNoEtch = new UxCustomStyleNoEtch();
    if (m_bWin8 && widget)
        widget->setStyle(s_pNoEtch);
}

bool Framework::customizeWidgetStyle(QWidget* widget)
{
    if (!widget || !qobject_cast<QCommonStyle*>(m_pPlatformStyle))
        return false;
    UxItemViewCustomStyle* style = UxItemViewCustomStyle::forBaseStyle(m_pPlatformStyle->objectName());
    if (!style)
        return false;
    widget->setStyle(style);
    return true;
}
