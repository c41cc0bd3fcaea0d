// vt_dialogart <data folder> <frame folder>: draws the dialogs' pictures into
// the data folder (the product's about pictures, each shipped skin's about
// picture and message icons) and the frames of the waiting animations into
// the frame folder, where tools/resources/make_dialog_pictures.sh joins them
// into GIF files.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "dialogart.h"

namespace {

// Every picture records which language its words are in ("none" for a
// picture without words), so a test can tell that the about picture a user
// sees speaks the user's language.
bool save(QImage image, const QString& strFile, const QString& strLanguage = QString())
{
    // QImage::save() creates no folders, so missing parents are made here first; mkpath() also
    // succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(strFile).absolutePath()))
        return false;
    // The image came in by value, so the entry is set on this function's own copy. With the
    // default empty strLanguage, as for message icons and frames, no Language entry is written.
    if (!strLanguage.isEmpty())
        image.setText(QStringLiteral("Language"), strLanguage);
    // PNG is lossless: a quality as low as 9 asks Qt for strong compression and costs no picture
    // detail.
    return image.save(strFile, "PNG", 9);
}

// Pads the number to two digits, so sorting by name keeps the frame order: kind "bar" and frame 3
// give bar_03.png, which sorts before bar_10.png.
QString frameName(const QString& strFolder, const char* kind, int frame)
{
    return QStringLiteral("%1/%2_%3.png")
        .arg(strFolder, QLatin1String(kind))
        .arg(frame, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the first picture, since Qt needs the application object to draw text.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The list starts with the program's name, so two folders make three entries. Wrong usage
    // returns 2, a failure while working returns 1.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vt_dialogart <data folder> <frame folder>\n");
        return 2;
    }
    const QString& data = args.at(1);
    const QString& frames = args.at(2);

    struct About
    {
        const char* language;
        const char* file;
        QString strTagline;
    };
    // The French literal is split because a hex escape takes in every hex digit that follows:
    // unsplit, the "d" of "dia" would join \xa9.
    const About abouts[] = {
        { "en", "about.png", QStringLiteral("Blu-ray and media player") },
        { "de", "about_de.png", QStringLiteral("Blu-ray- und Medien-Player") },
        { "fr", "about_fr.png",
            QString::fromUtf8("Lecteur Blu-ray et multim\xc3\xa9"
                              "dia") },
        { "ja", "about_ja.png",
            QString::fromUtf8("\xe3\x83\x96\xe3\x83\xab\xe3\x83\xbc\xe3\x83\xac\xe3\x82\xa4\xef\xbc\x86"
                              "\xe3\x83\xa1\xe3\x83\x87\xe3\x82\xa3\xe3\x82\xa2\xe3\x83\x97\xe3\x83\xac"
                              "\xe3\x83\xbc\xe3\x83\xa4\xe3\x83\xbc") },
    };
    for (const About& about : abouts) {
        // RGB32 has no alpha channel, so the saved picture is opaque.
        const QImage picture
            = DialogArt::productAbout(about.strTagline, 2.0).convertToFormat(QImage::Format_RGB32);
        if (!save(picture, data + QStringLiteral("/product/") + QLatin1String(about.file),
                QLatin1String(about.language)))
            return 1;
    }

    const struct
    {
        DialogArt::MessageIcon icon;
        const char* name;
    } icons[] = {
        { DialogArt::MessageIcon::Information, "msg_information" },
        { DialogArt::MessageIcon::Warning, "msg_warning" },
        { DialogArt::MessageIcon::Critical, "msg_critical" },
        { DialogArt::MessageIcon::Question, "msg_question" },
        { DialogArt::MessageIcon::Ok, "msg_ok" },
        { DialogArt::MessageIcon::Wrong, "msg_wrong" },
    };
    constexpr int kFrames = 16;
    // Each name is a folder below skin/ that must already hold palette.txt, because the data
    // folder is read as well as written.
    for (const char* skin : { "default", "silver" }) {
        const QString skinDir = data + QStringLiteral("/skin/") + QLatin1String(skin);
        DialogArt::Palette palette;
        if (!palette.load(skinDir + QStringLiteral("/palette.txt"))) {
            std::fprintf(stderr, "vt_dialogart: no palette in %s\n", qPrintable(skinDir));
            return 1;
        }
        const QImage about = DialogArt::skinAbout(palette, 2.0).convertToFormat(QImage::Format_RGB32);
        if (!save(about, skinDir + QStringLiteral("/Framework/about.png"), QStringLiteral("none")))
            return 1;
        for (const auto& icon : icons) {
            // Saved without the RGB32 conversion, so any transparency in the icon is kept.
            if (!save(DialogArt::messageIcon(icon.icon, palette, 64),
                    skinDir + QStringLiteral("/Dialogs/images/%1.png").arg(QLatin1String(icon.name))))
                return 1;
        }
        // Both skins use the same frame names, so without a folder each the second would overwrite
        // the first.
        const QString frameDir = frames + QLatin1Char('/') + QLatin1String(skin);
        // i runs from 0 to 15, the range the frame functions expect for 16 frames.
        for (int i = 0; i < kFrames; ++i) {
            if (!save(DialogArt::waitingBarFrame(palette, i, kFrames, 2.0)
                          .convertToFormat(QImage::Format_RGB32),
                    frameName(frameDir, "bar", i))
                || !save(DialogArt::waitingWheelFrame(palette, i, kFrames, 2.0)
                             .convertToFormat(QImage::Format_RGB32),
                    frameName(frameDir, "wheel", i)))
                return 1;
        }
    }
    return 0;
}
