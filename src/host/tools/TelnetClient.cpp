#include "host/tools/TelnetClient.h"

#include "base/Format.h"

namespace gamehost {

std::string TelnetClient::ToString() const {
    return Format("TelnetClient #{0} (From: {1}, Status: {2}, Connection time: {3})", id, remoteAddr, status,
                  connectedAt);
}

}  // namespace gamehost
