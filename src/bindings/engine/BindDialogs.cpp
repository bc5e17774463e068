#include "bindings/Bindings.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "engine/ui/dialogs/MessageBox.h"

namespace gamehost {

void BindDialogs(Module& globals) {
    globals.Enum<DialogResult>("DialogResult");
    globals.Enum<MessageBoxButtons>("MessageBoxButtons");
    globals.Class<MessageBox, Behaviour>("MessageBox")
        .Method<&MessageBox::Show>("Show")
        .Method<&MessageBox::ShowWith>("Show")
        .Method<&MessageBox::Close>("Close");
    globals.Struct<MessageBoxOptions>("MessageBoxOptions")
        .Constructor<>()
        .Field<&MessageBoxOptions::Message>("Message")
        .Field<&MessageBoxOptions::Title>("Title")
        .Field<&MessageBoxOptions::Buttons>("Buttons");

    const Module ui = globals.Open("Engine.UI");

    ui.Class<LogViewer, Behaviour>("LogViewer")
        .Method<&LogViewer::Clear>("Clear")
        .Property<&LogViewer::IsShown, &LogViewer::SetShown>("IsShown");
}

}  // namespace gamehost
