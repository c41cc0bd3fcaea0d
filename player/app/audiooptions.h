#pragma once

#include <QVector>

// The Audio Device and Audio Channel menus' values (libvlc's output device
// types and channels) and the rule between them: the channel choice makes
// sense only for a stereo output.
class AudioOptions final
{
public:
    AudioOptions() = delete;

    struct Entry
    {
        const char* actionName;
        int value;
    };
    static const QVector<Entry>& deviceEntries();
    // Dolby surround ("actionDolbys") is in the group, in no menu.
    static const QVector<Entry>& channelEntries();

    enum class ChannelMenu
    {
        Enable,
        Disable,
        Keep
    };
    // Stereo enables the Audio Channel menu; mono, two front and two rear,
    // 5.1 and A/52 over S/PDIF disable it; any other answer leaves it.
    static ChannelMenu channelMenuFor(int nDeviceType);
};
