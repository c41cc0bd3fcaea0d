#include "uxcustomcolorstore.h"

#include <QSettings>
#include <QString>

#include "uxcolortables.h"
#include "uxsettingsfile.h"

namespace {
QString keyOf(int index) { return QStringLiteral("Qt/customColors/") + QString::number(index); }

// The store is a settings file like the product's: its damaged values are
// dropped before Qt reads it, and one that is no settings text at all is
// neither read nor written.
bool isStoreUsable()
{
    const QString strPath
        = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech")).fileName();
    return UxSettingsFile::dropDamagedValues(strPath);
}

} // namespace

void UxCustomColorStore::load(QRgb* pColors)
{
    if (!isStoreUsable())
        return;
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech"));
    for (int i = 0; i < UxColorTables::kCustomCount; ++i) {
        const QVariant value = store.value(keyOf(i));
        if (value.isValid())
            pColors[i] = value.toUInt();
    }
}

void UxCustomColorStore::save(const QRgb* pColors)
{
    if (!isStoreUsable())
        return;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech"));
    for (int i = 0; i < UxColorTables::kCustomCount; ++i)
        store.setValue(keyOf(i), static_cast<uint>(pColors[i]));
}
