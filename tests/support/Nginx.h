#pragma once

#include "base/Process.h"
#include "support/LoopbackPort.h"
#include "support/Paths.h"

namespace gamehost::test {

/// A real static web server for one folder, on loopback. It runs from construction on, as one process of the
/// current user.
class Nginx {
public:
    /// `directives` go into its server block, such as "limit_rate 1m;". With an "ssl_certificate" it speaks TLS.
    explicit Nginx(const fs::path& root, std::string_view directives = "");

    /// Kills it. The port stays reserved, so `Start` brings it back at the same address.
    void Stop() { m_process.reset(); }
    void Start();

    std::string Host() const { return m_port.Host(); }
    std::string Url(std::string_view path = "") const { return m_port.Url(path); }
    /// One line a finished request: "GET /a.zip 206 bytes=100-", with "-" for no range.
    std::string AccessLog() const;

private:
    TempFolder m_folder;
    LoopbackPort m_port;
    std::optional<Process> m_process;
};

}  // namespace gamehost::test
