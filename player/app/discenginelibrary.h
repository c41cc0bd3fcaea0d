#pragma once

#include <memory>

#include <QString>

class QLibrary;

// The outside disc engine library, bound for the main window's life: loaded
// only by its full path in the application folder, so no library of that
// name elsewhere on the system is ever picked up, started once loaded, and
// stopped and unloaded when the window goes. A missing library or a missing
// entry point is no error: the player works without the disc engine.
class DiscEngineLibrary final
{
    Q_DISABLE_COPY_MOVE(DiscEngineLibrary)

public:
    // The mode the player starts the engine in.
    static constexpr int kStartMode = 3;

    // The library in the application folder (libDravo.so, Dravo.dll).
    DiscEngineLibrary();
    // Any other full path; for tests.
    explicit DiscEngineLibrary(const QString& strPath);
    // Stops the engine first when it was started.
    ~DiscEngineLibrary();

    static QString defaultPath();
    const QString& path() const { return m_strPath; }

    // Loads the library and calls engine_start(kStartMode). Does nothing
    // when called again before stop(), whether the first call found the
    // library or not.
    void start();
    // Calls engine_stop() and unloads the library; does nothing when not
    // started. start() may follow again.
    void stop();

    bool isStarted() const { return m_pLibrary != nullptr; }
    bool isLoaded() const;

private:
    QString m_strPath;
    std::unique_ptr<QLibrary> m_pLibrary;
};
