#include "bindings/Bindings.h"
#include "bindings/engine/BindPointerHandler.h"
#include "engine/render/Geometry.h"
#include "engine/ui/RectTransform.h"
#include "host/ui/masks/RectMaskSelf.h"
#include "host/ui/text/PLOV_TextSpacing.h"
#include "host/ui/text/TextScroll.h"
#include "host/ui/text/TextSelector.h"

namespace gamehost {

void BindTextEffects(Module& globals) {
    globals.Enum<TextScrollMode>("TextScrollMode");

    using S = TextScroll;
    globals.Class<S, GraphicModifier>("TextScroll")
        .Method<&S::Reset>("Reset")
        .Method<&S::SetDirty>("SetDirty")
        .Method<&S::Restart>("Restart")
        .Method<&S::InitCurve>("InitCurve")
        .Method<&S::UpdateBeat>("UpdateBeat")
        .Method<&S::OnModeChange>("OnModeChange")
        .Method<&S::OnTextChange>("OnTextChange")
        .Method<&S::ModifyMesh>("ModifyMesh")
        .Field<&S::text>("text")
        .Field<&S::rectTransform>("rectTransform")
        .Field<&S::rectMaskSelf>("rectMaskSelf")
        .Field<&S::curve>("curve")
        .Field<&S::offsetValue>("offsetValue")
        .Property<&S::maskSelf, &S::SetMaskSelf>("maskSelf")
        .Property<&S::isReverse, &S::SetIsReverse>("isReverse")
        .Property<&S::isCurve, &S::SetIsCurve>("isCurve")
        .Property<&S::enableLoop, &S::SetEnableLoop>("enableLoop")
        .Property<&S::mode, &S::SetMode>("mode")
        .Property<&S::startDelayTime, &S::SetStartDelayTime>("startDelayTime")
        .Property<&S::stopDelayTime, &S::SetStopDelayTime>("stopDelayTime")
        .Property<&S::padding, &S::SetPadding>("padding")
        .Property<&S::moveSecond, &S::SetMoveSecond>("moveSecond")
        .Property<&S::offsetMin, &S::SetOffsetMin>("offsetMin")
        .Property<&S::offsetMax, &S::SetOffsetMax>("offsetMax");

    globals.Class<TextSelector, Behaviour>("TextSelector")
        .Method<&PointerOrNil<&TextSelector::OnPointerEnter>>("OnPointerEnter")
        .Method<&PointerOrNil<&TextSelector::OnPointerExit>>("OnPointerExit")
        .Method<&TextSelector::OnPointerClick>("OnPointerClick")
        .Method<&PointerOrNil<&TextSelector::OnPointerUp>>("OnPointerUp")
        .Method<&TextSelector::SetLinkCallback>("SetLinkCallback");

    globals.Open("PLOV")
        .Open("UI")
        .Class<PLOV_TextSpacing, GraphicModifier>("PLOV_TextSpacing")
        .Method<&PLOV_TextSpacing::ModifyMesh>("ModifyMesh")
        .Field<&PLOV_TextSpacing::Spacing>("Spacing");
}

}  // namespace gamehost
