#pragma once

#include "framework_export.h"

#include <QObject>

class QSocketNotifier;

// The desktop's ways of ending a program, as a request to quit instead of an
// end on the spot: on Linux the signals of a logout, a service stop, Ctrl+C
// in the terminal and a closed terminal (SIGTERM, SIGINT, SIGHUP). The signal
// handler only writes the signal's number into a pipe; the GUI thread reads
// it and emits quitRequested(), so the program ends through its own loop and
// keeps what it saves there. Elsewhere nothing is caught.
//
// One object at a time; the signals' earlier handling comes back when it is
// destroyed.
class FRAMEWORK_EXPORT UxQuitSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxQuitSignals)

public:
    explicit UxQuitSignals(QObject* parent = nullptr);
    ~UxQuitSignals() override;

    // Whether the signals are caught.
    bool isActive() const;

signals:
    // For each signal caught, with its number.
    void quitRequested(int nSignal);

private:
    void readSignals();

    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bActive = false;
};
