#include "engine/net/WebSocketSession.h"

#include <deque>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/ThreadPool.h"
#include "base/Utf.h"
#include "engine/core/MainThread.h"
#include "engine/net/NetworkThread.h"
#include "engine/net/ReadAhead.h"
#include "engine/net/Tcp.h"

namespace gamehost {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::seconds kOpenTimeout{30};
constexpr std::chrono::seconds kCloseTimeout{5};
constexpr std::size_t kReadSize = 64 << 10;
constexpr std::size_t kMaxMessageSize = 16 << 20;
constexpr std::size_t kMaxQueued = 64 << 20;

websocket::close_reason CloseFrame(int code, std::string_view reason) {
    const bool isAllowed =
        (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
    if (!isAllowed) return {};
    const std::string text = DecodeUtf8(reason);
    std::size_t size = std::min(text.size(), websocket::reason_string::static_capacity);
    while ((text[size] & 0xC0) == 0x80) --size;
    return {static_cast<websocket::close_code>(code), text.substr(0, size)};
}

/// The socket beneath the websocket, which tells of every write. Beast answers a peer that breaks the protocol
/// with a close frame of its own and then waits, without a time limit, for the peer to end the connection; a write
/// while the websocket is no longer open, though the session did not close it, is the one sign of that.
class WatchedSocket {
public:
    using executor_type = tcp::socket::executor_type;

    explicit WatchedSocket(asio::io_context& context) : m_socket(context) {}

    executor_type get_executor() { return m_socket.get_executor(); }
    tcp::socket& next_layer() { return m_socket; }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return m_socket.async_read_some(buffers, std::forward<Token>(token));
    }
    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        if (writing) writing();
        return m_socket.async_write_some(buffers, std::forward<Token>(token));
    }

    /// Once the session gives up waiting, the wait counts as ended well, so that Beast hands on its reason for the
    /// close: what the peer did wrong, not that the wait timed out.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, WatchedSocket& socket, Handler&& handler) {
        websocket::async_teardown(role, socket.m_socket,
                                  [&socket, handler = std::forward<Handler>(handler)](error_code error) mutable {
                                      std::move(handler)(socket.givenUp ? error_code() : error);
                                  });
    }

    /// Ends a teardown under way: closed, since the teardown waits again after a mere cancel.
    void GiveUp() {
        givenUp = true;
        error_code ignored;
        m_socket.close(ignored);
    }

    std::function<void()> writing;
    bool givenUp = false;

private:
    tcp::socket m_socket;
};

/// Apart from the three entry points, network thread only.
class Session final : public WebSocketSession, public std::enable_shared_from_this<Session> {
public:
    Session(WebSocketUrl url, Handlers handlers) : m_url(std::move(url)), m_handlers(std::move(handlers)) {}

    void Start() {
        Post([this] { GiveUpAfter(kOpenTimeout); });
        ThreadPool::Shared().Post([this, self = shared_from_this()] {
            Post([this, addresses = ResolveHost(m_url.host)] {
                addresses ? Connect(*addresses) : Fail(addresses.Reason());
            });
        });
    }

    void Send(WebSocketOpcode opcode, std::string payload) override {
        Post([this, message = Message{opcode, std::move(payload), NetworkThread::NoteUnsent()}]() mutable {
            Queue(std::move(message));
        });
    }

    void Close(int code, std::string_view reason) override {
        Post([this, frame = CloseFrame(code, reason), unsent = NetworkThread::NoteUnsent()] {
            BeginClose(frame, unsent);
        });
    }

private:
    enum class Phase { Opening, Open, Closing, CloseSent, Ended };

    struct Message {
        WebSocketOpcode opcode;
        std::string payload;
        NetworkThread::Unsent unsent;
    };

    void Post(std::function<void()> step) {
        NetworkThread::Post([self = shared_from_this(), step = std::move(step)] {
            if (self->m_phase != Phase::Ended) step();
        });
    }

    void Tell(std::function<void()> call) {
        MainThread::Post([self = shared_from_this(), call = std::move(call)] { call(); });
    }

