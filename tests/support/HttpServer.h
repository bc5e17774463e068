#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "support/LoopbackPort.h"

namespace gamehost::test {

/// A loopback HTTP server that answers as a test tells it to, well or badly. Each connection carries one request
/// and has a thread of its own, on which the handler runs. A path without a handler gets 404.
///
///     HttpServer server;
///     server.Serve("/a.txt", "content");
///     server.On("/cut", [](auto& call) { call.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc"); });
///     game.environment["SERVER"] = server.Url();
class HttpServer {
public:
    struct Request {
        std::string method;
        /// With the query.
        std::string target;
        std::string version;
        /// By their names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;

        /// Empty when it is absent.
        std::string Header(const std::string& name) const;
    };

    /// A request and the connection to answer it on, which closes when the handler returns.
    struct Call : Request {
        /// Each of `headers` ends with "\r\n". A HEAD request gets the head alone.
        void Reply(int status, std::string_view content, std::string_view headers = "") const;
        /// As a static web server would, byte ranges included, but only up to `limit` bytes of the body.
        void ReplyFile(std::string_view content, std::size_t limit = std::string_view::npos) const;
        /// Raw bytes. False once the client has gone.
        bool Write(std::string_view bytes) const;
        /// Says nothing until the client hangs up or the server ends.
        void Stall() const;

        int socket;
    };

    using Handler = std::function<void(const Call&)>;

    HttpServer();
    ~HttpServer();

    /// For the path with any query; "*" for every path that has no handler of its own.
    void On(const std::string& path, Handler handler);
    void Serve(const std::string& path, std::string content);

    std::string Host() const { return m_port.Host(); }
    std::string Url(std::string_view path = "") const { return m_port.Url(path); }
    /// All that have arrived, in order.
    std::vector<Request> Requests() const;

private:
    void Accept();
    void Answer(int socket);

    LoopbackPort m_port;
    mutable std::mutex m_mutex;
    std::map<std::string, Handler> m_handlers;
    std::vector<Request> m_requests;
    std::vector<std::pair<int, std::thread>> m_connections;
    std::thread m_acceptor;
};

}  // namespace gamehost::test
