#pragma once

#include <QFrame>
#include <QMetaObject>

class QMouseEvent;
class QPaintEvent;
class QVlcPlayer;

// The picture laid over the video area while a medium without video plays:
// black with the product's audio picture, relaying double and right clicks
// to the engine.
class VlcAudioWidget final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VlcAudioWidget)

public:
    explicit VlcAudioWidget(QWidget* parent = nullptr);
    ~VlcAudioWidget() override;

    void setPlayer(QVlcPlayer* player);
    QVlcPlayer* player() const { return m_pPlayer; }

signals:
    void fullscreen();
    void popupContextMenu(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QVlcPlayer* m_pPlayer = nullptr;
    QMetaObject::Connection m_fullscreenRelay;
    QMetaObject::Connection m_popupRelay;
};
