#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Image;

/// For a caption that is a picture: gives the images at and below it the colour of their button's background,
/// which is an image whose sprite's name begins with "btn_bg". Without one, it disables itself at its start.
class I18N_SwitchButtonActiveState final : public Behaviour {
public:
    void OnFrame() override;

private:
    void OnStart() override;
    Handle<Image> FindBackground() const;

    Handle<Image> m_targetImg;
    std::vector<Handle<Image>> m_followImages;
    Color m_curColor;
};

}  // namespace gamehost
