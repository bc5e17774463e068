#include "engine/device/StoreReview.h"

#include "engine/core/MainThread.h"

namespace gamehost {

std::shared_ptr<StoreReview> StoreReview::Begin(std::string_view method, const JavaObject& reviewInfo) {
    auto step = std::make_shared<StoreReview>();
    const auto onComplete = [step](const JavaArguments& arguments) {
        MainThread::Post(
            [step, error = arguments.at(0).As<OptionalText>(), info = arguments.at(1).As<JavaObject>()] {
                step->m_reviewInfo = info;
                step->Finish(error);
            });
    };
    const auto listener = JavaObject::Proxy("gamehost.StoreReview$Listener", {{"onComplete", onComplete}});
    JavaClass("gamehost.StoreReview").Call(method, reviewInfo, listener);
    return step;
}

}  // namespace gamehost
