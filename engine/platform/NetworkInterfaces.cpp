/*
 * Walks the system's interface list and stops at the first non-loopback entry that is both up and
 * running; a failed query counts as no network.
 */
#include "engine/platform/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine::platform {

bool AnyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

} // namespace engine::platform
