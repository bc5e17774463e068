#pragma once

#include "engine/scene/Asset.h"

namespace gamehost {

/// The performance counts of one object template, as a check of the project gathered them.
class TemplateData : public Asset {
public:
    enum class CheckType { NONE = 0, LOW = 1, MID = 2, HIGH = 3 };

    /// A record whose counts and sizes are the sums of both; the rest is left at its defaults.
    friend Handle<TemplateData> operator+(const TemplateData& a, const TemplateData& b);

    void Describe(Fields& fields) override;

    int particleSystemCount = 0;
    int particlesCount = 0;
    int overdrawCount = 0;
    int drawcallCount = 0;
    float memorySize = 0;
    int textureCount = 0;
    int animationCount = 0;
    int enabledCollisionCount = 0;
    int triCount = 0;
    int totaltriCount = 0;
    int maxParticleCount = 0;
    bool failed = false;
    std::string name;
    std::string path;
    CheckType checkType = CheckType::NONE;
};

}  // namespace gamehost
