/*
 * Measures consecutive named steps with one stopwatch and saves them as JSON with a closing total.
 * `SetStep` closes the step before it, so steps never overlap, and `Stop` closes the last one.
 */
#include "host/tools/assist/TimerTool.h"

#include <numeric>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/core/StandardStream.h"

namespace gamehost {
namespace {

void Say(std::string_view line) {
    StandardStream::Out().Write(std::string(line) + "\n");
}

std::string ToJsonText(const timeToolInfoLst& records) {
    json::array lst;
    for (const timeToolInfo& info : records.lst)
        lst.push_back(json::object{{"StepName", info.StepName}, {"UsedTime", info.UsedTime}});
    return ToJson(json::object{{"lst", std::move(lst)}}, 4);
}

}  // namespace

void TimerTool::SetStep(std::string step) {
    if (m_Over) return;
    // Must come before the new name is stored, since `EndStep` records the elapsed time under
    // `m_CurStep`.
    EndStep();
    m_CurStep = std::move(step);
    m_Watch.Reset();
    m_Watch.Start();
}

void TimerTool::Stop() {
    if (m_Over) return;
    EndStep();
    const std::int64_t total =
        std::accumulate(m_RecLst.lst.begin(), m_RecLst.lst.end(), std::int64_t{0},
                        [](std::int64_t sum, const timeToolInfo& info) { return sum + info.UsedTime; });
    // Appended after the summing, so the total does not count itself: steps of 1200 and 800 give
    // 2000.
    m_RecLst.lst.push_back({std::string(kTotal), total});
    Say("生成文件 : " + m_OutputFileName.string());
    ReplaceFile(m_OutputFileName, ToJsonText(m_RecLst)).OrThrow();
    m_Over = true;
}

void TimerTool::Reset() {
    m_RecLst.lst.clear();
    m_Over = false;
}

void TimerTool::EndStep() {
    m_Watch.Stop();
    // Before the first `SetStep` there is no name, and so no record to add.
    if (m_CurStep.empty()) return;
    m_RecLst.lst.push_back({m_CurStep, m_Watch.ElapsedMilliseconds()});
    Say(m_CurStep + "  Finished");
}

}  // namespace gamehost
