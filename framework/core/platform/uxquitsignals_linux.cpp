/*
 * Turns termination signals into Qt signals through a non-blocking pipe kept in file-wide state.
 * The constructor opens the pipe before it installs the handler, whose bytes wake a socket
 * notifier; its slot then drains them in the event loop. The destructor undoes this in reverse
 * order.
 */
#include "uxquitsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The pipe's two ends and the handling that was there before; one set for
// the process, as signal handlers are.
int g_pipe[2] = { -1, -1 };
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];

extern "C" void onQuitSignal(int nSignal)
{
    // Only what is safe in a signal handler: one write, errno kept.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    ssize_t written = 0;
    do {
        // With the pipe full, this fails with EAGAIN and the signal is dropped, so the handler
        // does not block.
        written = ::write(g_pipe[1], &byte, 1);
    } while (written < 0 && errno == EINTR);
    errno = savedErrno;
}

} // namespace

UxQuitSignals::UxQuitSignals(QObject* parent)
    : QObject(parent)
{
    // While another object holds the pipe, this one stays inactive.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_pNotifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &UxQuitSignals::readSignals);
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    m_bActive = true;
}

UxQuitSignals::~UxQuitSignals()
{
    if (!m_bActive)
        return;
    // The old handling returns first, so that no later signal writes to a closed pipe.
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_pNotifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

bool UxQuitSignals::isActive() const { return m_bActive; }

void UxQuitSignals::readSignals()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(g_pipe[0], bytes, sizeof bytes);
        // Once the pipe is empty, the non-blocking read returns -1.
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            emit quitRequested(bytes[i]);
    }
}
