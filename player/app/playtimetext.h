#pragma once

#include <QString>

// The "hh:mm:ss" text of a play position or a length in seconds: whole
// seconds, the hours in full from 24 hours on, negative times as 0.
QString playTimeText(double dSeconds);
