// An advertising picture, downloaded or cached: checked and decoded only at a
// sane size. The run's memory limit catches a picture that decodes larger
// than it said.
#include <QImage>

#include "adpictures.h"
#include "adspolicy.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application();
    const QByteArray input = VtFuzz::bytes(data, size);
    AdPictures::decode(input);
    const QString strPath = VtFuzz::folder() + QStringLiteral("/picture");
    VtFuzz::writeFile(strPath, input);
    AdsPolicy::readPicture(strPath);
    return 0;
}
