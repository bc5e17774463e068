/*
 * A small HTTP server for tests that can also misbehave on purpose. One thread accepts
 * connections, and each connection gets a thread that reads one request, records it, and runs the
 * handler for its path. The mutex guards the handlers and the recorded requests, which the test's
 * own thread may use at the same time. Sockets are shut down when answered but closed only in the
 * destructor.
 */
#include "support/HttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "base/Text.h"

namespace gamehost::test {
namespace {

// False means that the peer closed the connection or that reading failed; callers treat both as
// the end.
bool ReadMore(int socket, std::string& text) {
    std::array<char, 16384> buffer;
    const auto count = recv(socket, buffer.data(), buffer.size(), 0);
    if (count > 0) text.append(buffer.data(), count);
    return count > 0;
}

bool ReadRequest(int socket, HttpServer::Request& request) {
    std::string text;
    while (text.find("\r\n\r\n") == std::string::npos)
        if (!ReadMore(socket, text)) return false;

    const auto headSize = text.find("\r\n\r\n");
    const auto lines = Split(std::string_view(text).substr(0, headSize), '\n');
    const auto words = Split(Trim(lines[0]), ' ');
    if (words.size() != 3) return false;
    // Reading may have gone past the blank line, so what follows it is already the start of the
    // body.
    request = {std::string(words[0]), std::string(words[1]), std::string(words[2]), {}, text.substr(headSize + 4)};
    // Names are stored in lower case, so Header must be asked in lower case. Trim also removes the
    // carriage return left by splitting at line feeds.
    for (const std::string_view line : std::span(lines).subspan(1))
        request.headers[ToLower(line.substr(0, line.find(':')))] = Trim(line.substr(line.find(':') + 1));

    while (request.body.size() < ParseNumber<std::size_t>(request.Header("content-length")).value_or(0))
        if (!ReadMore(socket, request.body)) return false;
    return true;
}

// Extra headers must each bring their own line ending, because the blank line follows them
// directly.
std::string Head(int status, std::size_t length, std::string_view headers) {
    return Format("HTTP/1.1 {0} {1}\r\nContent-Length: {2}\r\nConnection: close\r\n{3}\r\n", status,
                  status < 400 ? "OK" : "Error", length, headers);
}

}  // namespace

std::string HttpServer::Request::Header(const std::string& name) const {
    return headers.contains(name) ? headers.at(name) : "";
}

void HttpServer::Call::Reply(int status, std::string_view content, std::string_view headers) const {
    Write(Head(status, content.size(), headers));
    if (method != "HEAD") Write(content);
}

// Understands a single range. For "bytes=3-" and ten bytes of content, the first is 3, the missing
// end becomes 9, and seven bytes go out as "bytes 3-9/10". The limit shortens only what is sent,
// not the announced length, which makes a broken transfer.
void HttpServer::Call::ReplyFile(std::string_view content, std::size_t limit) const {
    std::string span;
    if (const std::string range = Header("range"); !range.empty()) {
        const auto ends = Split(std::string_view(range).substr(range.find('=') + 1), '-');
        // A start that doesn't parse becomes the content's size, and so is refused with 416 like
        // one past the end.
        const auto first = ParseNumber<std::size_t>(ends[0]).value_or(content.size());
        if (first >= content.size()) return Reply(416, "Range Not Satisfiable");
        const auto last = std::min(ParseNumber<std::size_t>(ends.back()).value_or(SIZE_MAX), content.size() - 1);
        span = Format("Content-Range: bytes {0}-{1}/{2}\r\n", first, last, content.size());
        content = content.substr(first, last - first + 1);
    }
    Write(Head(span.empty() ? 200 : 206, content.size(), span));
    if (method != "HEAD") Write(content.substr(0, limit));
}

bool HttpServer::Call::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // The flag keeps a client that has hung up from killing the test process with SIGPIPE. A
        // send may also take only part of the bytes, hence the loop.
        const auto count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

void HttpServer::Call::Stall() const {
    for (std::string ignored; ReadMore(socket, ignored);) ignored.clear();
}

HttpServer::HttpServer() {
    listen(m_port.Socket(), SOMAXCONN);
    // Answer falls back to this entry for unknown paths, so it must exist before the first
    // connection is accepted.
    On("*", [](const Call& call) { call.Reply(404, "Not Found"); });
    m_acceptor = std::thread([this] { Accept(); });
}

HttpServer::~HttpServer() {
    // Shutting down the listening socket wakes the acceptor. Once that is joined, the list of
    // connections no longer changes. Shutting down each connection then releases a handler that
    // stalls, and closing waits for the join so that the thread never uses a reused descriptor.
    shutdown(m_port.Socket(), SHUT_RDWR);
    m_acceptor.join();
    for (auto& [socket, thread] : m_connections) {
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }
}

void HttpServer::On(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void HttpServer::Serve(const std::string& path, std::string content) {
    On(path, [content = std::move(content)](const Call& call) { call.ReplyFile(content); });
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void HttpServer::Accept() {
    for (int socket; (socket = accept4(m_port.Socket(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        m_connections.emplace_back(socket, [this, socket] {
            Answer(socket);
            shutdown(socket, SHUT_RDWR);
        });
    }
}

void HttpServer::Answer(int socket) {
    Call call{.socket = socket};
    if (!ReadRequest(socket, call)) return;

    std::unique_lock lock(m_mutex);
    // Recorded before the handler runs, so a client that has its answer can rely on finding its
    // request in the list.
    m_requests.push_back(call);
    const std::string path = call.target.substr(0, call.target.find('?'));
    // The handler is copied so that it can run without the lock. One that stalls would otherwise
    // block the other connections.
    const Handler handler = m_handlers.at(m_handlers.contains(path) ? path : "*");
    lock.unlock();
    handler(call);
}

}  // namespace gamehost::test
