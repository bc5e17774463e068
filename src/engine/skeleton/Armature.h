#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace gamehost {

/// The bones and animations of an armature, by name.
class Armature {
public:
    explicit Armature(Handle<SkeletonData> data) : m_data(std::move(data)) {}

    std::string Name() const { return m_data->Name(); }
    std::vector<std::string> BoneNames() const;
    std::vector<std::string> AnimationNames() const;

private:
    Handle<SkeletonData> m_data;
};

}  // namespace gamehost
