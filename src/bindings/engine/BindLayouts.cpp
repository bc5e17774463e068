#include "bindings/Bindings.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace gamehost {
namespace {

Vector2 PreferredSize(const Transform& transform) {
    return {Layout::Measure(transform.Owner(), kAxisX).preferred,
            Layout::Measure(transform.Owner(), kAxisY).preferred};
}

}  // namespace

void BindLayouts(Module& globals) {
    const Module ui = globals.Open("Engine.UI");
    ui.Library("Layout")
        .Method<[](Transform& root) { Layout::Rebuild(root.Owner()); }>("Rebuild")
        .Method<&PreferredSize>("GetPreferredSize");

    ui.Class<LayoutElement, UIComponent>("LayoutElement")
        .Property<&LayoutElement::MinSize, &LayoutElement::SetMinSize>("MinSize")
        .Property<&LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize>("PreferredSize")
        .Property<&LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize>("FlexibleSize")
        .Property<&LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout>("IgnoreLayout");

    ui.Enum<FitMode>("FitMode");
    ui.Class<SizeFitter, UIComponent>("SizeFitter")
        .Property<&SizeFitter::Horizontal, &SizeFitter::SetHorizontal>("Horizontal")
        .Property<&SizeFitter::Vertical, &SizeFitter::SetVertical>("Vertical");

    ui.Class<LayoutGroup, UIComponent>("LayoutGroup")
        .Property<&LayoutGroup::Padding, &LayoutGroup::SetPadding>("Padding")
        .Property<&LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment>("ChildAlignment");

    ui.Enum<ChildSizing>("ChildSizing");
    ui.Class<LineLayout, LayoutGroup>("LineLayout")
        .Property<&LineLayout::Spacing, &LineLayout::SetSpacing>("Spacing")
        .Property<&LineLayout::ChildWidth, &LineLayout::SetChildWidth>("ChildWidth")
        .Property<&LineLayout::ChildHeight, &LineLayout::SetChildHeight>("ChildHeight")
        .Property<&LineLayout::IsReversed, &LineLayout::SetReverse>("Reverse");
    ui.Class<RowLayout, LineLayout>("RowLayout");
    ui.Class<ColumnLayout, LineLayout>("ColumnLayout");

    ui.Class<GridLayout, LayoutGroup>("GridLayout")
        .Property<&GridLayout::CellSize, &GridLayout::SetCellSize>("CellSize")
        .Property<&GridLayout::Spacing, &GridLayout::SetSpacing>("Spacing")
        .Property<&GridLayout::Columns, &GridLayout::SetColumns>("Columns")
        .Property<&GridLayout::Rows, &GridLayout::SetRows>("Rows");
}

}  // namespace gamehost
