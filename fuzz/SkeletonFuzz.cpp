/*
 * Reads a skeleton from JSON and plays all its animations through one state, one pose and one
 * mesh, so that what an animation leaves behind carries over to the next.
 */
#include "Fuzz.h"
#include "base/Json.h"
#include "engine/skeleton/SkeletonPose.h"

namespace gamehost::fuzz {

/// What reads is played on two tracks, every animation in turn, posed and meshed.
void Feed(ByteView input) {
    static const auto sprite = Asset::New<Sprite>(Asset::New<Texture>(4, 4));
    const auto document = ParseJson(AsText(input), JsonDialect::Authored);
    if (!document) return;
    // Any sprite name resolves to the one shared sprite, and other kinds of asset to an empty
    // handle.
    const DataSource source{.file = "input", .findAsset = [](std::string_view, const ObjectClass& wanted) {
                                return &wanted == &ClassOf<Sprite>() ? Handle<Object>(sprite) : Handle<Object>();
                            }};
    Handle<SkeletonData> data;
    try {
        data = SkeletonData::Read(DataNode(*document, source));
    } catch (const Error&) {
        return;
    }
    AnimationState state(data);
    SkeletonPose pose(data);
    SkeletonMesh mesh;
    int track = 0;
    for (const auto& [name, animation] : data->animations) {
        state.Play(track, name, track == 0);
        state.Queue(track, name, false, 0.01f);
        // Animations take tracks 0, 1, 0 and so on, each advancing by 3.52 in total over the four
        // steps.
        track = 1 - track;
        for (const float step : {0.0f, 0.02f, 0.5f, 3.0f}) {
            state.Update(step);
            pose.Apply(state);
            pose.BuildMesh(mesh, 100);
        }
    }
    Object::Collect();
}

}  // namespace gamehost::fuzz
