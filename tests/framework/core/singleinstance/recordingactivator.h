/*
 * Answers window queries from two sets that a test fills, and notes each activation step with its
 * window id in call order, so that a test can compare the whole sequence.
 */
#pragma once

#include <QSet>
#include <QStringList>

#include "uxwindowactivator.h"

// Records the activation steps instead of touching any window.
class RecordingActivator final : public UxWindowActivator
{
public:
    QSet<quint32> windows;
    QSet<quint32> iconic;
    // Grows together with ids: the step at one index was made for the id at the same index.
    QStringList calls;
    QList<quint32> ids;

    bool isWindow(quint32 n) override { return windows.contains(n); }
    bool isIconic(quint32 n) override { return iconic.contains(n); }
    void restore(quint32 n) override { record("restore", n); }
    void show(quint32 n) override { record("show", n); }
    void raise(quint32 n) override { record("raise", n); }
    void activate(quint32 n) override { record("activate", n); }
    void repaint(quint32 n) override { record("repaint", n); }
    void demandAttention(quint32 n) override { record("demandAttention", n); }

private:
    void record(const char* step, quint32 n)
    {
        calls << QString::fromLatin1(step);
        ids << n;
    }
};
