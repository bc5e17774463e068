#include <sstream>

#include "engine/device/Phone.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

/// The phone has this one file, and never shows those of the machine that it runs on.
JavaValue NewFileReader(const JavaArguments& arguments) {
    const auto path = arguments.at(0).As<std::string>();
    if (path != "/proc/cpuinfo") throw JavaError("java.io.FileNotFoundException: {0}", path);
    const auto reader = StandIn::New("java.io.FileReader");
    reader->Field("text", Phone::DescribedText("cpuinfo"));
    return JavaObject(reader);
}

JavaValue NewBufferedReader(const JavaArguments& arguments) {
    const auto text =
        std::make_shared<std::istringstream>(arguments.at(0).As<JavaObject>().Get<std::string>("text"));
    const auto reader = StandIn::New("java.io.BufferedReader");
    reader->Method("readLine", [text](const JavaArguments&) {
        std::string line;
        return std::getline(*text, line) ? JavaValue(line) : JavaValue();
    });
    return JavaObject(reader);
}

}  // namespace

void InstallCpuInfoStandIns() {
    Phone::Class("java.io.FileReader").Method("<init>", NewFileReader);
    Phone::Class("java.io.BufferedReader").Method("<init>", NewBufferedReader);
}

}  // namespace gamehost
