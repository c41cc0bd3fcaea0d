// Disc notices on Windows: the system's device messages, which the media
// monitor does not report there.
#include "mainwindowbase.h"

#include <windows.h>

#include <dbt.h>

#include "mainwindow.h"

// A medium's removal that reaches the client ends here with true; arrivals and other messages go
// on to the base class.
bool MainWindowBase::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_DEVICECHANGE) {
        if (msg->wParam == DBT_DEVICEREMOVECOMPLETE) {
            const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(msg->lParam);
            // The header is the common start of several structures, so the volume fields may be
            // read only once the type is known.
            if (header && header->dbch_devicetype == DBT_DEVTYP_VOLUME) {
                const auto* volume = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(header);
                if ((volume->dbcv_flags & DBTF_MEDIA) && client()) {
                    // The mask has one bit per drive letter, from A on: 8, which is bit 3, means
                    // D.
                    client()->onMediaRemoved(volume->dbcv_unitmask);
                    *result = 0;
                    return true;
                }
            }
        } else if (msg->wParam == DBT_DEVICEARRIVAL) {
            emit DeviecArriveal();
            if (client())
                client()->onMediaArrived();
        }
    }
    return UxMainWindowBase::nativeEvent(eventType, message, result);
}
