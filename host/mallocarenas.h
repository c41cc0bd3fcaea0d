#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// glibc gives every thread that allocates an arena of its own and keeps it
// after the thread has ended; libvlc starts new decoder threads for every
// medium, so a player would grow by gigabytes over an evening of opening
// files. Two arenas keep it flat. Called before any thread starts; a cap the
// user set in MALLOC_ARENA_MAX stays.
inline void capMallocArenas()
{
#ifdef __GLIBC__
    if (!std::getenv("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
}
