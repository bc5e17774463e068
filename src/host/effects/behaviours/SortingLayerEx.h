#pragma once

#include "engine/render/Renderer.h"

namespace gamehost {

/// Puts the renderer of its object on a sorting layer, by name, at an order.
class SortingLayerEx final : public Behaviour {
public:
    Handle<Renderer> m_renderer;
    std::string SortingLayer = "Default";
    int OrderInLayer = 0;

    /// Applies both to the renderer, when the object has one.
    void modify();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { modify(); }
};

}  // namespace gamehost
