#pragma once

#include "engine/scene/EngineEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace gamehost {

class Image;
class Label;

/// Shows one of its options and, when clicked, a list of all of them over everything else.
class Dropdown final : public Selectable, public ClickHandler {
public:
    struct Option {
        std::string Text;
        Handle<Sprite> Image;

        void Describe(Fields& fields);
        bool operator==(const Option&) const = default;
    };

    EngineEvent<int> OnValueChanged;
    /// An inactive child, copied to make the list; see `DropdownList`. Without one the list is a plain white one.
    Handle<RectTransform> Template;

    const std::vector<Option>& Options() const { return m_options; }
    void SetOptions(const std::vector<Option>& options) { SetField(m_options, options); }
    void AddOption(std::string text, const Handle<Sprite>& image = {});
    /// The index of the chosen option, from 0; 0 also without options.
    int Value() const { return Allowed(m_value); }
    void SetValue(int index);
    void SetValueWithoutNotify(int index) { SetField(m_value, Allowed(index)); }

    // Where the chosen option shows.
    const Handle<Label>& CaptionText() const { return m_captionText; }
    void SetCaptionText(const Handle<Label>& label) { SetField(m_captionText, label); }
    const Handle<Image>& CaptionImage() const { return m_captionImage; }
    void SetCaptionImage(const Handle<Image>& image) { SetField(m_captionImage, image); }

    /// Does nothing unless it takes input and lies on a canvas.
    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(m_list); }

    void OnPointerClick(PointerEventData&) override { Open(); }
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnDisable() override;

    int Allowed(int index) const;

    std::vector<Option> m_options;
    int m_value = 0;
    Handle<Label> m_captionText;
    Handle<Image> m_captionImage;
    Handle<SceneObject> m_list;
};

}  // namespace gamehost
