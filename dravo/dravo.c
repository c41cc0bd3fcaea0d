/* The shipped disc engine does nothing: the player works the same with or
   without one, and this keeps the load-start-stop-unload path exercised. */
#include "dravo.h"

void engine_start(int nMode) { (void)nMode; }

void engine_stop(void) { }
