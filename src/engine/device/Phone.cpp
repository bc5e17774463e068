#include "engine/device/Phone.h"

#include <deque>

#include "base/Json.h"
#include "base/ThreadPool.h"
#include "base/Tokens.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/device/standins/StandIns.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Methods.h"

namespace gamehost {
namespace {

constexpr std::size_t kMaxKeptCalls = 4096;
constexpr std::size_t kMaxCallLength = 16384;

json::value device;
std::mutex mutex;
std::map<std::string, std::shared_ptr<StandIn>, std::less<>> classes;
std::deque<std::string> calls;
ThreadPool uiThread(1);
/// What the main thread has posted during a frame of fixed time.
std::vector<std::function<void()>> heldSteps;

void CatchUpUiThread() {
    for (auto& step : std::exchange(heldSteps, {})) uiThread.Post(std::move(step));
    uiThread.Join();
}

}  // namespace

Status Phone::Start(std::string_view description) {
    auto parsed = ParseJson(description, JsonDialect::Authored);
    if (!parsed) return Failure{parsed.Reason()};
    if (!parsed->is_object()) return Fail("expected an object");
    device = std::move(*parsed);

    InstallStandIns();
    MainLoop::On(MainLoop::Phase::Events, [] {
        if (Time::FixedStep()) CatchUpUiThread();
    });
    MainLoop::On(MainLoop::Phase::Shutdown, CatchUpUiThread);
    return {};
}

const json::value& Phone::Described(std::string_view name) {
    static const json::value nothing;
    const json::value* member = FindMember(device, name);
    return member ? *member : nothing;
}

std::string Phone::DescribedText(std::string_view name, std::string_view fallback) {
    return FindText(device, name).value_or(std::string(fallback));
}

int Phone::DescribedCount(std::string_view name) {
    const std::int64_t* count = Described(name).if_int64();
    return count && *count >= 0 && std::in_range<int>(*count) ? static_cast<int>(*count) : 0;
}

StandIn& Phone::Class(std::string_view name) {
    const std::scoped_lock lock(mutex);
    auto& found = classes[std::string(name)];
    if (!found) found = StandIn::New(std::string(name));
    return *found;
}

std::shared_ptr<StandIn> Phone::FindClass(std::string_view name) {
    const std::scoped_lock lock(mutex);
    const auto entry = classes.find(name);
    return entry == classes.end() ? nullptr : entry->second;
}

const std::shared_ptr<StandIn>& Phone::Activity() {
    static const auto activity = StandIn::New("android.app.Activity");
    return activity;
}

void Phone::PostToUiThread(std::function<void()> step) {
    auto guarded = [step = std::move(step)] { Guard(step); };
    if (MainThread::IsCurrent() && Time::FixedStep()) return heldSteps.push_back(std::move(guarded));
    uiThread.Post(std::move(guarded));
}

void Phone::SendMessage(std::string objectName, std::string method, OptionalText text) {
    MainThread::Post([=] { Methods::SendMessage(objectName, method, text); });
}

std::vector<std::string> Phone::ReceivedCalls() {
    const std::scoped_lock lock(mutex);
    return {calls.begin(), calls.end()};
}

void Phone::NoteCall(std::string_view call) {
    const std::scoped_lock lock(mutex);
    if (calls.size() == kMaxKeptCalls) calls.pop_front();
    calls.push_back(MaskTokens(call.substr(0, kMaxCallLength)));
}

}  // namespace gamehost
