/*
 * Names the catalogue's fields for the engine; since a folder lists folders of its own type, one
 * description serves every level of the tree.
 */
#include "host/tools/preview/EffectPreviewData.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void PreviewFolderData::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Folders", Folders);
    fields("Effects", Effects);
}

void EffectPreviewData::Describe(Fields& fields) {
    fields("ScenePath", ScenePath);
    fields("excludeKeys", excludeKeys);
    fields("mustIncluedeKeys", mustIncluedeKeys);
    fields("CollectFolders", CollectFolders);
    fields("EffectData", EffectData);
}

}  // namespace gamehost
