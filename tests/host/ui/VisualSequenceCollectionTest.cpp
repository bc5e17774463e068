#include <gtest/gtest.h>

#include "host/ui/VisualSequenceCollection.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

TEST(VisualSequenceCollection, PlaysTheSequencesItHoldsOnceAFieldWriteReplacedThem) {
    const auto collection = SceneObject::New("Panel")->AddComponent<VisualSequenceCollection>();
    SequencesGroup group;
    group.sequences.emplace_back(collection->sequences[0].guid());
    collection->sequencesGroups.push_back(group);
    StepFrames();

    // The same GUIDs in a new list, as an undo or a loaded template writes it: the old list is gone.
    std::vector<VisualSequence> replaced = collection->sequences;
    replaced[0].items =
        std::make_shared<std::vector<TimelineItem>>(1, TimelineItem{.kind = TimelineItemKind::Interval});
    replaced.emplace_back();
    collection->sequences = std::move(replaced);
    collection->PlaySequencesGroup("group1");
    EXPECT_EQ(collection->sequencesGroups[0].sequences[0].sequence.items, collection->sequences[0].items);

    // A place that now holds another sequence is no longer the one the map saw.
    std::swap(collection->sequences[0], collection->sequences[1]);
    collection->sequencesGroups[0].sequences[0].sequence.items = nullptr;
    collection->PlaySequencesGroup(0);
    EXPECT_EQ(collection->sequencesGroups[0].sequences[0].sequence.items, nullptr);
}

}  // namespace
}  // namespace gamehost::test
