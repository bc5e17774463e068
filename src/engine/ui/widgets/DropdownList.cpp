/*
 * Builds the open list beside the drop-down and then moves it onto a sheet on the root canvas.
 * Open takes a copy of the template or a plain list, fills it with a row for each option, flips it
 * to the other side if it would leave the canvas at the bottom, and only then makes the sheet and
 * hangs the list on it. The list is switched on last. Sizes and positions are read while it still
 * lies beside the drop-down, so the order of these steps matters.
 */
#include "engine/ui/widgets/DropdownList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"

namespace gamehost {
namespace {

using Search = SceneObject::Search;

// The sheet's canvas overrides its sorting with this order, to lie above canvases of the same
// layer that have a lower one.
constexpr int kSortingOrder = 30000;
/// The plain list shows this many options; the half hints at more.
constexpr float kPlainRows = 5.5f;

// Takes over the parent's layer and fills the parent until the caller places the rectangle
// otherwise.
RectTransform& NewChild(std::string name, const Component& parent) {
    SceneObject& child = *SceneObject::New(std::move(name), &parent.Owner());
    child.SetLayer(parent.Owner().Layer());
    RectTransform& rectangle = RectTransform::Require(child);
    rectangle.Stretch();
    return rectangle;
}

// Builds the same parts that AddItems looks for in a template: a toggle, a label below it and a
// child named "Icon". For a drop-down 40 high the icon is 28 wide with a margin of 6 at the right,
// and the label starts 10 from the left.
void MakePlainItem(const RectTransform& content, const Dropdown& dropdown) {
    const float height = dropdown.GetRect().height;
    RectTransform& item = NewChild("Item", content);
    item.PlaceFromStart(kAxisY, 0, height);
    item.Owner().AddComponent<Image>();

    const auto checkmark = NewChild("Checkmark", item).Owner().AddComponent<Image>();
    checkmark->SetColor({0.2f, 0.5f, 1, 0.25f});
    item.Owner().AddComponent<Toggle>()->SetCheckmark(checkmark);

    RectTransform& icon = NewChild("Icon", item);
    icon.AnchorTo(Alignment::Right);
    icon.SetSizeDelta(Vector2(height * 0.7f));
    icon.SetAnchoredPosition({-height * 0.15f, 0});
    icon.Owner().AddComponent<Image>()->SetPreserveAspect(true);

    const auto label = NewChild("Label", item).Owner().AddComponent<Text>();
    label->GetRectTransform().Stretch({height / 4, 0, 0, 0});
    label->SetColor({0.15f, 0.15f, 0.15f});
    label->SetAlignment(Alignment::Left);
    if (dropdown.CaptionText()) label->SetFontSize(dropdown.CaptionText()->FontSize());
    if (const auto caption = dropdown.CaptionText().As<Text>()) label->SetFont(caption->GetFont());
}

RectTransform& MakePlainList(const Dropdown& dropdown) {
    RectTransform& list = NewChild("List", dropdown);
    list.Owner().SetActive(false);
    list.SetPivot({0.5f, 1});
    // With a drop-down 30 high, the list starts 30 along the axis, right past it, and is 165 long.
    list.PlaceFromStart(kAxisY, dropdown.GetRect().height, dropdown.GetRect().height * kPlainRows);
    list.Owner().AddComponent<Image>();
    list.Owner().AddComponent<RectMask>();

    const auto view = list.Owner().AddComponent<ScrollRect>();
    view->Content = NewChild("Content", list);
    view->Horizontal = false;
    view->Movement = MovementType::Clamped;
    MakePlainItem(*view->Content, dropdown);
    return list;
}

/// Inactive, and where the template lies.
RectTransform& MakeList(const Dropdown& dropdown) {
    if (!dropdown.Template) return MakePlainList(dropdown);
    SceneObject& source = dropdown.Template->Owner();
    const auto item = source.GetComponent<Toggle>(Search::AllChildren);
    // The toggle's object serves as the model row and is destroyed later, and its parent is taken
    // as the content, so it cannot be the template's root. Throwing here happens before anything
    // has been made, so no half-built list stays behind.
    if (!item || &item->Owner() == &source) throw Error("the template of {0} needs a toggle below it", dropdown);
    return RectTransform::Require(*source.Instantiate(source.Parent()));
}

void AddItems(RectTransform& list, Dropdown& dropdown) {
    // Finds in the copy the toggle that MakeList checked, or the one that MakePlainItem made.
    SceneObject& model = list.Owner().GetComponent<Toggle>(Search::AllChildren)->Owner();
    RectTransform& content = RectTransform::Require(*model.Parent());
    const float height = RectTransform::Require(model).GetRect().height;

    const int count = static_cast<int>(dropdown.Options().size());
    for (int index = 0; index < count; ++index) {
        SceneObject& item = *model.Instantiate(&content.Owner());
        item.SetName(Format("Item {0}", index));
        RectTransform::Require(item).PlaceFromStart(kAxisY, height * static_cast<float>(index), height);
        const auto icon = item.FindChild("Icon");
        DropdownList::ShowOption(dropdown.Options()[index], item.GetComponent<Label>(Search::AllChildren),
                                 icon ? icon->GetComponent<Image>() : nullptr);

        const auto toggle = item.GetComponent<Toggle>();
        // Set silently and before the listener is added, so that marking the current choice
        // neither closes the list nor reports a value.
        toggle->SetOnWithoutNotify(index == dropdown.Value());
        // The new state is ignored, so clicking the row already chosen, which may switch its
        // toggle off, closes the list as well; SetValue then finds no change and stays silent.
        // Closing comes first, so listeners of the value already see the list as closed.
        toggle->OnValueChanged.AddListener([owner = Handle<Dropdown>(dropdown), index](bool) {
            if (owner) owner->Close();
            if (owner) owner->SetValue(index);
        });
    }
    // The model goes once its copies exist; otherwise it would remain as an extra row.
    model.DestroyNow();

    const float total = height * static_cast<float>(count);
    // A toggle directly below the list means there is no separate content, so the list itself
    // takes the length of the rows.
    if (&content == &list) return list.SetSize(kAxisY, total);
    content.PlaceFromStart(kAxisY, 0, total);
    // Three rows of 30 in a view 165 high leave 75 to spare, and the list shrinks by that.
    // Subtracting the difference, instead of setting the total, keeps any border around the view.
    const float spare = RectTransform::Require(*content.Owner().Parent()).GetRect().height - total;
    if (spare > 0) list.SetSize(kAxisY, list.GetRect().height - spare);
}

/// Moves a list that would leave the canvas at the bottom to the other side of the drop-down.
void KeepOnCanvas(RectTransform& list, const Dropdown& dropdown) {
    const RectTransform& root = dropdown.GetCanvas()->Root().GetRectTransform();
    const Rect below = list.BoundsIn(root);
    // Twice the distance between the centres mirrors the list across the drop-down: with centres
    // at 100 and 20, the rise is 160 and the list ends centred at 180.
    const float rise = 2 * (dropdown.GetRectTransform().BoundsIn(root).Center().y - below.Center().y);
    // Flips only if the list also fits below the top edge; otherwise it stays where it is. The
    // rise is in the root's units, and the root's y column turns it into a world offset.
    if (below.y < root.GetRect().y && below.Max().y + rise <= root.GetRect().Max().y)
        list.SetPosition(list.Position() + Vector3(root.LocalToWorld()[1]) * rise);
}

SceneObject& MakeSheet(Dropdown& dropdown) {
    SceneObject& sheet = NewChild("Dropdown List", dropdown.GetCanvas()->Root()).Owner();
    const auto canvas = sheet.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SortingLayerName = dropdown.GetCanvas()->Sorter().SortingLayerName;
    canvas->SortingOrder = kSortingOrder;
    sheet.AddComponent<GraphicRaycaster>();
    // The tint becomes fully transparent at once; the image is there to receive the clicks beside
    // the list, not to be seen.
    sheet.AddComponent<Image>()->FadeTint({1, 1, 1, 0}, 0);
    sheet.AddComponent<EventTrigger>()
        ->On(EventType::PointerClick)
        .AddListener([owner = Handle<Dropdown>(dropdown)](const auto&) {
            if (owner) owner->Close();
        });
    return sheet;
}

}  // namespace

Handle<SceneObject> DropdownList::Open(Dropdown& dropdown) {
    RectTransform& list = MakeList(dropdown);
    AddItems(list, dropdown);
    KeepOnCanvas(list, dropdown);

    // Under the root canvas, no mask and no sorting group of the drop-down's window holds it back.
    const Handle<SceneObject> sheet = MakeSheet(dropdown);
    // Stretched anchors would take their size from the sheet after the change of parent, so the
    // size is fixed beforehand. The position is saved around that step and put back.
    const Vector3 position = list.Position();
    list.SetFixedSize(list.GetRect().Size());
    list.SetPosition(position);
    list.Owner().SetParent(sheet.Get());

    // The index of the last option; with a single option it is 0, and the check below avoids
    // dividing by it. For five options and value 1 the list scrolls to 1 - 1/4 = 0.75, where 1 is
    // the top.
    const auto last = static_cast<float>(dropdown.Options().size()) - 1;
    if (const auto view = list.GetComponent<ScrollRect>(); view && last > 0)
        view->ScrollTo(kAxisY, 1 - static_cast<float>(dropdown.Value()) / last);
    list.Owner().SetActive(true);
    return sheet;
}

void DropdownList::ShowOption(const Dropdown::Option& option, const Handle<Label>& label,
                              const Handle<Image>& image) {
    if (label) label->SetText(option.Text);
    if (!image) return;
    image->SetSprite(option.Image);
    // An option without a picture hides the image instead of leaving an empty one showing.
    image->SetEnabled(static_cast<bool>(option.Image));
}

}  // namespace gamehost
