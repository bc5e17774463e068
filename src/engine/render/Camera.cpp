/*
 * Keeps the list of enabled cameras, and converts between world, viewport and screen points. The
 * conversions rest on two things: the visible pixels of the target, which give the aspect, and
 * `HalfViewAt`, which gives half the extent of the view at a distance. The projection uses the
 * same extent, so points and drawn pictures agree. Drawing itself is left to `Rendering`, and the
 * command buffers are only held here, in one list for each event.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

// In the order of enabling. The pointers own nothing, so each must leave in `OnDisable` before its
// camera goes.
std::vector<Camera*> enabledCameras;

}  // namespace

Handle<Camera> Camera::Main() {
    // Backwards, so that the camera enabled last wins.
    for (Camera* camera : std::views::reverse(enabledCameras))
        if (camera->Owner().Tag == "MainCamera") return camera;
    return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras;
    AllInto(cameras);
    return cameras;
}

void Camera::AllInto(std::vector<Handle<Camera>>& cameras) {
    cameras.assign(enabledCameras.begin(), enabledCameras.end());
    const auto key = [](const Handle<Camera>& camera) {
        // False sorts before true, which puts cameras with a texture first. A NaN depth counts as
        // 0, as it would otherwise compare false with everything and leave the order undefined.
        return std::pair(!camera->TargetTexture, std::isnan(camera->Depth) ? 0 : camera->Depth);
    };
    // An insertion sort: stable, and without the buffer of the library's stable sort, for the few cameras there
    // are.
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && key(cameras[j]) < key(cameras[j - 1]); --j)
            std::swap(cameras[j], cameras[j - 1]);
}

Rect Camera::PixelArea() const {
    const auto [x, y, width, height] = VisiblePixels();
    return Rect::Between({x, y}, {x + width, y + height});
}

PixelRect Camera::VisiblePixels() const {
    const Vector2 size = TargetSize();
    // On a target of 1920x1080, a viewport of (0.5, 0) to (1, 1) gives 960x1080 pixels from x =
    // 960.
    return PixelRect::Within(Rect::Between(Viewport.Min() * size, Viewport.Max() * size), static_cast<int>(size.x),
                             static_cast<int>(size.y));
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    // An empty area has no ratio; 1 keeps the division by zero out of the matrices.
    return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

float Camera::ViewHeightAt(float distance) const {
    // A field of 60 degrees spans 2 * 10 * tan(30°), about 11.5 units, at distance 10. An
    // orthographic view spans the same height at every distance.
    return 2 * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

Matrix4 Camera::WorldToCamera() const {
    const Quaternion back = glm::conjugate(GetTransform().Rotation());
    // The inverse of a turn followed by a move: the position is negated and turned back as well.
    // The conjugate suffices because no scale is involved.
    return ComposeMatrix(back * -GetTransform().Position(), back, Vector3(1));
}

Matrix4 Camera::Projection() const {
    // A frustum is given by its window on the near plane, so the extent is taken there. Both forms
    // look along positive z and map depth to -1 to 1.
    const Vector2 half = HalfViewAt(NearClipPlane);
    return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClipPlane, FarClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClipPlane, FarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = WorldToCamera() * Vector4(point, 1);
    const Vector2 half = HalfViewAt(seen.z);
    // In a perspective view the extent is 0 at the camera's own plane, where the centre stands in
    // for a division by zero. Behind the camera it is negative, which mirrors the point, so
    // callers must look at z. With a half height of 10, a point 5 units up gets y = 0.75.
    return {half.y == 0 ? Vector2(0.5f) : (Vector2(seen) / half + 1.0f) / 2.0f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Undoes `WorldToViewportPoint`: 0.75 becomes 0.5, times a half height of 10 is 5 units up.
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect area = PixelArea();
    // The size is at least 1, so an empty area divides by no zero.
    return {(Vector2(point) - area.Min()) / glm::max(area.Size(), 1.0f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect area = PixelArea();
    return {area.Min() + Vector2(point) * area.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
    // At distance 1 the offset from the centre is also the slope of the ray. Orthographic rays are
    // all parallel and differ only in where they start.
    const Vector2 spread = Orthographic ? Vector2{} : (Vector2(point) * 2.0f - 1.0f) * HalfViewAt(1);
    // Distances along this ray count from the near plane, not from the camera's position.
    return {ViewportToWorldPoint({point.x, point.y, NearClipPlane}),
            GetTransform().Rotation() * glm::normalize(Vector3(spread, 1))};
}

void Camera::Render(Shader* replacement) {
    Rendering::DrawCamera(*this, replacement);
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (!buffer) throw Error("a camera takes a command buffer, not nil");
    // `at` throws for an event outside the array, as a cast from a number could give.
    m_buffers.at(static_cast<std::size_t>(event)).push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    // Removes every entry of that buffer at this event, and does nothing if there is none.
    std::erase(m_buffers.at(static_cast<std::size_t>(event)), buffer);
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    m_buffers.at(static_cast<std::size_t>(event)).clear();
}

void Camera::RemoveAllCommandBuffers() {
    for (auto& buffers : m_buffers) buffers.clear();
}

int Camera::CommandBufferCount() const {
    // A buffer added at both events counts twice.
    return static_cast<int>(m_buffers[0].size() + m_buffers[1].size());
}

const std::vector<std::shared_ptr<CommandBuffer>>& Camera::CommandBuffers(CameraEvent event) const {
    // This is the live list, so adding or removing buffers while walking it can invalidate the
    // iterators.
    return m_buffers.at(static_cast<std::size_t>(event));
}

void Camera::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Clear", Clear);
    fields("BackgroundColor", BackgroundColor);
    fields("CullingMask", CullingMask);
    fields("Orthographic", Orthographic);
    fields("OrthographicSize", OrthographicSize);
    fields("FieldOfView", FieldOfView);
    fields("NearClipPlane", NearClipPlane);
    fields("FarClipPlane", FarClipPlane);
    fields("Depth", Depth);
    fields("Viewport", Viewport);
    fields("TargetTexture", TargetTexture);
    fields("AllowHdr", AllowHdr);
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Vector2 Camera::TargetSize() const {
    return TargetTexture ? TargetTexture->Size() : Vector2(Screen::Width(), Screen::Height());
}

Vector2 Camera::HalfViewAt(float distance) const {
    // The vertical extent leads, and the width follows from the aspect.
    return Vector2(Aspect(), 1) * (ViewHeightAt(distance) / 2);
}

}  // namespace gamehost
