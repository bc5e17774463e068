#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gamehost {

/// Holds the mesh that the mesh renderer of its object draws.
class MeshFilter final : public Component {
public:
    Handle<gamehost::Mesh> Mesh;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
