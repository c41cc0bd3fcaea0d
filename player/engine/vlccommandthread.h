#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <QtGlobal>

// A thread of its own that carries out the engine's blocking libvlc calls
// (stopping, setting a media, starting it) one after another, in the order
// they were posted, so that the GUI thread never waits for libvlc's threads.
class VlcCommandThread final
{
    Q_DISABLE_COPY_MOVE(VlcCommandThread)

public:
    VlcCommandThread();
    // Carries out what is still queued, then ends the thread.
    ~VlcCommandThread();

    void post(std::function<void()> job);
    // True from a post until that job has run and its captures are gone.
    bool isBusy() const { return m_nUnfinished.load() > 0; }
    // Waits until every job posted so far has run and ends the thread; later
    // posts are dropped.
    void finish();

private:
    void run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::atomic<int> m_nUnfinished { 0 };
    bool m_bQuit = false;
    std::thread m_thread;
};
