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
        // (root) Arranges every layout at and below the transform's object now, for code that needs the sizes
        // before the end of the frame.
        .Method<[](Transform& root) { Layout::Rebuild(root.Owner()); }>("Rebuild")
        // (transform) The width and height that the label, image, layouts and layout element of its object ask
        // for together, never below their minimum nor negative.
        .Method<&PreferredSize>("GetPreferredSize");

    ui.Class<LayoutElement, UIComponent>("LayoutElement")
        // The width and height below which a layout never shrinks the object; a negative part leaves that axis
        // to its other components. -1 by default.
        .Property<&LayoutElement::MinSize, &LayoutElement::SetMinSize>("MinSize")
        // The width and height that the object asks a layout for; a negative part leaves that axis to its other
        // components. -1 by default.
        .Property<&LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize>("PreferredSize")
        // The object's shares, across and down, of the room left once all have their preferred sizes; a negative
        // part leaves that axis to its other components. -1 by default.
        .Property<&LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize>("FlexibleSize")
        // Whether the parent's layout leaves the object where it is, and neither places it nor counts it.
        .Property<&LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout>("IgnoreLayout");

    ui.Enum<FitMode>("FitMode");
    ui.Class<SizeFitter, UIComponent>("SizeFitter")
        // What the width is set to, about the pivot: what the object asks for at least, what it prefers, or
        // nothing (the default).
        .Property<&SizeFitter::Horizontal, &SizeFitter::SetHorizontal>("Horizontal")
        // What the height is set to, as `Horizontal` says for the width.
        .Property<&SizeFitter::Vertical, &SizeFitter::SetVertical>("Vertical");

    ui.Class<LayoutGroup, UIComponent>("LayoutGroup")
        // The room kept free inside the rectangle: left, bottom, right, top.
        .Property<&LayoutGroup::Padding, &LayoutGroup::SetPadding>("Padding")
        // Where the children lie when they do not fill the rectangle; `TopLeft` by default.
        .Property<&LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment>("ChildAlignment");

    ui.Enum<ChildSizing>("ChildSizing");
    ui.Class<LineLayout, LayoutGroup>("LineLayout")
        // The room between one child and the next, in units.
        .Property<&LineLayout::Spacing, &LineLayout::SetSpacing>("Spacing")
        // Whether the children keep their widths (the default), get what they ask for, or share the room as if
        // all were flexible.
        .Property<&LineLayout::ChildWidth, &LineLayout::SetChildWidth>("ChildWidth")
        // Whether the children keep their heights (the default), get what they ask for, or share the room as if
        // all were flexible.
        .Property<&LineLayout::ChildHeight, &LineLayout::SetChildHeight>("ChildHeight")
        // Whether the children are lined up from the last one, right to left or bottom to top.
        .Property<&LineLayout::IsReversed, &LineLayout::SetReverse>("Reverse");
    ui.Class<RowLayout, LineLayout>("RowLayout");
    ui.Class<ColumnLayout, LineLayout>("ColumnLayout");

    ui.Class<GridLayout, LayoutGroup>("GridLayout")
        // The width and height of every cell, in units; 100 by 100 by default.
        .Property<&GridLayout::CellSize, &GridLayout::SetCellSize>("CellSize")
        // The room between cells, across and down.
        .Property<&GridLayout::Spacing, &GridLayout::SetSpacing>("Spacing")
        // Above 0, the cells to a row, whatever fits; 0 (the default) puts as many to a row as fit.
        .Property<&GridLayout::Columns, &GridLayout::SetColumns>("Columns")
        // Above 0 while `Columns` is 0, the rows, filled column by column; 0 (the default) leaves the shape to
        // `Columns`.
        .Property<&GridLayout::Rows, &GridLayout::SetRows>("Rows");
}

}  // namespace gamehost
