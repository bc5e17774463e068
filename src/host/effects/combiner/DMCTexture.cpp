/*
 * Fills an atlas cell by cell with photographs. AddSpriteByObj puts the source before an
 * orthographic camera, renders it into a target of the picture's size and has CopyTexture blit
 * that target into the numbered cell. Camera, parked targets, copy shader and material are static
 * and shared by the atlases, so each photograph has to set again what the last one may have
 * changed: the target, the camera's size and the material's values.
 */
#include "host/effects/combiner/DMCTexture.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "host/effects/combiner/DMCManager.h"

namespace gamehost {
namespace {

constexpr std::string_view kBlitShaderName = "PLOV/DynamicMeshCombiner/Blit";

Handle<RenderTexture> NewSquare(std::string_view kind, int size) {
    const auto texture = Asset::New<RenderTexture>(size, size);
    texture->SetName(Format("{0}_{1}_{2}", kind, size, texture->InstanceId()));
    return texture;
}

}  // namespace

DMCTexture::DMCTexture(int spriteSizePowerOf2, int atlasSizePowerOf2) {
    // Checked before the shifts, which need powers in range; 6 and 10 become 64 and 1024 pixels.
    if (const auto refusal = RefusedPowers(spriteSizePowerOf2, atlasSizePowerOf2)) throw Error(*refusal);
    spriteSize = 1 << spriteSizePowerOf2;
    atlasSize = 1 << atlasSizePowerOf2;
    m_Texture = GetTexture(atlasSize);
}

std::optional<std::string> DMCTexture::RefusedPowers(int spriteSizePowerOf2, int atlasSizePowerOf2) {
    if (spriteSizePowerOf2 < 4 || spriteSizePowerOf2 > 9)
        return Format("can't add DMCElement with spriteSizePowerOf2 : {0}(spriteSizePowerOf2 < 4 or > 9)",
                      spriteSizePowerOf2);
    // The gap of 2 gives at least four cells a side. Together with the limit of 11, a picture of
    // power 9 fits only an atlas of power 11: 512 pixels in 2048, so 16 cells.
    if (atlasSizePowerOf2 < spriteSizePowerOf2 + 2)
        return Format(
            "can't add DMCElement with spriteSizePowerOf2 and atlasSizePowerOf2 : {0}, "
            "{1}(atlasSizePowerOf2 < spriteSizePowerOf2 + 2)",
            spriteSizePowerOf2, atlasSizePowerOf2);
    if (atlasSizePowerOf2 > 11)
        return Format("can't add DMCElement with atlasSizePowerOf2 : {0}(atlasSizePowerOf2 > 11)",
                      atlasSizePowerOf2);
    return std::nullopt;
}

Handle<RenderTexture> DMCTexture::GetRT(int size) {
    const auto parked = rtPools.find(size);
    // The target stays in the pool while it is in use, so coming back to a width finds the same
    // texture.
    return parked != rtPools.end() && parked->second ? parked->second : NewSquare("DMC_RT", size);
}

Handle<RenderTexture> DMCTexture::GetTexture(int size) {
    if (const auto spare = texPools.find(size); spare != texPools.end() && !spare->second.empty()) {
        const auto texture = spare->second.front();
        // Taken out of the list so that no two atlases share it; if its handle is empty, a new
        // texture is made instead.
        spare->second.erase(spare->second.begin());
        if (texture) return texture;
    }
    return NewSquare("DMC_Atlas", size);
}

Handle<Camera> DMCTexture::GrabCamera() {
    if (grabCam) return grabCam;
    const auto object = SceneObject::New("GrabCamera");
    object->SetParent(&DMCManager::Instance()->Owner());
    grabCam = object->AddComponent<Camera>();
    grabCam->Clear = ClearMode::SolidColor;
    grabCam->BackgroundColor = {0.5f, 0.5f, 0.5f, 0};
    grabCam->Orthographic = true;
    // AddSpriteByObj calls Render itself, so the camera has no need to draw with the frame.
    grabCam->SetEnabled(false);
    object->AddComponent<Canvas>()->SetMode(RenderMode::World);
    // Placed after the canvas, which fits itself to the screen until it is told that it stands in the world: far
    // above the scene, so that a photograph holds its source alone and no camera of the game sees parked sources.
    object->GetTransform().SetLocalPose({0, 10000, 0}, Quaternion(1, 0, 0, 0), Vector3(1));
    return grabCam;
}

void DMCTexture::AddSpriteByObj(SceneObject& obj, int pos, float size) {
    Camera& camera = *GrabCamera();
    if (!camera.TargetTexture) {
        camera.TargetTexture = GetRT(spriteSize);
    } else if (const int width = camera.TargetTexture->Width(); width != spriteSize) {
        // Parks the old target under its width, and try_emplace leaves an entry made earlier in
        // place. Going from 64 to 128 and back to 64 reuses the first target.
        rtPools.try_emplace(width, camera.TargetTexture);
        camera.TargetTexture = GetRT(spriteSize);
    }

    const Transform& lens = camera.GetTransform();
    // Parented before it is posed, so that the rotation and position set next are the final ones.
    obj.SetParent(&camera.Owner());
    obj.GetTransform().SetRotation(lens.Rotation());
    obj.GetTransform().SetPosition(lens.Position() + lens.Forward());
    camera.OrthographicSize = size;
    // Has to follow the pose and the size, and precede the copy, which reads the target.
    camera.Render();

    const int perSide = atlasSize / spriteSize;
    const float side = static_cast<float>(spriteSize) / static_cast<float>(atlasSize);
    // The same division as in DMCBatch::AddElement; the two must agree, or followers would show
    // another cell. With 64 in 1024, cell 35 is row 2, column 3, copied to (0.1875, 0.125) with
    // side 0.0625.
    const int row = pos / perSide;
    const int column = pos - row * perSide;
    CopyTexture(*camera.TargetTexture, *m_Texture, side * static_cast<float>(column),
                side * static_cast<float>(row), side);
    // Out of the camera's view, so that later photographs do not show it.
    obj.GetTransform().SetPosition(lens.Position() - lens.Forward());
}

void DMCTexture::CopyTexture(gamehost::Texture& source, RenderTexture& target, float x, float y, float texSize) {
    if (!BlitShader) BlitShader = Shader::Find(kBlitShaderName);
    if (!BlitShader) return EngineLog::Error("can't find BlitShader");
    if (!BlitMat) BlitMat = Asset::New<Material>(BlitShader);

    // One material serves every copy, so all its values are set each time.
    BlitMat->SetTexture("_SourceTex", source);
    BlitMat->SetTexture("_TargetTex", target);
    BlitMat->SetFloat("_Xpos", x);
    BlitMat->SetFloat("_Ypos", y);
    BlitMat->SetFloat("_Size", texSize);
    Rendering::BlitArea(&source, target, {x, y, texSize, texSize}, *BlitMat);
}

void DMCTexture::AddSpriteByTexture(const Handle<gamehost::Texture>& /*texture*/, int /*pos*/) {}

}  // namespace gamehost
