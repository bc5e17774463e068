#include "host/tools/TelnetClient.h"

#include "base/Format.h"

namespace gamehost {

std::string TelnetClient::ToString() const {
    std::tm local{};
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", localtime_r(&connectedAt, &local));
    return Format("TelnetClient #{0} (From: {1}, Status: {2}, Connection time: {3})", id, remoteAddr, status,
                  time);
}

}  // namespace gamehost
