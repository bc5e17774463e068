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
        // Starts, or goes on with, the client clock `_clientTime`.
        .Method<&ClientAPI::StartClientTime>("StartClientTime")
        // (message) Logs a step of the boot as a warning, after "LogClientTime:".
        .Method<&ClientAPI::LogClientTime>("LogClientTime")
        // (level, message) Writes the message to the log at that level.
        .Method<&ClientAPI::Log>("Log")
        // (name, callback) Loads the scene in place of the loaded ones, at the next frame, and calls back once it
        // stands; not after a failure, nor once the callback's script state has closed.
        .Method<&ClientAPI::LoadScene>("LoadScene", Defaults(nullptr))
        // (object) Destroys the object, with all below it.
        .Method<&ClientAPI::DestroySceneObject>("DestroySceneObject")
        // The platform that the game runs on: "Android".
        .Method<&ClientAPI::GetEnginePlatform>("GetEnginePlatform")
        // The name of the phone's chip, by the "Hardware" line of its "/proc/cpuinfo"; empty when there is none,
        // and, with an error logged, when the file cannot be read.
        .Method<&ClientAPI::FetchSocInfo>("FetchSocInfo")
        // (ray, distance) The object of the nearest collider that the ray meets within the distance; nil for none.
        .Method<&ClientAPI::Raycast>("Raycast")
        // (text, count) The first `count` 16-bit units of the text; a count outside the text is an error.
        .Method<&ClientAPI::GetShortString>("GetShortString")
        // (url, timeout) The text of the address, stopping the frame for up to `timeout` seconds; empty after a
        // failure, which is logged and kept for `GetLastError`.
        .Method<&ClientAPI::HTTPGetText>("HTTPGetText")
        // (url, timeout) Whether a HEAD request of the address succeeds, stopping the frame for up to `timeout`
        // seconds; a failure is logged and kept for `GetLastError`.
        .Method<&ClientAPI::HTTPUrlExists>("HTTPUrlExists")
        // What the last failed `HTTPGetText` or `HTTPUrlExists` met; nil while none has failed.
        .Method<&ClientAPI::GetLastError>("GetLastError")
        // (width, height, fullscreen) Sets the size of the screen in pixels; a side outside 1 to 8192 is an error,
        // and the mode changes nothing, as a phone's game fills the screen.
        .Method<&ClientAPI::SetResolution>("SetResolution")
        // The pixels of the screen that the on-screen keyboard covers.
        .Method<&ClientAPI::GetKeyboardHeight>("GetKeyboardHeight")
        // Whether the on-screen keyboard is shown.
        .Method<&ClientAPI::IsKeyboardVisible>("IsKeyboardVisible")
        // (show) Shows or hides the log viewer of the active object "Reporter"; without one, nothing.
        .Method<&ClientAPI::ShowLogWindow>("ShowLogWindow")
        // (message, title, onFinished, buttons) A message box over those that are open, with those buttons;
        // `onFinished` gets the answer at most once, and not for a box destroyed unanswered.
        .Method<&ClientAPI::ShowMessageBox>("ShowMessageBox", Defaults(nullptr, MessageBoxButtons::Ok))
        // (bytes) The bytes as text, in which bytes that are not UTF-8 become U+FFFD.
        .Method<&ClientAPI::BytesToString>("BytesToString")
        // (text) The bytes of the text, as they are.
        .Method<&ClientAPI::StringToBytes>("StringToBytes")
        // A stopwatch for scripts; the host never starts it.
        .Field<&ClientAPI::StopWatch>("StopWatch")
        // The client clock, which runs from the creation of the boot scene.
        .Field<&ClientAPI::_clientTime>("_clientTime")
        // The component made last; nil while there is none, as the host adds none.
        .Getter<&ClientAPI::Instance>("Instance");
}

