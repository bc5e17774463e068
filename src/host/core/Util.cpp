/*
 * A collection of static helpers for scripts and host code: number conversion, scene tree lookups,
 * files and folders, device state, commands, mouse picking and calls into scripts. The functions
 * keep no state of their own. The number helpers build on each other, `Int` on `Long`, and `Long`
 * and `Float` on `ToNumber`, so a value that is no number or does not fit throws instead of
 * wrapping. The calls into scripts go through the current `LuaManager`.
 */
#include "host/core/Util.h"

#include <algorithm>
#include <chrono>
#include <ranges>
#include <unordered_set>

#include "base/Files.h"
#include "base/Md5.h"
#include "base/Process.h"
#include "base/Text.h"
#include "base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/StandardStream.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "host/core/LuaManager.h"
#include "host/core/util/FolderTree.h"
#include "host/core/util/SplitCommand.h"

namespace gamehost {
namespace {

constexpr float kMouseRayLength = 300;

// Takes a number or a text that holds one; anything else throws with the value quoted.
double ToNumber(const lua::Value& value) {
    if (value.Is<double>()) return value.As<double>();
    if (value.Is<std::int64_t>()) return static_cast<double>(value.As<std::int64_t>());
    const auto parsed = value.Is<std::string>() ? ParseNumber<double>(value.As<std::string>()) : std::nullopt;
    if (!parsed) throw Error("{0} is not a number", Quoted(ToText(value)));
    return *parsed;
}

[[noreturn]] void ThrowOutOfRange(const auto& number) {
    throw Error("the number {0} is out of range", number);
}

std::optional<RaycastHit> CastThroughMouse(const Camera& camera, int layerMask) {
    const Ray ray = camera.ScreenPointToRay(Vector3(Input::MousePosition(), 0));
    return Physics::Raycast(ray, kMouseRayLength, {layerMask}, TriggerQuery::Include);
}

}  // namespace

// Numbers

int Util::Int(const lua::Value& o) {
    const std::int64_t number = Long(o);
    // 3000000000 fits `Long` but not `int`, and throws here rather than wrapping to a negative
    // number.
    if (!std::in_range<int>(number)) ThrowOutOfRange(number);
    return static_cast<int>(number);
}

std::int64_t Util::Long(const lua::Value& o) {
    // What is whole already must not pass through a double, which holds only 53 bits.
    if (o.Is<std::int64_t>() && !o.Is<double>()) return o.As<std::int64_t>();
    // Whole numbers in texts are read as integers first, so "9007199254740993" keeps its last
    // digit. A text such as "2.5" fails here and goes on to the rounding below.
    if (const auto whole = o.Is<std::string>() ? ParseNumber<std::int64_t>(o.As<std::string>()) : std::nullopt)
        return *whole;

    // In the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(ToNumber(o));
    // The bounds are uneven on purpose: -2^63 fits the type, 2^63 does not, and casting a value
    // outside the range would be undefined.
    if (std::isnan(rounded) || rounded < -0x1p63 || rounded >= 0x1p63) ThrowOutOfRange(o);
    return static_cast<std::int64_t>(rounded);
}

double Util::Float(const lua::Value& o) {
    const auto single = static_cast<float>(ToNumber(o));
    // A number too large for single precision, such as 1e39, has become infinite by now and is
    // refused.
    if (!std::isfinite(single)) ThrowOutOfRange(o);
    // Rounds to two decimals: 1.239 becomes 123.9, then 124, then 1.24.
    return std::nearbyint(single * 100.0) / 100;
}

float Util::Random(float min, float max) {
    for (const float end : {min, max})
        if (!std::isfinite(end)) ThrowOutOfRange(end);
    // A float holds every whole number up to 2^24, so no step is lost in the cast. Step 0 gives
    // exactly `min` and step `kSteps` exactly `max`.
    constexpr int kSteps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Random(0, kSteps + 1)) / kSteps);
}

int Util::Random(int min, int max) {
    return Random::RangeInt(min, max);
}

std::int64_t Util::GetTime() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

bool Util::InPosition(Vector2 pos2d, Vector3 pos3d, float threshold) {
    const Vector2 gap = pos2d - Vec3ToVec2(pos3d);
    // The threshold is compared with the squared distance, which saves the root: 4 means closer
    // than 2 units.
    return glm::dot(gap, gap) < threshold;
}

// The scene tree

Handle<SceneObject> Util::Peer(const SceneObject& go, std::string_view subnode) {
    // An object without a parent has no peers, so the answer is null.
    return go.Parent() ? Child(*go.Parent(), subnode) : nullptr;
}

void Util::ClearChild(const Transform* go) {
    if (!go) return;
    // Goes from last to first, so a child that leaves the list at once does not shift those still
    // to be visited.
    for (SceneObject* child : std::views::reverse(go->Owner().Children())) child->Destroy();
}

OptionalText Util::GetSceneObjectPath(const Transform* child, const Transform* top) {
    if (!child || !top || !child->Owner().IsBelow(top->Owner())) return std::nullopt;
    // The extra 1 skips the slash: "a/b" as top and "a/b/c/d" as child give "c/d". The top itself
    // needs its own case, since the start would lie past the end of its path and `substr` would
    // throw.
    return child == top ? "" : child->Owner().Path().substr(top->Owner().Path().size() + 1);
}

// Files

std::string Util::md5(ByteView data) {
    return Md5::Of(data);
}

