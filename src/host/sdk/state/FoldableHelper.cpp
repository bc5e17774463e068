/*
 * Carries a foldable phone's reports from the Java plug-in to the main thread, keeps the latest
 * layout and raises an event for it. The layout is pushed by the plug-in, but the auto-rotate
 * state is read only when `CheckAutoRotationState` runs, so later changes of that switch show only
 * if it is called again.
 */
#include "host/sdk/state/FoldableHelper.h"

#include "host/core/MainThreadDispatcher.h"
#include "host/sdk/SafeCall.h"

namespace gamehost {

void FoldableHelper::Init() {
    const auto callback =
        JavaObject::Proxy("com.tovix.foldable.FoldableStatusChangeCallback", {{"onChange", OnChange}});
    s_helper = JavaClass("com.tovix.foldable.FoldableHelper").New();
    if (!s_helper) return;
    SafeCall::Static(s_helper, "init", JavaObject::Activity(), callback);
    // The state is still UNDEFINED at the first check, so this raises the auto-rotate event; a
    // listener must be added before `Init` to hear it.
    CheckAutoRotationState();
}

void FoldableHelper::Start() {
    if (s_helper) SafeCall::Static(s_helper, "start", JavaObject::Activity());
}

void FoldableHelper::Stop() {
    if (s_helper) SafeCall::Static(s_helper, "stop");
}

void FoldableHelper::CheckAutoRotationState() {
    if (!s_helper) return;
    const bool isOn = SafeCall::Data<bool>(s_helper, "isAutoRotateOn", JavaObject::Activity());
    const auto state = isOn ? AutoRotateState::ON : AutoRotateState::OFF;
    const auto previous = std::exchange(s_autoRotateState, state);
    EngineLog::Info("device auto rotate state={0}", state);
    if (state != previous) OnAutoRotationChangeEvent();
}

void FoldableHelper::OnChange(const JavaArguments& arguments) {
    EngineLog::Info("FoldableStatusChangeCallback.onChange");
    const auto resultInfo = arguments.at(0).As<JavaObject>();
    // The plug-in's numbers are cast directly, so the enumerators must keep its numbering: a fold
    // state of 1 becomes HALF_OPEN. A number without an enumerator is passed on as it is.
    const Layout layout{HingeOrientationStata{SafeCall::Data<int>(resultInfo, "getHingeOrientation")},
                        FoldStata{SafeCall::Data<int>(resultInfo, "getFoldState")},
                        OcclusiionStata{SafeCall::Data<int>(resultInfo, "getOcclusionType")}};
    // The layout is copied into the task, so no Java object crosses threads.
    MainThreadDispatcher::Enqueue([layout] { RefreshFoldableLayoutInfo(layout); });
}

void FoldableHelper::RefreshFoldableLayoutInfo(Layout layout) {
    if (!std::exchange(s_dataInited, true)) EngineLog::Info("FoldableHelper data init now");
    // Stored before the event is raised, so that listeners already read the new layout.
    s_layout = layout;
    EngineLog::Info("Set HingeOrientationStata = {0}", layout.hinge);
    EngineLog::Info("Set FoldStata = {0}", layout.fold);
    EngineLog::Info("Set OcclusiionStata = {0}", layout.occlusion);
    OnFoldableChangeEvent();
}

void FoldableHelper::ComplainIfUnreported() {
    if (!s_dataInited) EngineLog::Error("FoldableHelper Data not inited yet");
}

}  // namespace gamehost
