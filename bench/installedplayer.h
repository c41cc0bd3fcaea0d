#pragma once

#include <QFile>
#include <QString>

#include "framework.h"
#include "uxapplicationdir.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"

// The framework started on the built installation folder, in English, with
// the skin the settings name, as the host program starts it for a user.
inline void startInstalledFramework(const QString& strAppDir)
{
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(strAppDir + QStringLiteral("/plugins")));
    UxApplicationDir::setPathForTesting(strAppDir);
    char arg0[] = "vantor";
    char arg1[] = "-l";
    char arg2[] = "en";
    char* frameworkArgs[] = { arg0, arg1, arg2, nullptr };
    Framework::init(0, 3, frameworkArgs);
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    UxResourceMgr::instance()->setCurrentSkin(UxSettings::instance()->currentSkin(QStringLiteral("default")));
}
