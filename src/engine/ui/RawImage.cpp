#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void RawImage::SetNativeSize() {
    if (m_texture) GetRectTransform().SetFixedSize(m_texture->Size() * glm::abs(m_uv.Size()));
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Texture", m_texture);
    fields("UvRect", m_uv);
}

}  // namespace gamehost
