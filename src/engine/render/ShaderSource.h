#pragma once

#include <vector>

#include "base/Result.h"
#include "engine/render/PropertyBlock.h"

namespace gamehost {

// A material may pick any of these by its number.

enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class CullMode { Off, Front, Back };
enum class DepthMode { Off, Test, Write };

// Render queues: lower ones draw first.
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A shader's file, taken apart.
struct ShaderSource {
    /// A piece of the fixed state: a number, or the property that holds it.
    struct Setting {
        int value = 0;
        std::string property;
    };

    struct Pass {
        std::string name;
        /// Empty for the standard vertex stage.
        std::string vertex;
        std::string fragment;
        Setting sourceBlend{static_cast<int>(BlendFactor::One)};
        Setting targetBlend{static_cast<int>(BlendFactor::Zero)};
        Setting cull{static_cast<int>(CullMode::Off)};
        Setting depth{static_cast<int>(DepthMode::Test)};
        /// Red 8, green 4, blue 2, alpha 1.
        Setting colorMask{15};
    };

    std::string name;
    int queue = kTransparentQueue;
    PropertyBlock defaults;
    /// What stands before the first stage; every stage begins with it.
    std::string shared;
    /// At least one.
    std::vector<Pass> passes;

    /// A failure gives the line.
    static Result<ShaderSource> Parse(std::string_view text);
};

}  // namespace gamehost
