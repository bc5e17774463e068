#include <cstdlib>

#include "Fuzz.h"
#include "base/Json.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Fields.h"
#include "host/boot/Classes.h"
#include "host/tools/assist/AudioKitVersionData.h"

namespace gamehost::fuzz {

/// The input is an ".asset" record, {"class": NAME, ...fields}, of any class that a record may name: the tools'
/// catalogues, white lists and version data among them. What reads is copied, as a load for a second user is, and
/// the cue table that version data holds as text must read back as it was saved.
void Feed(ByteView input) {
    [[maybe_unused]] static const bool ready = (RegisterClasses(), true);
    const auto document = ParseJson(AsText(input), JsonDialect::Authored);
    if (!document || !document->is_object()) return;
    const DataSource source{.file = "input", .findAsset = BuiltinAssets::Find};
    try {
        const DataNode record(*document, source);
        const ObjectClass* type = ClassRegistry::Find(record["class"].AsText());
        if (!type) return;
        const Handle<Asset> asset = Asset::New(*type);
        Fields::Of(*asset).Load(record, "class");
        asset->OnFieldsChanged();
        asset->Duplicate();
        if (auto* cues = dynamic_cast<AudioKitVersionData*>(asset.Get())) {
            cues->curData = cues->GetDataFormJson();
            cues->SaveDataToJson();
            if (cues->GetDataFormJson().CueData != cues->curData.CueData) std::abort();
        }
    } catch (const Error&) {
    }
    Object::Collect();
}

}  // namespace gamehost::fuzz
