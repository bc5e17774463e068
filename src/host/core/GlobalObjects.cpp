#include "host/core/GlobalObjects.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void GlobalObjects::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("EntityRoot", EntityRoot);
    fields("Canvas", Canvas);
    fields("UpCanvas", UpCanvas);
    fields("PlotCanvas", PlotCanvas);
    fields("TransparentSprite", TransparentSprite);
}

}  // namespace gamehost
