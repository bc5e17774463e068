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
    globals
        .Class<S, GraphicModifier>("TextScroll")
        // Takes the label and the rectangle of the object itself.
        .Method<&S::Reset>("Reset")
        // Has the next beat measure the moving phase anew.
        .Method<&S::SetDirty>("SetDirty")
        // Back to the start of the cycle, at the first offset.
        .Method<&S::Restart>("Restart")
        // Makes `curve` a flat line at 0, which holds the text at its start until a real curve is set.
        .Method<&S::InitCurve>("InitCurve")
        // Advances the cycle by the frame's time and has the label drawn at the new offset; the object does it
        // each frame.
        .Method<&S::UpdateBeat>("UpdateBeat")
        // Lets the label overflow along the scrolled axis, and gives the other axis its own mode back.
        .Method<&S::OnModeChange>("OnModeChange")
        // Finds the offsets for the label's present text and rectangle; restarts when they moved by more than two
        // and a half font sizes.
        .Method<&S::OnTextChange>("OnTextChange")
        // (mesh) Moves the label's vertices by the offset shown now, along the scrolled axis.
        .Method<&S::ModifyMesh>("ModifyMesh")
        // The label that scrolls; the one on the object when it is enabled without one.
        .Field<&S::text>("text")
        // The rectangle of the object.
        .Field<&S::rectTransform>("rectTransform")
        // The self-mask that clips the label while `maskSelf` is on.
        .Field<&S::rectMaskSelf>("rectMaskSelf")
        // Maps the moving phase's progress, 0 to 1, while `isCurve` is on; nil moves evenly.
        .Field<&S::curve>("curve")
        // The shift shown now, in pixels of the label's canvas.
        .Field<&S::offsetValue>("offsetValue")
        // Whether a self-mask on the object clips the label; turning it on finds, adds or enables one. True by
        // default.
        .Property<&S::maskSelf, &S::SetMaskSelf>("maskSelf")
        // Whether the text scrolls the other way; false by default.
        .Property<&S::isReverse, &S::SetIsReverse>("isReverse")
        // Whether `curve` shapes the movement; turning it on makes the curve a flat line at 0, which holds the
        // text at its start until a real curve is set.
        .Property<&S::isCurve, &S::SetIsCurve>("isCurve")
        // Whether the cycle starts again after the stop delay; true by default.
        .Property<&S::enableLoop, &S::SetEnableLoop>("enableLoop")
        // The axis along which the text scrolls; horizontal by default.
        .Property<&S::mode, &S::SetMode>("mode")
        // Seconds of rest at the start of each cycle; 1 by default.
        .Property<&S::startDelayTime, &S::SetStartDelayTime>("startDelayTime")
        // Seconds of rest at the end of each cycle; 1 by default.
        .Property<&S::stopDelayTime, &S::SetStopDelayTime>("stopDelayTime")
        // The room before the start (x) and after the end (y) of the text, in pixels; (10, 10) by default.
        .Property<&S::padding, &S::SetPadding>("padding")
        // The speed of the movement, in pixels a second; 80 by default.
        .Property<&S::moveSecond, &S::SetMoveSecond>("moveSecond")
        // The shift at the start of the cycle, in pixels; found anew when the text changes.
        .Property<&S::offsetMin, &S::SetOffsetMin>("offsetMin")
        // The shift at the end of the cycle, negated, in pixels; found anew when the text changes.
        .Property<&S::offsetMax, &S::SetOffsetMax>("offsetMax");

    globals
        .Class<TextSelector, Behaviour>("TextSelector")
        // (pointer) The pointer is over the label, so a held Shift enlarges the character under it; the pointer
        // may be nil.
        .Method<&PointerOrNil<&TextSelector::OnPointerEnter>>("OnPointerEnter")
        // (pointer) The pointer has left the label; the pointer may be nil.
        .Method<&PointerOrNil<&TextSelector::OnPointerExit>>("OnPointerExit")
        // (pointer) Where the click lands on a link, fires the script event "EVT_TRIGGER_LINK" with the link's id
        // and text, then calls the link callback with them.
        .Method<&TextSelector::OnPointerClick>("OnPointerClick")
        // (pointer) Does nothing; the pointer may be nil.
        .Method<&PointerOrNil<&TextSelector::OnPointerUp>>("OnPointerUp")
        // (callback) The function called with the id and the text of a clicked link; it replaces the earlier one.
        .Method<&TextSelector::SetLinkCallback>("SetLinkCallback");

    globals.Open("PLOV")
        .Open("UI")
        .Class<PLOV_TextSpacing, GraphicModifier>("PLOV_TextSpacing")
        // (mesh) Spreads the glyphs of each line `Spacing` units apart, about the line's alignment.
        .Method<&PLOV_TextSpacing::ModifyMesh>("ModifyMesh")
        // The room added between glyphs, in units of the label; 0 leaves the label as it is.
        .Field<&PLOV_TextSpacing::Spacing>("Spacing");
}

}  // namespace gamehost
