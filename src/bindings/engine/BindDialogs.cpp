#include "bindings/Bindings.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "engine/ui/dialogs/MessageBox.h"

namespace gamehost {

void BindDialogs(Module& globals) {
    const Module ui = globals.Open("Engine.UI");

    ui.Enum<DialogResult>("DialogResult");
    ui.Enum<MessageBoxButtons>("MessageBoxButtons");
    ui.Class<MessageBox, Behaviour>("MessageBox").Method<&MessageBox::Close>("Close");

    ui.Class<LogViewer, Behaviour>("LogViewer")
        .Method<&LogViewer::Clear>("Clear")
        .Property<&LogViewer::IsShown, &LogViewer::SetShown>("IsShown");
}

}  // namespace gamehost
