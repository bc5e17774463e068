/*
 * Implements IPv4 connections and listeners with asynchronous operations on the network thread,
 * each holding a shared pointer to its object so that this outlives the callback. A stream reads
 * into one buffer, hands each piece to its handler and reads on once ReadAhead has room. Writes
 * from any thread gather in a queue, which one flush at a time empties. Closing a stream ends the
 * receiving side at once, but the socket only when the queue is written or the time is up.
 */
#include "engine/net/Tcp.h"

#include <atomic>
#include <mutex>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "engine/core/EngineLog.h"
#include "engine/net/NetworkThread.h"

namespace gamehost {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kSendTimeout{5000};

// Comes before the cast to 16 bits, which would turn 65536 into 0. Port 0 itself passes, as a
// listener may ask for it.
Status CheckPort(int port) {
    if (port < 0 || port > 0xFFFF) return Fail("the port {0} is out of range", port);
    return {};
}

/// Shared by its owner and its pending operations.
class Stream final : public TcpStream, public std::enable_shared_from_this<Stream> {
public:
    explicit Stream(tcp::socket socket) : m_socket(std::move(socket)) {
        // A failure here costs only speed, so the connection goes on without the option.
        error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
    }

    void Dial(const std::string& ip, std::uint16_t port, const std::function<void(std::error_code)>& done) {
        error_code invalid;
        const auto address = asio::ip::make_address_v4(ip, invalid);
        // Only an IPv4 address in digits parses; a host name or an IPv6 address ends here.
        if (invalid) return done(std::make_error_code(std::errc::address_family_not_supported));
        m_socket.async_connect({address, port},
                               [self = shared_from_this(), done](error_code error) { done(Standard(error)); });
    }

    void StartReceiving(std::shared_ptr<Bytes> buffer, Handlers handlers) override {
        m_buffer = std::move(buffer);
        m_handlers = std::move(handlers);
        // A close may have been handled before receiving began. The new handlers then still get
        // their one call of `ended`.
        m_closing ? End(asio::error::operation_aborted) : Receive();
    }

    bool Write(ByteView bytes, std::size_t maxQueued) override {
        const std::scoped_lock lock(m_mutex);
        // All or nothing: with 900 bytes queued and a maximum of 1000, 100 more fit and 101 are
        // refused. The batch that the socket is writing has left the queue and does not count.
        if (m_queued.size() + bytes.size() > maxQueued) return false;
        m_queued.insert(m_queued.end(), bytes.begin(), bytes.end());
        // A token means that a flush is due or under way. It looks at the queue again before it
        // drops the token, so it will find these bytes.
        if (m_unsent) return true;
        m_unsent = NetworkThread::NoteUnsent();
        NetworkThread::Post([self = shared_from_this()] { self->Flush(); });
        return true;
    }

    void Close() override {
        NetworkThread::Post([self = shared_from_this()] { self->BeginClose(); });
    }

private:
    static std::error_code Standard(error_code error) { return {error.value(), std::system_category()}; }

    void Receive() {
        // The stream may have ended while this read was held back for lack of room.
        if (!m_handlers.ended) return;
        // The operation holds the buffer, which therefore cannot be reused while it is pending.
        m_socket.async_read_some(asio::buffer(*m_buffer), [self = shared_from_this(), buffer = m_buffer](
                                                              error_code error, std::size_t size) {
            error ? self->End(error) : self->Pass({buffer->data(), size});
        });
    }

    void Pass(ByteView bytes) {
        // A read can complete just before a close is handled and arrive here after it, when the
        // handlers are gone.
        if (!m_handlers.received) return;
        // The next read starts only after the handler has returned, since it overwrites the same
        // buffer. How long the receipt is kept decides whether that read has to wait.
        m_handlers.received(bytes, m_readAhead->Add(bytes.size()));
        m_readAhead->WhenThereIsRoom([self = shared_from_this()] { self->Receive(); });
    }

