#pragma once

#include <map>

#include "engine/core/Guid.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/VisualSequence.h"

namespace gamehost {

/// Points to a sequence of the collection by its GUID, and plays its items with the settings of its own sequence.
struct SequenceRef {
    SequenceRef() = default;
    explicit SequenceRef(std::string guid) : guid(std::move(guid)) {}

    std::string guid;
    VisualSequence sequence;

    void Describe(Fields& fields) {
        fields("guid", guid);
        fields("sequence", sequence);
    }
};

struct SequencesGroup {
    std::string guid = NewGuid();
    std::string groupName = "group1";
    /// A note for designers.
    std::string tips;
    std::vector<SequenceRef> sequences;

    void Describe(Fields& fields) {
        fields("guid", guid);
        fields("groupName", groupName);
        fields("tips", tips);
        fields("sequences", sequences);
    }
};

/// The timeline sequences of a piece of UI: the show list plays when it is enabled, the hide list when it is
/// disabled, and the groups when asked by name or place. A reference whose GUID is not in the collection, or whose
/// own sequence is inactive, is passed over.
class VisualSequenceCollection : public Behaviour {
public:
    std::vector<VisualSequence> sequences = {VisualSequence()};
    std::vector<SequenceRef> showSequences;
    std::vector<SequenceRef> hideSequences;
    std::vector<SequencesGroup> sequencesGroups;

    /// Generates the tween of every active sequence, in order.
    void ReGenerateSequences();
    void PlaySequences(SequenceRef& sequenceRef);
    /// Every group of that name, in order.
    void PlaySequencesGroup(std::string_view groupName);
    /// Throws for a position outside the list.
    void PlaySequencesGroup(int index);
    /// Empty when there is none.
    VisualSequence* FindSequenceByName(std::string_view sequenceName);
    /// Empty, not an empty list, when there is none.
    std::optional<std::vector<VisualSequence*>> FindSequencesByName(std::string_view sequenceName);
    void FindSequencesByName(std::string_view sequenceName, std::vector<VisualSequence*>& fillList);
    /// Throws for a GUID that two sequences share.
    void RefreshSequencesDic();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    void OnStart() override { ReGenerateSequences(); }
    void OnEnable() override;
    void OnDisable() override { PlayListed(hideSequences); }

private:
    void PlayListed(std::vector<SequenceRef>& refs);
    /// The sequence that the map knows by that GUID, if it still stands where the map saw it.
    VisualSequence* Listed(std::string_view guid);

    /// Places in `sequences`, not pointers: a field write may replace the list at any time.
    std::map<std::string, std::size_t, std::less<>> sequencesDic;
};

}  // namespace gamehost
