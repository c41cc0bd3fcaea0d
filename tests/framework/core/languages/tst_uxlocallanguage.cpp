#include <QTemporaryDir>
#include <QtTest>

#include "uxapplicationdir.h"
#include "uxresourcemgr.h"

// The user's language comes from the locale the process was started with;
// the expected code is given by the test's registration.
class TestUxLocalLanguage : public QObject
{
    Q_OBJECT

private slots:
    void localLanguageFollowsTheLocale()
    {
        QTemporaryDir appDir;
        QVERIFY(appDir.isValid());
        UxApplicationDir::setPathForTesting(appDir.path());
        QCOMPARE(UxResourceMgr::instance()->localLanguage(), qEnvironmentVariable("VT_EXPECTED_LANGUAGE"));
        UxResourceMgr::release();
        UxApplicationDir::setPathForTesting(QString());
    }
};

QTEST_GUILESS_MAIN(TestUxLocalLanguage)
#include "tst_uxlocallanguage.moc"
