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
    globals.Class<SceneShadow, Behaviour>("SceneShadow")
        .Method<&SceneShadow::FadeOut>("FadeOut")
        .Method<&SceneShadow::FadeIn>("FadeIn")
        .Method<&SetFadeStateByNumber>("SetFadeState")
        .Method<&SceneShadow::GetFadeState>("GetFadeState")
        .Method<&SceneShadow::BeginFadeInAndOut>("BeginFadeInAndOut")
        .Field<&SceneShadow::Instance>("Instance")
        .Field<&SceneShadow::m_shadowSpeed>("m_shadowSpeed");

    globals.Class<UVChainLightning, Behaviour>("UVChainLightning")
        .Method<&UVChainLightning::SetAttach>("SetAttach")
        .Field<&UVChainLightning::detail>("detail")
        .Field<&UVChainLightning::displacement>("displacement")
        .Field<&UVChainLightning::target>("target")
        .Field<&UVChainLightning::start>("start")
        .Field<&UVChainLightning::targetOffset>("targetOffset")
        .Field<&UVChainLightning::startOffset>("startOffset");

    globals.Class<UVChainLightningContainer, Behaviour>("UVChainLightningContainer")
        .Method<&UVChainLightningContainer::Attach>("Attach")
        .Method<&UVChainLightningContainer::RemoveAll>("RemoveAll");

    globals.Class<ConnectPartical, Behaviour>("ConnectPartical")
        .Method<&ConnectPartical::SetAttach>("SetAttach")
        .Method<&ConnectPartical::Detach>("Detach")
        .Method<&ConnectPartical::onEnable>("onEnable")
        .Method<&ConnectPartical::onDisable>("onDisable")
        .Method<&ConnectPartical::updateEndPos>("updateEndPos")
        .Field<&ConnectPartical::allObjects>("allObjects")
        .Field<&ConnectPartical::me>("me")
        .Field<&ConnectPartical::target>("target")
        .Field<&ConnectPartical::start>("start")
        .Field<&ConnectPartical::line>("line")
        .Field<&ConnectPartical::boom>("boom")
        .Field<&ConnectPartical::allObjectDict>("allObjectDict")
        .Field<&ConnectPartical::length_coef>("length_coef")
        .Field<&ConnectPartical::_begin_show>("_begin_show");
    globals.Class<ConnectPartical::SceneObjectInfo>("ConnectPartical.SceneObjectInfo")
        .Constructor<>()
        .Field<&ConnectPartical::SceneObjectInfo::sceneObject>("sceneObject")
        .Field<&ConnectPartical::SceneObjectInfo::val>("val");

    globals.Class<CameraController, Behaviour>("CameraController")
        .Method<&CameraController::ScreenBound>("ScreenBound");

    globals.Class<ChainEffect, Behaviour>("ChainEffect")
        .Method<&ChainEffect::SetStartTransform>("SetStartTransform")
        .Method<&ChainEffect::SetTargetTransform>("SetTargetTransform")
        .Method<&ChainEffect::SetHideAndUnbind>("SetHideAndUnbind");

    globals.Class<TemplateGUID, Behaviour>("TemplateGUID").Field<&TemplateGUID::guid>("guid");

    globals.Class<PageScrollControl, Behaviour>("PageScrollControl")
        .Method<&PointerOrNil<&PageScrollControl::OnPointerDown>>("OnPointerDown")
        .Method<&PointerOrNil<&PageScrollControl::OnPointerUp>>("OnPointerUp")
        .Method<&PageScrollControl::RefreshTargetValue>("RefreshTargetValue")
        .Method<&PageScrollControl::SetAllPage>("SetAllPage")
        .Method<&PageScrollControl::SetCurPage>("SetCurPage")
        .Field<&PageScrollControl::scrollBar>("scrollBar")
        .Field<&PageScrollControl::scrollRect>("scrollRect")
        .Field<&PageScrollControl::smoothTime>("smoothTime")
        .Field<&PageScrollControl::moveSpeed>("moveSpeed")
        .Field<&PageScrollControl::page>("page")
        .Field<&PageScrollControl::curPage>("curPage")
        .Field<&PageScrollControl::threshold>("threshold")
        .Field<&PageScrollControl::leftVal>("leftVal")
        .Field<&PageScrollControl::rightVal>("rightVal")
        .Field<&PageScrollControl::targetValue>("targetValue")
        .Field<&PageScrollControl::pageThreshold>("pageThreshold")
        .Field<&PageScrollControl::needMove>("needMove")
        .Getter<&PageScrollControl::CurPage>("CurPage");
}

}  // namespace gamehost
