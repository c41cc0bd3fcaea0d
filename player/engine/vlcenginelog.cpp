/*
 * Defines the logging category declared in the header.
 */
#include "vlcenginelog.h"

// From warnings up enabled by default; info stays off like debug.
Q_LOGGING_CATEGORY(lcEngine, "vantor.engine", QtWarningMsg)
