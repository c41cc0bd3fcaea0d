#include <QImage>
#include <QTest>

#include "uxresourcemgr.h"
#include "vtsandbox.h"

// The about picture a user sees speaks the user's language: every picture
// that the shipped skins and the shipped product hand out records the
// language of its words ("none" for a picture without words), and the lookup,
// which prefers a skin's picture, must never reach one in another language.
class TestAboutPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureSpeaksTheLanguage_data();
    void pictureSpeaksTheLanguage();
};

void TestAboutPictures::pictureSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    // No skin applied: the product's own pictures, one per language.
    for (const char* skin : { "", "default", "silver" }) {
        for (const char* language : { "en", "de", "fr", "ja" }) {
            QTest::addRow("%s/%s", *skin ? skin : "no skin", language)
                << QString::fromLatin1(skin) << QString::fromLatin1(language);
        }
    }
}

void TestAboutPictures::pictureSpeaksTheLanguage()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    VtSandbox sandbox(VtSandbox::Options::framework(skin, language));
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    UxResourceMgr* resources = UxResourceMgr::instance();
    QCOMPARE(resources->currentLanguage(), language);
    QCOMPARE(resources->currentSkin(), skin);

    const QString path = resources->aboutImagePath();
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    const QString words = picture.text(QStringLiteral("Language"));
    QVERIFY2(words == QLatin1String("none") || words == language,
        qPrintable(QStringLiteral("%1 speaks \"%2\"").arg(path, words)));
    if (skin.isEmpty())
        QCOMPARE(words, language);
}

QTEST_MAIN(TestAboutPictures)
#include "tst_aboutpictures.moc"
