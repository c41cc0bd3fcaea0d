#include "adspage.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

bool AdsPage::findPictureSource(const QByteArray& body, QString& strSource)
{
    strSource.clear();
    // A streaming reader keeps no tree and no recursion, so a hostile page
    // costs one pass over its bytes; it still checks the whole body.
    QXmlStreamReader reader(body);
    int nDepth = 0;
    bool bFound = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++nDepth > kMaxDepth)
                return false;
            if (!bFound && nDepth > 1 && reader.qualifiedName() == QLatin1String("img")) {
                strSource = reader.attributes().value(QLatin1String("src")).toString();
                bFound = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            --nDepth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        strSource.clear();
        return false;
    }
    return true;
}
