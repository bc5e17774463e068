/*
 * Hands a camera one screen-copying command buffer, made on demand in OnPreCull and recorded in a
 * list by which RemoveBuffers later takes it off again.
 */
#include "host/ui/materials/GrabReplacement.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void GrabReplacement::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("cameraEvent", cameraEvent);
}

void GrabReplacement::OnPreCull() {
    static const int screenCopyID = Shader::PropertyToId("_ScreenColorTex");
    const auto camera = GetComponent<Camera>();
    if (!camera) return;
    // OnPreCull comes again with later drawings; without this test a further copy would be added
    // each time.
    const bool known = std::ranges::any_of(m_Cameras, [&](const auto& entry) { return entry.first == camera; });
    if (known) return;

    auto buffer = std::make_shared<CommandBuffer>();
    buffer->Name = "Grab screen";
    buffer->GetTemporaryRT(screenCopyID, -1, -1, 0, FilterMode::Bilinear);
    buffer->Blit({BuiltinTarget::CurrentActive}, {screenCopyID});
    buffer->ReleaseTemporaryRT(screenCopyID);
    camera->AddCommandBuffer(cameraEvent, buffer);
    m_Cameras.emplace_back(camera, std::move(buffer));
}

void GrabReplacement::RemoveBuffers() {
    // The list does not keep cameras alive, so one that is gone is skipped.
    for (const auto& [camera, buffer] : m_Cameras)
        if (camera) camera->RemoveCommandBuffer(cameraEvent, buffer);
    m_Cameras.clear();
}

}  // namespace gamehost
