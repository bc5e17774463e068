#pragma once

#include <chrono>

#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Asset tags belong to a game's design-time tools. In the client their tables stay empty, and the calls that
/// report to them have no effect.
class AssetTagManager {
public:
    static void Init() {}
    static void TryAddMarker(const Handle<Object>& /*obj*/, std::string_view /*path*/) {}
    static void CheckParentTag(const Handle<SceneObject>& /*obj*/) {}

    static OptionalText GetAssetTag(std::string_view path);
    static bool IsCommonTag(std::string_view tagName);
    [[noreturn]] static bool IsCommonAsset(std::string_view asset);

    /// Reads "yyyyMMddHHmmss", where an unreadable part counts as 0. Throws when that is no date and time.
    static bool TryParseTime(std::string_view timeString, std::chrono::local_seconds& dateTime);
    /// Whether the first is the later.
    static bool CompareTimeString(std::string_view timeStr1, std::string_view timeStr2);
};

/// Carries an asset's tag on a scene object, for the design-time tools.
class AssetTagMarker : public Behaviour {
public:
    std::string Tag;
    std::string Path;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
