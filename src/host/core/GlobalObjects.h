#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Sprite;

/// Tells scripts where the fixed parts of the game object are.
class GlobalObjects : public Behaviour {
public:
    /// The one created last.
    static inline Handle<GlobalObjects> Instance;

    /// Where the scripts place the game's entities.
    Handle<Transform> EntityRoot;
    Handle<SceneObject> Canvas;
    Handle<SceneObject> UpCanvas;
    Handle<SceneObject> PlotCanvas;
    Handle<Sprite> TransparentSprite;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace gamehost
