#pragma once

#include <QLoggingCategory>

// The engine's decisions with what they were made from. Off unless asked for:
// QT_LOGGING_RULES="vantor.engine.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
