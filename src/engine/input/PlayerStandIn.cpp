#include "engine/input/PlayerStandIn.h"

#include "engine/core/Screen.h"
#include "engine/device/Phone.h"
#include "engine/input/OnScreenKeyboard.h"

namespace gamehost {
namespace {

JavaValue NewRect(const JavaArguments&) {
    const auto rect = StandIn::New("android.graphics.Rect");
    rect->Field("bottom", 0).Method("height", [self = rect.get()](const JavaArguments&) {
        return self->Read("bottom");
    });
    return JavaObject(rect);
}

void MeasureVisibleFrame(const JavaArguments& arguments) {
    arguments.at(0).As<JavaObject>().Set("bottom", std::max(0, Screen::Height() - OnScreenKeyboard::Height()));
}

}  // namespace

void InstallPlayerStandIn() {
    Phone::Class("android.graphics.Rect").Method("<init>", NewRect);

    const auto view = StandIn::New("android.view.View");
    view->Procedure("getWindowVisibleDisplayFrame", MeasureVisibleFrame);
    const auto player = StandIn::New("gamehost.Player");
    player->Answer("getView", JavaObject(view));
    Phone::Activity()->Field("player", JavaObject(player));
}

}  // namespace gamehost
