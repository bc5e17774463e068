#include "bindings/engine/BindEngineEvent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "host/ui/widgets/ButtonEx.h"
#include "host/ui/widgets/ButtonSFX.h"
#include "host/ui/widgets/CustomTag.h"
#include "host/ui/widgets/DropdownEx.h"
#include "host/ui/widgets/PLOV_RemoteImage.h"
#include "host/ui/widgets/SliderEx.h"
#include "host/ui/widgets/TouchScreenKeyboardNew.h"

namespace gamehost {
namespace {

template <class T>
lua::ClassBuilder<T> WithCues(lua::ClassBuilder<T> builder) {
    return builder.template Method<&T::OnButtonDown>("OnButtonDown")
        .template Method<&T::OnButtonUp>("OnButtonUp")
        .template Method<&T::Play>("Play")
        .template Method<&T::PlayDelay>("PlayDelay")
        .template Method<&T::AddCueEffect>("AddCueEffect")
        .template Method<&T::RemoveCueEffect>("RemoveCueEffect")
        .template Method<&T::MoveForwardCueEffect>("MoveForwardCueEffect")
        .template Method<&T::MoveBackwardCueEffect>("MoveBackwardCueEffect")
        .template Field<&T::cueEffects>("cueEffects")
        .template Field<&T::showCueEffect>("showCueEffect");
}

void BindButtons(const Module& globals) {
    WithCues(globals.Class<ButtonSFX, Behaviour>("ButtonSFX"));
    WithCues(globals.Class<ButtonEx, Button>("ButtonEx"))
        .Method<&ButtonEx::OnPointerDown>("OnPointerDown")
        .Method<&ButtonEx::OnPointerUp>("OnPointerUp")
        .Method<&ButtonEx::OnButtonClick>("OnButtonClick")
        .Field<&ButtonEx::onDown>("onDown")
        .Field<&ButtonEx::onUp>("onUp")
        .Field<&ButtonEx::pushDownAnim>("pushDownAnim")
        .Field<&ButtonEx::pushDownScale>("pushDownScale");
    BindEngineEvent<ButtonEx::ButtonPointerDownEvent>(globals, "ButtonEx.ButtonPointerDownEvent");
    BindEngineEvent<ButtonEx::ButtonPointerUpEvent>(globals, "ButtonEx.ButtonPointerUpEvent");

    globals.Enum<CueType>("ButtonEx.Type");
    globals.Class<CueEffect>("ButtonEx.CueEffect")
        .Constructor<>()
        .Field<&CueEffect::type>("type")
        .Field<&CueEffect::cueName>("cueName")
        .Field<&CueEffect::stopFirst>("stopFirst")
        .Field<&CueEffect::stopCueName>("stopCueName")
        .Field<&CueEffect::option>("option")
        .Field<&CueEffect::soundVolume>("soundVolume")
        .Field<&CueEffect::delayTime>("delayTime")
        .Field<&CueEffect::lowLatency>("lowLatency");
    globals.Library("ButtonSFX.Type").Constant("DOWN", CueType::DOWN).Constant("UP", CueType::UP);
}

}  // namespace

void BindSmallWidgets(Module& globals) {
    BindButtons(globals);

    globals.Class<DropdownEx, Behaviour>("DropdownEx")
        .Method<&DropdownEx::AddOption>("AddOption", Defaults(nullptr));

    globals.Class<SliderEx, Behaviour>("SliderEx")
        .Method<&SliderEx::OnStart>("Start")
        .Method<&SliderEx::OnFrame>("Update")
        .Field<&SliderEx::value>("value")
        .Field<&SliderEx::fillSpeed>("fillSpeed")
        .Field<&SliderEx::beginChangePending>("beginChangePending")
        .Field<&SliderEx::previewFill>("previewFill")
        .Field<&SliderEx::fullEffect>("fullEffect")
        .Field<&SliderEx::showEffectWhenFull>("showEffectWhenFull");

    globals.Class<PLOV_RemoteImage, Behaviour>("PLOV_RemoteImage")
        .Method<&PLOV_RemoteImage::UpdateImage>("UpdateImage")
        .Method<&PLOV_RemoteImage::Clear>("Clear")
        .Method<&PLOV_RemoteImage::DownloadInCo>("DownloadInCo")
        .Field<&PLOV_RemoteImage::url>("url");

    globals.Class<CustomTag, Behaviour>("CustomTag")
        .Field<&CustomTag::type>("type")
        .Field<&CustomTag::strArg>("strArg")
        .Field<&CustomTag::intArg>("intArg")
        .Field<&CustomTag::floatArg>("floatArg");

    globals.Class<TouchScreenKeyboardNew>("Engine.TouchScreenKeyboardNew")
        .Method<&TouchScreenKeyboardNew::GetSelection>("GetSelection");
}

}  // namespace gamehost
