// The engine as the application builds it: real libvlc and the application's
// settings. Kept apart so tests that script libvlc need neither.
#include "qvlcplayer.h"

#include "vlcapi.h"
#include "vlcengineconfig.h"

QVlcPlayer::QVlcPlayer(QObject* parent)
    : QVlcPlayer(std::unique_ptr<VlcApi>(VlcApi::createLibVlc()),
        std::unique_ptr<VlcEngineConfig>(VlcEngineConfig::createApplicationConfig()), parent)
{
}