void BindLuaUtil(const Module& client) {
    client
        .Library("LuaUtil")
        // (object) The three parts of the object's position in the world.
        .Method<&LuaUtil::GetPos>("GetPos", lua::Placeholders{3})
        // (object, x, y, z) Moves the object to that position in the world; a part that is not finite is an error.
        .Method<&LuaUtil::SetPos>("SetPos")
        // (object, x, y, z) Moves the object to that position in its parent; a part that is not finite is an
        // error.
        .Method<&LuaUtil::SetLocalPos>("SetLocalPos")
        // (object, x, y, z) Sets the object's scale in its parent; a part that is not finite is an error.
        .Method<&LuaUtil::SetLocalScale>("SetLocalScale")
        // (object, x, y, z) Turns the object to those angles in the world, in degrees; an angle that is not finite
        // is an error.
        .Method<&LuaUtil::SetRotation>("SetRotation")
        // (object, x, y, z) Turns the object to those angles in its parent, in degrees; an angle that is not
        // finite is an error.
        .Method<&LuaUtil::SetLocalRotation>("SetLocalRotation")
        // (object, x, y, z) Turns the object about its parent's z axis until its up points that way; a part that
        // is not finite is an error.
        .Method<&LuaUtil::TurnTo>("TurnTo")
        // (direction) The turn from up to the direction, in degrees, counter-clockwise positive: 0 for up, -90 for
        // right, -270 for left.
        .Method<&LuaUtil::Vec2ToAngle>("Vec2ToAngle")
        // Whether both sides of the screen differ from those of the last true answer, as after a rotation.
        .Method<&LuaUtil::IsResolutionChanged>("IsResolutionChanged")
        // (path, top) The folders between `top` and the file's name; nil for a path that lies outside `top` or
        // directly in it.
        .Method<&LuaUtil::GetLuaDir>("GetLuaDir");
}

