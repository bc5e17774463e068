#pragma once

#include "base/Bytes.h"
#include "base/Utf.h"
#include "engine/scene/Asset.h"

namespace gamehost {

/// A file as it is: a text, a script or any other bytes.
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes content) : m_content(std::move(content)) {}

    const Bytes& Content() const { return m_content; }
    /// Without a byte-order mark.
    std::string Text() const { return std::string(SkipByteOrderMark(AsText(m_content))); }

    Handle<Asset> Duplicate() override {
        const auto copy = New<TextAsset>(m_content);
        copy->SetName(Name());
        return copy;
    }

private:
    Bytes m_content;
};

}  // namespace gamehost