    /// A completion handler that goes on with `next` after a success.
    auto Then(void (Session::*next)()) {
        return [self = shared_from_this(), next](error_code error, const auto&...) {
            if (self->m_phase == Phase::Ended) return;
            error ? self->End(error) : (*self.*next)();
        };
    }

    void GiveUpAfter(std::chrono::seconds time) {
        m_deadline.expires_after(time);
        m_deadline.async_wait([self = shared_from_this()](error_code) {
            // A wait can complete just before it is cancelled, so the time decides.
            if (self->m_deadline.expiry() > std::chrono::steady_clock::now()) return;
            // The read under way then ends with the peer's fault.
            if (self->m_protocolBroken) return self->m_stream.next_layer().GiveUp();
            self->End(asio::error::timed_out);
        });
    }

    void StopDeadline() { m_deadline.expires_at(std::chrono::steady_clock::time_point::max()); }

    tcp::socket& Socket() { return m_stream.next_layer().next_layer(); }

    // Opening

    void Connect(const std::vector<std::string>& addresses) {
        std::vector<tcp::endpoint> endpoints;
        endpoints.reserve(addresses.size());
        for (const auto& address : addresses) endpoints.emplace_back(asio::ip::make_address(address), m_url.port);
        asio::async_connect(Socket(), endpoints, Then(&Session::ShakeHands));
    }

    void ShakeHands() {
        error_code ignored;
        Socket().set_option(tcp::no_delay(true), ignored);
        m_stream.auto_fragment(false);
        m_stream.read_message_max(kMaxMessageSize);
        m_stream.set_option(websocket::stream_base::decorator(
            [](websocket::request_type& request) { request.set("User-Agent", "Gamehost"); }));
        m_stream.control_callback(
            [this](websocket::frame_type type, std::string_view payload) { OnControlFrame(type, payload); });
        m_stream.next_layer().writing = [this] {
            if (m_phase == Phase::Open && !m_peerHasClosed && !m_stream.is_open()) OnProtocolBroken();
        };
        m_stream.async_handshake(m_url.authority, m_url.target, Then(&Session::OnOpened));
    }

    void OnOpened() {
        m_phase = Phase::Open;
        StopDeadline();
        Tell([this] { m_handlers.opened(); });
        Read();
    }

    // Receiving

    /// Part by part, because a close takes the reading over: Beast's read of a whole message would go on beside
    /// it, and trip over the frames that the close has consumed.
    void Read() {
        if (m_phase != Phase::Open && m_phase != Phase::Closing) return;
        m_stream.async_read_some(m_incoming.prepare(kReadSize),
                                 [self = shared_from_this()](error_code error, std::size_t size) {
                                     self->m_incoming.commit(size);
                                     self->Then (&Session::OnPartRead)(error);
                                 });
    }

    void OnPartRead() {
        // Once the close reads, the stream may be speaking of a later message.
        if (m_phase == Phase::CloseSent) return;
        if (!m_stream.is_message_done()) return Read();
        Pass(m_stream.got_text() ? WebSocketOpcode::Text : WebSocketOpcode::Binary,
             {static_cast<const char*>(m_incoming.data().data()), m_incoming.size()});
        m_incoming.clear();
        m_readAhead->WhenThereIsRoom([self = shared_from_this()] { self->Read(); });
    }

    void OnControlFrame(websocket::frame_type type, std::string_view payload) {
        if (m_phase == Phase::Ended) return;
        if (type == websocket::frame_type::close) {
            m_peerHasClosed = true;
            // The peer is to drop the line after the close frames, but may fail to.
            return GiveUpAfter(kCloseTimeout);
        }
        // These arrive within a read, so waiting with the next one does not hold them back.
        if (m_readAhead->IsFull()) return;
        Pass(type == websocket::frame_type::ping ? WebSocketOpcode::Ping : WebSocketOpcode::Pong, payload);
    }

    /// Beast is closing, and the peer is to answer as to any close.
    void OnProtocolBroken() {
        m_phase = Phase::CloseSent;
        m_protocolBroken = true;
        GiveUpAfter(kCloseTimeout);
    }

