// The limited XML reader every outside document goes through (replies,
// product files, layouts, banner pages), as bytes and as decoded text.
#include <QDomDocument>

#include "fuzzsupport.h"
#include "uxsafexml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    const QByteArray input = VtFuzz::bytes(data, size);
    QDomDocument document;
    UxSafeXml::setContent(document, input, UxSafeXml::kMaxReplyBytes);
    UxSafeXml::setContent(document, QString::fromUtf8(input), UxSafeXml::kMaxReplyBytes);
    return 0;
}
