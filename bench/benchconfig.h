/*
 * Answers the engine's configuration queries with constants, so these answers do not depend on
 * stored user settings; only the plug-in and temporary folders vary, fixed at construction by the
 * caller.
 */
#pragma once

#include <QString>

#include "vlcengineconfig.h"

// The engine's settings for the benchmarks: what a fresh installation uses.
class BenchConfig final : public VlcEngineConfig
{
public:
    // Neither folder is checked or created here, so both must be usable beforehand.
    BenchConfig(QString pluginDir, QString tempDir)
        : m_pluginDir(std::move(pluginDir))
        , m_tempDir(std::move(tempDir))
    {
    }
    QString language() const override { return QStringLiteral("en"); }
    int outputLog() const override { return 0; }
    int noFfmpegHurryUp() const override { return 0; }
    QString noEnableVc1HurryUp() const override { return QString(); }
    int discCaching() const override { return 300; }
    QString productNativeName() const override { return QStringLiteral("VantorBench"); }
    QString productVersion() const override { return QStringLiteral("1.0"); }
    QString tempDir() const override { return m_tempDir; }
    QString pluginDir() const override { return m_pluginDir; }
    // Derived from the temporary folder on each call: "/tmp/x" gives "/tmp/x/mp_log.txt".
    QString logFile() const override { return m_tempDir + QStringLiteral("/mp_log.txt"); }

private:
    QString m_pluginDir;
    QString m_tempDir;
};
