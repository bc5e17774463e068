#include "bindings/Bindings.h"
#include "bindings/engine/BindPointerHandler.h"
#include "host/effects/beams/ChainEffect.h"
#include "host/effects/beams/ConnectPartical.h"
#include "host/effects/beams/UVChainLightningContainer.h"
#include "host/effects/behaviours/PageScrollControl.h"
#include "host/effects/behaviours/TemplateGUID.h"
#include "host/effects/screen/CameraController.h"
#include "host/effects/screen/SceneShadow.h"

namespace gamehost {
namespace {

/// Its states reach scripts as numbers: 0 none, 1 out, 2 in.
void SetFadeStateByNumber(SceneShadow& shadow, int state, float time) {
    shadow.SetFadeState(static_cast<SceneShadow::FadeState>(state), time);
}

}  // namespace

void BindSceneEffects(Module& globals) {
    globals
        .Class<SceneShadow, Behaviour>("SceneShadow")
        // (time) Shows the black image and fades it in over that many seconds, covering the scene; 0 or less at
        // once.
        .Method<&SceneShadow::FadeOut>("FadeOut")
        // (time) Fades the black image out over that many seconds, and hides it at the end; 0 or less at once.
        .Method<&SceneShadow::FadeIn>("FadeIn")
        // (state, time) Starts a fade of that kind over that many seconds: 0 none, 1 out (to black), 2 in (from
        // black).
        .Method<&SetFadeStateByNumber>("SetFadeState")
        // Whether a fade runs.
        .Method<&SceneShadow::GetFadeState>("GetFadeState")
        // (time, routine) Fades out over `time` seconds, waits as long again, runs the function as a script
        // routine to its end (if there is one), and fades in over `time`.
        .Method<&SceneShadow::BeginFadeInAndOut>("BeginFadeInAndOut")
        // The one created last; scripts may set it. Nil before there is one.
        .Field<&SceneShadow::Instance>("Instance")
        // Not read; 1 by default.
        .Field<&SceneShadow::m_shadowSpeed>("m_shadowSpeed");

    globals
        .Class<UVChainLightning, Behaviour>("UVChainLightning")
        // (from, to) Draws the lightning from one object to the other from the next frame; an error when either is
        // nil.
        .Method<&UVChainLightning::SetAttach>("SetAttach")
        // Halving the line stops once its sideways move is below this, in world units; 1 by default.
        .Field<&UVChainLightning::detail>("detail")
        // The first sideways move, on each axis, in world units; 1 by default.
        .Field<&UVChainLightning::displacement>("displacement")
        // Where the lightning ends; once it is nil, the line keeps its last shape.
        .Field<&UVChainLightning::target>("target")
        // Where the lightning starts; once it is nil, the line keeps its last shape.
        .Field<&UVChainLightning::start>("start")
        // Added to the position of `target`, in the world.
        .Field<&UVChainLightning::targetOffset>("targetOffset")
        // Added to the position of `start`, in the world.
        .Field<&UVChainLightning::startOffset>("startOffset");

    globals
        .Class<UVChainLightningContainer, Behaviour>("UVChainLightningContainer")
        // (lightning) Lists a lightning that starts or ends at this object; nil is ignored.
        .Method<&UVChainLightningContainer::Attach>("Attach")
        // Unbinds the ends of the listed lightnings that are this object, which keep their last shape, and empties
        // the list.
        .Method<&UVChainLightningContainer::RemoveAll>("RemoveAll");

    globals
        .Class<ConnectPartical, Behaviour>("ConnectPartical")
        // (object) Makes the object the end of the beam and shows it.
        .Method<&ConnectPartical::SetAttach>("SetAttach")
        // Forgets the end and stops the beam, which keeps its last shape.
        .Method<&ConnectPartical::Detach>("Detach")
        // Shows the beam again, to the end it has.
        .Method<&ConnectPartical::onEnable>("onEnable")
        // As `Detach`.
        .Method<&ConnectPartical::onDisable>("onDisable")
        // (x, y, z) A fixed end of the beam in the world in place of the target's; (0, 0, 0) lets the target give
        // it again.
        .Method<&ConnectPartical::updateEndPos>("updateEndPos")
        // The parts of the beam: objects with particle renderers and their length factors, read when it is
        // created.
        .Field<&ConnectPartical::allObjects>("allObjects")
        // Not read by the beam.
        .Field<&ConnectPartical::me>("me")
        // The object whose position, plus the target offset, ends the beam; nil stops it.
        .Field<&ConnectPartical::target>("target")
        // The object whose position, plus the start offset, begins the beam; nil stops it.
        .Field<&ConnectPartical::start>("start")
        // Turned each frame so that its −x points along the beam; nil for none.
        .Field<&ConnectPartical::line>("line")
        // Put at the end of the beam each frame; nil for none.
        .Field<&ConnectPartical::boom>("boom")
        // The length factor of each particle renderer, built from `allObjects` when the beam is created.
        .Field<&ConnectPartical::allObjectDict>("allObjectDict")
        // Each renderer is stretched by this times the beam's length times its factor; 0.5 by default.
        .Field<&ConnectPartical::length_coef>("length_coef")
        // Whether the beam is drawn.
        .Field<&ConnectPartical::_begin_show>("_begin_show");
    globals
        .Class<ConnectPartical::SceneObjectInfo>("ConnectPartical.SceneObjectInfo")
        // A part without an object, of factor 0.
        .Constructor<>()
        // The object of the part, which carries a particle renderer; one without is passed over.
        .Field<&ConnectPartical::SceneObjectInfo::sceneObject>("sceneObject")
        // The length factor of that renderer.
        .Field<&ConnectPartical::SceneObjectInfo::val>("val");

    globals
        .Class<CameraController, Behaviour>("CameraController")
        // The rectangle of the world that the camera sees at the distance of its viewport corners: x and y of the
        // bottom left corner, width and height. Without a camera, the last one found.
        .Method<&CameraController::ScreenBound>("ScreenBound");

    globals
        .Class<ChainEffect, Behaviour>("ChainEffect")
        // (transform) Where the line starts; nil hides it.
        .Method<&ChainEffect::SetStartTransform>("SetStartTransform")
        // (transform) Where the line ends; nil hides it.
        .Method<&ChainEffect::SetTargetTransform>("SetTargetTransform")
        // (hide) Whether disabling forgets both ends, which hides the line; true by default.
        .Method<&ChainEffect::SetHideAndUnbind>("SetHideAndUnbind");

    globals
        .Class<TemplateGUID, Behaviour>("TemplateGUID")
        // The id of the object template that the object came from, set at design time.
        .Field<&TemplateGUID::guid>("guid");

    globals
        .Class<PageScrollControl, Behaviour>("PageScrollControl")
        // (pointer) Stops a snap and notes where the bar is; the pointer may be nil.
        .Method<&PointerOrNil<&PageScrollControl::OnPointerDown>>("OnPointerDown")
        // (pointer) Snaps to the next or the previous page when the drag since the press passed `pageThreshold` of
        // a page, else back to `curPage`; the pointer may be nil.
        .Method<&PointerOrNil<&PageScrollControl::OnPointerUp>>("OnPointerUp")
        // Starts a snap of the bar to `curPage`; a single page sits at 0.5 at once.
        .Method<&PageScrollControl::RefreshTargetValue>("RefreshTargetValue")
        // (n) The number of pages, keeping `curPage` among them, and snaps to it.
        .Method<&PageScrollControl::SetAllPage>("SetAllPage")
        // (p) Snaps to that page from 0, kept among the pages.
        .Method<&PageScrollControl::SetCurPage>("SetCurPage")
        // The bar that is moved; nil moves nothing.
        .Field<&PageScrollControl::scrollBar>("scrollBar")
        // Not read.
        .Field<&PageScrollControl::scrollRect>("scrollRect")
        // About how long a snap takes, in seconds; 0.2 by default.
        .Field<&PageScrollControl::smoothTime>("smoothTime")
        // The speed of the snap, in bar values a second.
        .Field<&PageScrollControl::moveSpeed>("moveSpeed")
        // The number of pages, 3 by default: page 0 at bar value 0, the last at 1.
        .Field<&PageScrollControl::page>("page")
        // The page from 0 that the bar snaps to.
        .Field<&PageScrollControl::curPage>("curPage")
        // A snap ends this near its target; 0.001 by default.
        .Field<&PageScrollControl::threshold>("threshold")
        // Not read.
        .Field<&PageScrollControl::leftVal>("leftVal")
        // Not read.
        .Field<&PageScrollControl::rightVal>("rightVal")
        // The bar value of the snap under way.
        .Field<&PageScrollControl::targetValue>("targetValue")
        // The part of a page that a drag must pass to turn one; 0.4 by default.
        .Field<&PageScrollControl::pageThreshold>("pageThreshold")
        // Whether a snap runs.
        .Field<&PageScrollControl::needMove>("needMove")
        // The page nearest the bar, whatever `curPage` says.
        .Getter<&PageScrollControl::CurPage>("CurPage");
}

}  // namespace gamehost
