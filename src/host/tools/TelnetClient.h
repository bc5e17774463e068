#pragma once

#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "host/tools/TelnetInput.h"

namespace gamehost {

class TcpStream;

enum class EClientStatus { Guest, Authenticating, LoggedIn };

/// One connection to the console. Its server's lock guards it.
struct TelnetClient {
    std::string ToString() const;

    const std::uint32_t id;
    /// "address:port".
    const std::string remoteAddr;
    const std::shared_ptr<TcpStream> stream;
    const DateTime connectedAt = DateTime::Now();
    EClientStatus status = EClientStatus::Guest;
    TelnetInput receivedData;
    /// When a client that has not logged in is kicked, in the time of `Server::kickLateGuests`.
    std::optional<double> loginDeadline;
};

}  // namespace gamehost
