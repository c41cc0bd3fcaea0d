#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

struct libvlc_instance_t;
struct libvlc_media_player_t;

// The few libvlccore variable calls libvlc's public interface lacks: the
// callbacks on the core object's "intf-popupmenu" and "key-action", and typed
// reads of the media player's own variables.
class VlcCoreVars final
{
public:
    using VarCallback = int (*)(void* userData, qint64 newValue);

    VlcCoreVars() = default;
    ~VlcCoreVars();
    Q_DISABLE_COPY_MOVE(VlcCoreVars)

    void add(libvlc_instance_t* instance, VarCallback popupMenu, VarCallback keyAction, void* userData);
    // Returns once no callback of that registration runs any more.
    void remove(libvlc_instance_t* instance, void* userData);

    static bool readInt(libvlc_media_player_t* player, const char* name, qint64& value);
    static bool readString(libvlc_media_player_t* player, const char* name, QByteArray& value);

    struct Hook
    {
        libvlc_instance_t* instance = nullptr;
        VarCallback popupMenu = nullptr;
        VarCallback keyAction = nullptr;
        void* userData = nullptr;
    };

private:
    std::mutex m_lock;
    std::vector<std::unique_ptr<Hook>> m_hooks;
};
