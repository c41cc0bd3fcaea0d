// vt_splashart <output folder>: writes splashscreen.png, splashscreen_<lang>.png,
// app.png and appLarge.png into the folder.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "splashart.h"

int main(int argc, char** argv)
{
    // Has to exist before the first picture, because the splash contains text and Qt needs it for
    // fonts.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vt_splashart <output folder>\n");
        return 2;
    }
    const QDir out(args.at(1));
    // Creates the folder with its parents; an existing one is fine. A failure ends the program
    // with 1, while wrong usage gives 2.
    if (!QDir().mkpath(out.path()))
        return 1;

    struct Picture
    {
        const char* file;
        QString strTagline;
    };
    // The entry with an empty tagline gives a splash without that line, for use with no particular
    // language.
    const Picture pictures[] = {
        { "splashscreen.png", QString() },
        { "splashscreen_en.png", QStringLiteral("Blu-ray and media player") },
        { "splashscreen_de.png", QStringLiteral("Blu-ray- und Medien-Player") },
        { "splashscreen_fr.png",
            QString::fromUtf8("Lecteur Blu-ray et multim\xc3\xa9"
                              "dia") },
        { "splashscreen_ja.png",
            QString::fromUtf8("\xe3\x83\x96\xe3\x83\xab\xe3\x83\xbc\xe3\x83\xac\xe3\x82\xa4\xef\xbc\x86"
                              "\xe3\x83\xa1\xe3\x83\x87\xe3\x82\xa3\xe3\x82\xa2\xe3\x83\x97\xe3\x83\xac"
                              "\xe3\x83\xbc\xe3\x83\xa4\xe3\x83\xbc") },
    };
    for (const Picture& picture : pictures) {
        // The 1.5 enlarges the design units, so shapes and text are drawn at full sharpness
        // instead of being stretched afterwards.
        if (!SplashArt::splash(picture.strTagline, 1.5)
                 .save(out.filePath(QLatin1String(picture.file)), "PNG"))
            return 1;
    }
    // Each icon is drawn afresh at its own size, not scaled down from the other one.
    if (!SplashArt::appIcon(256).save(out.filePath(QStringLiteral("app.png")), "PNG"))
        return 1;
    if (!SplashArt::appIcon(96).save(out.filePath(QStringLiteral("appLarge.png")), "PNG"))
        return 1;
    return 0;
}
