#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Curve.h"

namespace gamehost {

/// Named curves set at design time, for scripts and tools to look up.
class CurveContainer : public Behaviour {
public:
    struct CurveInfo {
        std::string name;
        Curve curve;

        void Describe(Fields& fields) {
            fields("name", name);
            fields("curve", curve);
        }
    };

    /// The one made last.
    static inline Handle<CurveContainer> Instance;

    std::vector<CurveInfo> allCurves;

    /// Of the first entry with exactly that name.
    std::optional<Curve> FindCurve(std::string_view name) const;
    /// Stores nothing: the curves are the design's.
    void ApplyCurve(std::string_view, const Curve&) {}

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("allCurves", allCurves);
    }

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace gamehost
