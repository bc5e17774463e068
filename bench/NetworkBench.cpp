/*
 * Times the host's LZ77 against zlib on the same messages, and its network client against a plain
 * socket loop in Lua. For the latter, a server thread on the loopback answers each ping with a
 * prepared stream of frames. Each script gives back two functions: one sends a ping and returns
 * when every frame of the answer has reached its callback, and is what gets timed; the other
 * closes the connection, which lets the server's thread end.
 */
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <unistd.h>
#include <zlib.h>

#include "Bench.h"
#include "bindings/LuaBinder.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/SceneObject.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/net/LZ77.h"
#include "host/net/NetBuffer.h"
#include "lua/Callbacks.h"

namespace gamehost::bench {
namespace {

/// Lists of records, from 200 bytes to 50 KB.
std::vector<Bytes> Messages() {
    // The fixed seed gives both contenders the same text, though each calls this for itself. The
    // sizes double from 200 to 51,200, and each message runs on to the end of the record that
    // reaches its size.
    std::mt19937 random(1);
    std::vector<Bytes> messages;
    for (std::size_t size = 200; size < 60000; size *= 2) {
        std::string text;
        while (text.size() < size) {
            text += Format("id={0},name=hero_{1},level={2},x={3},y={4},state=idle;", random() % 100000,
                           random() % 50, random() % 99, random() % 4096, random() % 4096);
        }
        messages.push_back(ToBytes(text));
    }
    return messages;
}

Bytes Deflate(ByteView plain) {
    // The worst case, so the output fits; compress2 then puts the real length in `size`.
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    compress2(packed.data(), &size, plain.data(), plain.size(), 1);
    packed.resize(size);
    return packed;
}

template <Bytes (*Pack)(ByteView)>
void Compress(benchmark::State& timing) {
    const auto messages = Messages();
    for (auto _ : timing)
        for (const Bytes& message : messages) benchmark::DoNotOptimize(Pack(message));
}

template <bool Zlib>
void Decompress(benchmark::State& timing) {
    // Each packed message with its plain length, which uncompress takes as the room for its
    // output. It writes the length it made back there, the same number, so the next pass can use
    // it again.
    std::vector<std::pair<Bytes, uLongf>> packed;
    for (const Bytes& message : Messages())
        packed.emplace_back(Zlib ? Deflate(message) : LZ77::CompressEx(message), message.size());
    for (auto _ : timing) {
        for (auto& [bytes, size] : packed) {
            if constexpr (Zlib) {
                benchmark::DoNotOptimize(uncompress(Bytes(size).data(), &size, bytes.data(), bytes.size()));
            } else {
                benchmark::DoNotOptimize(LZ77::DecompressEx(bytes));
            }
        }
    }
}

constexpr int kFrames = 100000;

/// Answers every ping of one client with `kFrames` frames of 100 bytes, until the client closes.
class FrameServer {
public:
    FrameServer() {
        // The port stays 0, so the system picks a free one, which getsockname reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(m_listener, generic, size) || listen(m_listener, 1) || getsockname(m_listener, generic, &size))
            throw Error("cannot listen");
        port = ntohs(address.sin_port);

        NetBuffer frames;
        // Counting from 100000 keeps six digits in every frame: 6 + 84 bytes of body and 10 of
        // header make 100.
        for (int i = 0; i < kFrames; ++i) frames.WritePacket(Format("{0}{1}", 100000 + i, std::string(84, 'x')));
        m_thread = std::jthread([this, stream = *frames.ToBytes()] {
            const int peer = accept(m_listener, nullptr, nullptr);
            // A ping is 15 bytes, and MSG_WAITALL keeps one that arrives in pieces from being
            // answered twice. Once the client closes, recv gives 0 and the loop ends.
            for (char ping[15]; recv(peer, ping, sizeof ping, MSG_WAITALL) > 0;)
                send(peer, stream.data(), stream.size(), MSG_NOSIGNAL);
            close(peer);
            close(m_listener);
        });
    }

    int port;

private:
    const int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread m_thread;
};

// Each gives a function that receives one answer, and one that closes.
constexpr const char* kThroughTheHost = R"(
    local port, frames, runFrame = ...
    local left
    GNetworkManager.SetNetworkCallback(nil, function(_, body) left = left - 1 end)
    local client = GNetworkManager.Connect("127.0.0.1", port, "bench")
    repeat runFrame() until client.IsOpen
    return function()
        left = frames
        client:Ping()
        repeat runFrame() until left == 0
    end, GNetworkManager.Dispose)";

// Bytes 7 to 10 of a header hold the body's length, high byte first: 0, 0, 0, 90 gives 90. The
// ping's own header ends in 5, for the five bytes after it.
constexpr const char* kThroughASocket = R"(
    local port, frames = ...
    local left
    local function onMessage(_, body) left = left - 1 end
    local client = require("socket.core").tcp()
    assert(client:connect("127.0.0.1", port))
    return function()
        left = frames
        client:send("ZM\0\0\0\0\0\0\0\5\164ping")
        repeat
            local a, b, c, d = client:receive(10):byte(7, 10)
            onMessage(client, client:receive(((a * 256 + b) * 256 + c) * 256 + d))
        until left == 0
    end, function() client:close() end)";

template <const char* const& Script>
void ReceiveFrames(benchmark::State& timing) {
    static const auto dispatcher = SceneObject::New("dispatcher")->AddComponent<MainThreadDispatcher>();
    const FrameServer server;
    const auto state = lua::State::Create();
    LuaBinder::Bind(*state);
    const lua::Value arguments[] = {server.port, kFrames, Action<>(MainLoop::RunFrame)};
    const auto steps = state->LoadString(Script, "bench").Apply(arguments);
    for (const auto receive = steps[0].As<lua::Function>(); auto _ : timing) receive.Call();
    // Must come before `server` goes out of scope: its jthread joins there, and would wait for a
    // client that is still open.
    steps[1].As<lua::Function>().Call();
    state->Close();
}

const Ratio compressing("Network: LZ77 compression / zlib level 1", 1, Compress<LZ77::CompressEx>,
                        Compress<Deflate>);
const Ratio decompressing("Network: LZ77 decompression / zlib", 1, Decompress<false>, Decompress<true>);
const Ratio receiving("Network: 100-byte frames to a script / a loop over socket.core", 1,
                      ReceiveFrames<kThroughTheHost>, ReceiveFrames<kThroughASocket>);

}  // namespace
}  // namespace gamehost::bench
