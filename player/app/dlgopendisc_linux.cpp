// A drive's icon on Linux: its root is a mount point, which the file icons
// show as a plain folder, so the style's disc icon stands for it.
#include "dlgopendisc.h"

#include <QStyle>

QIcon DlgOpenDisc::driveIcon(const QString& strRoot) const
{
    Q_UNUSED(strRoot)
    return style()->standardIcon(QStyle::SP_DriveCDIcon);
}