std::string Util::md5file(const std::string& file) {
    auto sum = Md5::OfFile(file);
    if (!sum) throw Error("md5file() fail, error:{0}", sum.Reason());
    return *std::move(sum);
}

std::string Util::GetFileText(const std::string& path) {
    return DecodeText(AsText(*ReadBytes(path)));
}

double Util::GetFileLength(const std::string& path) {
    // A missing file counts as length 0, so the result alone does not tell it from an empty one.
    return FileExists(path) ? static_cast<double>(fs::file_size(path)) : 0;
}

void Util::GetAllFileInDirectory(const std::string& directory, const lua::Table& allfiles) {
    if (!allfiles || !FolderExists(directory)) return;
    std::unordered_set<std::string> listed;
    // Paths already in the table are not added again, so the same table can gather several folders
    // or be passed twice.
    for (const auto& [key, path] : allfiles.Entries()) listed.insert(path.ToString());

    // Read once and counted up by hand, so that new paths follow the existing entries. The folder
    // is made absolute below, and the paths are compared and stored in that form.
    int length = allfiles.Length();
    FolderTree::Walk(fs::absolute(directory), {.onFile = [&](const fs::path& file) {
                         if (!listed.contains(file)) allfiles.RawSet(++length, file.native());
                     }});
}

void Util::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool overWrite,
                         const OptionalText& except) {
    FolderTree::Copy(sourceDirName, destDirName, overWrite, except.value_or(""));
}

void Util::DeleteDirectory(const std::string& path) {
    FolderTree::Delete(path);
}

void Util::PrintFiles(const OptionalText& directory) {
    // Without a folder, the persistent one is listed.
    FolderTree::Walk(fs::absolute(directory.value_or(Folders::Persistent)),
                     {.onFile = [](const fs::path& file) { EngineLog::Info("File: {0}", file); },
                      .onFolder = [](const fs::path& folder) { EngineLog::Info("Dir: {0}", folder); }});
}

std::vector<std::string> Util::GetLuaFiles(std::string_view dir) {
    return ListScriptsStep(ToLower(dir));
}

std::string Util::GetWWWStreamingAssetPath(std::string_view path) {
    return Folders::Packaged / path;
}

std::string Util::GetWWWPersisAssetPath(std::string_view path) {
    return Folders::Persistent / path;
}

std::string Util::GetLoadStreamingAssetPath(std::string_view path) {
    return Folders::Data / "!assets" / path;
}

// The surroundings

std::string Util::GetBundleId() {
    return Settings::Get("bundle_id", "com.example.game");
}

bool Util::NetAvailable() {
    return SystemInfo::Reachability() != NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return SystemInfo::Reachability() == NetworkReachability::LocalNetwork;
}

OptionalText Util::GetCommandlineArg(std::string_view name) {
    // For "-tag", the file takes precedence over the command line whenever it exists.
    if (name == "-tag" && FileExists(FORCE_TAG_FILR)) return GetFileText(std::string(FORCE_TAG_FILR));
    const auto found = std::ranges::find(Application::Arguments, name);
    // Fewer than two left means that the name is absent (0 left) or stands last without a value (1
    // left). In both cases there is nothing to return.
    if (Application::Arguments.end() - found < 2) return std::nullopt;
    return *std::next(found);
}

OptionalText Util::RunCmd(std::string_view cmd, const OptionalText& workingDirectory) {
    const auto arguments = SplitCommand(cmd);
    if (!arguments) {
        EngineLog::Error("命令格式错误：{0}", cmd);
        return std::nullopt;
    }
    Process process = *Process::Start(*arguments, {.folder = workingDirectory.value_or("")});
    // Blocks the caller until the command ends. Its error text then goes to the host's own error
    // stream, and only its normal output is returned; the exit code is not looked at.
    process.Wait();
    StandardStream::Error().Write(process.Errors());
    return process.Output();
}

// Input

bool Util::KeyDownInThisFrame(std::string_view key) {
    return GuiPass::IsKeyDown(key);
}

bool Util::KeyDownInThisFrame(KeyCode keycode) {
    // Without a current GUI event the answer is false, so this only works during a GUI pass.
    const KeyEvent* event = GuiPass::CurrentEvent();
    return event && event->key == keycode;
}

Vector3 Util::GetMouseHitPosition(int layerMask) {
    const Handle<Camera> camera = Camera::Main();
    const auto hit = camera ? CastThroughMouse(*camera, layerMask) : std::nullopt;
    // No camera and no hit both give the zero point, which a caller cannot tell from a hit at the
    // origin. `GetMouseHitObject` throws without a camera and gives null for a miss.
    return hit ? hit->Point : Vector3(0);
}

Handle<SceneObject> Util::GetMouseHitObject(int layerMask) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) throw Error("there is no main camera");
    const auto hit = CastThroughMouse(*camera, layerMask);
    return hit ? &hit->Collider->Owner() : nullptr;
}

// The scripts

void Util::CallMethod(std::string_view module, std::string_view func, const std::vector<lua::Value>& args) {
    // "A" and "f" become the dotted name "A.f". A name that leads to no function is only logged,
    // but the host itself must still be open, since `Instance` is empty afterwards.
    LuaManager::Instance()->CallFunction(Format("{0}.{1}", module, func), args);
}

void Util::ThrowError(std::string_view fmt, const std::vector<lua::Value>& args) {
    // Does not return: `LuaError` always throws, with the arguments turned into text.
    LuaManager::Instance()->LuaError(fmt, args);
}

}  // namespace gamehost
