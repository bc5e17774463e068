/*
 * Passes text to a replaceable writer, which at first writes to a C stream and flushes it at once.
 */
#include "engine/core/StandardStream.h"

#include <utility>

namespace gamehost {

StandardStream& StandardStream::Out() {
    static StandardStream stream(stdout);
    return stream;
}

StandardStream& StandardStream::Error() {
    static StandardStream stream(stderr);
    return stream;
}

StandardStream::StandardStream(std::FILE* file)
    : m_writer([file](std::string_view text) {
          std::fwrite(text.data(), 1, text.size(), file);
          std::fflush(file);
      }) {}

void StandardStream::Write(std::string_view text) {
    std::unique_lock lock(m_mutex);
    // The copy runs without the lock, so a writer may itself call `Write` or `SetWriter`. A writer
    // being replaced may still receive a text.
    const Writer writer = m_writer;
    lock.unlock();
    if (writer && !text.empty()) writer(text);
}

StandardStream::Writer StandardStream::SetWriter(Writer writer) {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_writer, std::move(writer));
}

}  // namespace gamehost
