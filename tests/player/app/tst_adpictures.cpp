// The overlay's pictures per language: which file each language shows at
// start, the English fallback, and what a download may leave in the cache.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <memory>

#include "adpictures.h"
#include "adscache.h"
#include "adspolicy.h"
#include "vtpictures.h"
#include "vtsandbox.h"

namespace {

// The pictures the tests make, unless a case needs another size.
const QSize kPictureSize(180, 70);

// The pictures made here have one colour throughout, so a single pixel tells which file was
// loaded. The point needs an image of at least 6 x 6 pixels, so callers must rule out a null
// picture first.
QRgb colourOf(const QPixmap& picture) { return picture.toImage().pixel(5, 5); }

// A GIF of a few dozen bytes whose one 1 x 1 frame lies on a canvas of
// side x side pixels: the reader reports the frame, the decoder fills the
// canvas (a gigabyte at 16,384).
QByteArray gifOnCanvas(int side)
{
    // The side goes in twice, as width and height, low byte first: 16384 (0x4000) becomes 00 40
    // and 4097 (0x1001) becomes 01 10. Two bytes hold at most 65535. The later pieces are given
    // with their lengths because they contain zero bytes, at which a plain C string would end.
    QByteArray gif("GIF89a");
    gif += char(side & 0xff);
    gif += char(side >> 8);
    gif += char(side & 0xff);
    gif += char(side >> 8);
    gif += QByteArray("\x00\x00\x00", 3);
    gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x80", 10);
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    gif += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
    return gif;
}

// The order must follow the values of AdPictures::Language, since names() uses one index for both.
const char* const kLanguages[] = { "en", "de", "fr", "ja" };
} // namespace

// The cases share one sandbox, but init() empties the cache and the installed pictures before each
// case and each data row, so no row depends on what an earlier one wrote.
class TestAdPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void languageOf_data();
    void languageOf();
    void names();
    void storedPicture_data();
    void storedPicture();
    void missingPictureCopiesEnglish();
    void downloadedPicture_data();
    void downloadedPicture();
    void gifCanvasIsWhatCounts();

private:
    // Replaces whatever the cache holds under that name. A short write counts as failure, and the
    // file is closed on return, so the code under test reads complete bytes.
    bool writeCached(const QString& name, const QByteArray& bytes) const
    {
        QFile file(AdsCache::folder() + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestAdPictures::initTestCase()
{
    VtSandbox::Options options;
    options.initFramework = true;
    options.shippedSkins = false;
    options.shippedLanguages = false;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // An empty folder name must stop the run here: QDir takes an empty path for the working
    // directory, which init() would then delete recursively. A failure in initTestCase() keeps the
    // test functions from running.
    QVERIFY(!AdsCache::folder().isEmpty());
}

void TestAdPictures::init()
{
    // QFile creates no directories, so writeCached() relies on folder() bringing the directory
    // back after this removal.
    QVERIFY(QDir(AdsCache::folder()).removeRecursively());
    QVERIFY(!AdsCache::folder().isEmpty());
    // Without this, the fr.png written for "installed without cache" would still be there for the
    // row "neither", which expects no picture.
    QDir(m_sandbox->path(QStringLiteral("adsource"))).removeRecursively();
}

void TestAdPictures::cleanupTestCase() { m_sandbox.reset(); }

void TestAdPictures::languageOf_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("en") << QStringLiteral("en") << int(AdPictures::Language_En);
    QTest::newRow("de") << QStringLiteral("de") << int(AdPictures::Language_De);
    QTest::newRow("fr") << QStringLiteral("fr") << int(AdPictures::Language_Fr);
    QTest::newRow("ja") << QStringLiteral("ja") << int(AdPictures::Language_Ja);
    QTest::newRow("other language") << QStringLiteral("zh") << int(AdPictures::Language_En);
    // A null code, like an unknown one, gives English rather than an error.
    QTest::newRow("no language") << QString() << int(AdPictures::Language_En);
    // Codes are compared with their case: "DE" is not German and falls back to English.
    QTest::newRow("other case") << QStringLiteral("DE") << int(AdPictures::Language_En);
}

void TestAdPictures::languageOf()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QCOMPARE(int(AdPictures::languageOf(code)), language);
}

