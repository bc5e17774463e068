#include "bindings/Bindings.h"
#include "engine/ui/dialogs/MessageBox.h"
#include "host/core/ClientAPI.h"
#include "host/core/LuaUtil.h"
#include "host/core/URLHandler.h"
#include "host/core/Util.h"

namespace gamehost {
namespace {

void BindClientAPI(const Module& globals) {
    globals.Class<ClientAPI, Behaviour>("ClientAPI")
        .HostName("Client.ClientAPI")
        .Method<&ClientAPI::StartClientTime>("StartClientTime")
        .Method<&ClientAPI::LogClientTime>("LogClientTime")
        .Method<&ClientAPI::Log>("Log")
        .Method<&ClientAPI::LoadScene>("LoadScene", Defaults(nullptr))
        .Method<&ClientAPI::DestroySceneObject>("DestroySceneObject")
        .Method<&ClientAPI::GetEnginePlatform>("GetEnginePlatform")
        .Method<&ClientAPI::FetchSocInfo>("FetchSocInfo")
        .Method<&ClientAPI::Raycast>("Raycast")
        .Method<&ClientAPI::GetShortString>("GetShortString")
        .Method<&ClientAPI::HTTPGetText>("HTTPGetText")
        .Method<&ClientAPI::HTTPUrlExists>("HTTPUrlExists")
        .Method<&ClientAPI::GetLastError>("GetLastError")
        .Method<&ClientAPI::SetResolution>("SetResolution")
        .Method<&ClientAPI::GetKeyboardHeight>("GetKeyboardHeight")
        .Method<&ClientAPI::IsKeyboardVisible>("IsKeyboardVisible")
        .Method<&ClientAPI::ShowLogWindow>("ShowLogWindow")
        .Method<&ClientAPI::ShowMessageBox>("ShowMessageBox", Defaults(nullptr, MessageBoxButtons::Ok))
        .Method<&ClientAPI::BytesToString>("BytesToString")
        .Method<&ClientAPI::StringToBytes>("StringToBytes")
        .Field<&ClientAPI::StopWatch>("StopWatch")
        .Field<&ClientAPI::_clientTime>("_clientTime")
        .Getter<&ClientAPI::Instance>("Instance");
}

void BindLuaUtil(const Module& client) {
    client.Library("LuaUtil")
        .Method<&LuaUtil::GetPos>("GetPos", lua::Placeholders{3})
        .Method<&LuaUtil::SetPos>("SetPos")
        .Method<&LuaUtil::SetLocalPos>("SetLocalPos")
        .Method<&LuaUtil::SetLocalScale>("SetLocalScale")
        .Method<&LuaUtil::SetRotation>("SetRotation")
        .Method<&LuaUtil::SetLocalRotation>("SetLocalRotation")
        .Method<&LuaUtil::TurnTo>("TurnTo")
        .Method<&LuaUtil::Vec2ToAngle>("Vec2ToAngle")
        .Method<&LuaUtil::IsResolutionChanged>("IsResolutionChanged")
        .Method<&LuaUtil::GetLuaDir>("GetLuaDir");
}

void BindUtil(const Module& client) {
    using Arguments = const lua::Rest<>&;
    using Name = std::string_view;
    client.Library("Util")
        .Method<&Util::Int>("Int")
        .Method<&Util::Long>("Long")
        .Method<&Util::Float>("Float")
        .Method<[](float min, float max) { return Util::Random(min, max); }>("Random")
        .Method<&Util::Uid>("Uid")
        .Method<&Util::GetTime>("GetTime")
        .Method<&Util::Vec3ToVec2>("Vec3ToVec2")
        .Method<&Util::Vec2ToVec3>("Vec2ToVec3")
        .Method<&Util::InPosition>("InPosition")
        .Method<&Util::Child>("Child")
        .Method<[](Transform& go, Name subnode) { return Util::Child(go.Owner(), subnode); }>("Child")
        .Method<&Util::Peer>("Peer")
        .Method<[](Transform& go, Name subnode) { return Util::Peer(go.Owner(), subnode); }>("Peer")
        .Method<&Util::ClearChild>("ClearChild")
        .Method<&Util::GetSceneObjectPath>("GetSceneObjectPath")
        .Method<[](std::string_view source) { return Util::md5(AsBytes(source)); }>("md5")
        .Method<&Util::md5>("md5")
        .Method<&Util::md5file>("md5file")
        .Method<&Util::GetFileText>("GetFileText")
        .Method<&Util::GetFileLength>("GetFileLength")
        .Method<&Util::GetAllFileInDirectory>("GetAllFileInDirectory")
        .Method<&Util::DirectoryCopy>("DirectoryCopy", Defaults(nullptr))
        .Method<&Util::DeleteDirectory>("DeleteDirectory")
        .Method<&Util::PrintFiles>("PrintFiles", Defaults(nullptr))
        .Method<&Util::GetLuaFiles>("GetLuaFiles")
        .Method<&Util::GetWWWStreamingAssetPath>("GetWWWStreamingAssetPath")
        .Method<&Util::GetWWWPersisAssetPath>("GetWWWPersisAssetPath")
        .Method<&Util::GetLoadStreamingAssetPath>("GetLoadStreamingAssetPath")
        .Method<&Util::GetBundleId>("GetBundleId")
        .Method<&Util::GetCommandlineArg>("GetCommandlineArg")
        .Method<&Util::RunCmd>("RunCmd", Defaults(nullptr))
        .Method<[](Name key) { return Util::KeyDownInThisFrame(key); }>("KeyDownInThisFrame")
        .Method<[](KeyCode key) { return Util::KeyDownInThisFrame(key); }>("KeyDownInThisFrame")
        .Method<&Util::GetMouseHitPosition>("GetMouseHitPosition")
        .Method<&Util::GetMouseHitObject>("GetMouseHitObject")
        .Method<[](Name module, Name func, Arguments args) { Util::CallMethod(module, func, args); }>("CallMethod")
        .Method<[](std::string_view fmt, Arguments args) { Util::ThrowError(fmt, args); }>("ThrowError")
        .Method<&Util::ClearMemory>("ClearMemory")
        .Getter<&Util::NetAvailable>("NetAvailable")
        .Getter<&Util::IsWifi>("IsWifi");
}

}  // namespace

void BindServices(Module& globals) {
    const Module client = globals.Open("Client");
    BindClientAPI(globals);
    BindLuaUtil(client);
    BindUtil(client);
    client.Class<URLHandler>("URLHandler").Constructor<>().Method<&URLHandler::OpenURL>("OpenURL");
}

}  // namespace gamehost
