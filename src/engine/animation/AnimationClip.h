#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Curve.h"
#include "engine/scene/EngineEvent.h"

namespace gamehost {

/// Numbers of the objects below a state machine's object over time, and calls at moments of it. A ".clip" file
/// is its fields; its name is its file's.
class AnimationClip final : public Asset {
public:
    /// Writes one number of one component by the field path that templates use.
    struct Track {
        /// Below the state machine's object; "" is that object.
        std::string path;
        std::string className;
        /// Such as "AnchoredPosition.y".
        std::string field;
        Curve curve;

        void Describe(Fields& fields) {
            fields("Path", path);
            fields("Class", className);
            fields("Field", field);
            fields("Curve", curve);
        }
    };

    /// Calls `method` with `argument` on each component of the state machine's object that has it.
    struct Event {
        float time = 0;
        std::string method;
        MethodArgument argument;

        void Describe(Fields& fields) {
            fields("Time", time);
            fields("Method", method);
            fields("Argument", argument);
        }
    };

    /// In seconds, above 0.
    float length = 1;
    /// Otherwise it ends on its last values.
    bool loop = false;
    std::vector<Track> tracks;
    /// In rising order of time once loaded.
    std::vector<Event> events;

    /// Throws unless the seconds are above 0.
    void SetLength(float seconds);
    /// Where in the clip a time since its start falls.
    float LocalTime(float time) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
};

}  // namespace gamehost
