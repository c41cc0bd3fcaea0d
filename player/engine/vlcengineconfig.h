#pragma once

#include <QString>

// What the engine reads from the settings store, the product description and
// the installation. The application's implementation reads the stores on
// every call, so a changed setting applies to the next open.
class VlcEngineConfig
{
public:
    virtual ~VlcEngineConfig() = default;

    virtual QString language() const = 0; // code for "--language="
    virtual int outputLog() const = 0; // "Debug/OutputLog"
    virtual int noFfmpegHurryUp() const = 0; // "Play/NoFfmpegHurryUp"
    virtual QString noEnableVc1HurryUp() const = 0; // product parameter, raw text
    virtual int discCaching() const = 0; // "Play/DiscCaching"
    virtual QString productNativeName() const = 0;
    virtual QString productVersion() const = 0;
    virtual QString tempDir() const = 0; // where snapshots are taken
    virtual QString pluginDir() const = 0; // our libvlc plug-in folder
    virtual QString logFile() const = 0; // libvlc's log in the diagnostic folder

    // The configuration of the running application.
    static VlcEngineConfig* createApplicationConfig();
};
