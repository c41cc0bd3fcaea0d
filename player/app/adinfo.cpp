#include "adinfo.h"

#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>

namespace {
bool isMessage(const QString& strText) { return !strText.trimmed().isEmpty(); }

bool isLink(const QString& strText) { return !strText.trimmed().isEmpty() && strText.size() > 4; }
} // namespace

std::optional<AdInfo> AdInfo::parse(const QByteArray& body)
{
    if (body.size() > kMaxBytes)
        return std::nullopt;

    // A streaming reader keeps no tree and no recursion; the whole body is
    // still read, so a reply broken at its end is refused like the others.
    QXmlStreamReader reader(body);
    QHash<QString, QString> texts;
    QString strCollecting;
    QString strText;
    int nDepth = 0;
    bool bRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type could declare entities that grow the text.
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            if (++nDepth > kMaxDepth)
                return std::nullopt;
            if (nDepth == 1) {
                bRoot = reader.qualifiedName() == QLatin1String("AdInfo");
                if (!bRoot)
                    return std::nullopt;
            } else if (nDepth == 2 && !texts.contains(reader.qualifiedName().toString())) {
                strCollecting = reader.qualifiedName().toString();
                strText.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            // The element's text, that of its descendants included.
            if (!strCollecting.isEmpty())
                strText += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (nDepth == 2 && !strCollecting.isEmpty()) {
                texts.insert(strCollecting, strText);
                strCollecting.clear();
            }
            --nDepth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !bRoot)
        return std::nullopt;

    AdInfo info;
    const auto take = [&texts](const char* name, bool (*rule)(const QString&)) -> std::optional<QString> {
        const auto it = texts.constFind(QLatin1String(name));
        if (it == texts.constEnd() || !rule(it.value()))
            return std::nullopt;
        return it.value();
    };
    const auto show = texts.constFind(QStringLiteral("bShow"));
    if (show != texts.constEnd())
        info.nShow = show.value().trimmed().toInt();
    info.strMessageEn = take("messageInfo", isMessage);
    info.strMessageDe = take("messageInfoDe", isMessage);
    info.strMessageFr = take("messageInfoFr", isMessage);
    info.strMessageJa = take("messageInfoJa", isMessage);
    info.strPopUrl = take("PopUrl", isLink);
    return info;
}
