#pragma once

#include "base/Result.h"
#include "engine/device/StandIn.h"

namespace boost::json {
class value;
}

namespace gamehost {

/// The simulated phone behind the Java bridge: Android on 64-bit Arm. It answers only what its device file says,
/// keeps the calls it received, and sends nothing anywhere. Any thread, except where noted.
class Phone {
public:
    /// Takes the text of the device file and installs the stand-ins. Once, before any other use.
    static Status Start(std::string_view description = "{}");

    /// A top member of the device file; JSON null when it is left out.
    static const boost::json::value& Described(std::string_view name);
    static std::string DescribedText(std::string_view name, std::string_view fallback = {});
    /// 0 unless the member is a whole number that is not negative.
    static int DescribedCount(std::string_view name);

    /// For stand-ins: the class of that name, made on first use.
    static StandIn& Class(std::string_view name);
    static std::shared_ptr<StandIn> FindClass(std::string_view name);
    static const std::shared_ptr<StandIn>& Activity();

    /// Steps run one after another, each in its own guard. With a fixed frame time they run between this frame
    /// and the next, which keeps such runs repeatable.
    static void PostToUiThread(std::function<void()> step);
    /// How Java code calls the host: the method gets the text at the next frame, on the main thread.
    static void SendMessage(std::string objectName, std::string method, OptionalText text);

    /// "class.method(argument, argument)" for the latest calls, oldest first, with their tokens masked. A very
    /// long one is cut.
    static std::vector<std::string> ReceivedCalls();
    static void NoteCall(std::string_view call);
};

}  // namespace gamehost
