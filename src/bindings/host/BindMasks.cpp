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
    globals
        .Class<RectMaskSelf, Clipper>("RectMaskSelf")
        // (t, c) The corners of the rectangle in the local space of the canvas; the zero rectangle without a
        // canvas.
        .Method<[](RectMaskSelf&, const RectTransform& t, const Canvas* c) {
            return RectMaskSelf::GetCanvasRect(t, c);
        }>("GetCanvasRect")
        // (pixel, camera) Whether a pointer at that screen position lies within the rectangle less `padding`;
        // always true while the mask is off.
        .Method<&RectMaskSelf::IsRaycastLocationValid>("IsRaycastLocationValid")
        // (masks) The running rectangular masks of both kinds, from the outermost down to this one, leaving out
        // those above a canvas that sorts on its own; the table, or a new one, is emptied, filled and given back.
        .Method<&GetRectMasksForClip>("GetRectMasksForClip")
        // (rectMaskParents, validRect) What the listed masks, each less its padding, have in common, and whether
        // that is anything; an invalid rectangle is the zero one. `validRect` is ignored.
        .Method<&FindCullAndClipWorldRect>("FindCullAndClipWorldRect")
        // Clips the graphic and the clippables to what the rectangle and the masks above it leave open; it runs
        // once per update of the canvases.
        .Method<&RectMaskSelf::PerformClipping>("PerformClipping")
        // Gives the graphic and the clippables the mask's `softness`; nothing without a canvas.
        .Method<&RectMaskSelf::UpdateClipSoftness>("UpdateClipSoftness")
        // (clippable) Clips the component too, if it is a clippable; any other is ignored.
        .Method<&RectMaskSelf::AddClippable>("AddClippable")
        // (clippable) Stops clipping the component and gives it back its unclipped state.
        .Method<&RectMaskSelf::RemoveClippable>("RemoveClippable")
        // The graphic of the mask's own object, taken at each enable.
        .Field<&RectMaskSelf::maskableGraphic>("maskableGraphic")
        // The insets of the clipping rectangle from the mask's own: left, bottom, right and top.
        .Property<&RectMaskSelf::padding, &RectMaskSelf::SetPadding>("padding")
        // How far the edges fade, in whole numbers of at least 0 on each axis.
        .Property<&RectMaskSelf::softness, &RectMaskSelf::SetSoftness>("softness")
        // The mask's rectangle in the local space of its outermost canvas.
        .Getter<&RectMaskSelf::canvasRect>("canvasRect")
        // The rectangle of the mask's object.
        .Getter<&RectMaskSelf::GetRectTransform>("rectTransform");

    globals
        .Class<EffectClip, Behaviour>("EffectClip")
        // (trans) The UI rectangle that the renderers are cut to, from the next `ResetClipArea`.
        .Method<&EffectClip::SetRectTrans>("SetRectTrans")
        // Gathers the materials of the renderers at and below the object and gives them the area of the rectangle
        // again; nothing without a rectangle.
        .Method<&EffectClip::ResetClipArea>("ResetClipArea");

    globals
        .Class<PLOV_SoftMask, Behaviour>("PLOV_SoftMask")
        // (isEditMode) Gives the image a mask material of its own and sets its "_UVRect" and "_ST" from the sprite
        // and the rectangles; stops where the image, its sprite or `bg` is missing.
        .Method<&PLOV_SoftMask::RefreshRender>("RefreshRender")
        // Works out the image's rectangle within the unit square of `bg`'s, as scale x, scale y, offset x and
        // offset y.
        .Method<&PLOV_SoftMask::Calcute>("Calcute")
        // (inUVRect, inST) Sets "_UVRect" and "_ST" on the image's current material, if it has one.
        .Method<&PLOV_SoftMask::SetupMaterial>("SetupMaterial")
        // The image whose rectangle the alpha mask covers.
        .Field<&PLOV_SoftMask::bg>("bg")
        // The mask's own material, made from the template or the shader when there is none; nil without either.
        // Writing replaces it by a new one of the value's shader with only its "_AlphaMaskTex".
        .Property<&PLOV_SoftMask::Mat, &PLOV_SoftMask::SetMat>("Mat");

    globals
        .Class<PLOV_UVSoftMask, Behaviour>("PLOV_UVSoftMask")
        // (isEditMode) Gives the image a mask material of its own and sets its "_UVRect" and "_UVScale" from the
        // sprite; stops where the image or its sprite is missing.
        .Method<&PLOV_UVSoftMask::RefreshRender>("RefreshRender")
        // (inUVRect, inUvScale) Sets "_UVRect" and "_UVScale" on the image's current material, if it has one.
        .Method<&PLOV_UVSoftMask::SetupMaterial>("SetupMaterial")
        // The mask's own material, made from the template or the shader when there is none; nil without either.
        // Writing replaces it by a new one of the value's shader with only its "_AlphaMaskTex".
        .Property<&PLOV_UVSoftMask::Mat, &PLOV_UVSoftMask::SetMat>("Mat");
}

}  // namespace gamehost
