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
    return builder
        // Plays the cues of type `DOWN` that have a name, each after its delay.
        .template Method<&T::OnButtonDown>("OnButtonDown")
        // Plays the cues of type `UP` that have a name, each after its delay.
        .template Method<&T::OnButtonUp>("OnButtonUp")
        // (cueEffect, isDelay) Plays the cue, first stopping another if it says so; with `isDelay`, after its
        // delay, and not at all if the object is deactivated first.
        .template Method<&T::Play>("Play")
        // (cueEffect) A routine, for the caller to start, that waits for the cue's delay and then plays it.
        .template Method<&T::PlayDelay>("PlayDelay")
        // Adds a new cue at the end of `cueEffects` and returns it.
        .template Method<&T::AddCueEffect>("AddCueEffect")
        // (idx) Removes the cue at that position from 0; an error when there is none.
        .template Method<&T::RemoveCueEffect>("RemoveCueEffect")
        // (idx) Swaps the cue at that position from 0 with the one before it; an error when either is not there.
        .template Method<&T::MoveForwardCueEffect>("MoveForwardCueEffect")
        // (idx) Swaps the cue at that position from 0 with the one after it; an error when either is not there.
        .template Method<&T::MoveBackwardCueEffect>("MoveBackwardCueEffect")
        // The cues, each changed in place by a script that holds it.
        .template Field<&T::cueEffects>("cueEffects")
        // Not read; true by default.
        .template Field<&T::showCueEffect>("showCueEffect");
}

void BindButtons(const Module& globals) {
    WithCues(globals.Class<ButtonSFX, Behaviour>("ButtonSFX"));
    WithCues(globals.Class<ButtonEx, Button>("ButtonEx"))
        // (pointer) Presses the button, and raises `onDown` while it takes input.
        .Method<&ButtonEx::OnPointerDown>("OnPointerDown")
        // (pointer) Releases the button, and raises `onUp` while it takes input.
        .Method<&ButtonEx::OnPointerUp>("OnPointerUp")
        // Plays the cues of type `Click` that have a name, each after its delay.
        .Method<&ButtonEx::OnButtonClick>("OnButtonClick")
        // Raised with the pointer when the button goes down while it takes input.
        .Field<&ButtonEx::onDown>("onDown")
        // Raised with the pointer when the button goes up while it takes input.
        .Field<&ButtonEx::onUp>("onUp")
        // Not read: the button does not scale itself. True by default.
        .Field<&ButtonEx::pushDownAnim>("pushDownAnim")
        // Not read: the button does not scale itself. 0.85 by default.
        .Field<&ButtonEx::pushDownScale>("pushDownScale");
    BindEngineEvent<ButtonEx::ButtonPointerDownEvent>(globals, "ButtonEx.ButtonPointerDownEvent");
    BindEngineEvent<ButtonEx::ButtonPointerUpEvent>(globals, "ButtonEx.ButtonPointerUpEvent");

    globals.Enum<CueType>("ButtonEx.Type");
    globals
        .Class<CueEffect>("ButtonEx.CueEffect")
        // A cue of type `DOWN` without a name, at full volume and without delay.
        .Constructor<>()
        // The moment of the press at which it plays.
        .Field<&CueEffect::type>("type")
        // The name of the sound; a cue without one never plays by itself.
        .Field<&CueEffect::cueName>("cueName")
        // Whether playing first stops `stopCueName`, or without one `cueName`.
        .Field<&CueEffect::stopFirst>("stopFirst")
        // The sound that `stopFirst` stops; nil or empty stops `cueName`.
        .Field<&CueEffect::stopCueName>("stopCueName")
        // Not read.
        .Field<&CueEffect::option>("option")
        // The volume, 1 by default.
        .Field<&CueEffect::soundVolume>("soundVolume")
        // Seconds from the press to the sound.
        .Field<&CueEffect::delayTime>("delayTime")
        // Whether the sound must start with low latency.
        .Field<&CueEffect::lowLatency>("lowLatency");
    globals
        .Library("ButtonSFX.Type")
        // The cue type `ButtonEx.Type.DOWN`.
        .Constant("DOWN", CueType::DOWN)
        // The cue type `ButtonEx.Type.UP`.
        .Constant("UP", CueType::UP);
}

}  // namespace

void BindSmallWidgets(Module& globals) {
    BindButtons(globals);

    globals
        .Class<DropdownEx, Behaviour>("DropdownEx")
        // (text, image) Adds an option of that text and picture, either of which may be nil, to the drop-down on
        // the object; an error without one.
        .Method<&DropdownEx::AddOption>("AddOption", Defaults(nullptr));

    globals
        .Class<SliderEx, Behaviour>("SliderEx")
        // Shows the slider on the object at `value`, kept at most 1, with the preview and the full effect to
        // match; an error without a slider.
        .Method<&SliderEx::OnStart>("Start")
        // Moves the slider a frame's step towards `value` at `fillSpeed`, after a pause of `beginChangePending`
        // from each new value, and shows `fullEffect` while it is full.
        .Method<&SliderEx::OnFrame>("Update")
        // The value the slider glides to, and the preview fill jumps to.
        .Field<&SliderEx::value>("value")
        // How fast the slider glides, in slider units a second; 1 by default.
        .Field<&SliderEx::fillSpeed>("fillSpeed")
        // Seconds from a new value to the start of the glide; 0.1 by default.
        .Field<&SliderEx::beginChangePending>("beginChangePending")
        // An image whose right edge jumps at once to the new value; nil for none.
        .Field<&SliderEx::previewFill>("previewFill")
        // An object active while the slider is full, if `showEffectWhenFull` is set; nil for none.
        .Field<&SliderEx::fullEffect>("fullEffect")
        // Whether `fullEffect` is shown while the slider is full; true by default.
        .Field<&SliderEx::showEffectWhenFull>("showEffectWhenFull");

    globals
        .Class<PLOV_RemoteImage, Behaviour>("PLOV_RemoteImage")
        // Starts downloading `url` as the picture of the image on the object; a failure is logged and leaves the
        // image as it was.
        .Method<&PLOV_RemoteImage::UpdateImage>("UpdateImage")
        // Takes the picture off the image and destroys it, and drops the answer of a download under way.
        .Method<&PLOV_RemoteImage::Clear>("Clear")
        // A routine, for the caller to start, that downloads `url` as the picture of the image; an answer that a
        // later download or `Clear` overtook is dropped.
        .Method<&PLOV_RemoteImage::DownloadInCo>("DownloadInCo")
        // The address of the picture, downloaded at start when it is set.
        .Field<&PLOV_RemoteImage::url>("url");

    globals
        .Class<CustomTag, Behaviour>("CustomTag")
        // A text for scripts; nil by default.
        .Field<&CustomTag::type>("type")
        // A text for scripts; nil by default.
        .Field<&CustomTag::strArg>("strArg")
        // An integer for scripts; 0 by default.
        .Field<&CustomTag::intArg>("intArg")
        // A number for scripts; 0 by default.
        .Field<&CustomTag::floatArg>("floatArg");

    globals
        .Class<TouchScreenKeyboardNew>("Engine.TouchScreenKeyboardNew")
        // The selection in the on-screen keyboard; the first call opens an empty one, which later ones read. Its
        // start is -1 when none could be opened.
        .Method<&TouchScreenKeyboardNew::GetSelection>("GetSelection");
}

}  // namespace gamehost
