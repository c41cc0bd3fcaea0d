/*
 * Pairs menu action names with numeric values in two tables, each built on first use, and decides
 * from a device value what becomes of the channel menu.
 */
#include "audiooptions.h"

const QVector<AudioOptions::Entry>& AudioOptions::deviceEntries()
{
    static const QVector<Entry> table = {
        { "action5_1", 6 },
        { "action2_Front_2_Rear", 4 },
        { "actionStereo_2", 2 },
        { "actionMono", 1 },
        { "actionA_52_over_S_PDIF", 10 },
    };
    return table;
}

const QVector<AudioOptions::Entry>& AudioOptions::channelEntries()
{
    static const QVector<Entry> table = {
        { "actionStereo", 1 },
        { "actionReverse_Stereo", 2 },
        { "actionLeft", 3 },
        { "actionRight", 4 },
        { "actionDolbys", 5 },
    };
    return table;
}

AudioOptions::ChannelMenu AudioOptions::channelMenuFor(int nDeviceType)
{
    // The cases repeat the values of deviceEntries(), so a new device needs a case here too;
    // otherwise it falls to Keep, as 0 does.
    switch (nDeviceType) {
    case 2:
        return ChannelMenu::Enable;
    case 1:
    case 4:
    case 6:
    case 10:
        return ChannelMenu::Disable;
    default:
        return ChannelMenu::Keep;
    }
}
