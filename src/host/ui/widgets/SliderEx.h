#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

class Image;
class Slider;

/// Has the slider on its object glide to a value, after a pause, while a second fill jumps there at once.
class SliderEx final : public Behaviour {
public:
    /// The target.
    float value = 0;
    /// In slider units a second.
    float fillSpeed = 1;
    /// Seconds from a new target to the start of the movement.
    float beginChangePending = 0.1f;
    Handle<Image> previewFill;
    /// Active while the slider is full, if `showEffectWhenFull` is set.
    Handle<SceneObject> fullEffect;
    bool showEffectWhenFull = true;

    /// What the slider shows. Both throw without one.
    float SliderValue() const;
    void SetSliderValue(float shown) const;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowPreview();
    void ShowFullEffect(bool full) const;

    Handle<Slider> m_slider;
    float m_lastValue = 0;
    float m_countdown = 0;
};

}  // namespace gamehost
