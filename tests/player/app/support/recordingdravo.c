/* A disc engine that appends each call to the file named by VT_DRAVO_RECORD,
   so a test can see what the player called, in which order. Built once with
   both entry points and once without each of them. */
#include <stdio.h>
#include <stdlib.h>

#include "dravo.h"

static void record(const char* line)
{
    const char* path = getenv("VT_DRAVO_RECORD");
    if (!path)
        return;
    FILE* file = fopen(path, "a");
    if (!file)
        return;
    fputs(line, file);
    fputc('\n', file);
    fclose(file);
}

#ifndef VT_WITHOUT_START
void engine_start(int nMode)
{
    char line[32];
    snprintf(line, sizeof line, "start %d", nMode);
    record(line);
}
#endif

#ifndef VT_WITHOUT_STOP
void engine_stop(void) { record("stop"); }
#endif
