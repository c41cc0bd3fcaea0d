// On Windows the main window receives the system's own volume notices, so the
// monitor has nothing to watch and never reports.
#include "uxmediamonitor.h"

#include <QTimer>

UxMediaMonitor::UxMediaMonitor(QObject* parent)
    : UxMediaMonitor(Sources(), parent)
{
}

UxMediaMonitor::UxMediaMonitor(const Sources& sources, QObject* parent)
    : QObject(parent)
    , m_sources(sources)
{
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kDefaultPollIntervalMs);
}

UxMediaMonitor::~UxMediaMonitor() = default;

int UxMediaMonitor::pollInterval() const { return m_pTimer->interval(); }

void UxMediaMonitor::setPollInterval(int nMs) { m_pTimer->setInterval(qMax(1, nMs)); }

bool UxMediaMonitor::isNotifiedOfMountChanges() const { return false; }

uint UxMediaMonitor::unitMaskOf(const QString&) { return 0; }

bool UxMediaMonitor::readState(QMap<QString, Medium>&) const { return false; }

void UxMediaMonitor::rescan() { }
