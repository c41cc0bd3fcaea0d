#pragma once

#include "framework_export.h"

#include <QCoreApplication>
#include <QString>

// The rights notice of the product, one line shared by the about dialog and
// the splash: "Copyright © 2008-2026 Tesmor Software. All rights reserved.",
// translated in the context "UxCopyright".
class FRAMEWORK_EXPORT UxCopyright final
{
    Q_DECLARE_TR_FUNCTIONS(UxCopyright)

public:
    UxCopyright() = delete;

    // The notice of the product description: its years (UxProductInfo::foundToYear)
    // and the company's full name, which a custom brand replaces.
    static QString notice();
    // The notice for the given years ("2008", "2008-2026") and company. Empty
    // without a company name; a year of 0 (missing from the description) is
    // left out, and the notice then carries the years that remain, or none.
    static QString notice(const QString& strYears, const QString& strCompany);
};
