// The product files: read from a product folder, plain or enciphered (the
// first byte chooses), then parsed as the product, parameter and affiliate
// texts, and every getter asked.
#include "fuzzsupport.h"
#include "uxapplicationdir.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    // The first byte is the selector; without it data[0] could not be read and size - 1 would wrap
    // round.
    if (size < 1)
        return 0;
    const QString strApp = VtFuzz::folder() + QStringLiteral("/app");
    // The file name changes with the selector, so a product.info left by an earlier input would
    // otherwise lie beside a new product.xml.
    QDir(strApp).removeRecursively();
    const QByteArray input = VtFuzz::bytes(data + 1, size - 1);
    // Only the lowest bit counts: 0x03 writes product.info, 0x02 writes product.xml. The content
    // starts at the second byte.
    const bool bEnciphered = data[0] & 1;
    VtFuzz::writeFile(strApp
            + (bEnciphered ? QStringLiteral("/product/product.info")
                           : QStringLiteral("/product/product.xml")),
        input);
    VtFuzz::writeFile(strApp + QStringLiteral("/product/product_extend.xml"), input);
    VtFuzz::writeFile(strApp + QStringLiteral("/product/affiliate.xml"), input);
    UxApplicationDir::setPathForTesting(strApp);

    UxResourceMgr* resources = UxResourceMgr::instance();
    UxProductInfo* product = UxProductInfo::instance();
    product->parseProductInfoContent(resources->productInfoContent());
    product->parseProductExtendInfoContent(resources->productExtendInfoContent());
    product->parseAffiliateInfoContent(resources->affiliateInfoContent());
    product->companyFullName();
    product->productName();
    product->foundToYear();
    product->homePage();
    product->manualUrl();
    product->extendParam(QStringLiteral("isSupportAutoUpdate"));
    product->isSupportAutoUpdate();
    // One process runs many inputs in turn, so both instances are released before the next input
    // replaces the files.
    UxProductInfo::release();
    UxResourceMgr::release();
    return 0;
}