    void Pass(WebSocketOpcode opcode, std::string_view bytes) {
        Tell([this, opcode, payload = std::string(bytes), receipt = m_readAhead->Add(bytes.size())] {
            m_handlers.received(opcode, payload);
        });
    }

    // Sending

    void Queue(Message message) {
        if (m_phase != Phase::Open) return;
        m_queuedBytes += sizeof message + message.payload.size();
        if (m_queuedBytes > kMaxQueued) return Fail("too much is waiting to be sent");
        m_outgoing.push_back(std::move(message));
        if (m_outgoing.size() == 1) WriteNext();
    }

    void WriteNext() {
        if (m_outgoing.empty()) {
            if (m_phase == Phase::Closing) SendClose();
            return;
        }
        const Message& message = m_outgoing.front();
        if (message.opcode == WebSocketOpcode::Ping)
            return m_stream.async_ping({message.payload.data(), message.payload.size()},
                                       Then(&Session::OnWritten));
        m_stream.text(message.opcode == WebSocketOpcode::Text);
        m_stream.async_write(asio::buffer(message.payload), Then(&Session::OnWritten));
    }

    void OnWritten() {
        m_queuedBytes -= sizeof(Message) + m_outgoing.front().payload.size();
        m_outgoing.pop_front();
        WriteNext();
    }

    // Closing

    void BeginClose(const websocket::close_reason& frame, NetworkThread::Unsent unsent) {
        if (m_phase == Phase::Opening) return Finish(frame);
        if (m_phase != Phase::Open) return;
        m_phase = Phase::Closing;
        m_closeFrame = frame;
        m_unsentClose = std::move(unsent);
        GiveUpAfter(kCloseTimeout);
        if (m_outgoing.empty()) SendClose();
    }

    void SendClose() {
        m_phase = Phase::CloseSent;
        m_stream.async_close(m_closeFrame, Then(&Session::OnCloseAnswered));
    }

    void OnCloseAnswered() { Finish(m_stream.reason()); }

    void End(error_code error) {
        if (m_phase == Phase::Ended) return;
        if (m_peerHasClosed || m_stream.reason()) return Finish(m_stream.reason());
        // The close cuts other operations short, and has its own outcome.
        if (error == asio::error::operation_aborted && m_phase == Phase::CloseSent) return;
        Fail(error.message());
    }

    void Fail(const std::string& message) {
        Tell([this, message] { m_handlers.failed(message); });
        Finish({static_cast<websocket::close_code>(kAbnormalClosure), ""});
    }

    void Finish(const websocket::close_reason& frame) {
        m_phase = Phase::Ended;
        error_code ignored;
        Socket().close(ignored);
        StopDeadline();
        m_unsentClose.reset();
        // The payloads stay, since a cancelled write may still point at one.
        for (Message& message : m_outgoing) message.unsent.reset();
        Tell([this, frame] {
            m_handlers.closed(frame.code ? frame.code : kNoStatus, {frame.reason.data(), frame.reason.size()});
        });
    }

    const WebSocketUrl m_url;
    const Handlers m_handlers;
    Phase m_phase = Phase::Opening;
    websocket::stream<WatchedSocket, false> m_stream{NetworkThread::Context()};
    asio::steady_timer m_deadline{NetworkThread::Context()};

    boost::beast::flat_buffer m_incoming;
    const std::shared_ptr<ReadAhead> m_readAhead = std::make_shared<ReadAhead>();
    /// The first is being written.
    std::deque<Message> m_outgoing;
    std::size_t m_queuedBytes = 0;
    websocket::close_reason m_closeFrame;
    NetworkThread::Unsent m_unsentClose;
    bool m_peerHasClosed = false;
    /// Beast answered the peer with a close frame of its own.
    bool m_protocolBroken = false;
};

}  // namespace

std::weak_ptr<WebSocketSession> WebSocketSession::Open(WebSocketUrl url, Handlers handlers) {
    const auto session = std::make_shared<Session>(std::move(url), std::move(handlers));
    session->Start();
    return session;
}

}  // namespace gamehost
