#include "engine/ui/dialogs/MessageBox.h"

#include <algorithm>

#include "engine/assets/BuiltinAssets.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"

namespace gamehost {
namespace {

std::vector<DialogResult> ResultsOf(MessageBoxButtons buttons) {
    using enum DialogResult;
    switch (buttons) {
        case MessageBoxButtons::OkCancel: return {Ok, Cancel};
        case MessageBoxButtons::YesNo: return {Yes, No};
        case MessageBoxButtons::YesNoCancel: return {Yes, No, Cancel};
        case MessageBoxButtons::RetryCancel: return {Retry, Cancel};
        default: return {Ok};
    }
}

/// A message that would push the buttons off the screen shrinks, and is then cut off.
void LimitHeight(Label& message) {
    constexpr float kMaxHeight = 600;
    Canvases::Update();
    if (message.GetRect().height <= kMaxHeight) return;
    const auto limit = message.Owner().GetOrAddComponent<LayoutElement>();
    limit->SetPreferredSize({limit->PreferredSize().x, kMaxHeight});
    message.SetBestFit(true);
}

}  // namespace

Handle<MessageBox> MessageBox::Show(const std::string& message, const std::string& title,
                                    Action<DialogResult> onFinished, MessageBoxButtons buttons) {
    const auto object = BuiltinAssets::Load<SceneObject>("Assets/Builtin/MessageBox.prefab")->Instantiate();
    const auto box = object->GetComponent<MessageBox>();
    box->m_title->SetText(title);
    box->m_title->Owner().SetActive(!title.empty());
    box->m_message->SetText(message);
    box->m_onFinished = std::move(onFinished);
    box->Offer(buttons);
    LimitHeight(*box->m_message);
    return box;
}

Handle<MessageBox> MessageBox::ShowWith(const MessageBoxOptions& options, Action<DialogResult> onFinished) {
    return Show(options.Message, options.Title, std::move(onFinished), options.Buttons);
}

void MessageBox::Close(DialogResult result) {
    Owner().Destroy();
    std::exchange(m_onFinished, {})(result);
}

void MessageBox::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Title", m_title);
    fields("Message", m_message);
    fields("Buttons", m_buttons);
}

void MessageBox::Offer(MessageBoxButtons buttons) {
    const std::vector<DialogResult> offered = ResultsOf(buttons);
    for (const auto& [name, button] : m_buttons) {
        const auto result = ParseEnum<DialogResult>(name);
        button->Owner().SetActive(std::ranges::count(offered, result) > 0);
        if (result) button->OnClick.AddListener([box = Handle<MessageBox>(this), result] { box->Close(*result); });
    }
}

}  // namespace gamehost
