#pragma once

#include <functional>

class QString;
class QUrl;
class QWidget;

// What the web module offers the framework. The web engine is large and
// slow to load, and a program's first window seldom shows a page, so its
// views come from a module of their own, loaded the first time one is
// needed (UxWebView). Only Qt types cross between the two.
namespace UxWebModule {

constexpr int kVersion = 1;

// The name of the module's one entry point, a function that takes nothing
// and returns the module's const Api*.
constexpr const char kEntryName[] = "uxweb_module_api";

// What a page may do. Every page runs without JavaScript, plug-ins, applets,
// storage or local-file access, shows no context menu and hands every link
// to its owner instead of following it.
enum Rules
{
    // A page file the program saved: loaded by address.
    Rules_SavedPage = 0,
    // Text from a web reply set as HTML: nothing but that text is loaded,
    // no refresh, form or frame, and no window is opened.
    Rules_ReplyText = 1,
};

struct Api
{
    int nVersion;
    // A view inside parent, filling it once laid out; the callbacks report a
    // clicked link and each finished load.
    QWidget* (*createView)(QWidget* parent, int nRules, std::function<void(const QUrl&)> onLinkClicked,
        std::function<void(bool)> onLoadFinished);
    void (*load)(QWidget* view, const QUrl& url);
    void (*setHtml)(QWidget* view, const QString& strHtml);
    QUrl (*url)(const QWidget* view);
    void (*hideScrollBars)(QWidget* view);
    void (*setUserStyleSheetUrl)(QWidget* view, const QUrl& url);
    void (*clearMemoryCaches)();
};

} // namespace UxWebModule
