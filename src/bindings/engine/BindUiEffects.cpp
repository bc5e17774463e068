#include "bindings/Bindings.h"
#include "engine/ui/masks/AlphaMask.h"
#include "engine/ui/masks/AlphaMasked.h"

namespace gamehost {

void BindUiEffects(Module& globals) {
    const Module extensions = globals.Open("UiFxKit").Open("Extensions");
    extensions.Class<AlphaMask, GraphicModifier>("AlphaMask")
        .Method<&AlphaMask::AdoptGraphicsBelow>("AdoptGraphicsBelow")
        .Getter<&AlphaMask::MaskTexture>("MaskTexture")
        .Property<&AlphaMask::ShowMaskGraphic, &AlphaMask::SetShowMaskGraphic>("ShowMaskGraphic");
    extensions.Class<AlphaMasked, GraphicModifier>("AlphaMasked").Getter<&AlphaMasked::Mask>("Mask");
}

}  // namespace gamehost
