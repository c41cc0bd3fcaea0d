/*
 * Copies the custom colours between the caller's array, which must hold kCustomCount entries, and
 * the user's native settings, one key for each index.
 */
#include "uxcustomcolorstore.h"

#include <QSettings>
#include <QString>

#include "uxcolortables.h"

namespace {
QString keyOf(int index) { return QStringLiteral("Qt/customColors/") + QString::number(index); }

} // namespace

void UxCustomColorStore::load(QRgb* pColors)
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech"));
    for (int i = 0; i < UxColorTables::kCustomCount; ++i) {
        const QVariant value = store.value(keyOf(i));
        // A missing key gives an invalid QVariant, so the caller's colour at that index stays.
        if (value.isValid())
            pColors[i] = value.toUInt();
    }
}

void UxCustomColorStore::save(const QRgb* pColors)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech"));
    for (int i = 0; i < UxColorTables::kCustomCount; ++i)
        store.setValue(keyOf(i), static_cast<uint>(pColors[i]));
}
