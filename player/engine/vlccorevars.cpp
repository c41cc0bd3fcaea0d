#include "vlccorevars.h"

#include <cstdlib>

#include <vlc_common.h>
#include <vlc_variables.h>

namespace {

const char kPopupMenu[] = "intf-popupmenu";
const char kKeyAction[] = "key-action";

// The public instance handle begins with the core object pointer, and a media
// player is itself a core object; libvlc offers no call for either.
vlc_object_t* coreObject(libvlc_instance_t* instance)
{
    return VLC_OBJECT(*reinterpret_cast<libvlc_int_t**>(instance));
}

vlc_object_t* playerObject(libvlc_media_player_t* player) { return reinterpret_cast<vlc_object_t*>(player); }

int onPopupMenu(vlc_object_t*, const char*, vlc_value_t, vlc_value_t newValue, void* data)
{
    const auto* hook = static_cast<const VlcCoreVars::Hook*>(data);
    return hook->popupMenu(hook->userData, newValue.b_bool ? 1 : 0);
}

int onKeyAction(vlc_object_t*, const char*, vlc_value_t, vlc_value_t newValue, void* data)
{
    const auto* hook = static_cast<const VlcCoreVars::Hook*>(data);
    return hook->keyAction(hook->userData, newValue.i_int);
}

} // namespace

// Every registration is removed by its owner before the instance goes;
// the instance, and with it its variables, may be gone by now.
VlcCoreVars::~VlcCoreVars() = default;

void VlcCoreVars::add(
    libvlc_instance_t* instance, VarCallback popupMenu, VarCallback keyAction, void* userData)
{
    auto hook = std::make_unique<Hook>();
    hook->instance = instance;
    hook->popupMenu = popupMenu;
    hook->keyAction = keyAction;
    hook->userData = userData;
    var_AddCallback(coreObject(instance), kPopupMenu, onPopupMenu, hook.get());
    var_AddCallback(coreObject(instance), kKeyAction, onKeyAction, hook.get());
    std::lock_guard<std::mutex> guard(m_lock);
    m_hooks.push_back(std::move(hook));
}

void VlcCoreVars::remove(libvlc_instance_t* instance, void* userData)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto it = m_hooks.begin(); it != m_hooks.end();) {
        Hook* hook = it->get();
        if (hook->instance == instance && hook->userData == userData) {
            // var_DelCallback waits for a callback of this hook that is running.
            var_DelCallback(coreObject(instance), kPopupMenu, onPopupMenu, hook);
            var_DelCallback(coreObject(instance), kKeyAction, onKeyAction, hook);
            it = m_hooks.erase(it);
        } else {
            ++it;
        }
    }
}

bool VlcCoreVars::readInt(libvlc_media_player_t* player, const char* name, qint64& value)
{
    vlc_value_t v;
    if (var_GetChecked(playerObject(player), name, VLC_VAR_INTEGER, &v) != VLC_SUCCESS)
        return false;
    value = v.i_int;
    return true;
}

bool VlcCoreVars::readString(libvlc_media_player_t* player, const char* name, QByteArray& value)
{
    vlc_value_t v;
    if (var_GetChecked(playerObject(player), name, VLC_VAR_STRING, &v) != VLC_SUCCESS)
        return false;
    value = QByteArray(v.psz_string ? v.psz_string : "");
    free(v.psz_string); // the read hands over a copy of libvlc's string
    return true;
}
