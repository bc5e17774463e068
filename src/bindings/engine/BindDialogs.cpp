#include "bindings/Bindings.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "engine/ui/dialogs/MessageBox.h"

namespace gamehost {

void BindDialogs(Module& globals) {
    globals.Enum<DialogResult>("DialogResult");
    globals.Enum<MessageBoxButtons>("MessageBoxButtons");
    globals
        .Class<MessageBox, Behaviour>("MessageBox")
        // (message, title, onFinished, buttons) Shows a box over the whole UI that takes every touch until one of
        // its buttons is chosen, its title hidden when empty; onFinished gets the result once, never for a box
        // destroyed unanswered.
        .Method<&MessageBox::Show>("Show")
        // (options, onFinished) Shows the box that the options describe, as the form of four arguments does.
        .Method<&MessageBox::ShowWith>("Show")
        // (result) Closes the box as a click on that button would, and hands the result to onFinished if it has
        // not had one.
        .Method<&MessageBox::Close>("Close");
    globals
        .Struct<MessageBoxOptions>("MessageBoxOptions")
        // Options of an empty message and title, with the one button "Ok".
        .Constructor<>()
        // The question, as the box shows it.
        .Field<&MessageBoxOptions::Message>("Message")
        // The title above it; empty for none.
        .Field<&MessageBoxOptions::Title>("Title")
        // Which buttons the box offers.
        .Field<&MessageBoxOptions::Buttons>("Buttons");

    const Module ui = globals.Open("Engine.UI");

    ui.Class<LogViewer, Behaviour>("LogViewer")
        // Forgets the entries kept so far, and takes their rows off the panel.
        .Method<&LogViewer::Clear>("Clear")
        // Whether the panel of the latest 200 log entries is over the game; writing false destroys the panel, and
        // true makes it anew.
        .Property<&LogViewer::IsShown, &LogViewer::SetShown>("IsShown");
}

}  // namespace gamehost
