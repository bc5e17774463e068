/*
 * Collects typed values under their keys and later replays them as put calls on a Java request,
 * choosing the call by the name of the type. `Build` only reads the list, so the values stay for a
 * further request.
 */
#include "host/sdk/cloud/CustomizeRequestArguements.h"

#include "host/sdk/SafeCall.h"
#include "host/sdk/cloud/CirrixLog.h"

namespace gamehost {
namespace {

// A type needs a row here to reach the request. Names are compared exactly: "Int64" leads to
// `putLong`, while "int64" matches nothing.
constexpr std::pair<std::string_view, std::string_view> kPutMethods[] = {
    {"Int32", "putInt"},    {"Int64", "putLong"},    {"Int16", "putShort"},
    {"Byte", "putByte"},    {"Char", "putChar"},     {"Boolean", "putBoolean"},
    {"Single", "putFloat"}, {"Double", "putDouble"}, {"String", "putString"},
};

void PutBuildArguement(const JavaObject& request, const CustomizeRequestArguements::Arguement& arguement) {
    const auto& [type, key, value] = arguement;
    // The first match makes its call and leaves the function, so the error below is reached only
    // when no row fits.
    for (const auto& [name, method] : kPutMethods)
        if (name == type) return void(SafeCall::Method(request, method, key, value));
    EngineLog::Error("data type not support! {0}, {1}, {2}", type, key, MaskTokens(value.ToString()));
}

}  // namespace

void CustomizeRequestArguements::PutMixedArguement(std::string type, std::string key, JavaValue value) {
    CirrixLog("cxsdk PutMixedArguement key={0} value={1}", key, value);
    m_arguements.push_back({std::move(type), std::move(key), std::move(value)});
}

void CustomizeRequestArguements::Build(const JavaObject& request) const {
    CirrixLog("cxsdk customize request build");
    for (const Arguement& arguement : m_arguements) {
        CirrixLog("cxsdk put arguement {0} {1}", arguement.Key, arguement.Value);
        PutBuildArguement(request, arguement);
    }
}

}  // namespace gamehost
