#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace gamehost {

/// Adds up the real time between its starts and stops.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Start() {
        if (!m_since) m_since = Clock::now();
    }
    void Stop() {
        m_counted = Elapsed();
        m_since.reset();
    }
    /// Also stops it.
    void Reset() { *this = {}; }

    bool IsRunning() const { return m_since.has_value(); }
    Clock::duration Elapsed() const { return m_since ? m_counted + (Clock::now() - *m_since) : m_counted; }
    std::int64_t ElapsedMilliseconds() const { return Elapsed() / std::chrono::milliseconds(1); }

private:
    Clock::duration m_counted{};
    std::optional<Clock::time_point> m_since;
};

}  // namespace gamehost
