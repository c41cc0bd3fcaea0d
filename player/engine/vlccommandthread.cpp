/*
 * Runs posted jobs one at a time on a thread this object owns. post() queues a job under the lock
 * and wakes run(), which calls it with the lock released, so posting does not wait for a running
 * job. finish() lets the queue drain before it joins.
 */
#include "vlccommandthread.h"

// m_thread is declared last, so the lock, the queue and the flags exist before run() touches them.
VlcCommandThread::VlcCommandThread()
    : m_thread([this] { run(); })
{
}

VlcCommandThread::~VlcCommandThread() { finish(); }

void VlcCommandThread::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_bQuit)
            return;
        ++m_nUnfinished;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void VlcCommandThread::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bQuit = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void VlcCommandThread::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_bQuit || !m_jobs.empty(); });
            if (m_jobs.empty())
                return; // quitting, and nothing is left to do
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
        // What the job holds (a media, say) goes before it counts as done.
        job = nullptr;
        --m_nUnfinished;
    }
}
