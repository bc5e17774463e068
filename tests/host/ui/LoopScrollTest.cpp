#include <gmock/gmock.h>

#include "base/Json.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "host/boot/Classes.h"
#include "host/ui/lists/LoopScroll.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three items of 100 by 50 to a row, 10 px apart, in a view of four rows: a pool of 30.
constexpr std::string_view kGrid = R"({"name": "Grid", "components": [
    {"class": "RectTransform", "Anchor": "BottomLeft", "SizeDelta": [325, 240]},
    {"class": "ScrollRect", "Content": "#Content", "Horizontal": false, "Inertia": false},
    {"class": "LoopScroll", "ItemWidth": 100, "ItemHeight": 50, "ItemSpaceX": 10, "ItemSpaceY": 10,
     "PerColCount": 3, "ShowRow": 4, "ReservedRow": 3, "TargetObj": "#Item"}],
  "children": [
    {"name": "Content", "components": [{"class": "RectTransform", "Anchor": "Top"}]},
    {"name": "Item", "active": false,
     "components": [{"class": "RectTransform", "Anchor": "Top", "SizeDelta": [100, 50]}]}]})";

constexpr int kPool = 30;

LoopScroll::Element Entry(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

LoopScroll::Data Entries(int count) {
    auto data = std::make_shared<std::vector<LoopScroll::Element>>();
    for (int index = 0; index < count; ++index) data->push_back(Entry(Format("e{0}", index)));
    return data;
}

/// A grid on a canvas whose items are named after their entries, and whose fills are recorded.
class LoopScrollTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterClasses();
        const auto canvas = SceneObject::New("Canvas");
        canvas->AddComponent<Canvas>();
        const auto grid = *SceneReader::ReadTemplate(*ParseJson(kGrid), "Grid.prefab");
        list = grid->Instantiate(canvas.Get())->GetComponent<LoopScroll>();
        list->AddRefreshItemListener([this](const Handle<SceneObject>&, int index) { fills.push_back(index); });
        list->AddGetItemNameListener(nameAfterEntry);
    }
    void TearDown() override { Scenes::DestroyAll(); }

    /// The names of the items in use, in the order of the list.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const LoopScroll::ListViewItem& item : list->ItemList())
            names.emplace_back(item.itemTrans->Owner().Name());
        return names;
    }
    std::vector<int> TakeFills() { return std::exchange(fills, {}); }

    const LoopScroll::GetItemName_Func nameAfterEntry = [](const LoopScroll::Element& entry) -> OptionalText {
        if (!entry) return std::nullopt;
        return *static_cast<const std::string*>(entry.get());
    };
    Handle<LoopScroll> list;
    std::vector<int> fills;
};

TEST_F(LoopScrollTest, AnAddedEntryTakesAParkedItemOrWaitsUntilItIsScrolledTo) {
    list->SetData(Entries(2));
    TakeFills();
    list->AddItem(Entry("added"));
    EXPECT_THAT(TakeFills(), ElementsAre(2));
    EXPECT_THAT(Shown(), ElementsAre("e0", "e1", "added"));
    EXPECT_EQ(list->ParkedCount(), kPool - 3);
    const RectTransform& added = *list->ItemList().back().itemTrans;
    EXPECT_TRUE(added.Owner().IsActiveSelf());
    EXPECT_EQ(added.AnchoredPosition(), Vector2(107.5f, 0)) << "the third cell of the first row";

    list->SetData(Entries(kPool));
    TakeFills();
    list->AddItem(Entry("beyond"));
    EXPECT_THAT(TakeFills(), IsEmpty());
    EXPECT_EQ(list->DataAmount(), kPool + 1);
    EXPECT_EQ(list->ContentTrans()->GetRect().height, 5 + 11 * 50 + 10 * 10) << "eleven rows";
    list->GetComponent<ScrollRect>()->ScrollTo(kAxisY, 0);
    StepFrames();
    EXPECT_THAT(TakeFills(), testing::Contains(kPool));
    EXPECT_EQ(Shown().back(), "beyond");
}

TEST_F(LoopScrollTest, RemovingAnEntryFillsEveryItemAgainAndParksOne) {
    const LoopScroll::Data data = Entries(4);
    list->SetData(data);
    TakeFills();
    // Entries are told apart by identity, not by what they hold.
    list->RemoveItem(Entry("e1"));
    EXPECT_EQ(list->DataAmount(), 4);
    TakeFills();

    list->RemoveItem((*data)[1]);
    EXPECT_THAT(TakeFills(), ElementsAre(0, 1, 2));
    EXPECT_THAT(Shown(), ElementsAre("e0", "e2", "e3"));
    EXPECT_EQ(list->ParkedCount(), kPool - 3);
}

TEST_F(LoopScrollTest, RemovingAnEntryKeepsTheViewWhereItWas) {
    // The removal takes a row away, and so shortens the content.
    const LoopScroll::Data data = Entries(301);
    list->SetData(data);
    const auto scroll = list->GetComponent<ScrollRect>();
    scroll->ScrollTo(kAxisY, 0.5f);
    StepFrames();
    list->RemoveItem(data->front());
    StepFrames();
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-3f);
    EXPECT_THAT(Shown(), testing::Not(testing::Contains("e0")));
    EXPECT_THAT(Shown(), testing::Contains("e150"));
}

TEST_F(LoopScrollTest, RefreshingAnEntryFillsOnlyTheItemsThatShowIt) {
    const auto data = Entries(5);
    const LoopScroll::Element twice = (*data)[1];
    (*data)[3] = twice;
    list->SetData(data);
    TakeFills();

    // The fill may put another entry in its place; the item is still named after the one refreshed.
    list->AddRefreshItemListener([&](const Handle<SceneObject>&, int index) { (*data)[index] = Entry("other"); });
    list->RefreshItem(twice);
    EXPECT_THAT(TakeFills(), ElementsAre(1, 3));
    EXPECT_THAT(Shown(), ElementsAre("e0", "e1", "e2", "e1", "e4"));
    list->RefreshItem(Entry("e0"));
    EXPECT_THAT(TakeFills(), IsEmpty());
}

TEST_F(LoopScrollTest, AnItemKeepsItsNameWhenNoListenerNamesIt) {
    const auto data = Entries(2);
    (*data)[1] = nullptr;
    list->SetData(data);
    EXPECT_THAT(Shown(), ElementsAre("e0", "Item(Clone)"));

    list->RemoveGetItemNameListener(nameAfterEntry);
    (*data)[0] = Entry("renamed");
    list->RefreshData();
    EXPECT_THAT(Shown(), ElementsAre("e0", "Item(Clone)"));
}

TEST_F(LoopScrollTest, BeforeItIsDestroyedEveryItemIsDisposedOf) {
    list->SetData(Entries(4));
    std::vector<Handle<SceneObject>> disposed;
    list->AddDisposeItemListener([&](const Handle<SceneObject>& item) { disposed.push_back(item); });
    list->PreDestroy();
    ASSERT_EQ(disposed.size(), static_cast<std::size_t>(kPool)) << "those in use and those parked";
    EXPECT_EQ(std::ranges::count_if(disposed, [](const auto& item) { return item->IsActiveSelf(); }), 4);
}

}  // namespace
}  // namespace gamehost::test
