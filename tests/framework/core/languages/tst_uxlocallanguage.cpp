#include <QtTest>

#include "uxresourcemgr.h"
#include "vtsandbox.h"

// The user's language comes from the locale the process was started with;
// the expected code is given by the test's registration.
class TestUxLocalLanguage : public QObject
{
    Q_OBJECT

private slots:
    void localLanguageFollowsTheLocale()
    {
        VtSandbox sandbox(VtSandbox::Options::bare());
        QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
        QCOMPARE(UxResourceMgr::instance()->localLanguage(), qEnvironmentVariable("VT_EXPECTED_LANGUAGE"));
    }
};

QTEST_GUILESS_MAIN(TestUxLocalLanguage)
#include "tst_uxlocallanguage.moc"
