#pragma once

#include <QDir>
#include <QMap>
#include <QString>

#include <memory>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxwebcheck.h"
#include "vtsandbox.h"

// A product for the web-check tests, built from its description texts, with
// its settings in the test's private home.
namespace WebCheckTestKit {

// An id with a space, a "/" and non-ASCII text, and its expected encoding.
inline QString productId() { return QStringLiteral("Vantor Pro/\u00dc \u8a66-1.0_~"); }
inline QByteArray encodedProductId() { return QByteArrayLiteral("Vantor%20Pro%2F%C3%9C%20%E8%A9%A6-1.0_~"); }

inline QString escaped(const QString& text) { return text.toHtmlEscaped(); }

struct Product
{
    QString updateUrl;
    QString oemUrl;
    QMap<QString, QString> params;
    QString version = QStringLiteral("2.1.0");
    bool oem = true;
};

// Sets up the product afresh in a new sandbox (the one before, if any, is
// released first).
inline void setUp(const Product& p, std::unique_ptr<VtSandbox>& sandbox)
{
    sandbox.reset();
    sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    UxResourceMgr::instance();
    UxProductInfo* product = UxProductInfo::instance();
    product->parseProductInfoContent(
        QStringLiteral(
            "<Root><Company><Title>Tesmor</Title><FullName>Tesmor Software</FullName><OEM>%1</OEM>"
            "</Company><Product><Name>Vantor Test</Name><ProductID>%2</ProductID><Version>%3</Version>"
            "<UpdateUrl> %4 </UpdateUrl><OEMUrl>%5</OEMUrl></Product></Root>")
            .arg(p.oem ? 1 : 0)
            .arg(escaped(productId()), escaped(p.version), escaped(p.updateUrl), escaped(p.oemUrl)));
    QString params;
    for (auto it = p.params.cbegin(); it != p.params.cend(); ++it)
        params += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>")
                      .arg(escaped(it.key()), escaped(it.value()));
    product->parseProductExtendInfoContent(QStringLiteral("<Root>") + params + QStringLiteral("</Root>"));
    UxSettings::instance();
    // Every product starts without stored check state.
    VtSandbox::resetSettings();
}

inline void tearDown(std::unique_ptr<VtSandbox>& sandbox)
{
    UxWebCheck::setCurrentDateTimeForTesting(QDateTime());
    sandbox.reset();
}

// The diagnostic folder of the test product (made when asked).
inline QString diagnosticDir(bool create)
{
    const QString root = QDir::homePath() + QStringLiteral("/Tesmor_Test");
    if (create)
        QDir().mkpath(root);
    return UxResourceMgr::instance()->testOutputDir();
}

} // namespace WebCheckTestKit
