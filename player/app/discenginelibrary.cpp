/*
 * Binds the engine at run time: start() loads the library and looks its entry points up by name,
 * and stop() undoes this in reverse. The function types come from the engine's header through
 * decltype, so the casts follow its declarations. The QLibrary object doubles as the "started"
 * flag, even when nothing was loaded.
 */
#include "discenginelibrary.h"

#include <QFileInfo>
#include <QLibrary>

#include "dravo.h"
#include "uxapplicationdir.h"

namespace {

using EngineStart = decltype(&engine_start);
using EngineStop = decltype(&engine_stop);

} // namespace

DiscEngineLibrary::DiscEngineLibrary()
    : DiscEngineLibrary(defaultPath())
{
}

DiscEngineLibrary::DiscEngineLibrary(const QString& strPath)
    : m_strPath(strPath)
{
}

DiscEngineLibrary::~DiscEngineLibrary() { stop(); }

QString DiscEngineLibrary::defaultPath()
{
#ifdef Q_OS_WIN
    return UxApplicationDir::path() + QStringLiteral("/Dravo.dll");
#else
    return UxApplicationDir::path() + QStringLiteral("/libDravo.so");
#endif
}

void DiscEngineLibrary::start()
{
    if (m_pLibrary)
        return;
    // Created before the checks, so a failed attempt also counts as started and is not repeated
    // until stop().
    m_pLibrary = std::make_unique<QLibrary>();
    // Only this very file may be loaded: a bare or relative name would be
    // looked for along the system's library path.
    if (!QFileInfo(m_strPath).isAbsolute() || !QFileInfo(m_strPath).isFile())
        return;
    m_pLibrary->setFileName(m_strPath);
    if (!m_pLibrary->load()) {
        qDebug("Disc engine not loaded: %s", qUtf8Printable(m_pLibrary->errorString()));
        return;
    }
    if (const auto start = reinterpret_cast<EngineStart>(m_pLibrary->resolve("engine_start")))
        start(kStartMode);
}

void DiscEngineLibrary::stop()
{
    if (!m_pLibrary)
        return;
    // False after a failed start, when there is no engine to stop.
    if (m_pLibrary->isLoaded()) {
        if (const auto stop = reinterpret_cast<EngineStop>(m_pLibrary->resolve("engine_stop")))
            stop();
        // Needed because destroying a QLibrary does not unload it; engine_stop must run first,
        // while its code is still mapped.
        m_pLibrary->unload();
    }
    m_pLibrary.reset();
}

bool DiscEngineLibrary::isLoaded() const { return m_pLibrary && m_pLibrary->isLoaded(); }