void TestAdPictures::names()
{
    const QStringList cached = { QStringLiteral("EnAds.png"), QStringLiteral("DeAds.png"),
        QStringLiteral("FrAds.png"), QStringLiteral("JaAds.png") };
    for (int i = 0; i < 4; ++i) {
        // The cast pins the numeric values as well: 0 must be English with "EnAds.png", and 3
        // Japanese with "JaAds.png".
        const auto language = AdPictures::Language(i);
        QCOMPARE(AdPictures::cachedName(language), cached.at(i));
        QCOMPARE(AdPictures::installedPath(language),
            m_sandbox->appDir() + QStringLiteral("/adsource/%1.png").arg(QLatin1String(kLanguages[i])));
    }
}

// The first column is a keyword that storedPicture() turns into a cache file; an empty one writes
// none. Red stands for the cached copy and blue for the installed one, so the colour names the
// source. An invalid colour means that no picture may come back.
void TestAdPictures::storedPicture_data()
{
    QTest::addColumn<QString>("cached");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("cached wins") << QStringLiteral("picture") << true << QColor(Qt::red);
    QTest::newRow("installed without cache") << QString() << true << QColor(Qt::blue);
    QTest::newRow("neither") << QString() << false << QColor();
    QTest::newRow("cached copy broken") << QStringLiteral("broken") << true << QColor(Qt::blue);
    QTest::newRow("cached copy is a link") << QStringLiteral("link") << true << QColor(Qt::blue);
    QTest::newRow("cached copy too large") << QStringLiteral("huge") << true << QColor(Qt::blue);
    QTest::newRow("cached GIF on a huge canvas") << QStringLiteral("canvas") << true << QColor(Qt::blue);
}

void TestAdPictures::storedPicture()
{
    QFETCH(QString, cached);
    QFETCH(bool, installed);
    QFETCH(QColor, shown);
    const QString name = AdPictures::cachedName(AdPictures::Language_Fr);
    if (cached == QLatin1String("picture")) {
        QVERIFY(writeCached(name, VtPictures::pngBytes(Qt::red, kPictureSize)));
    } else if (cached == QLatin1String("broken")) {
        QVERIFY(writeCached(name, "<html>502</html>"));
    } else if (cached == QLatin1String("huge")) {
        // 5000 x 2 is only 10,000 pixels, fewer than the 12,600 of the accepted 180 x 70 picture,
        // so a limit on the area alone would not reject it.
        QVERIFY(writeCached(name, VtPictures::pngBytes(Qt::red, QSize(5000, 2))));
    } else if (cached == QLatin1String("canvas")) {
        QVERIFY(writeCached(name, gifOnCanvas(16384)));
    } else if (cached == QLatin1String("link")) {
        // The link's target is a perfectly readable red picture outside the cache. Getting blue
        // therefore shows that the link itself was refused, not its content.
        const QString elsewhere = m_sandbox->path(QStringLiteral("elsewhere.png"));
        QVERIFY(m_sandbox->writeFile(
            QStringLiteral("elsewhere.png"), VtPictures::pngBytes(Qt::red, kPictureSize)));
        QVERIFY(QFile::link(elsewhere, AdsCache::folder() + QLatin1Char('/') + name));
    }
    if (installed)
        QVERIFY(m_sandbox->writeFile(
            QStringLiteral("adsource/fr.png"), VtPictures::pngBytes(Qt::blue, kPictureSize)));

    const QPixmap picture = AdPictures::loadStored(AdPictures::Language_Fr);
    // This comes before the colour check because a null pixmap has no pixel to read.
    QCOMPARE(picture.isNull(), !shown.isValid());
    if (shown.isValid())
        QCOMPARE(colourOf(picture), shown.rgb());
}

void TestAdPictures::missingPictureCopiesEnglish()
{
    QVERIFY(m_sandbox->writeFile(
        QStringLiteral("adsource/en.png"), VtPictures::pngBytes(Qt::green, kPictureSize)));
    QVERIFY(m_sandbox->writeFile(
        QStringLiteral("adsource/ja.png"), VtPictures::pngBytes(Qt::yellow, kPictureSize)));
    // The four languages cover the possible sources: English and Japanese are installed, French is
    // only cached, and German has nothing.
    QVERIFY(writeCached(
        AdPictures::cachedName(AdPictures::Language_Fr), VtPictures::pngBytes(Qt::cyan, kPictureSize)));
    const QPixmap english = AdPictures::loadStored(AdPictures::Language_En);
    QCOMPARE(colourOf(english), QColor(Qt::green).rgb());
    const QPixmap german = AdPictures::loadAtStart(AdPictures::Language_De, english);
    // Copies of a QPixmap share their cache key, so equal keys prove that German got the very
    // picture passed in, not a second load of the same file.
    QCOMPARE(german.cacheKey(), english.cacheKey());
    QCOMPARE(colourOf(AdPictures::loadAtStart(AdPictures::Language_Fr, english)), QColor(Qt::cyan).rgb());
    QCOMPARE(colourOf(AdPictures::loadAtStart(AdPictures::Language_Ja, english)), QColor(Qt::yellow).rgb());
    // With no English picture either, a language without its own has none.
    QVERIFY(AdPictures::loadAtStart(AdPictures::Language_De, QPixmap()).isNull());
}

