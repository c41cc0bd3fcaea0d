#include "uxquitsignals.h"

// Windows ends programs through window messages, which the windows handle.
UxQuitSignals::UxQuitSignals(QObject* parent)
    : QObject(parent)
{
}

UxQuitSignals::~UxQuitSignals() = default;

bool UxQuitSignals::isActive() const { return m_bActive; }

void UxQuitSignals::readSignals() { }
