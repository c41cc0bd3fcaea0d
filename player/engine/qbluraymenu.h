#pragma once

#include <memory>

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include "qvlcplayer.h"
#include "vlcmediainfo.h"

class QBluRayMenuItemDelegate;
class QListWidget;
class QListWidgetItem;
class QPainter;

namespace Ui {
class QBluRayMenu;
}

// The on-video navigation panel of a Blu-ray root: the disc's cover (or the
// product's menu picture) with a catalog at the lower left and, beside it,
// the chapters, audio tracks, subtitles or titles of the chosen entry. A
// choice goes straight to the engine.
class QBluRayMenu final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QBluRayMenu)
    // Set by the skin's style sheet.
    Q_PROPERTY(QColor menuItemFontColor READ menuItemFontColor WRITE setMenuItemFontColor
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor menuItemFontColorH READ menuItemFontColorH WRITE setMenuItemFontColorH
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor menuItemFontColorS READ menuItemFontColorS WRITE setMenuItemFontColorS
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor menuItemFontColorI READ menuItemFontColorI WRITE setMenuItemFontColorI
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString menuListBgImage READ menuListBgImage WRITE setMenuListBgImage
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString menuListBgImageBorder READ menuListBgImageBorder WRITE setMenuListBgImageBorder
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    enum CatalogItemType
    {
        CatalogItem_PlayMovie = 10001,
        CatalogItem_Chapter = 10002,
        CatalogItem_Audio = 10003,
        CatalogItem_Subtitle = 10004,
        CatalogItem_OtherTitles = 10005
    };
    enum SubItemType
    {
        SubItem_Chapter = 20001,
        SubItem_Audio = 20002,
        SubItem_Subtitle = 20003,
        SubItem_Title = 20004
    };

    explicit QBluRayMenu(QWidget* parent = nullptr);
    ~QBluRayMenu() override;

    void setPlayer(QVlcPlayer* player);
    QVlcPlayer* player() const { return m_pPlayer; }
    void clearCatalogSelection();

    QColor menuItemFontColor() const { return m_clrMenuItemFont; }
    void setMenuItemFontColor(const QColor& color) { m_clrMenuItemFont = color; }
    QColor menuItemFontColorH() const { return m_clrMenuItemFontH; }
    void setMenuItemFontColorH(const QColor& color) { m_clrMenuItemFontH = color; }
    QColor menuItemFontColorS() const { return m_clrMenuItemFontS; }
    void setMenuItemFontColorS(const QColor& color) { m_clrMenuItemFontS = color; }
    QColor menuItemFontColorI() const { return m_clrMenuItemFontI; }
    void setMenuItemFontColorI(const QColor& color) { m_clrMenuItemFontI = color; }
    QString menuListBgImage() const { return m_strMenuListBgImage; }
    void setMenuListBgImage(const QString& strPath);
    // "top,right,bottom,left" in pixels; other text leaves the border as it is.
    QString menuListBgImageBorder() const;
    void setMenuListBgImageBorder(const QString& strBorder);

    QImage menuListBackground() const { return m_imgMenuListBg; }
    // Border widths in the rectangle's left, top, right and bottom coordinates.
    QRect menuListBackgroundBorder() const { return m_rcMenuListBgBorder; }

    // The picture under the lists: the disc's cover, else the product's one.
    QImage menuBackgroundImage() const;

signals:
    void fullscreen();
    void popupContextMenu(bool show);

protected slots:
    void onTitleInfoChanged();
    void onCatalogItemClicked(QListWidgetItem* item);
    void onSubItemsItemClicked(QListWidgetItem* item);
    void paintMenuBackground(QPainter* painter, QRect rcRect);
    void paintRectBackground(QPainter* painter, QRect rcOutput, QImage imgBgImage, QRect rcBgImageBorder);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initCatalogItems();
    void retranslateCatalogItems();
    void fillSubItems(int catalogType);
    static QString catalogText(int catalogType);
    // Places the two panels, each as wide as its entries need.
    void layoutPanels();
    static int fittedPanelWidth(QFrame* frame, QListWidget* list, int nRows, int nHeight, int nMin, int nMax);
    // The second panel shows exactly while its list is open with entries.
    void followSubItemsList();

    std::unique_ptr<Ui::QBluRayMenu> m_pUi;
    QPointer<QVlcPlayer> m_pPlayer;
    QBluRayMenuItemDelegate* m_pCatalogDelegate = nullptr;
    QBluRayMenuItemDelegate* m_pSubItemsDelegate = nullptr;
    QList<TitleInfo*> m_lstTitles;
    QColor m_clrMenuItemFont { 255, 255, 255 };
    QColor m_clrMenuItemFontH { 255, 0, 0 };
    QColor m_clrMenuItemFontS { 0, 255, 0 };
    QColor m_clrMenuItemFontI { 0, 0, 255 };
    QString m_strMenuListBgImage;
    QImage m_imgMenuListBg;
    QRect m_rcMenuListBgBorder;
    QList<QMetaObject::Connection> m_lstPlayerConnections;

    // The product's menu picture, read once per path rather than at every paint.
    mutable QString m_strFallbackPath;
    mutable QImage m_imgFallback;
};
