/*
 * Checks that no translation is missing, by reading the .ts files of the source tree below
 * VT_SOURCE_DIR. One test collects every area found in any of the translated languages and asks
 * for that area's file in all of them. The other parses each file as XML and lists the messages
 * without a finished text. The data functions scan the folders, so a new area is covered without a
 * change here.
 */
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QStringList kTranslatedLanguages = { QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("ja") };

QString languageRoot() { return qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/language"); }
} // namespace

// The shipped translation sources (data/language/<library>/<area>_<lang>.ts):
// each area exists in every translated language, and no text is left
// untranslated, so no window shows English in the middle of German.
class TestTranslationSources : public QObject
{
    Q_OBJECT

private slots:
    void everyAreaInEveryLanguage_data();
    void everyAreaInEveryLanguage();
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void TestTranslationSources::everyAreaInEveryLanguage_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("area");

    // The first group is greedy, so the split falls on the last underscore: main_menu_de.ts gives
    // area main_menu and language de.
    const QRegularExpression name(QStringLiteral("^(.+)_([a-zA-Z_]+)\\.ts$"));
    for (const QString& library : { QStringLiteral("framework"), QStringLiteral("vantor") }) {
        // A set, so an area present in three languages gives one row; an area present in one is
        // enough to demand the other two.
        QSet<QString> areas;
        const QDir dir(languageRoot() + QLatin1Char('/') + library);
        for (const QString& file : dir.entryList({ QStringLiteral("*.ts") }, QDir::Files)) {
            const QRegularExpressionMatch match = name.match(file);
            if (match.hasMatch() && kTranslatedLanguages.contains(match.captured(2)))
                areas.insert(match.captured(1));
        }
        for (const QString& area : qAsConst(areas))
            QTest::newRow(qPrintable(library + QLatin1Char('/') + area)) << library << area;
    }
}

void TestTranslationSources::everyAreaInEveryLanguage()
{
    QFETCH(QString, library);
    QFETCH(QString, area);
    for (const QString& lang : kTranslatedLanguages) {
        const QString file = languageRoot() + QLatin1Char('/') + library + QLatin1Char('/') + area
            + QLatin1Char('_') + lang + QStringLiteral(".ts");
        QVERIFY2(QFileInfo::exists(file), qPrintable(file + QStringLiteral(" is missing")));
    }
}

void TestTranslationSources::everyTextTranslated_data()
{
    QTest::addColumn<QString>("file");
    // Without this flag, a wrong VT_SOURCE_DIR would list no files and leave nothing to check.
    bool any = false;
    for (const QString& library : { QStringLiteral("framework"), QStringLiteral("vantor") }) {
        const QDir dir(languageRoot() + QLatin1Char('/') + library);
        for (const QString& lang : kTranslatedLanguages) {
            for (const QString& file :
                dir.entryList({ QStringLiteral("*_") + lang + QStringLiteral(".ts") }, QDir::Files)) {
                QTest::newRow(qPrintable(library + QLatin1Char('/') + file)) << dir.filePath(file);
                any = true;
            }
        }
    }
    // The framework's own texts (at least the language names) always ship.
    QVERIFY(any);
}

void TestTranslationSources::everyTextTranslated()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QString error;
    int line = 0;
    QVERIFY2(
        doc.setContent(&ts, &error, &line), qPrintable(QStringLiteral("%1 at line %2").arg(error).arg(line)));

    QStringList untranslated;
    const QDomNodeList messages = doc.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.count(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        const QString type = translation.attribute(QStringLiteral("type"));
        // These two types mark entries whose source text is no longer in the code, so their
        // translations do not matter.
        if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
            continue;
        const bool plural = message.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
        // A message with numerus="yes" keeps its text in numerusform children, one per plural
        // form, and the first of them decides here.
        const bool empty = plural
            ? translation.firstChildElement(QStringLiteral("numerusform")).text().isEmpty()
            : translation.text().isEmpty();
        // firstChildElement returns a null element if the tag is missing, and unfinished counts as
        // untranslated even if it holds a text. The texts are collected, so one failure names them
        // all.
        if (translation.isNull() || type == QLatin1String("unfinished") || empty)
            untranslated << message.firstChildElement(QStringLiteral("source")).text();
    }
    QVERIFY2(untranslated.isEmpty(),
        qPrintable(QStringLiteral("untranslated: ") + untranslated.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(TestTranslationSources)
#include "tst_translationsources.moc"
