/*
 * Checks the stored setting every frame, but touches the children only when the name has changed.
 */
#include "host/boot/SkinChooser.h"

#include <algorithm>

#include "engine/core/StoredSettings.h"

namespace gamehost {
namespace {

constexpr const char* kDefaultSkin = "default";

std::string StoredSkin() {
    const std::string skin = StoredSettings::GetString("loading_skin", "");
    return skin.empty() ? kDefaultSkin : skin;
}

}  // namespace

void SkinChooser::OnFrame() {
    if (StoredSkin() != loadingTheme) Switch();
}

void SkinChooser::Switch() {
    // An unknown name is kept as well; storing "default" in its place would make OnFrame switch
    // again every frame.
    loadingTheme = StoredSkin();
    const std::vector<SceneObject*> skins(Owner().Children().begin(), Owner().Children().end());
    const bool known = std::ranges::count(skins, loadingTheme, &SceneObject::Name) > 0;
    for (SceneObject* skin : skins)
        if (skin->IsAlive()) skin->SetActive(skin->Name() == (known ? loadingTheme : kDefaultSkin));
}

}  // namespace gamehost
