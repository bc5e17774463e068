#pragma once

#include <map>

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Button;
class Label;

enum class DialogResult { Ok, Cancel, Yes, No, Retry };
enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

/// What a box asks, for a caller that builds the question before it shows it.
struct MessageBoxOptions {
    std::string Message;
    std::string Title;
    MessageBoxButtons Buttons = MessageBoxButtons::Ok;
};

/// A question over the whole UI, which takes every touch until one of its buttons is chosen.
class MessageBox final : public Behaviour {
public:
    /// Makes one from "Assets/Builtin/MessageBox.prefab", over those that are open. `onFinished` is called at most
    /// once, and not for a box that is destroyed unanswered.
    static Handle<MessageBox> Show(const std::string& message, const std::string& title,
                                   Action<DialogResult> onFinished, MessageBoxButtons buttons);
    static Handle<MessageBox> ShowWith(const MessageBoxOptions& options, Action<DialogResult> onFinished);

    /// As a click on that button.
    void Close(DialogResult result);

    void Describe(Fields& fields) override;

private:
    void Offer(MessageBoxButtons buttons);

    Handle<Label> m_title;
    Handle<Label> m_message;
    /// By the names of the results.
    std::map<std::string, Handle<Button>> m_buttons;
    Action<DialogResult> m_onFinished;
};

}  // namespace gamehost
