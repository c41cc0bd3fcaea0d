// The advertising banner's page: the picture it names.
#include <QString>

#include "adspage.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    QString strSource;
    AdsPage::findPictureSource(VtFuzz::bytes(data, size), strSource);
    return 0;
}
