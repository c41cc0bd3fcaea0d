#pragma once

#include <QUrl>

// Addresses that the dialogs hand to the system: web pages only, so a link
// from the product files or a web reply can never start a program, open a
// local file or run a script.
namespace UxWebLink {

inline bool isWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace UxWebLink
