#pragma once

// The media the build generates for the tests (target vt_fixtures, from
// tests/fixtures/): plain files under media/, the Blu-ray folder under
// bluray/DISC.
//
// Header-only; a test gets it through the vt_fixturepaths target.

#include <QString>

namespace VtFixtures {

// The fixture at relative, such as "media/short.mp4", in the build folder.
inline QString path(const QString& relative)
{
    return qEnvironmentVariable("VT_BINARY_DIR") + QStringLiteral("/fixtures/") + relative;
}

} // namespace VtFixtures
