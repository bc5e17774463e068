#include "Fuzz.h"
#include "base/Json.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/SceneReader.h"
#include "host/boot/Classes.h"

namespace gamehost::fuzz {

void Feed(ByteView input) {
    [[maybe_unused]] static const bool registered = (RegisterClasses(), true);
    const auto document = ParseJson(AsText(input), JsonDialect::Authored);
    if (!document) return;
    if (const auto original = SceneReader::ReadTemplate(*document, "input", BuiltinAssets::Find)) {
        // Switched off, since the host's own components expect a host around them.
        (*original)->SetActive(false);
        (*original)->Instantiate()->DestroyNow();
    }
    Object::Collect();
}

}  // namespace gamehost::fuzz
