/*
 * Collects log messages in memory and turns them into files at the end of a build. Once `Init` has
 * subscribed `Receive`, engine messages are sorted into lists by type, and a packing entry lands
 * twice: in `s_pack` and, through the engine log, in `s_warning`. `s_mutex` guards the four lists;
 * `Close` writes them out without clearing them, so a later `Close` writes the earlier entries
 * again.
 */
#include "host/tools/assist/LogRecv.h"

#include <ctime>

#include <unistd.h>

#include "base/Enum.h"
#include "host/tools/assist/AssistCommon.h"

namespace gamehost {
namespace {

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // `localtime_r` fills this caller's own `parts`; `localtime` would share one static buffer
    // between the threads that record packing entries.
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

void LogRecv::Init() {
    // The flag is set as it is read, so a second call neither wipes the folder nor subscribes
    // `Receive` again, which would store each message twice.
    if (std::exchange(_isInited, true)) return;
    AssistCommon::AssureDirectoryEmpty(_buildLogDir);
    {
        const std::lock_guard lock(s_mutex);
        s_info.clear();
        s_warning.clear();
        s_error.clear();
        s_pack.clear();
    }
    EngineLog::MessageReceived += Receive;
}

void LogRecv::Receive(OptionalText text, OptionalText stack, LogType type) {
    const std::string message = text.value_or("");
    const std::lock_guard lock(s_mutex);
    if (type == LogType::Warning || type == LogType::Info) {
        auto& list = type == LogType::Warning ? s_warning : s_info;
        list.push_back(Format("【{0}：{1}】：\r\n{2}\r\n\r\n", LocalTime(), EnumName(type), message));
    } else {
        // Types other than Warning and Info end up here, and only these keep their stack trace.
        s_error.push_back(Format("【{0}：{1}】：\r\ncondition：{2}\r\nstackTrace：{3}\r\n\r\n", LocalTime(),
                                 EnumName(type), message, stack.value_or("")));
    }
}

void LogRecv::RecordPackLog(std::string_view content) {
    const std::string line = Format("【{0}】：{1}\r\n", LocalTime(), content);
    {
        const std::lock_guard lock(s_mutex);
        s_pack.push_back(line);
    }
    // Outside the lock: the warning comes back through `Receive`.
    EngineLog::Warning(line);
}

void LogRecv::RecordPackLogByThread(std::string_view content) {
    RecordPackLog(Format("(Thread{0}){1}", gettid(), content));
}

void LogRecv::Close() {
    AssistCommon::AssureDirectoryEmpty(_buildLogDir);
    const std::lock_guard lock(s_mutex);
    AssistCommon::WriteFile(_logInfoFile, s_info).OrThrow();
    AssistCommon::WriteFile(_logWarnFile, s_warning).OrThrow();
    AssistCommon::WriteFile(_logErrorFile, s_error).OrThrow();
    AssistCommon::WriteFile(_logPackFile, s_pack).OrThrow();
}

}  // namespace gamehost
