/*
 * Adds two records of performance counts into a newly created asset, and pairs a record's members
 * with their names for the engine. The two functions list members by hand, so a new count has to
 * be added to both, or sums will leave it at 0.
 */
#include "host/tools/assist/TemplateData.h"

#include "engine/scene/Fields.h"

namespace gamehost {

// Neither operand changes. `maxParticleCount` is added like the others rather than compared: 100
// and 50 give 150. Since `failed` is not carried over, the sum of a failed record and a good one
// reads as not failed.
Handle<TemplateData> operator+(const TemplateData& a, const TemplateData& b) {
    const auto sum = Asset::New<TemplateData>();
    sum->particleSystemCount = a.particleSystemCount + b.particleSystemCount;
    sum->particlesCount = a.particlesCount + b.particlesCount;
    sum->overdrawCount = a.overdrawCount + b.overdrawCount;
    sum->drawcallCount = a.drawcallCount + b.drawcallCount;
    sum->memorySize = a.memorySize + b.memorySize;
    sum->textureCount = a.textureCount + b.textureCount;
    sum->animationCount = a.animationCount + b.animationCount;
    sum->enabledCollisionCount = a.enabledCollisionCount + b.enabledCollisionCount;
    sum->triCount = a.triCount + b.triCount;
    sum->totaltriCount = a.totaltriCount + b.totaltriCount;
    sum->maxParticleCount = a.maxParticleCount + b.maxParticleCount;
    return sum;
}

void TemplateData::Describe(Fields& fields) {
    fields("particleSystemCount", particleSystemCount);
    fields("particlesCount", particlesCount);
    fields("overdrawCount", overdrawCount);
    fields("drawcallCount", drawcallCount);
    fields("memorySize", memorySize);
    fields("textureCount", textureCount);
    fields("animationCount", animationCount);
    fields("enabledCollisionCount", enabledCollisionCount);
    fields("triCount", triCount);
    fields("totaltriCount", totaltriCount);
    fields("maxParticleCount", maxParticleCount);
    fields("failed", failed);
    fields("name", name);
    fields("path", path);
    fields("checkType", checkType);
}

}  // namespace gamehost
