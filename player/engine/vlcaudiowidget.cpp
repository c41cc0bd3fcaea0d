#include "vlcaudiowidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "aspectfit.h"
#include "qvlcplayer.h"
#include "uxresourcemgr.h"

VlcAudioWidget::VlcAudioWidget(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    // Laid over libvlc's native render window; only a native window of its
    // own can be raised above it.
    setAttribute(Qt::WA_NativeWindow);
}

VlcAudioWidget::~VlcAudioWidget() = default;

void VlcAudioWidget::setPlayer(QVlcPlayer* player)
{
    if (player == m_pPlayer)
        return;
    disconnect(m_fullscreenRelay);
    disconnect(m_popupRelay);
    m_pPlayer = player;
    if (m_pPlayer) {
        m_fullscreenRelay
            = connect(this, &VlcAudioWidget::fullscreen, m_pPlayer, &QVlcPlayer::toggleFullscreen);
        m_popupRelay
            = connect(this, &VlcAudioWidget::popupContextMenu, m_pPlayer, &QVlcPlayer::popupContextMenu);
    }
}

void VlcAudioWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);

    // Read at each paint: the picture is small and this widget shows only
    // while an audio-only medium plays.
    const QImage picture(
        UxResourceMgr::instance()->productResourceRoot() + QStringLiteral("/audiopreview.png"));
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(AspectFit::fitRect(picture.size(), rect()), picture);
    }
    event->accept();
}

void VlcAudioWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    QApplication::restoreOverrideCursor();
    emit popupContextMenu(true);
}

void VlcAudioWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit fullscreen();
}
