#pragma once

// Takes the addresses that the code under test hands to the desktop, instead
// of starting a program for them, so a test can check what was opened:
//
//     VtUrlCatcher catcher;
//     catcher.install();
//     ... click a link ...
//     QCOMPARE(catcher.urls, QList<QUrl>() << QUrl(QStringLiteral("https://...")));
//
// Every scheme the tests meet is caught, the refused ones too, so that a
// fault that opens one shows up in urls instead of on the desktop.
//
// Header-only; a test gets it through the vt_urlcatcher target, which also
// hands the header to the test's moc.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class VtUrlCatcher final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

    void install()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    void uninstall()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    static constexpr const char* kSchemes[]
        = { "http", "https", "mailto", "file", "javascript", "ftp", "data" };
};
