// Qt's own dialogs as the player opens them (Open File, the Blu-ray folder
// dialog, the warning a file dialog gives) in both skins and in en, de and
// ja: every enabled text reads at a contrast of 4.5:1 or better against what
// is drawn behind it, Qt's texts are in the interface language, and each
// dialog leaves a screenshot.
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "ui_mainwindow.h"

#include "mainwindowrig.h"
#include "uxresourcemgr.h"
#include "vtcontrast.h"
#include "vtmodaldriver.h"
#include "vtscreenshots.h"

namespace {

// Enabled texts of the dialog that read below 4.5:1, as "class 'text' ratio".
QStringList poorTexts(QWidget* dialog)
{
    // All texts are measured in this one picture. It is rendered from the dialog itself and not
    // read from the screen, so other windows can't cover it.
    const QImage image = dialog->grab().toImage();
    QStringList poor;
    const auto check = [&](QWidget* widget, const QString& strText, const QRect& area) {
        if (!widget->isVisible() || !widget->isEnabled() || strText.trimmed().isEmpty())
            return;
        // The area comes in the widget's own coordinates and the picture uses the dialog's. For a
        // widget at (20, 300) an area starting at (2, 2) is measured from (22, 302).
        const QRect place(widget->mapTo(dialog, area.topLeft()), area.size());
        const double ratio = VtContrast::inArea(image, place);
        // A ratio of exactly 4.5 passes. The three values are filled in by one arg() call, so a
        // percent sign in a widget's text isn't taken for a placeholder.
        if (ratio < 4.5)
            poor << QStringLiteral("%1 '%2' %3")
                        .arg(QLatin1String(widget->metaObject()->className()), strText,
                            QString::number(ratio, 'f', 2));
    };
    for (QLabel* label : dialog->findChildren<QLabel*>())
        check(label, label->text(), label->contentsRect());
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        check(button, button->text(), button->rect());
    for (QComboBox* combo : dialog->findChildren<QComboBox*>())
        check(combo, combo->currentText(), combo->rect());
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        check(edit, edit->text(), edit->rect());
    // Of a horizontal header only the first section is measured, at its place after scrolling.
    // Headers without sections have no text to check.
    for (QHeaderView* header : dialog->findChildren<QHeaderView*>()) {
        if (header->orientation() == Qt::Horizontal && header->count() > 0)
            check(header, header->model()->headerData(0, Qt::Horizontal).toString(),
                QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height()));
    }
    for (QTreeView* view : dialog->findChildren<QTreeView*>()) {
        // Takes the row at the top left of the list and measures its text in the viewport, as
        // visualRect() counts from there. An empty list gives an invalid index and adds nothing.
        const QModelIndex first = view->indexAt(QPoint(4, 4));
        if (first.isValid())
            check(view->viewport(), first.data().toString(), view->visualRect(first));
    }
    return poor;
}

bool save(QWidget* dialog, const QString& strName)
{
    // The zoom is written as dots per inch on a base of 96, so 1.25 gives _dpi120. Runs at
    // different scales keep their own pictures.
    const QString dpi = QString::number(qRound(96 * UxResourceMgr::getZoomDPI()));
    return dialog->grab().save(
        VtScreenshots::path(strName + QStringLiteral("_dpi") + dpi + QStringLiteral(".png")));
}

} // namespace

class TestStandardDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialogs_data();
    void dialogs();
};

void TestStandardDialogs::dialogs_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    // The expected text of the file name label in Open File, with its mnemonic mark.
    QTest::addColumn<QString>("fileName");
    for (const char* skin : { "default", "silver" }) {
        QTest::addRow("%s_en", skin) << skin << "en"
                                     << "File &name:";
        QTest::addRow("%s_de", skin) << skin << "de"
                                     << "Datei&name:";
        QTest::addRow("%s_ja", skin) << skin << "ja" << QString::fromUtf8("ファイル名(&N):");
    }
}

void TestStandardDialogs::dialogs()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    QFETCH(QString, fileName);
    MainWindowRig rig;
    // The options have to be set before build(), which makes the window from them. Every row
    // builds its own rig.
    rig.options().shippedSkins = true;
    rig.options().skin = skin;
    rig.options().language = language;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    w.resize(900, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
    const QString name = skin + QLatin1Char('_') + language;

    for (const char* slot : { "openFile", "openFolder" }) {
        QStringList poor;
        QString label;
        bool saved = false;
        // The slot below doesn't return until its dialog closes, so the dialog is examined in this
        // callback, and the results are handed out through poor, label and saved.
        VtModalDriver driver([&](QWidget* dialog) {
            // Any other kind of dialog leaves saved false, so the row can't pass with it.
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files)
                return;
            // The list fills from the file system on a thread of its own.
            (void)QTest::qWaitFor(
                [files] {
                    // The result of the wait is ignored on purpose: if the list is still empty
                    // after five seconds, the other texts are checked all the same.
                    const auto* view = files->findChild<QTreeView*>();
                    return view && view->model()->rowCount(view->rootIndex()) > 0;
                },
                5000);
            poor = poorTexts(files);
            const QLabel* fileLabel = files->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
            label = fileLabel ? fileLabel->text() : QString();
            saved = save(files, QStringLiteral("filedialog_%1_%2").arg(QLatin1String(slot), name));

            // The warning the dialog gives for a file that is not there.
            QMessageBox warning(QMessageBox::Warning, files->windowTitle(),
                QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                    .arg(QStringLiteral("nothere.mkv")),
                QMessageBox::Ok, files);
            // Shown with show() and not exec(), so the callback carries on and can measure the
            // warning while it is up.
            warning.show();
            if (QTest::qWaitForWindowExposed(&warning, 10000)) {
                poor << poorTexts(&warning);
                // save() stands first, so the warning's picture is written even if the dialog's
                // could not be.
                saved = save(&warning, QStringLiteral("filewarning_%1").arg(name)) && saved;
            }
            warning.hide();
            // Closing the file dialog ends its event loop and lets the slot return.
            files->reject();
        });
        // A direct call runs the slot before invokeMethod() returns, so the values checked below
        // are already filled in.
        QVERIFY(QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection));
        QVERIFY(driver.answered());
        QVERIFY(!driver.timedOut());
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
        QVERIFY(saved);
        // The expected label texts are those of Open File; the folder dialog's label isn't
        // compared.
        if (qstrcmp(slot, "openFile") == 0)
            QCOMPARE(label, fileName);
    }
}

QTEST_MAIN(TestStandardDialogs)
#include "tst_standarddialogs.moc"
