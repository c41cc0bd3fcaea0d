// The splash window's layout file, read by the real splash window.
#include "fuzzsupport.h"
#include "uxapplicationdir.h"
#include "uxsplashscreen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application(true);
    const QString strApp = VtFuzz::folder() + QStringLiteral("/app");
    VtFuzz::writeFile(strApp + QStringLiteral("/splashscreen.xml"), VtFuzz::bytes(data, size));
    UxApplicationDir::setPathForTesting(strApp);
    UxSplashScreen splash(nullptr);
    splash.showMessage(QStringLiteral("fuzz"));
    return 0;
}
