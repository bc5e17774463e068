#include "engine/ui/UIComponent.h"

#include "engine/ui/Canvas.h"

namespace gamehost {

Canvas* UIComponent::GetCanvas() const {
    return Owner().GetComponent<Canvas>(SceneObject::Search::Parents).Get();
}

}  // namespace gamehost
