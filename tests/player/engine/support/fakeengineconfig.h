/*
 * Answers each engine setting from a public field, so a test changes a setting by assigning the
 * field and the next query returns the new value.
 */
#pragma once

#include "vlcengineconfig.h"

// Engine settings as plain fields, for tests.
class FakeEngineConfig final : public VlcEngineConfig
{
public:
    QString languageCode = QStringLiteral("en");
    int outputLogValue = 0;
    int noFfmpegHurryUpValue = 0;
    QString noEnableVc1HurryUpValue;
    int discCachingValue = 300;
    QString nativeName = QStringLiteral("Vantor");
    QString version = QStringLiteral("1.0.0");
    QString tempFolder;
    // Only text as far as this class goes: it neither creates nor opens these paths.
    QString plugins = QStringLiteral("/opt/vantor/plugins");
    QString log = QStringLiteral("/home/u/Tesmor_Test/mp_log.txt");

    // The strings are returned by value, so a caller's copy stays as it was when a test changes
    // the field later.
    QString language() const override { return languageCode; }
    int outputLog() const override { return outputLogValue; }
    int noFfmpegHurryUp() const override { return noFfmpegHurryUpValue; }
    QString noEnableVc1HurryUp() const override { return noEnableVc1HurryUpValue; }
    int discCaching() const override { return discCachingValue; }
    QString productNativeName() const override { return nativeName; }
    QString productVersion() const override { return version; }
    QString tempDir() const override { return tempFolder; }
    QString pluginDir() const override { return plugins; }
    QString logFile() const override { return log; }
};
