/*
 * Turns animation state into bone matrices and slot looks, then into triangles. Apply starts from
 * the skeleton's setup, lays the tracks over it in order and then combines each bone with its
 * parent. BuildMesh only reads what the last Apply left behind, so Apply has to run first: until
 * then the slots hold no sprite and the mesh comes out empty.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>
#include <numbers>

namespace gamehost {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

/// The last picture switched to by then, if any was.
const SpriteSwitch* SwitchAt(const std::vector<SpriteSwitch>& switches, float time) {
    // Stops at the first later switch, so the list must be in ascending time. With switches at 0.5
    // and 1, time 0.7 gives the one at 0.5, time 1 gives the second, and time 0.2 gives null.
    const SpriteSwitch* last = nullptr;
    for (const SpriteSwitch& change : switches) {
        if (change.time > time) break;
        last = &change;
    }
    return last;
}

}  // namespace

// Scales first, then turns, then moves. With position (5, 0), 90 degrees and scale (2, 1), the
// point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Affine2 Affine2::Of(Vector2 position, float degrees, Vector2 scale) {
    const float cos = std::cos(degrees * kRadians);
    const float sin = std::sin(degrees * kRadians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

// The product applies `inner` first and this one second, so a parent stands on the left of its
// child.
Affine2 Affine2::operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// Measures where the x axis ends up, so a negative x scale reads as a half turn.
float Affine2::Rotation() const {
    return std::atan2(b, a) / kRadians;
}

// The data must not be null, as its sizes are read here. The vectors keep these sizes, and Apply
// indexes them by bone and slot.
SkeletonPose::SkeletonPose(Handle<SkeletonData> data)
    : m_data(std::move(data)),
      m_locals(m_data->bones.size()),
      m_world(m_data->bones.size()),
      m_sprites(m_data->slots.size()),
      m_colors(m_data->slots.size()) {}

void SkeletonPose::Apply(const AnimationState& state) {
    const SkeletonData& data = *m_data;
    // Without this reset, a bone or slot that no track drives any longer would keep its last
    // animated value.
    for (std::size_t i = 0; i < data.bones.size(); ++i)
        m_locals[i] = {data.bones[i].position, data.bones[i].rotation, data.bones[i].scale};
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        m_sprites[i] = data.slots[i].sprite;
        m_colors[i] = data.slots[i].color;
    }

    for (const auto& entry : state.Tracks()) {
        if (!entry) continue;
        const float time = entry->Time;
        const AnimationData& animation = entry->Data();
        // The indices run parallel to the map of timelines, so the iterator must advance once per
        // entry, even for one that sets nothing.
        auto boneIndex = animation.boneIndices.begin();
        for (const auto& [name, timeline] : animation.bones) {
            const int bone = *boneIndex++;
            const BoneData& setup = data.bones[bone];
            Local& local = m_locals[bone];
            // Offsets start from the setup, not from `local`, so a later track replaces an earlier
            // one instead of adding to it: with setup 10, offsets of 20 and then 5 end at 15, not
            // 35.
            if (timeline.rotation) local.rotation = setup.rotation + timeline.rotation->Evaluate(time);
            if (timeline.x) local.position.x = setup.position.x + timeline.x->Evaluate(time);
            if (timeline.y) local.position.y = setup.position.y + timeline.y->Evaluate(time);
            if (timeline.scale) local.scale = setup.scale * timeline.scale->Evaluate(time);
        }
        auto slotIndex = animation.slotIndices.begin();
        for (const auto& [name, timeline] : animation.slots) {
            const int slot = *slotIndex++;
            // Before the first switch, the picture from the setup or an earlier track stays.
            if (const SpriteSwitch* change = SwitchAt(timeline.sprite, time)) m_sprites[slot] = change->sprite;
            if (timeline.alpha) m_colors[slot].a = data.slots[slot].color.a * timeline.alpha->Evaluate(time);
        }
    }

    // The order must put parents before children, since a child reads its parent's matrix from
    // this same pass.
    for (const int bone : data.PoseOrder()) {
        const Local& local = m_locals[bone];
        const Affine2 own = Affine2::Of(local.position, local.rotation, local.scale);
        const int parent = data.Parents()[bone];
        m_world[bone] = parent < 0 ? own : m_world[parent] * own;
    }
}

void SkeletonMesh::Clear() {
    geometry.EditVertices().clear();
    geometry.EditIndices().clear();
    parts.clear();
}

void SkeletonPose::BuildMesh(SkeletonMesh& mesh, float scale) const {
    mesh.Clear();
    std::vector<Vertex>& vertices = mesh.geometry.EditVertices();
    std::vector<std::uint32_t>& indices = mesh.geometry.EditIndices();

    const SkeletonData& data = *m_data;
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        const Handle<Sprite>& sprite = m_sprites[slot];
        if (!sprite || m_colors[slot].a <= 0) continue;
        const SlotData& setup = data.slots[slot];
        // A setup size counts only if both sides are positive; otherwise the sprite's own size is
        // used.
        const Vector2 size = setup.size.x > 0 && setup.size.y > 0 ? setup.size : sprite->LocalRect().Size();
        // The pivot is a fraction of the size and lands on the bone's origin: pivot (0.5, 0.5) and
        // size (10, 4) give corners from (-5, -2) to (5, 2).
        const Vector2 low = -setup.pivot * size;
        const Vector2 high = low + size;
        const Affine2& bone = m_world[data.SlotBones()[slot]];
        const Rect uv = sprite->OuterUv();
        const Color32 color = Color32::From(m_colors[slot]);

        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Bottom left, top left, top right, bottom right.
        const Vector2 corners[] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
        const Vector2 uvs[] = {uv.Min(), {uv.x, uv.y + uv.height}, uv.Max(), {uv.x + uv.width, uv.y}};
        for (int corner = 0; corner < 4; ++corner)
            vertices.push_back(
                {.position = {bone.Apply(corners[corner]) * scale, 0}, .color = color, .uv = uvs[corner]});
        for (const std::uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + index);

        const Handle<Texture>& texture = sprite->GetTexture();
        // The six indices are already in, hence the step back to find the part's start. Slots with
        // textures A, A, B give A from 0 with 12 indices and B from 12 with 6.
        if (mesh.parts.empty() || mesh.parts.back().texture != texture)
            mesh.parts.push_back({texture, static_cast<int>(indices.size()) - 6, 0});
        mesh.parts.back().indexCount += 6;
    }
}

}  // namespace gamehost
