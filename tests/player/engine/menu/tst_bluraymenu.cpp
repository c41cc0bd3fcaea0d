/*
 * Exercises a Blu-ray menu widget without a playback engine, inside a sandbox whose product folder
 * holds just one generated picture. That sandbox is set up once and shared by all the tests, so
 * the picture's colour and size are what later tests look for on screen. Tests drive the widget
 * from outside: they find its frames and lists by object name, set its size, skin or colours, then
 * compare geometry, property values or grabbed pixels. Tests with a companion data method take
 * inputs and expected results from its rows. A skin applied by one test has to be taken off again,
 * because others rely on the widget's built-in colours.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "qbluraymenu.h"
#include "qbluraymenuitemdelegate.h"
#include "uxapplicationdir.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// The Blu-ray menu's own logic: layout, style-sheet properties, the row
// delegate, the fallback picture and the texts; no engine involved.
class TestBluRayMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before all others and cleanupTestCase after them; a slot ending in
    // _data supplies the rows for the test of the same name, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();

    void geometryFollowsSize_data();
    void geometryFollowsSize();
    void rowsFillTheLists();

    void borderProperty_data();
    void borderProperty();
    void propertiesFromStyleSheet();
    void shippedSkinsStyleTheMenu_data();
    void shippedSkinsStyleTheMenu();

    void delegateColourByState_data();
    void delegateColourByState();
    void delegatePaintsTextInStateColour();
    void rowColoursInTheList();
    void delegateFontScaling_data();
    void delegateFontScaling();

    void fallbackPictureWithoutEngine();
    void shippedPictures();
    void ninePiecePainter();
    void catalogEntriesAndLanguageChange();
    void pressOutsideListsClosesSubItems();

private:
    // Created in initTestCase and kept until cleanupTestCase, so the folder with the fallback
    // picture exists for the whole run.
    std::unique_ptr<VtSandbox> m_sandbox;
    // Blue exceeds red by 120 here. The skin test needs that gap to recognise this colour after
    // dimming, and the fallback test looks for the exact value.
    QColor m_fallbackColour { 40, 90, 160 };
};

void TestBluRayMenu::initTestCase()
{
    // The installation's skins, beside a product folder of our own.
    VtSandbox::Options options;
    // Without the installation's product package the menu falls back to the picture saved below,
    // whose colour and size are known.
    options.shippedProduct = false;
    options.shippedLanguages = false;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("product"))));
    // 160x90 is 16:9, so in a window of another shape the scaled picture leaves black bars that a
    // test can probe. PNG is lossless, so the fill colour comes back unchanged.
    QImage fallback(160, 90, QImage::Format_RGB32);
    fallback.fill(m_fallbackColour);
    QVERIFY(fallback.save(m_sandbox->path(QStringLiteral("product/bd_menu_bg.png"))));
    // Checks that the resource manager really looks in the sandbox folder; otherwise the later
    // picture tests would be judging some other picture.
    QCOMPARE(UxResourceMgr::instance()->productResourceRoot(), m_sandbox->path(QStringLiteral("product")));
}

void TestBluRayMenu::cleanupTestCase() { m_sandbox.reset(); }

// The catalog is 6c high and the second list 10c, both d wide; the second starts 10 px right of
// the first. For 1200x600, c is 50 and d is min(250, 400) = 250, so the catalog's top is 600 - 26
// - 300 = 274 and the second list's x is 25 + 250 + 10 = 285.
void TestBluRayMenu::geometryFollowsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("catalog");
    QTest::addColumn<QRect>("subItems");

    // c = h / 12, d = min(5c, w / 3); both lists end 26 px above the bottom.
    QTest::newRow("1200x600") << QSize(1200, 600) << QRect(25, 274, 250, 300) << QRect(285, 74, 250, 500);
    // Entries that fit: the lists' widths are the plain rule's.
    QTest::newRow("narrow 660x600") << QSize(660, 600) << QRect(25, 274, 220, 300)
                                    << QRect(255, 74, 220, 500);
    // Here c is 90 and d is min(450, 640) = 450, so the tops are 1080 - 26 - 540 = 514 and 1080 -
    // 26 - 900 = 154.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(25, 514, 450, 540) << QRect(485, 154, 450, 900);
    // 605 / 12 is cut to 50, so the lists are as large as at height 600. The 5 px left over move
    // both tops down, from 274 to 279 and from 74 to 79.
    QTest::newRow("height not a multiple of 12")
        << QSize(1000, 605) << QRect(25, 279, 250, 300) << QRect(285, 79, 250, 500);
    // At height 11, c is 0, so both lists shrink to nothing and their top is 11 - 26 = -15. The
    // sizes must come out as 0, not negative.
    QTest::newRow("tiny") << QSize(20, 11) << QRect(25, -15, 0, 0) << QRect(35, -15, 0, 0);
}

void TestBluRayMenu::geometryFollowsSize()
{
    QFETCH(QSize, size);
    QFETCH(QRect, catalog);
    QFETCH(QRect, subItems);

    QBluRayMenu menu;
    menu.resize(size);
    menu.show();
    // The geometry is read after the window is exposed, when the resize and layout events that
    // come with showing it have been handled.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.findChild<QFrame*>(QStringLiteral("frmMenuCatalog"))->geometry(), catalog);
    QCOMPARE(menu.findChild<QFrame*>(QStringLiteral("frmMenuSubItems"))->geometry(), subItems);
}

void TestBluRayMenu::rowsFillTheLists()
{
    QBluRayMenu menu;
    menu.resize(1200, 600);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* catalog = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    QVERIFY(catalog);
    // Five entries in a list divided for six rows: the row height comes from the fixed row count
    // of the delegate, not from the number of entries, so one row's space stays free at the
    // bottom.
    QCOMPARE(catalog->count(), 5);
    // Six rows fill the 300 px catalog: 50 px each, also after a resize.
    QTRY_COMPARE(catalog->visualItemRect(catalog->item(0)).height(), 50);
    // The fifth row starts at 4 * 50 = 200, which also shows that there is no spacing between
    // rows.
    QCOMPARE(catalog->visualItemRect(catalog->item(4)).top(), 200);

    // Height 720 gives c = 60 and a catalog of 360 px, so six rows are 60 px each. The check
    // retries because the rows may be laid out again only after the resize.
    menu.resize(1200, 720);
    QTRY_COMPARE(catalog->visualItemRect(catalog->item(0)).height(), 60);
}

// The text lists top, right, bottom, left, while the rectangle keeps left and top in its first
// corner and right and bottom in its second. So "1,2,3,4" becomes the corners (4,1) and (2,3). The
// rectangle is only a holder for four widths; its own width and height mean nothing.
void TestBluRayMenu::borderProperty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QRect>("border"); // widths as left, top, right, bottom coordinates

    // The value before any text is accepted. Its rectangle, corners (0,0) and (-1,-1), equals a
    // default-constructed QRect. Rejected texts in the rows below expect it because each row
    // starts with a new menu.
    const QString none = QStringLiteral("0,-1,-1,0");
    const QRect noneRect(QPoint(0, 0), QPoint(-1, -1));
    QTest::newRow("four numbers") << "4,8,4,8"
                                  << "4,8,4,8" << QRect(QPoint(8, 4), QPoint(8, 4));
    QTest::newRow("order top right bottom left") << "1,2,3,4"
                                                 << "1,2,3,4" << QRect(QPoint(4, 1), QPoint(2, 3));
    QTest::newRow("blanks around numbers") << " 5, 6 ,7 ,8 "
                                           << "5,6,7,8" << QRect(QPoint(8, 5), QPoint(6, 7));
    QTest::newRow("three numbers") << "1,2,3" << none << noneRect;
    QTest::newRow("five numbers") << "1,2,3,4,5" << none << noneRect;
    QTest::newRow("empty") << "" << none << noneRect;
    QTest::newRow("not a number") << "1,2,x,4" << none << noneRect;
    QTest::newRow("empty field") << "1,,3,4" << none << noneRect;
    QTest::newRow("hexadecimal") << "1,2,3,0x4" << none << noneRect;
    // A minus sign is accepted: the setter checks that there are four decimal numbers, not that
    // they make sense as widths.
    QTest::newRow("negative") << "-1,2,3,4"
                              << "-1,2,3,4" << QRect(QPoint(4, -1), QPoint(2, 3));
}

void TestBluRayMenu::borderProperty()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QRect, border);

    QBluRayMenu menu;
    // Confirms the starting value first, so that a rejected text is seen to leave it alone and not
    // to reset it.
    QCOMPARE(menu.menuListBgImageBorder(), QStringLiteral("0,-1,-1,0"));
    menu.setMenuListBgImageBorder(text);
    QCOMPARE(menu.menuListBgImageBorder(), expected);
    QCOMPARE(menu.menuListBackgroundBorder(), border);

    // A bad text later leaves a good border in place.
    menu.setMenuListBgImageBorder(QStringLiteral("9,9"));
    QCOMPARE(menu.menuListBgImageBorder(), expected);
}

// Sets the properties by qproperty- rules, the way a skin does. Qt applies such rules when it
// polishes the widget, hence the values are read only after the host has been shown. Each property
// gets a different value, so a mix-up between two of them would be noticed.
void TestBluRayMenu::propertiesFromStyleSheet()
{
    QTemporaryDir dir;
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    const QString path = dir.path() + QStringLiteral("/list.png");
    QVERIFY(picture.save(path));

    QWidget host;
    host.setStyleSheet(QStringLiteral(
        "QBluRayMenu { qproperty-menuItemFontColor: #102030; qproperty-menuItemFontColorH: #405060;"
        " qproperty-menuItemFontColorS: #708090; qproperty-menuItemFontColorI: #a0b0c0;"
        " qproperty-menuListBgImage: '%1'; qproperty-menuListBgImageBorder: '2,4,6,8'; }")
                           .arg(path));
    auto* menu = new QBluRayMenu(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(menu->menuItemFontColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(menu->menuItemFontColorH(), QColor(0x40, 0x50, 0x60));
    QCOMPARE(menu->menuItemFontColorS(), QColor(0x70, 0x80, 0x90));
    QCOMPARE(menu->menuItemFontColorI(), QColor(0xa0, 0xb0, 0xc0));
    QCOMPARE(menu->menuListBgImage(), path);
    // The 12x8 size shows that setting the path also loaded the picture, not just stored the text.
    QCOMPARE(menu->menuListBackground().size(), QSize(12, 8));
    QCOMPARE(menu->menuListBgImageBorder(), QStringLiteral("2,4,6,8"));
}

void TestBluRayMenu::shippedSkinsStyleTheMenu_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("selected");
    QTest::newRow("default") << "default" << QColor(0x8f, 0xd0, 0xff);
    QTest::newRow("silver") << "silver" << QColor(0xff, 0xb0, 0x70);
}

void TestBluRayMenu::shippedSkinsStyleTheMenu()
{
    QFETCH(QString, skin);
    QFETCH(QColor, selected);

    UxResourceMgr::instance()->setCurrentSkin(skin);
    // The skin's sheet applies to the whole application. The guard removes it even when a failing
    // check returns early; otherwise tests that expect the built-in white, red, green and blue
    // would see the skin's colours.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QCOMPARE(UxResourceMgr::instance()->currentSkin(), skin);
    QBluRayMenu menu;
    menu.resize(800, 450);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.menuItemFontColorS(), selected);
    // The sheet's picture paths lead into the skin's own package.
    QCOMPARE(menu.menuListBackground().size(), QSize(64, 64));
    QCOMPARE(menu.menuListBgImageBorder(), QStringLiteral("10,10,10,10"));

    // The lists are see-through: the menu picture shows between the rows.
    auto* catalog = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    // The sample lies in the last row, 2 px in from its right end, and is mapped from the viewport
    // to the menu because the grab uses the menu's coordinates. An opaque black or grey list would
    // have equal red and blue there and fail the check.
    const QImage shot = menu.grab().toImage();
    const QRect row = catalog->visualItemRect(catalog->item(4));
    const QPoint inMenu = catalog->viewport()->mapTo(&menu, QPoint(row.right() - 2, row.center().y()));
    const QColor behind = shot.pixelColor(inMenu);
    QVERIFY2(behind.blue() > behind.red() + 10, qPrintable(behind.name())); // the blue fallback, dimmed
}

// Selection wins over the mouse: a selected row is green in an active list and blue in an inactive
// one, hovered or not. Red needs the mouse over an unselected row, and the active flag alone
// changes nothing.
void TestBluRayMenu::delegateColourByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    const int selected = int(QStyle::State_Selected);
    const int active = int(QStyle::State_Active);
    const int hover = int(QStyle::State_MouseOver);
    QTest::newRow("plain") << 0 << QColor(255, 255, 255);
    QTest::newRow("plain in active list") << active << QColor(255, 255, 255);
    QTest::newRow("under the mouse") << hover << QColor(255, 0, 0);
    QTest::newRow("selected, list active") << (selected | active) << QColor(0, 255, 0);
    QTest::newRow("selected, list inactive") << selected << QColor(0, 0, 255);
    QTest::newRow("selected under the mouse") << (selected | active | hover) << QColor(0, 255, 0);
    QTest::newRow("selected inactive under the mouse") << (selected | hover) << QColor(0, 0, 255);
}

void TestBluRayMenu::delegateColourByState()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);

    QBluRayMenu menu;
    auto* delegate = qobject_cast<QBluRayMenuItemDelegate*>(
        menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"))->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->rows(), 6);
    QCOMPARE(delegate->textColor(QStyle::State(state)), colour);

    // The menu's colours are read at paint time, so a skin change shows at once.
    menu.setMenuItemFontColor(QColor(1, 2, 3));
    menu.setMenuItemFontColorH(QColor(4, 5, 6));
    menu.setMenuItemFontColorS(QColor(7, 8, 9));
    menu.setMenuItemFontColorI(QColor(10, 11, 12));
    const QColor changed = delegate->textColor(QStyle::State(state));
    // None of the four new colours equals a built-in one, so a delegate that had kept copies of
    // the colours from its construction would fail here.
    QVERIFY(changed != colour);
    QVERIFY(QList<QColor>({ QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12) })
                .contains(changed));
}

namespace {

// Counts exact matches only; the comparison adds 1 or 0. Blended pixels at the edges of smoothed
// text don't count, so callers ask for more than 20 hits and not for a precise number. A null
// image gives 0.
int countPixels(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

void TestBluRayMenu::delegatePaintsTextInStateColour()
{
    QBluRayMenu menu;
    menu.resize(1200, 600);
    auto* list = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    auto* delegate = list->itemDelegate();
    const QModelIndex index = list->model()->index(0, 0);

    // One row of the catalog at 1200x600, 250 px wide and 50 px high, painted by calling the
    // delegate directly, without showing the menu.
    QImage image(250, 50, QImage::Format_RGB32);
    for (int state : { 0, int(QStyle::State_Selected | QStyle::State_Active), int(QStyle::State_Selected) }) {
        image.fill(Qt::black);
        QStyleOptionViewItem option;
        // Comes first because initFrom fills in the rectangle and state from the widget, which the
        // next lines replace.
        option.initFrom(list);
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | QStyle::State(state);
        option.font = list->font();
        {
            // The painter lives in its own block so that it has finished before the pixels are
            // counted and the image is filled for the next state. Smoothing is turned off so that
            // the glyphs consist of pure state-coloured pixels.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            option.font.setStyleStrategy(QFont::NoAntialias);
            delegate->paint(&painter, option, index);
        }
        const auto* d = static_cast<QBluRayMenuItemDelegate*>(delegate);
        const QColor expected = d->textColor(option.state);
        // The text itself is drawn in the state's colour.
        QVERIFY2(countPixels(image, expected) > 20, qPrintable(expected.name()));
    }
}

void TestBluRayMenu::rowColoursInTheList()
{
    QBluRayMenu menu;
    menu.resize(1200, 600);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* catalog = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    // The row rectangles below are copies, so they may be taken only once the rows have their
    // final height; earlier ones would point to the wrong places.
    QTRY_COMPARE(catalog->visualItemRect(catalog->item(0)).height(), 50);
    const QRect first = catalog->visualItemRect(catalog->item(0));
    const QRect second = catalog->visualItemRect(catalog->item(1));
    const QRect third = catalog->visualItemRect(catalog->item(2));
    auto pixelsIn = [&](const QRect& row, const QColor& colour) {
        return countPixels(catalog->viewport()->grab(row).toImage(), colour);
    };

    // Plain rows are white; the row under the mouse turns red.
    QCOMPARE(pixelsIn(second, Qt::red), 0);
    QVERIFY(pixelsIn(second, Qt::white) > 20);
    QTest::mouseMove(catalog->viewport(), second.center());
    QTRY_VERIFY(pixelsIn(second, Qt::red) > 20);
    QCOMPARE(pixelsIn(first, Qt::red), 0);

    // The chosen row takes the selection colour of an active or inactive list.
    QTest::mouseClick(catalog->viewport(), Qt::LeftButton, {}, third.center());
    // Moves the mouse off the clicked row, so its colour is judged without hover.
    QTest::mouseMove(catalog->viewport(), first.center());
    // Whether the window gets activated depends on the platform, so the expected colour follows
    // the actual state: green when active, blue when not.
    const QColor selected = menu.isActiveWindow() ? QColor(Qt::green) : QColor(Qt::blue);
    QTRY_VERIFY(pixelsIn(third, selected) > 20);
    QCOMPARE(pixelsIn(third, Qt::white), 0);
}

// The font is scaled so that its line takes 80 % of the row: size * 0.8 * rowHeight / lineSpacing.
// Pixel sizes are cut to whole numbers, so 25.6 gives 25. A QFont reports -1 for the unit it was
// not set in, which is why one of the two expected sizes is -1.
void TestBluRayMenu::delegateFontScaling_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("lineSpacing");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("pointSize");

    QFont pixels;
    pixels.setPixelSize(12);
    QFont points;
    points.setPointSizeF(10.0);
    // 12 px at a line spacing of 15 in 40 px rows: 12 * 32 / 15 = 25.6.
    QTest::newRow("pixel font") << pixels << 40 << 15 << 25 << -1.0;
    // 80 % of 30 is 24, twice the line spacing of 12, so 10 pt becomes 20 pt.
    QTest::newRow("point font") << points << 30 << 12 << -1 << 20.0;
    // With a row height or line spacing of zero or less there is no usable ratio, and the font
    // keeps its size. The same goes for the last row, where 12 * 0.8 / 15 = 0.64 would be cut to 0
    // px, which is no valid font size.
    QTest::newRow("no row height") << pixels << 0 << 15 << 12 << -1.0;
    QTest::newRow("no line spacing") << pixels << 40 << 0 << 12 << -1.0;
    QTest::newRow("negative row") << points << -5 << 12 << -1 << 10.0;
    QTest::newRow("row too small for a pixel") << pixels << 1 << 15 << 12 << -1.0;
}

void TestBluRayMenu::delegateFontScaling()
{
    QFETCH(QFont, font);
    QFETCH(int, rowHeight);
    QFETCH(int, lineSpacing);
    QFETCH(int, pixelSize);
    QFETCH(double, pointSize);

    const QFont scaled = QBluRayMenuItemDelegate::scaledFont(font, rowHeight, lineSpacing);
    QCOMPARE(scaled.pixelSize(), pixelSize);
    if (pointSize > 0)
        QCOMPARE(scaled.pointSizeF(), pointSize);
}

void TestBluRayMenu::fallbackPictureWithoutEngine()
{
    QBluRayMenu menu;
    QCOMPARE(menu.menuBackgroundImage().size(), QSize(160, 90));

    // 160x90 in 800x600: scaled to the width, 450 high, centred from y 75.
    menu.resize(800, 600);
    const QImage shot = menu.grab(QRect(0, 0, 800, 600)).toImage();
    auto* catalog = menu.findChild<QFrame*>(QStringLiteral("frmMenuCatalog"));
    QVERIFY(catalog);
    // At 800x600 the second list would end at x 285 + 250 = 535, so x 790 shows the bare
    // background.
    const QPoint outside(790, 300); // right of the lists
    QCOMPARE(shot.pixelColor(outside), m_fallbackColour);
    // The picture covers y 75 to 524. The probes at 70 and 530 lie in the black bars and the one
    // at 80 just inside, so a wrong scale or an offset of more than a few pixels shows up.
    QCOMPARE(shot.pixelColor(790, 70), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(790, 80), m_fallbackColour);
    QCOMPARE(shot.pixelColor(790, 530), QColor(Qt::black));
}

void TestBluRayMenu::shippedPictures()
{
    // The installation's product package carries the menu and audio pictures.
    const QString package = qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/product/product.data");
    QVERIFY2(QFile::exists(package), qPrintable(package));
    // A root of its own keeps the package's files apart from resources registered elsewhere in the
    // application.
    QVERIFY(QResource::registerResource(package, QStringLiteral("/tst_product")));
    const QImage menu(QStringLiteral(":/tst_product/bd_menu_bg.png"));
    const QImage audio(QStringLiteral(":/tst_product/audiopreview.png"));
    // QImage has decoded both pictures in its constructor, so the package can go now. Doing it
    // before the checks means that a failing one can't leave it registered.
    QResource::unregisterResource(package, QStringLiteral("/tst_product"));
    QCOMPARE(menu.size(), QSize(1280, 720));
    QVERIFY(!audio.isNull());
}

void TestBluRayMenu::ninePiecePainter()
{
    // A 30x30 picture: a red border of 10 px around a green centre.
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        // Ends the painter before the picture is handed on, leaving a finished image.
        QPainter p(&picture);
        p.fillRect(10, 10, 10, 10, Qt::green);
    }
    QBluRayMenu menu;
    QImage out(100, 60, QImage::Format_RGB32);
    out.fill(Qt::black);
    {
        QPainter painter(&out);
        // Called by name through the meta-object system, so the method name and argument types
        // must match its declaration as Qt knows it; a mismatch is found only at run time, when
        // invokeMethod returns false.
        QVERIFY(QMetaObject::invokeMethod(&menu, "paintRectBackground", Q_ARG(QPainter*, &painter),
            Q_ARG(QRect, QRect(0, 0, 100, 60)), Q_ARG(QImage, picture),
            Q_ARG(QRect, QRect(QPoint(10, 10), QPoint(10, 10)))));
    }
    // Borders keep their width, the centre stretches.
    QCOMPARE(out.pixelColor(5, 5), QColor(Qt::red));
    // In the 100x60 target the centre spans x 10 to 89 and y 10 to 49. The probes sit a few pixels
    // on either side of these limits: (94,54) in the bottom right corner, (12,12) and (87,47) just
    // inside the centre.
    QCOMPARE(out.pixelColor(94, 54), QColor(Qt::red));
    QCOMPARE(out.pixelColor(50, 5), QColor(Qt::red));
    QCOMPARE(out.pixelColor(12, 12), QColor(Qt::green));
    QCOMPARE(out.pixelColor(87, 47), QColor(Qt::green));
    QCOMPARE(out.pixelColor(50, 30), QColor(Qt::green));

    // A null picture draws nothing; the "no border" default stretches the whole picture.
    out.fill(Qt::black);
    {
        QPainter painter(&out);
        QMetaObject::invokeMethod(&menu, "paintRectBackground", Q_ARG(QPainter*, &painter),
            Q_ARG(QRect, out.rect()), Q_ARG(QImage, QImage()),
            Q_ARG(QRect, QRect(QPoint(10, 10), QPoint(10, 10))));
    }
    // All 6000 pixels must still be black, so not even the border parts are drawn for a null
    // picture.
    QCOMPARE(countPixels(out, Qt::black), 100 * 60);
    {
        QPainter painter(&out);
        QMetaObject::invokeMethod(&menu, "paintRectBackground", Q_ARG(QPainter*, &painter),
            Q_ARG(QRect, out.rect()), Q_ARG(QImage, picture), Q_ARG(QRect, menu.menuListBackgroundBorder()));
    }
    // With no border the whole 30x30 picture is stretched, so its green middle third covers about
    // x 33 to 66 and y 20 to 39. The point (50,30) lies within it and (2,2) in the red.
    QCOMPARE(out.pixelColor(50, 30), QColor(Qt::green));
    QCOMPARE(out.pixelColor(2, 2), QColor(Qt::red));
}

void TestBluRayMenu::catalogEntriesAndLanguageChange()
{
    QBluRayMenu menu;
    auto* catalog = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    auto* subItems = menu.findChild<QListWidget*>(QStringLiteral("lstMenuSubItems"));
    QVERIFY(catalog && subItems);
    QVERIFY(subItems->isHidden());
    QCOMPARE(menu.objectName(), QStringLiteral("QBluRayMenu"));

    const QStringList english = { QStringLiteral("Play Movie"), QStringLiteral("Chapter"),
        QStringLiteral("Audio"), QStringLiteral("Subtitle"), QStringLiteral("Other Titles") };
    QCOMPARE(catalog->count(), english.size());
    for (int i = 0; i < catalog->count(); ++i) {
        // The item types are consecutive numbers in the order of the rows. They identify an entry
        // whatever its language, which is why the type is checked again after the texts have
        // changed.
        QCOMPARE(catalog->item(i)->type(), QBluRayMenu::CatalogItem_PlayMovie + i);
        QCOMPARE(catalog->item(i)->text(), english.at(i));
    }

    // The German texts: the entries follow a language change.
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("VT_MENU_DE_QM")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing a translator makes Qt post language-change events to the windows; the entries get
    // their new texts only when those events are handled. The same holds after the removal below.
    QCoreApplication::processEvents();
    QCOMPARE(catalog->item(0)->text(), QStringLiteral("Film abspielen"));
    QCOMPARE(catalog->item(4)->text(), QStringLiteral("Weitere Titel"));
    QCOMPARE(catalog->item(0)->type(), int(QBluRayMenu::CatalogItem_PlayMovie));

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(catalog->item(0)->text(), english.at(0));
}

void TestBluRayMenu::pressOutsideListsClosesSubItems()
{
    QBluRayMenu menu;
    menu.resize(1200, 600);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* catalog = menu.findChild<QListWidget*>(QStringLiteral("lstMenuCatalog"));
    auto* subItems = menu.findChild<QListWidget*>(QStringLiteral("lstMenuSubItems"));

    // "Chapter" opens the (here empty) second list.
    QTest::mouseClick(
        catalog->viewport(), Qt::LeftButton, {}, catalog->visualItemRect(catalog->item(1)).center());
    // The list opens even without an engine to fill it, so an empty list is a valid open state.
    QVERIFY(!subItems->isHidden());
    QVERIFY(catalog->item(1)->isSelected());

    // The spies are attached after the first click, so they count only what the clicks on the
    // cover cause.
    QSignalSpy popup(&menu, &QBluRayMenu::popupContextMenu);
    QSignalSpy fullscreen(&menu, &QBluRayMenu::fullscreen);
    // A right click on the cover closes the list first, then asks for the context menu.
    QTest::mouseClick(&menu, Qt::RightButton, {}, QPoint(1100, 100));
    QVERIFY(subItems->isHidden());
    QVERIFY(!catalog->item(1)->isSelected());
    QCOMPARE(popup.count(), 1);
    // The first argument of the first emission.
    QCOMPARE(popup.at(0).at(0).toBool(), true);

    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(1100, 100));
    // The count stays at 1: a left click on the cover asks for no context menu.
    QCOMPARE(popup.count(), 1);
    QTest::mouseDClick(&menu, Qt::LeftButton, {}, QPoint(1100, 100));
    QCOMPARE(fullscreen.count(), 1);

    // "Play Movie" without an engine just keeps the list closed.
    QTest::mouseClick(
        catalog->viewport(), Qt::LeftButton, {}, catalog->visualItemRect(catalog->item(2)).center());
    // "Audio" opens the second list again, so that the click on "Play Movie" has something to
    // close.
    QVERIFY(!subItems->isHidden());
    QTest::mouseClick(
        catalog->viewport(), Qt::LeftButton, {}, catalog->visualItemRect(catalog->item(0)).center());
    QVERIFY(subItems->isHidden());
}

QTEST_MAIN(TestBluRayMenu)
#include "tst_bluraymenu.moc"
