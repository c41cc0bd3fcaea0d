#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QCommandLineOption>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// What both benchmark programs need around their measurements.
namespace Bench {

// The middle value, or the mean of the two middle ones; -1 for no values.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "--app-dir": the installation folder whose plugins/ the engine loads.
inline QCommandLineOption appDirOption()
{
    return QCommandLineOption(QStringLiteral("app-dir"),
        QStringLiteral("Installation folder holding plugins/."), QStringLiteral("folder"),
        QStringLiteral(VT_BENCH_APP_DIR));
}

// A private folder under the home for the engine's temporary files; null,
// after a message, when none can be made.
inline std::unique_ptr<QTemporaryDir> makeTempDir()
{
    auto temp = std::make_unique<QTemporaryDir>(QDir::homePath() + QStringLiteral("/.vt-bench-XXXXXX"));
    if (temp->isValid())
        return temp;
    std::fprintf(stderr, "cannot make a private temporary folder\n");
    return nullptr;
}

} // namespace Bench
