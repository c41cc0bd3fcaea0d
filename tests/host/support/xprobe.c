/* Preloaded into the host program by its test: notes the host's own calls of
   XInitThreads and mallopt and every X connection opened, in order, and lets
   the calls through to Xlib, xcb and the C library. The stand-in player
   library reads the notes. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <stdint.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#define VT_PROBE_EXPORT __attribute__((visibility("default")))

static int s_hostInitCalls;
static int s_connections;
static int s_connectionsAtHostInit = -1;
static int s_hostArenaMax = -1;
static int s_threadsAtArenaCap = -1;

struct Range
{
    uintptr_t address;
    int inside;
};

/* The first object that dl_iterate_phdr reports is the program itself. */
static int checkProgram(struct dl_phdr_info* info, size_t size, void* data)
{
    (void)size;
    struct Range* range = (struct Range*)data;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)* segment = &info->dlpi_phdr[i];
        if (segment->p_type != PT_LOAD)
            continue;
        const uintptr_t start = info->dlpi_addr + segment->p_vaddr;
        if (range->address >= start && range->address < start + segment->p_memsz)
            range->inside = 1;
    }
    return 1;
}

static int calledFromProgram(const void* returnAddress)
{
    struct Range range = { (uintptr_t)returnAddress, 0 };
    dl_iterate_phdr(checkProgram, &range);
    return range.inside;
}

VT_PROBE_EXPORT Status XInitThreads(void)
{
    /* Xlib also calls it from its own start-up code, and Qt may: only the
       program's own call counts. */
    if (calledFromProgram(__builtin_return_address(0))) {
        if (s_hostInitCalls++ == 0)
            s_connectionsAtHostInit = s_connections;
    }
    Status (*next)(void) = (Status(*)(void))dlsym(RTLD_NEXT, "XInitThreads");
    return next ? next() : 0;
}

/* The threads of the process, the calling one included. */
static int countThreads(void)
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    for (struct dirent* entry = readdir(tasks); entry; entry = readdir(tasks)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(tasks);
    return count;
}

VT_PROBE_EXPORT int mallopt(int param, int value)
{
    if (param == M_ARENA_MAX && calledFromProgram(__builtin_return_address(0)) && s_hostArenaMax < 0) {
        s_hostArenaMax = value;
        s_threadsAtArenaCap = countThreads();
    }
    int (*next)(int, int) = (int (*)(int, int))dlsym(RTLD_NEXT, "mallopt");
    return next ? next(param, value) : 0;
}

VT_PROBE_EXPORT Display* XOpenDisplay(_Xconst char* name)
{
    ++s_connections;
    Display* (*next)(_Xconst char*) = (Display * (*)(_Xconst char*)) dlsym(RTLD_NEXT, "XOpenDisplay");
    return next ? next(name) : NULL;
}

VT_PROBE_EXPORT xcb_connection_t* xcb_connect(const char* name, int* screen)
{
    ++s_connections;
    xcb_connection_t* (*next)(const char*, int*)
        = (xcb_connection_t * (*)(const char*, int*)) dlsym(RTLD_NEXT, "xcb_connect");
    return next ? next(name, screen) : NULL;
}

VT_PROBE_EXPORT xcb_connection_t* xcb_connect_to_display_with_auth_info(
    const char* name, xcb_auth_info_t* auth, int* screen)
{
    ++s_connections;
    xcb_connection_t* (*next)(const char*, xcb_auth_info_t*, int*)
        = (xcb_connection_t * (*)(const char*, xcb_auth_info_t*, int*))
            dlsym(RTLD_NEXT, "xcb_connect_to_display_with_auth_info");
    return next ? next(name, auth, screen) : NULL;
}

VT_PROBE_EXPORT int vt_xprobe_host_init_calls(void) { return s_hostInitCalls; }

VT_PROBE_EXPORT int vt_xprobe_connections(void) { return s_connections; }

/* -1 while the program has not called XInitThreads. */
VT_PROBE_EXPORT int vt_xprobe_connections_before_host_init(void) { return s_connectionsAtHostInit; }

/* -1 while the program has not capped the malloc arenas. */
VT_PROBE_EXPORT int vt_xprobe_host_arena_max(void) { return s_hostArenaMax; }

/* The threads that ran when the program capped the arenas; -1 before. */
VT_PROBE_EXPORT int vt_xprobe_threads_at_arena_cap(void) { return s_threadsAtArenaCap; }
