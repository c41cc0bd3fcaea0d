/* Dravo: the disc engine library that the player loads at run time when it
   is installed. Both calls have C linkage; the player relies on no result and
   on no effect of either. */
#pragma once

#if defined(_WIN32)
#if defined(DRAVO_BUILDING)
#define DRAVO_EXPORT __declspec(dllexport)
#else
#define DRAVO_EXPORT __declspec(dllimport)
#endif
#else
#define DRAVO_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Starts the engine in the given mode; the player passes 3. */
DRAVO_EXPORT void engine_start(int nMode);
/* Stops the engine; the player calls it once before unloading the library. */
DRAVO_EXPORT void engine_stop(void);

#ifdef __cplusplus
}
#endif
