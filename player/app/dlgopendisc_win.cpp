// A drive's icon on Windows: the system's own icon of the drive.
#include "dlgopendisc.h"

#include <QFileIconProvider>
#include <QFileInfo>

QIcon DlgOpenDisc::driveIcon(const QString& strRoot) const
{
    return QFileIconProvider().icon(QFileInfo(strRoot));
}
