/*
 * Plays sequences through references that hold a GUID and a playable copy of their own. Enabling
 * indexes the collection's sequences by GUID and then plays the show list; the hide list and the
 * groups later go through that same index. Each play copies the listed items into the reference's
 * own sequence, so the listed one is a source and is not itself played.
 */
#include "host/ui/VisualSequenceCollection.h"

#include "base/Error.h"
#include "engine/scene/Methods.h"

namespace gamehost {

void VisualSequenceCollection::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("sequences", sequences);
    fields("showSequences", showSequences);
    fields("hideSequences", hideSequences);
    fields("sequencesGroups", sequencesGroups);
}

void VisualSequenceCollection::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("ReGenerateSequences", [this] { ReGenerateSequences(); });
    // Both overloads share one method name and differ in the argument: a string picks groups by
    // name, an integer picks one by place.
    methods("PlaySequencesGroup", [this](const std::string& name) { PlaySequencesGroup(name); });
    methods("PlaySequencesGroup", [this](int index) { PlaySequencesGroup(index); });
    methods("RefreshSequencesDic", [this] { RefreshSequencesDic(); });
}

void VisualSequenceCollection::ReGenerateSequences() {
    for (VisualSequence& sequence : sequences)
        if (sequence.isActive) sequence.GenerateTween();
}

void VisualSequenceCollection::RefreshSequencesDic() {
    sequencesDic.clear();
    for (std::size_t place = 0; place < sequences.size(); ++place) {
        // The throw leaves the map holding the sequences before the duplicate. In `OnEnable` it
        // also keeps the show list from playing.
        if (!sequencesDic.emplace(sequences[place].guid(), place).second)
            throw Error("two sequences of {0} have the GUID {1}", *this, sequences[place].guid());
    }
}

VisualSequence* VisualSequenceCollection::Listed(std::string_view guid) {
    const auto entry = sequencesDic.find(guid);
    // The map can be older than the list. If it holds place 2 and the list has shrunk to two
    // sequences, the bounds check gives null; if another sequence now stands at place 2, the GUID
    // comparison below does.
    if (entry == sequencesDic.end() || entry->second >= sequences.size()) return nullptr;
    VisualSequence& sequence = sequences[entry->second];
    return sequence.guid() == guid ? &sequence : nullptr;
}

void VisualSequenceCollection::OnEnable() {
    // Must come first, because `PlayListed` finds nothing that the map does not hold.
    RefreshSequencesDic();
    PlayListed(showSequences);
}

void VisualSequenceCollection::PlayListed(std::vector<SequenceRef>& refs) {
    for (SequenceRef& ref : refs)
        if (Listed(ref.guid) && ref.sequence.isActive) PlaySequences(ref);
}

void VisualSequenceCollection::PlaySequences(SequenceRef& sequenceRef) {
    const VisualSequence* source = Listed(sequenceRef.guid);
    if (!source) return;
    VisualSequence& own = sequenceRef.sequence;
    // Only the items are taken over, so settings such as `reStartMode` stay those of the
    // reference. The tween is generated after the copy because it has to be built from the new
    // items.
    own.items = source->items;
    own.GenerateTween();
    if (own.reStartMode == VisualSequence::ReStartMode::RestartFromHere) {
        own.RestartTweenFromHere(true, -1);
    } else {
        own.RestartTween(true, -1);
    }
}

void VisualSequenceCollection::PlaySequencesGroup(std::string_view groupName) {
    for (SequencesGroup& group : sequencesGroups)
        if (group.groupName == groupName) PlayListed(group.sequences);
}

void VisualSequenceCollection::PlaySequencesGroup(int index) {
    // `std::ssize` is signed, so the comparison with `index` is free of unsigned conversion. With
    // three groups, 0 to 2 pass and 3 throws.
    if (index < 0 || index >= std::ssize(sequencesGroups)) throw Error("{0} has no group {1}", *this, index);
    PlayListed(sequencesGroups[index].sequences);
}

VisualSequence* VisualSequenceCollection::FindSequenceByName(std::string_view sequenceName) {
    for (VisualSequence& sequence : sequences)
        if (sequence.name == sequenceName) return &sequence;
    return nullptr;
}

std::optional<std::vector<VisualSequence*>> VisualSequenceCollection::FindSequencesByName(
    std::string_view sequenceName) {
    std::vector<VisualSequence*> found;
    FindSequencesByName(sequenceName, found);
    if (found.empty()) return std::nullopt;
    return found;
}

void VisualSequenceCollection::FindSequencesByName(std::string_view sequenceName,
                                                   std::vector<VisualSequence*>& fillList) {
    // Appends to what `fillList` already holds. The pointers lead into `sequences` and stop being
    // valid when that list is replaced or reallocated.
    for (VisualSequence& sequence : sequences)
        if (sequence.name == sequenceName) fillList.push_back(&sequence);
}

}  // namespace gamehost
