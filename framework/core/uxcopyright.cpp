#include "uxcopyright.h"

#include <QStringList>

#include "uxproductinfo.h"

QString UxCopyright::notice()
{
    const UxProductInfo* product = UxProductInfo::instance();
    return notice(product->foundToYear(), product->companyFullName());
}

QString UxCopyright::notice(const QString& strYears, const QString& strCompany)
{
    const QString company = strCompany.trimmed();
    if (company.isEmpty())
        return QString();

    // A missing year reads as 0 in the description; "Copyright © 0" or
    // "2008-0" would read as a fault, so such a year is dropped.
    QStringList years;
    for (const QString& part : strYears.split(QLatin1Char('-'))) {
        const QString year = part.trimmed();
        bool ok = false;
        if (year.toInt(&ok) != 0 && ok && !years.contains(year))
            years << year;
    }
    if (years.isEmpty())
        return tr("Copyright © %1. All rights reserved.").arg(company);
    return tr("Copyright © %1 %2. All rights reserved.").arg(years.join(QLatin1Char('-')), company);
}
