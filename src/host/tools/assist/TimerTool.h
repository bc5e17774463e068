#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Stopwatch.h"

namespace gamehost {

/// A list of texts, as build tools keep one.
struct commonLst {
    std::vector<std::string> content;
};

/// A step that was timed, in milliseconds.
struct timeToolInfo {
    std::string StepName;
    std::int64_t UsedTime = 0;

    bool operator==(const timeToolInfo&) const = default;
};

/// The steps of a timer, in their order.
struct timeToolInfoLst {
    std::vector<timeToolInfo> lst;
};

/// Times the steps of a build tool in real milliseconds, and writes them as JSON when it stops. Once stopped, it
/// ignores further steps until it is reset. The thread that uses it.
class TimerTool {
public:
    static constexpr std::string_view kTotal = "Total Used Time";

    explicit TimerTool(std::string name) : m_Name(std::move(name)) {}

    /// Ends the current step, if any, and times the next from 0.
    void SetStep(std::string step);
    /// Ends the current step, adds the total and writes the records to the output file.
    void Stop();
    /// Clears the records and the stop; the current step goes on.
    void Reset();
    void SetOutputFileName(std::filesystem::path name) { m_OutputFileName = std::move(name); }

    const std::string& Name() const { return m_Name; }
    const timeToolInfoLst& Records() const { return m_RecLst; }

private:
    void EndStep();

    std::string m_Name;
    std::filesystem::path m_OutputFileName;
    Stopwatch m_Watch;
    timeToolInfoLst m_RecLst;
    std::string m_CurStep;
    bool m_Over = false;
};

}  // namespace gamehost
