#pragma once

#include "vantor_export.h"

// The player library's one entry point. The host program creates the
// QApplication first and calls it on that application's thread with its
// command line; the answer is the event loop's exit code, or 0 when the
// start stops early (another copy runs, or a forced update is due).
extern "C" VANTOR_EXPORT int main_entry(int argc, char** argv);
