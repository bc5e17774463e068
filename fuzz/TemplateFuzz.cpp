/*
 * Loads the input as a template, then instantiates and draws it under a canvas. A custom mutator
 * supplies half of its changes by swapping numbers in the text, which tends to keep the JSON
 * readable.
 */
#include <array>
#include <random>

#include "Fuzz.h"
#include "base/Json.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "host/boot/Classes.h"
#include "host/ui/widgets/PLOV_RemoteImage.h"
#include "support/Frames.h"

namespace gamehost::fuzz {

/// What loads is also copied, run for two frames and drawn.
void Feed(ByteView input) {
    [[maybe_unused]] static const bool ready = (RegisterClasses(), Screen::SetSize(96, 96), true);
    const auto document = ParseJson(AsText(input), JsonDialect::Authored);
    if (!document) return;
    const auto original = SceneReader::ReadTemplate(*document, "input", BuiltinAssets::Find);
    // A remote image would go to the network.
    if (original && !(*original)->GetComponent<PLOV_RemoteImage>(SceneObject::Search::AllChildren)) {
        const auto stage = SceneObject::New("Stage");
        stage->AddComponent<Canvas>();
        (*original)->Instantiate(&*stage, false);
        test::StepFrames(2);
        Guard(Rendering::DrawFrame);
        // Clears the scene before the collection, so that nothing is left on stage for the next
        // input.
        Scenes::DestroyAll();
    }
    Object::Collect();
}

}  // namespace gamehost::fuzz

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Changing bytes mostly breaks the JSON, so every other change puts extreme numbers in the place of a few.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr std::array kExtremes{"0", "1e-30", "-1", "100000", "2147483647", "-2147483648", "3e38", "1e99"};
    std::mt19937 random(seed);
    if (random() % 2) return LLVMFuzzerMutate(data, size, capacity);

    std::string text(data, data + size);
    for (auto changes = 1 + random() % 6; changes > 0; --changes) {
        // The search starts anywhere, so it may land inside a number and replace only its rest:
        // from the third character of "1234", "0" gives "120". With no digit or minus sign ahead,
        // this change is skipped.
        const std::size_t start = text.find_first_of("-0123456789", random() % (text.size() + 1));
        if (start == std::string::npos) continue;
        // This is npos when the number ends the text; the length is then huge, and replace stops
        // at the end.
        const std::size_t end = text.find_first_not_of("-0123456789.e", start);
        text.replace(start, end - start, kExtremes[random() % kExtremes.size()]);
    }
    // Copies at most `capacity` characters and returns how many, so a text that has outgrown the
    // buffer is cut short.
    return text.copy(reinterpret_cast<char*>(data), capacity);
}
