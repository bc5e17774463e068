/*
 * Answers each question with a fresh list copied out of the skeleton data: bones in file order,
 * animations in the map's name order.
 */
#include "engine/skeleton/Armature.h"

#include <ranges>

namespace gamehost {

std::vector<std::string> Armature::BoneNames() const {
    const auto names = m_data->bones | std::views::transform(&BoneData::name);
    return {names.begin(), names.end()};
}

std::vector<std::string> Armature::AnimationNames() const {
    const auto names = std::views::keys(m_data->animations);
    return {names.begin(), names.end()};
}

}  // namespace gamehost
