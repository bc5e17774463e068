/*
 * Times the posing and meshing of 100 skeletons against a handwritten loop that makes similar
 * geometry. `PoseAndMesh` advances an animation, applies it to a pose and builds a mesh from that,
 * in this order for each skeleton. `BareLoop` computes the angle directly, multiplies the
 * transforms down the chain and writes the vertices itself. Both share the counts of skeletons and
 * bones and the frame's length, so that their work stays alike.
 */
#include <cmath>
#include <numbers>

#include "Bench.h"
#include "engine/skeleton/SkeletonPose.h"

namespace gamehost::bench {
namespace {

constexpr int kSkeletons = 100;
constexpr int kBones = 30;
constexpr float kFrame = 1.0f / 60;

/// A chain of bones, each turning from 0 to 30 degrees over a second and back, each carrying a picture.
Handle<SkeletonData> Chain() {
    static const auto texture = Asset::New<Texture>(64, 64);
    static const auto sprite = Asset::New<Sprite>(texture);
    auto data = Asset::New<SkeletonData>();
    AnimationData& sway = data->animations["sway"];
    sway.duration = 2;
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "bone" + std::to_string(i);
        // Each bone names the one before it as its parent and sits 2 units along from it; the
        // first names none.
        data->bones.push_back(
            {.name = name, .parent = i > 0 ? "bone" + std::to_string(i - 1) : "", .position = {2, 0}});
        data->slots.push_back({.name = name, .bone = name, .sprite = sprite, .size = {2, 1}});
        sway.bones[name].rotation = Curve({{0, 0}, {1, 30}, {2, 0}});
    }
    // Comes after the bones, slots and animation are filled in, and throws if they can't be
    // linked.
    data->Link().OrThrow();
    return data;
}

void PoseAndMesh(benchmark::State& state) {
    const auto data = Chain();
    // Each skeleton has a state, a pose and a mesh of its own, made before the timing starts; the
    // data is common to all.
    std::vector<AnimationState> animations(kSkeletons, AnimationState(data));
    std::vector<SkeletonPose> poses(kSkeletons, SkeletonPose(data));
    std::vector<SkeletonMesh> meshes(kSkeletons);
    for (auto& animation : animations) animation.Play(0, "sway", true);
    for (auto _ : state) {
        for (int i = 0; i < kSkeletons; ++i) {
            animations[i].Update(kFrame);
            poses[i].Apply(animations[i]);
            poses[i].BuildMesh(meshes[i]);
        }
        benchmark::DoNotOptimize(meshes.data());
    }
}

/// The same turns by a straight line, the same chain of transforms and the same vertices, written by hand.
void BareLoop(benchmark::State& state) {
    std::vector<SkeletonMesh> meshes(kSkeletons);
    std::vector<Affine2> world(kBones);
    float time = 0;
    for (auto _ : state) {
        time = std::fmod(time + kFrame, 2.0f);
        // Rises for a second and falls for the next: 0.5 s and 1.5 s both give 15 degrees.
        const float degrees = 30 * (time < 1 ? time : 2 - time);
        for (SkeletonMesh& mesh : meshes) {
            std::vector<Vertex>& vertices = mesh.geometry.EditVertices();
            std::vector<std::uint32_t>& indices = mesh.geometry.EditIndices();
            // Clearing keeps the vectors' capacity, so iterations after the first needn't
            // allocate.
            vertices.clear();
            indices.clear();
            for (int bone = 0; bone < kBones; ++bone) {
                const Affine2 own = Affine2::Of({2, 0}, degrees, {1, 1});
                // The parent's transform must be ready, which holds because bones are taken from
                // the root outwards.
                world[bone] = bone > 0 ? world[bone - 1] * own : own;
                // Four vertices a bone: bone 3 starts at 12, and its two triangles are 12, 13, 14
                // and 14, 15, 12.
                const auto first = static_cast<std::uint32_t>(vertices.size());
                for (const Vector2 corner :
                     {Vector2(-1, -0.5f), Vector2(-1, 0.5f), Vector2(1, 0.5f), Vector2(1, -0.5f)})
                    vertices.push_back({.position = {world[bone].Apply(corner), 0}, .uv = corner});
                for (const std::uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + index);
            }
        }
        benchmark::DoNotOptimize(meshes.data());
    }
}

const Ratio posing("Skeletons: posing and meshing 100 of 30 bones / a bare loop", 2, PoseAndMesh, BareLoop);

}  // namespace
}  // namespace gamehost::bench
