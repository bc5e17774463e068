#include "bindings/Bindings.h"
#include "engine/ui/Canvas.h"
#include "host/ui/masks/EffectClip.h"
#include "host/ui/masks/PLOV_SoftMask.h"
#include "host/ui/masks/PLOV_UVSoftMask.h"
#include "host/ui/masks/RectMaskSelf.h"
#include "lua/Reference.h"
#include "lua/State.h"

namespace gamehost {
namespace {

/// Empties and fills a plain table of the script's, or a new one, and gives it back.
lua::Table GetRectMasksForClip(const Clipper& clipper, lua::Table masks) {
    if (!masks) masks = lua::State::Current().NewTable();
    for (int i = masks.Length(); i > 0; --i) masks.RawSet(i, nullptr);
    RectMaskSelf::Masks found;
    RectMaskSelf::GetRectMasksForClip(clipper, found);
    for (int i = 0; i < std::ssize(found); ++i) masks.RawSet(i + 1, found[i]);
    return masks;
}

std::pair<Rect, bool> FindCullAndClipWorldRect(const lua::Table& rectMaskParents, bool /*validRect*/) {
    RectMaskSelf::Masks masks;
    for (int i = 1; rectMaskParents && i <= rectMaskParents.Length(); ++i)
        masks.emplace_back(rectMaskParents.Get<Clipper*>(i));
    return RectMaskSelf::FindCullAndClipWorldRect(masks);
}

}  // namespace

void BindMasks(Module& globals) {
    globals.Class<RectMaskSelf, Clipper>("RectMaskSelf")
        .Method<[](RectMaskSelf&, const RectTransform& t, const Canvas* c) {
            return RectMaskSelf::GetCanvasRect(t, c);
        }>("GetCanvasRect")
        .Method<&RectMaskSelf::IsRaycastLocationValid>("IsRaycastLocationValid")
        .Method<&GetRectMasksForClip>("GetRectMasksForClip")
        .Method<&FindCullAndClipWorldRect>("FindCullAndClipWorldRect")
        .Method<&RectMaskSelf::PerformClipping>("PerformClipping")
        .Method<&RectMaskSelf::UpdateClipSoftness>("UpdateClipSoftness")
        .Method<&RectMaskSelf::AddClippable>("AddClippable")
        .Method<&RectMaskSelf::RemoveClippable>("RemoveClippable")
        .Field<&RectMaskSelf::maskableGraphic>("maskableGraphic")
        .Property<&RectMaskSelf::padding, &RectMaskSelf::SetPadding>("padding")
        .Property<&RectMaskSelf::softness, &RectMaskSelf::SetSoftness>("softness")
        .Getter<&RectMaskSelf::canvasRect>("canvasRect")
        .Getter<&RectMaskSelf::GetRectTransform>("rectTransform");

    globals.Class<EffectClip, Behaviour>("EffectClip")
        .Method<&EffectClip::SetRectTrans>("SetRectTrans")
        .Method<&EffectClip::ResetClipArea>("ResetClipArea");

    globals.Class<PLOV_SoftMask, Behaviour>("PLOV_SoftMask")
        .Method<&PLOV_SoftMask::RefreshRender>("RefreshRender")
        .Method<&PLOV_SoftMask::Calcute>("Calcute")
        .Method<&PLOV_SoftMask::SetupMaterial>("SetupMaterial")
        .Field<&PLOV_SoftMask::bg>("bg")
        .Property<&PLOV_SoftMask::Mat, &PLOV_SoftMask::SetMat>("Mat");

    globals.Class<PLOV_UVSoftMask, Behaviour>("PLOV_UVSoftMask")
        .Method<&PLOV_UVSoftMask::RefreshRender>("RefreshRender")
        .Method<&PLOV_UVSoftMask::SetupMaterial>("SetupMaterial")
        .Property<&PLOV_UVSoftMask::Mat, &PLOV_UVSoftMask::SetMat>("Mat");
}

}  // namespace gamehost
