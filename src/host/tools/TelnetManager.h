#pragma once

#include <memory>

#include "base/Result.h"
#include "engine/core/StandardStream.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Server;

/// The telnet console: whoever knows the login word runs script lines in the game and sees its standard output
/// and standard error. It is clear text, and listens only once scripts start it; then it lasts across a reboot.
class TelnetManager : public Behaviour {
public:
    /// The writer that a standard stream had before the console.
    struct OldWriter {
        StandardStream::Writer write;
    };

    /// Copies what is written to the clients of a server. Any thread.
    class TelnetWriter {
    public:
        /// Whole lines and single characters are collected and sent line by line; any other text goes as it is.
        void Write(Server& server, std::string_view text);

    private:
        std::mutex m_mutex;
        std::string m_line;
    };

    static Handle<TelnetManager> Instance() { return s_instance; }
    /// The user name and the password. It comes from the environment alone, so it never ships.
    static std::string LoginWord();

    /// Stops a running console first. Without a login word it only logs an error; it fails for a port that cannot
    /// be bound. With port 0 the system picks one, which the log shows.
    Status StartTelnet(int port);
    static void StopTelnet();

    // Scripts may change these. Main thread only.
    static inline std::shared_ptr<Server> _telnetServer;
    static inline std::shared_ptr<OldWriter> _oldWriter;
    static inline std::shared_ptr<TelnetWriter> _telnetWriter;

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Handle<TelnetManager> s_instance;
};

}  // namespace gamehost