void BindUtil(const Module& client) {
    using Arguments = const lua::Rest<>&;
    using Name = std::string_view;
    client
        .Library("Util")
        // (value) The number or numeric text as a whole number, halves rounded to even; anything else, or a number
        // out of range, is an error.
        .Method<&Util::Int>("Int")
        // (value) The number or numeric text as a 64-bit whole number, halves rounded to even; anything else, or a
        // number out of range, is an error.
        .Method<&Util::Long>("Long")
        // (value) The number or numeric text to two decimal places, halves rounded to even; anything else, or a
        // number out of range, is an error.
        .Method<&Util::Float>("Float")
        // (min, max) A random number from `min` to `max`, both ends included; an end that is not finite is an
        // error.
        .Method<[](float min, float max) { return Util::Random(min, max); }>("Random")
        // (uid) What follows the last "_" of the text; all of it without one.
        .Method<&Util::Uid>("Uid")
        // The milliseconds since 1970 began, in UTC.
        .Method<&Util::GetTime>("GetTime")
        // (vector) The point of the ground plane under the point in space: (x, z).
        .Method<&Util::Vec3ToVec2>("Vec3ToVec2")
        // (vector) The point in space of the point of the ground plane: (x, 0, y).
        .Method<&Util::Vec2ToVec3>("Vec2ToVec3")
        // (pos2d, pos3d, threshold) Whether the point of the ground plane and that under the point in space are
        // nearer than the threshold, a squared distance.
        .Method<&Util::InPosition>("InPosition")
        // (object, subnode) The object below it of that name or path of names; nil for none.
        .Method<&Util::Child>("Child")
        // (transform, subnode) The object below the transform's of that name or path of names; nil for none.
        .Method<[](Transform& go, Name subnode) { return Util::Child(go.Owner(), subnode); }>("Child")
        // (object, subnode) The object below its parent of that name or path of names; nil for none, and for a top
        // object.
        .Method<&Util::Peer>("Peer")
        // (transform, subnode) The object below the parent of the transform's of that name or path of names; nil
        // for none, and for a top object.
        .Method<[](Transform& go, Name subnode) { return Util::Peer(go.Owner(), subnode); }>("Peer")
        // (transform) Destroys every object below the transform's; nil does nothing.
        .Method<&Util::ClearChild>("ClearChild")
        // (child, top) The path of names from `top` down to `child`, empty for `top` itself; nil unless `child`
        // lies below it.
        .Method<&Util::GetSceneObjectPath>("GetSceneObjectPath")
        // (text) The MD5 of the text's bytes, in 32 hexadecimal digits.
        .Method<[](std::string_view source) { return Util::md5(AsBytes(source)); }>("md5")
        // (bytes) The MD5 of the bytes, in 32 hexadecimal digits.
        .Method<&Util::md5>("md5")
        // (path) The MD5 of the file, in 32 hexadecimal digits; a file that cannot be read is an error.
        .Method<&Util::md5file>("md5file")
        // (path) The whole file as text; a file that cannot be read is an error.
        .Method<&Util::GetFileText>("GetFileText")
        // (path) The size of the file in bytes; 0 for a missing file.
        .Method<&Util::GetFileLength>("GetFileLength")
        // (directory, allFiles) Appends to the list the full path of each file below the folder that it does not
        // hold yet; a missing folder, or no list, does nothing.
        .Method<&Util::GetAllFileInDirectory>("GetAllFileInDirectory")
        // (source, destination, overwrite, except) Copies the folder with all below it, over files that are there
        // with `overwrite`, leaving out the files whose ending, with its dot, is `except`; a file that cannot be
        // copied is logged, and a missing folder is an error.
        .Method<&Util::DirectoryCopy>("DirectoryCopy", Defaults(nullptr))
        // (path) Deletes the folder with all below it, following no link; a missing folder is an error.
        .Method<&Util::DeleteDirectory>("DeleteDirectory")
        // (directory) Logs every file and folder below the folder, the persistent data folder by default.
        .Method<&Util::PrintFiles>("PrintFiles", Defaults(nullptr))
        // (dir) The names, without their endings, of the scripts of that folder below the script folder, in lower
        // case; empty, with an error logged, for a folder that the manifest lacks.
        .Method<&Util::GetLuaFiles>("GetLuaFiles")
        // (path) The path in the packaged files; an absolute path is left as it is.
        .Method<&Util::GetWWWStreamingAssetPath>("GetWWWStreamingAssetPath")
        // (path) The path in the persistent data folder; an absolute path is left as it is.
        .Method<&Util::GetWWWPersisAssetPath>("GetWWWPersisAssetPath")
        // (path) The path of a packaged file inside the package, as bundles are opened from it; an absolute path
        // is left as it is.
        .Method<&Util::GetLoadStreamingAssetPath>("GetLoadStreamingAssetPath")
        // The setting "bundle_id", "com.example.game" by default.
        .Method<&Util::GetBundleId>("GetBundleId")
        // (name) The argument after `name` among those for the scripts; nil when there is none. While
        // "./force_tag.txt" exists, its text is the value of "-tag".
        .Method<&Util::GetCommandlineArg>("GetCommandlineArg")
        // (cmd, workingDirectory) Runs a program to its end, without a shell, and gives its standard output, its
        // errors going to standard error. Blanks part the arguments and double quotes group them; a malformed
        // command is logged and gives nil, and a program that cannot start is an error.
        .Method<&Util::RunCmd>("RunCmd", Defaults(nullptr))
        // (key) Whether the event of the present GUI pass is that key going down, as "^c", "#tab" or "page up"
        // describe it; false outside a pass.
        .Method<[](Name key) { return Util::KeyDownInThisFrame(key); }>("KeyDownInThisFrame")
        // (key) Whether the event of the present GUI pass is that key; false outside a pass.
        .Method<[](KeyCode key) { return Util::KeyDownInThisFrame(key); }>("KeyDownInThisFrame")
        // (layerMask) Where the main camera sees a collider of those layers under the mouse, within 300 units; the
        // origin without a hit or a main camera.
        .Method<&Util::GetMouseHitPosition>("GetMouseHitPosition")
        // (layerMask) The object of the collider of those layers that the main camera sees under the mouse, within
        // 300 units; nil without a hit, and an error without a main camera.
        .Method<&Util::GetMouseHitObject>("GetMouseHitObject")
        // (module, func, ...args) Calls the script function "module.func" with the arguments; a name that leads to
        // no function is only logged.
        .Method<[](Name module, Name func, Arguments args) { Util::CallMethod(module, func, args); }>("CallMethod")
        // (fmt, ...args) Raises a script error of the format, with the arguments as texts for "{0}" and on.
        .Method<[](std::string_view fmt, Arguments args) { Util::ThrowError(fmt, args); }>("ThrowError")
        // Does nothing.
        .Method<&Util::ClearMemory>("ClearMemory")
        // Whether the phone can reach a network.
        .Getter<&Util::NetAvailable>("NetAvailable")
        // Whether the phone reaches the network over a local one, such as Wi-Fi.
        .Getter<&Util::IsWifi>("IsWifi");
}

}  // namespace

void BindServices(Module& globals) {
    const Module client = globals.Open("Client");
    BindClientAPI(globals);
    BindLuaUtil(client);
    BindUtil(client);
    client
        .Class<URLHandler>("URLHandler")
        // An object of no use: the members belong to the class.
        .Constructor<>()
        // (url) Hands the address to the system: to a browser, a store or another app.
        .Method<&URLHandler::OpenURL>("OpenURL");
}

}  // namespace gamehost
