/*
 * Writes a configuration into a temporary folder, runs nginx on it as a child process and waits
 * until the reserved port answers.
 */
#include "support/Nginx.h"

#include <thread>

#include <unistd.h>

namespace gamehost::test {
namespace {

// Relative paths lie in the prefix folder, so that nothing of the system's own set-up is touched.
constexpr std::string_view kConfiguration = R"(
{0}
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    log_format short '$request_method $uri $status $http_range';
    access_log access.log short;
    client_body_temp_path temp;
    fastcgi_temp_path temp;
    proxy_temp_path temp;
    scgi_temp_path temp;
    uwsgi_temp_path temp;
    sendfile on;
    server {{
        listen {1} {2};
        root "{3}";
        {4}
    }}
}})";

}  // namespace

Nginx::Nginx(const fs::path& root, std::string_view directives) {
    const bool tls = directives.find("ssl_certificate") != std::string_view::npos;
    ReplaceFile(m_folder / "nginx.conf", Format(kConfiguration, geteuid() == 0 ? "user root;" : "", Host(),
                                                tls ? "ssl" : "", root, directives))
        .OrThrow();
    // The configuration has to be on disk by now. A later Start reads the same file again.
    Start();
}

void Nginx::Start() {
    // A plain user's PATH lacks its folder.
    const std::string program = FileExists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
    // Errors go to standard error, so that the message below can quote them.
    m_process.emplace(*Process::Start({program, "-p", m_folder.Path(), "-c", "nginx.conf", "-e", "stderr"}));
    // Ends when a connection succeeds or the process exits, whichever is first; there is no time
    // limit.
    while (!m_port.AcceptsConnections()) {
        if (m_process->Poll()) throw Error("nginx did not start: {0}", m_process->Errors());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string Nginx::AccessLog() const {
    return *ReadText(m_folder / "access.log");
}

}  // namespace gamehost::test