void TestAdPictures::downloadedPicture_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("kept");
    QTest::newRow("png") << VtPictures::pngBytes(Qt::magenta, kPictureSize) << true;
    QImage gif(QSize(180, 70), QImage::Format_RGB32);
    gif.fill(Qt::magenta);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is lossy even at quality 100, so the colour may shift slightly; downloadedPicture()
    // allows for that.
    gif.save(&buffer, "JPEG", 100);
    QTest::newRow("jpeg, kept as png") << jpeg << true;
    QTest::newRow("html page") << QByteArray("<html><body>Not found</body></html>") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The first 60 bytes still hold the PNG signature and the header chunk with the size (8 + 25
    // bytes). Reading the size is thus not enough to refuse this body; the missing pixel data must
    // make decoding fail.
    QTest::newRow("cut png") << VtPictures::pngBytes(Qt::magenta, kPictureSize).left(60) << false;
    QTest::newRow("too large a picture") << VtPictures::pngBytes(Qt::magenta, QSize(4097, 4)) << false;
    QTest::newRow("a GIF whose canvas is too large") << gifOnCanvas(16384) << false;
}

void TestAdPictures::downloadedPicture()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, kept);
    const QString name = AdPictures::cachedName(AdPictures::Language_De);
    // An older gray picture is in place before each download, so the file read back shows whether
    // it was replaced (magenta) or left alone (gray).
    QVERIFY(writeCached(name, VtPictures::pngBytes(Qt::gray, kPictureSize)));

    const QImage picture = AdPictures::decode(body);
    QCOMPARE(!picture.isNull(), kept);
    // For a refused body the picture is null, and storing it must report false without touching
    // the file.
    QCOMPARE(AdPictures::storeDownloaded(AdPictures::Language_De, picture), kept);

    QFile file(AdsCache::folder() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The JPEG row must pass this too, so the picture is encoded anew as PNG and the downloaded
    // bytes are not copied as they came.
    QVERIFY(stored.startsWith("\x89PNG"));
    const QImage read = QImage::fromData(stored, "PNG");
    // A body that is no picture leaves the old one in place.
    const QColor expected = kept ? QColor(Qt::magenta) : QColor(Qt::gray);
    // Each channel may be off by 2, which absorbs the rounding of the JPEG row.
    QVERIFY(qAbs(qRed(read.pixel(5, 5)) - expected.red()) <= 2);
    QVERIFY(qAbs(qGreen(read.pixel(5, 5)) - expected.green()) <= 2);
    QVERIFY(qAbs(qBlue(read.pixel(5, 5)) - expected.blue()) <= 2);
}

void TestAdPictures::gifCanvasIsWhatCounts()
{
    // The frame is 1 x 1 in all three files and only the canvas differs, so a check of the frame
    // size would accept them all.
    QVERIFY(AdsPolicy::isDecodablePicture(gifOnCanvas(180)));
    QVERIFY(!AdsPolicy::isDecodablePicture(gifOnCanvas(4097)));
    QVERIFY(!AdsPolicy::isDecodablePicture(gifOnCanvas(16384)));
    // The installed pictures pass the same check.
    QVERIFY(m_sandbox->writeFile(QStringLiteral("adsource/en.png"), gifOnCanvas(16384)));
    // The same file is refused on both ways in, by language and by path.
    QVERIFY(AdPictures::loadStored(AdPictures::Language_En).isNull());
    QVERIFY(AdsPolicy::loadPicture(m_sandbox->path(QStringLiteral("adsource/en.png"))).isNull());
}

// QPixmap needs a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestAdPictures)
#include "tst_adpictures.moc"
