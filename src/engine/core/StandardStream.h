#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string_view>

namespace gamehost {

/// Standard output or standard error as scripts write to it, with a writer that can be replaced. Any thread.
class StandardStream {
public:
    using Writer = std::function<void(std::string_view)>;

    static StandardStream& Out();
    static StandardStream& Error();

    void Write(std::string_view text);

    /// Gives the previous writer back, for the caller to restore.
    Writer SetWriter(Writer writer);

private:
    explicit StandardStream(std::FILE* file);

    std::mutex m_mutex;
    Writer m_writer;
};

}  // namespace gamehost