    void End(error_code error) {
        m_buffer.reset();
        // Taken out before the call, so that `ended` runs once: after a close, the aborted read
        // comes here a second time and finds nothing to call.
        const Handlers handlers = std::exchange(m_handlers, {});
        if (handlers.ended) handlers.ended(error == asio::error::eof ? std::error_code() : Standard(error));
    }

    /// Writes everything that was queued meanwhile in one go.
    void Flush() {
        std::unique_lock lock(m_mutex);
        // The two buffers change places, so both keep their memory, and Write can fill one while
        // the socket reads from the other.
        m_writing.clear();
        m_writing.swap(m_queued);
        if (m_writing.empty()) {
            if (m_closing) Shut();
            // Dropped under the lock: a Write comes either before the look at the queue, or after
            // this and posts a flush of its own.
            return m_unsent.reset();
        }
        lock.unlock();
        asio::async_write(m_socket, asio::buffer(m_writing), [self = shared_from_this()](error_code error, auto) {
            // After a close the handlers are empty and a failure goes unreported. The flush goes
            // on after an error too, as only an empty queue releases the token.
            if (error && self->m_handlers.writeFailed) self->m_handlers.writeFailed(Standard(error));
            self->Flush();
        });
    }

    void BeginClose() {
        if (std::exchange(m_closing, true)) return;
        // The owner hears of the end now, while queued bytes may still be going out.
        End(asio::error::operation_aborted);
        const std::scoped_lock lock(m_mutex);
        // With a token, the flush that finds the queue empty shuts the socket, or the timer does,
        // whichever is first.
        if (!m_unsent) return Shut();
        m_deadline.expires_after(kSendTimeout);
        // Cancelling the timer in Shut also runs this handler. The second Shut then meets a closed
        // socket, whose errors it ignores.
        m_deadline.async_wait([self = shared_from_this()](error_code) { self->Shut(); });
    }

    // Takes no lock, as Flush and BeginClose call it while they hold the mutex.
    void Shut() {
        error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_send, ignored);
        m_socket.close(ignored);
        m_deadline.cancel();
    }

    // Network thread only.
    tcp::socket m_socket;
    asio::steady_timer m_deadline{NetworkThread::Context()};
    const std::shared_ptr<ReadAhead> m_readAhead = std::make_shared<ReadAhead>();
    std::shared_ptr<Bytes> m_buffer;
    Handlers m_handlers;
    // The batch being written, which must stay unchanged until the write completes.
    Bytes m_writing;
    bool m_closing = false;

    // Guards the queue and the token below, which Write touches on any thread.
    std::mutex m_mutex;
    Bytes m_queued;
    /// Set while a flush is due or under way.
    NetworkThread::Unsent m_unsent;
};

class Listener final : public TcpListener, public std::enable_shared_from_this<Listener> {
public:
    /// Throws when the address cannot be bound.
    Listener(const tcp::endpoint& local, int backlog, Accepted accepted) : m_accepted(std::move(accepted)) {
        m_acceptor.open(tcp::v4());
        // Lets the port be bound again while old connections on it linger in TIME_WAIT.
        m_acceptor.set_option(tcp::acceptor::reuse_address(true));
        m_acceptor.bind(local);
        m_acceptor.listen(backlog);
        // Read back from the socket, as port 0 was replaced by the one the system picked.
        m_port = m_acceptor.local_endpoint().port();
        m_descriptor = m_acceptor.native_handle();
    }

    void Accept() {
        m_acceptor.async_accept(m_peer, [self = shared_from_this()](error_code error, tcp::socket socket) {
            // A connection accepted just before the close is dropped here with its socket.
            if (self->m_closed) return;
            if (error) return self->AcceptAfter(error);
            // After a success, the same error counts as new and is logged again.
            self->m_lastError = {};
            self->m_accepted(std::make_shared<Stream>(std::move(socket)),
                             Format("{0}:{1}", self->m_peer.address().to_string(), self->m_peer.port()));
            // Comes last, since the next accept writes to the same `m_peer`.
            self->Accept();
        });
    }

