#pragma once

#include <memory>

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include "fakeengineconfig.h"
#include "qvlcplayer.h"
#include "vlcapi.h"
#include "vtfixtures.h"

// Shared by the tests that play generated media through real libvlc.
namespace EngineTest {

// Real libvlc with our plug-in folder; headless tests add dummy outputs.
inline std::unique_ptr<QVlcPlayer> makePlayer(const QString& tempDir, bool dummyOutputs = true)
{
    auto config = std::make_unique<FakeEngineConfig>();
    config->languageCode = QStringLiteral("en");
    config->plugins = QString::fromLocal8Bit(qgetenv("VT_APP_DIR")) + QStringLiteral("/plugins");
    config->tempFolder = tempDir;
    QList<QByteArray> extra;
    if (dummyOutputs)
        extra << QByteArrayLiteral("--vout=dummy") << QByteArrayLiteral("--aout=dummy");
    return std::make_unique<QVlcPlayer>(
        std::unique_ptr<VlcApi>(VlcApi::createLibVlc(extra)), std::move(config));
}

// Every state the engine reported, in order.
class StateLog : public QObject
{
public:
    explicit StateLog(QVlcPlayer* player)
    {
        connect(player, &QVlcPlayer::stateChanged, this, [this](int s) { states << s; });
    }
    QList<int> states;
};

} // namespace EngineTest
