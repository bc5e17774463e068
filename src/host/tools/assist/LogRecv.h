#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineLog.h"

namespace gamehost {

/// Keeps the engine log of a build in four lists (information, warnings, errors, packing), and writes them into
/// "build_logs" under the current folder when the build closes. Packing entries may come from any thread; the
/// rest is main-thread.
class LogRecv {
public:
    static constexpr std::string_view _buildLogDir = "build_logs";
    static constexpr std::string_view _logInfoFile = "build_logs/build_info.txt";
    static constexpr std::string_view _logWarnFile = "build_logs/build_warn.txt";
    static constexpr std::string_view _logErrorFile = "build_logs/build_error.txt";
    static constexpr std::string_view _logPackFile = "build_logs/pack_log.txt";

    /// Once: empties the folder and starts listening to the engine log.
    static void Init();
    /// A packing step, also written to the engine log as a warning.
    static void RecordPackLog(std::string_view content);
    /// As `RecordPackLog`, naming the calling thread.
    static void RecordPackLogByThread(std::string_view content);
    /// Empties the folder and writes the four lists into it, an entry a line. It goes on listening.
    static void Close();

private:
    static void Receive(OptionalText text, OptionalText stack, LogType type);

    static inline bool _isInited = false;
    static inline std::mutex s_mutex;
    static inline std::vector<std::string> s_info;
    static inline std::vector<std::string> s_warning;
    static inline std::vector<std::string> s_error;
    static inline std::vector<std::string> s_pack;
};

}  // namespace gamehost
