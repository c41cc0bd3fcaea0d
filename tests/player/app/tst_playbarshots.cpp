// Pictures of both play bars, the main window's above the full-screen
// control bar's, in every player state of a file and of a disc, in both
// shipped skins, for a look by eye. Each picture is checked to hold both
// bars; what they show per state is the rule's test and tst_mainwindow's.
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "formcontrolpanel.h"
#include "mainwindowrig.h"
#include "qbluraymenu.h"
#include "vtscreenshots.h"

namespace {

constexpr int kWidth = 900;

// The two bars one above the other.
QImage bothBars(MainWindow& window)
{
    const QImage main = window.form()->frame->grab().toImage();
    const QImage control = window.controlPanel()->grab().toImage();
    QImage image(
        qMax(main.width(), control.width()), main.height() + control.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.drawImage(0, 0, main);
    painter.drawImage(0, main.height() + 8, control);
    return image;
}

} // namespace

class TestPlayBarShots : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
};

void TestPlayBarShots::states_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    QTest::newRow("default") << "default"
                             << "en";
    QTest::newRow("silver") << "silver"
                            << "en";
    QTest::newRow("default, de") << "default"
                                 << "de";
    QTest::newRow("silver, ja") << "silver"
                                << "ja";
}

void TestPlayBarShots::states()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    MainWindowRig rig;
    rig.useShippedSkin(skin, language);
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    w.resize(kWidth, 520);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
    FormControlPanel* bar = w.controlPanel();
    bar->setGeometry(QRect(QPoint(0, 600), QSize(kWidth, bar->sizeHint().height())));
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar, 10000));

    const QString prefix = QStringLiteral("playbars/playbar_%1_%2_").arg(skin, language);
    const auto shoot = [&](const QString& state) {
        // Layouts follow shown and hidden buttons by posted requests, a level
        // at a time.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QImage image = bothBars(w);
        return image.height() > 2 * 30
            && image.save(VtScreenshots::path(prefix + state + QStringLiteral(".png")));
    };

    QVERIFY(shoot(QStringLiteral("1_idle")));

    const QString file = rig.mediaFile(QStringLiteral("Evening by the water.mp4"));
    QVERIFY(rig.open(file));
    QVERIFY(shoot(QStringLiteral("2_file_opening")));
    QVERIFY2(rig.play(file, 5025700), qPrintable(rig.error()));
    QVERIFY(rig.reportTime(3725900));
    QVERIFY(shoot(QStringLiteral("3_file_playing")));
    w.form()->btnPause->click();
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_VERIFY_WITH_TIMEOUT(!w.form()->btnPlay->isHidden(), 10000);
    QVERIFY(shoot(QStringLiteral("4_file_paused")));
    w.form()->btnStop->click();

    const QString disc = rig.discFolder(QStringLiteral("HOLIDAY_DISC"));
    QVERIFY(rig.open(disc));
    QVERIFY(shoot(QStringLiteral("5_disc_opening")));
    QVERIFY2(rig.play(disc, 5400000), qPrintable(rig.error()));
    QVERIFY(shoot(QStringLiteral("6_disc_playing")));
    w.form()->btnNavPanel->click();
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_VERIFY_WITH_TIMEOUT(!w.form()->btnPlay->isHidden(), 10000);
    QVERIFY(!w.bluRayMenu()->isHidden());
    QVERIFY(shoot(QStringLiteral("7_disc_paused_on_menu")));
    w.form()->btnStop->click();
    QVERIFY(w.form()->btnNavPanel->isHidden());
    QVERIFY(shoot(QStringLiteral("8_disc_stopped")));
}

QTEST_MAIN(TestPlayBarShots)
#include "tst_playbarshots.moc"
