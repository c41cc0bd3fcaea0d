// A skin as the installation may hold it: a resource package (.rcc) or a
// folder with a style sheet (the first byte chooses), discovered, assembled
// and applied to the application.
#include "fuzzsupport.h"
#include "uxapplicationdir.h"
#include "uxresourcemgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VtFuzz::application(true);
    if (size < 1)
        return 0;
    static int s_nRun = 0;
    // Registered packages stay registered: each input gets a name of its own.
    const QString strSkin = QStringLiteral("fuzz%1").arg(++s_nRun);
    const QString strApp = VtFuzz::folder() + QStringLiteral("/app");
    QDir(strApp + QStringLiteral("/skin")).removeRecursively();
    const QByteArray input = VtFuzz::bytes(data + 1, size - 1);
    if (data[0] & 1)
        VtFuzz::writeFile(strApp + QStringLiteral("/skin/") + strSkin + QStringLiteral(".rcc"), input);
    else
        VtFuzz::writeFile(strApp + QStringLiteral("/skin/") + strSkin + QStringLiteral("/skin.css"), input);
    UxApplicationDir::setPathForTesting(strApp);
    UxResourceMgr::release();
    UxResourceMgr::instance()->setCurrentSkin(strSkin);
    UxResourceMgr::release();
    return 0;
}