    int Port() const override { return m_port; }

    void Close() override {
        // Set before the shutdown, which makes the pending accept fail; that failure must be
        // neither logged nor retried.
        m_closed = true;
        // Unlike closing, which belongs to the network thread, this is safe beside a pending accept.
        ::shutdown(m_descriptor, SHUT_RDWR);
        NetworkThread::Post([self = shared_from_this()] {
            // From here on the system may give the descriptor's number to something else, which is
            // why Close may be called only once.
            self->m_acceptor.close();
            self->m_retry.cancel();
        });
    }

private:
    static constexpr std::chrono::milliseconds kPauseWhenOut{100};

    /// The connection that could not be taken stays in the backlog, and is taken once descriptors are free again.
    void AcceptAfter(error_code error) {
        // A shortage lasts, and would fill the log.
        if (error != m_lastError)
            EngineLog::Warning("Cannot accept a connection on port {0}: {1}", m_port, error.message());
        m_lastError = error;
        const bool isShort = error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
                             error == asio::error::no_memory || error.value() == ENFILE;
        // Other errors are retried without a pause, but still through the timer, so that other
        // work on the thread gets its turn.
        m_retry.expires_after(isShort ? kPauseWhenOut : std::chrono::milliseconds(0));
        m_retry.async_wait([self = shared_from_this()](error_code cancelled) {
            // A wait that ran out just before it was cancelled reports no error, hence the second
            // test.
            if (!cancelled && !self->m_closed) self->Accept();
        });
    }

    tcp::acceptor m_acceptor{NetworkThread::Context()};
    tcp::endpoint m_peer;
    asio::steady_timer m_retry{NetworkThread::Context()};
    const Accepted m_accepted;
    int m_port;
    int m_descriptor;
    std::atomic<bool> m_closed = false;
    error_code m_lastError;
};

}  // namespace

Result<std::vector<std::string>> ResolveHost(const std::string& host) {
    error_code error;
    // Runs on the calling thread. The service "0" only fills in a port, which is not used.
    const auto entries = tcp::resolver(NetworkThread::Context()).resolve(host, "0", {}, error);
    if (error) return Failure{error.message()};
    std::vector<std::string> addresses;
    for (const auto& entry : entries) addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

Result<std::shared_ptr<TcpStream>> TcpStream::Connect(const std::string& ip, int port,
                                                      std::function<void(std::error_code)> done) {
    if (const Status valid = CheckPort(port); !valid) return Failure{valid.Reason()};
    error_code error;
    tcp::socket socket(NetworkThread::Context());
    socket.open(tcp::v4(), error);
    if (error) return Failure{error.message()};

    auto stream = std::make_shared<Stream>(std::move(socket));
    // The address is parsed over there, so a malformed one reaches `done` and not the result.
    NetworkThread::Post([=, done = std::move(done)] { stream->Dial(ip, static_cast<std::uint16_t>(port), done); });
    return stream;
}

Result<std::shared_ptr<TcpListener>> TcpListener::Listen(const std::string& ip, int port, int backlog,
                                                         Accepted accepted) {
    if (const Status valid = CheckPort(port); !valid) return Failure{valid.Reason()};
    try {
        const tcp::endpoint local(asio::ip::make_address_v4(ip), static_cast<std::uint16_t>(port));
        auto listener = std::make_shared<Listener>(local, backlog, std::move(accepted));
        // Not done in the constructor, where shared_from_this does not work yet. Binding has
        // already happened on the calling thread, so its errors can be returned.
        NetworkThread::Post([listener] { listener->Accept(); });
        return listener;
    } catch (const boost::system::system_error& error) {
        return Fail("cannot listen on {0}:{1}: {2}", ip, port, error.code().message());
    }
}

}  // namespace gamehost
