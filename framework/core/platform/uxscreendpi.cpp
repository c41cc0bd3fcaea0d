/*
 * Prefers a test's value, even 0, to the platform's answer until std::nullopt clears it.
 */
#include "uxscreendpi.h"

namespace {
std::optional<int> s_testDpi;
}

int UxScreenDpi::logicalDpi() { return s_testDpi ? *s_testDpi : screenLogicalDpi(); }

void UxScreenDpi::setLogicalDpiForTesting(std::optional<int> dpi) { s_testDpi = dpi; }
