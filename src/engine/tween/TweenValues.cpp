/*
 * Interpolates the values that need more than a formula: texts, which are revealed rather than
 * blended, and offsets held by pointer. An absent text counts as empty, and an absent offset as a
 * default one.
 */
#include "engine/tween/TweenValues.h"

#include <algorithm>

namespace gamehost::TweenValues {
namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string Lerp(const std::string&, const std::string& to, float t) {
    const auto characters = static_cast<std::size_t>(std::ranges::count_if(to, StartsCharacter));
    // The clamp keeps an overshooting ease from asking for a negative count. Five characters at
    // 0.5 give 2.5, which rounds to 3.
    const auto shown = static_cast<std::size_t>(std::round(std::clamp(t, 0.0f, 1.0f) * characters));
    std::size_t seen = 0;
    for (std::size_t i = 0; i < to.size(); ++i) {
        // Cuts just before the first character not shown, so a UTF-8 sequence is never split.
        if (StartsCharacter(to[i]) && seen++ == shown) return to.substr(0, i);
    }
    return to;
}

OptionalText Lerp(const OptionalText& from, const OptionalText& to, float t) {
    return Lerp(from.value_or(""), to.value_or(""), t);
}

std::shared_ptr<RectOffset> Lerp(const std::shared_ptr<RectOffset>& from, const std::shared_ptr<RectOffset>& to,
                                 float t) {
    const RectOffset a = from ? *from : RectOffset();
    const RectOffset b = to ? *to : RectOffset();
    return std::make_shared<RectOffset>(Lerp(a.left, b.left, t), Lerp(a.right, b.right, t), Lerp(a.top, b.top, t),
                                        Lerp(a.bottom, b.bottom, t));
}

}  // namespace gamehost::TweenValues
