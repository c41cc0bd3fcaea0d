/*
 * Access module for the "rvbd" scheme: plays a Blu-ray folder (a folder that
 * holds BDMV) through libvlc's own Blu-ray module with the disc's menus off.
 *
 * libvlc 3 cannot open a second demuxer below an access_demux (it has no
 * parent input and the Blu-ray module refuses it), so the stock module is
 * loaded into this very demux object instead. It then owns pf_demux,
 * pf_control and p_sys, and titles, chapters, seeking and events reach the
 * input without any forwarding from here.
 *
 * The module also declares a few options that the player passes to
 * libvlc_new and that stock Linux builds no longer know; without them the
 * instance would not start at all.
 */
#define MODULE_STRING "rvbd"

#include <stdlib.h>
#include <string.h>

#include <vlc_common.h>
#include <vlc_demux.h>
#include <vlc_modules.h>
#include <vlc_plugin.h>

/* Where the loaded Blu-ray module is kept: p_sys belongs to that module. */
#define RVBD_MODULE_VAR "rvbd-bluray-module"

static int Open(vlc_object_t* obj)
{
    demux_t* demux = (demux_t*)obj;

    if (demux->psz_access == NULL || strcasecmp(demux->psz_access, "rvbd") != 0)
        return VLC_EGENERIC;
    if (demux->psz_file == NULL || demux->psz_file[0] == '\0')
        return VLC_EGENERIC;

    /* The stock module reads this before anything else: no disc menus. */
    if (var_Create(demux, "bluray-menu", VLC_VAR_BOOL) != VLC_SUCCESS)
        return VLC_ENOMEM;
    var_SetBool(demux, "bluray-menu", false);

    /* Named "bluray", the stock module takes the location as a disc folder;
     * under any other access name it only probes disc image files. */
    char* own_access = demux->psz_access;
    char bluray_access[] = "bluray";
    demux->psz_access = bluray_access;
    module_t* module = module_need(demux, "access_demux", "bluray", true);
    demux->psz_access = own_access;

    if (module == NULL) {
        msg_Err(demux, "the Blu-ray module cannot open %s", demux->psz_file);
        var_Destroy(demux, "bluray-menu");
        return VLC_EGENERIC;
    }

    if (var_Create(demux, RVBD_MODULE_VAR, VLC_VAR_ADDRESS) != VLC_SUCCESS) {
        module_unneed(demux, module);
        var_Destroy(demux, "bluray-menu");
        return VLC_ENOMEM;
    }
    var_SetAddress(demux, RVBD_MODULE_VAR, module);
    msg_Dbg(demux, "playing Blu-ray folder %s without disc menus", demux->psz_file);
    return VLC_SUCCESS;
}

static void Close(vlc_object_t* obj)
{
    demux_t* demux = (demux_t*)obj;
    module_t* module = var_GetAddress(demux, RVBD_MODULE_VAR);

    /* The stock module's own close releases its p_sys and the disc. */
    if (module != NULL)
        module_unneed(demux, module);
    var_Destroy(demux, RVBD_MODULE_VAR);
    var_Destroy(demux, "bluray-menu");
}

vlc_module_begin() set_shortname("RVBD") set_description("Blu-ray folder access without disc menus")
    set_category(CAT_INPUT) set_subcategory(SUBCAT_INPUT_ACCESS) set_capability("access_demux", 60)
        add_shortcut("rvbd") set_callbacks(Open, Close)

    /* Options the player's instance is created with. They change nothing
     * here; declaring them keeps libvlc_new from refusing the list. */
    add_bool("ffmpeg-vc1-hurry-up", false, "Hurry up VC-1 decoding",
        "Let the VC-1 decoder skip work when it falls behind.", true) add_bool("ffmpeg-hurry-up", true,
        "Hurry up decoding", "Let the decoder skip work when it falls behind.", true)
#if !defined(_WIN32) && !defined(__APPLE__)
        add_string("language", "auto", "Language", "Language of the player's interface texts.", false)
#endif
            vlc_module_end()
