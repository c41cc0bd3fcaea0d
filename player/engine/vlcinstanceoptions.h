#pragma once

#include <QByteArray>
#include <QList>

class VlcEngineConfig;

// The argument list the engine starts libvlc with.
namespace VlcInstanceOptions {

QList<QByteArray> build(const VlcEngineConfig& config);

} // namespace VlcInstanceOptions
