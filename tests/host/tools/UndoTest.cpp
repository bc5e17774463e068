#include <gmock/gmock.h>

#include "host/tools/undo/CollectionCommands.h"
#include "host/tools/undo/SetTimeNodeCommand.h"
#include "host/tools/undo/UndoManager.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

/// A command that writes what is done to it.
class Note final : public Command {
public:
    Note(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    std::string ToString() const override { return m_name; }
    void Excute() override { m_log.push_back("do " + m_name); }
    void Undo() override { m_log.push_back("undo " + m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

BoxedValue Box(std::string text) {
    return MakeBox(std::move(text));
}

std::vector<std::string> Texts(const BoxedList& list) {
    std::vector<std::string> texts;
    for (const BoxedValue& value : list) texts.push_back(*Unboxed<std::string>(value));
    return texts;
}

TEST(Deque, GrowsInOrderAndRefusesWhatItCannotDo) {
    Deque<int> deque;
    for (int i = 1; i <= 6; ++i) deque.AddTail(i);
    deque.RemoveHead();
    deque.RemoveHead();
    for (int i = 7; i <= 10; ++i) deque.AddTail(i);  // wraps, then grows from the middle of the ring
    std::vector<int> taken;
    while (deque.Count() > 0) taken.push_back(deque.RemoveTail());
    EXPECT_THAT(taken, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3));
    EXPECT_EQ(deque.GetTail(), std::nullopt);
    EXPECT_THROW(deque.RemoveTail(), Error);
    EXPECT_THROW(deque.RemoveHead(), Error);
    EXPECT_THROW(Deque<int>(-1), Error);
    const int version = deque.Version();
    deque.Clear();
    EXPECT_EQ(deque.Version(), version + 1);
}

TEST(CommandPool, KeepsALinearBoundedHistory) {
    std::vector<std::string> log;
    CommandPool pool(2);
    EXPECT_EQ(pool.GetNextUndoCommandInfo(), "no command");
    for (const char* name : {"A", "B", "C"}) pool.Register(std::make_shared<Note>(name, log));
    EXPECT_EQ(pool.GetNextUndoCommandInfo(), "C");
    pool.Undo();
    pool.Undo();
    pool.Undo();  // nothing left
    EXPECT_THAT(log, ElementsAre("undo C", "undo B"));
    EXPECT_EQ(pool.GetNextRedoCommandInfo(), "B");
    pool.Register(std::make_shared<Note>("D", log));
    EXPECT_EQ(pool.ToString(), "this pool has 0 to redo command left and 1 to undo command left");
    pool.Redo();
    EXPECT_EQ(log.size(), 2u);
}

TEST(UndoManager, CatchesThePoolUpWithTheRestoredCounter) {
    std::vector<std::string> log;
    UndoManager manager;
    std::vector<bool> reported;
    manager.onUndoRedoPerform = [&](bool isUndo) { reported.push_back(isUndo); };
    for (const char* name : {"A", "B", "C"}) manager.commandPool.Register(std::make_shared<Note>(name, log));

    const struct {
        int check, record;
        std::vector<std::string> steps;
        bool isUndo;
    } cases[] = {{5, 3, {"undo C", "undo B"}, true}, {3, 5, {"do B", "do C"}, false}, {4, 4, {}, false}};
    for (const auto& [check, record, steps, isUndo] : cases) {
        log.clear();
        manager.UndoCheckID = check;
        manager.UndoRecordID = record;
        manager.OnUndoRedo();
        EXPECT_EQ(log, steps) << check << " " << record;
        EXPECT_EQ(reported.back(), isUndo);
        EXPECT_EQ(manager.UndoCheckID, record);
    }
    manager.Clear();
    EXPECT_EQ(manager.undoCount() + manager.UndoCheckID + manager.UndoRecordID, 0);
}

TEST(ListCommands, MoveValuesAndRecordOnlyInRange) {
    UndoManager manager;
    const auto list = std::make_shared<BoxedList>(BoxedList{Box("a"), Box("b"), Box("c"), Box("d")});
    std::vector<std::string> heard;
    const auto move = ListElementMoveToCommand::RecordCommand(
        &manager, list, 0, 2, [&](const auto&, int from, int to, const BoxedValue&) {
            heard.push_back(std::to_string(from) + ">" + std::to_string(to));
        });
    ASSERT_TRUE(move);
    EXPECT_EQ(move->ToString(), "List Element(0) move to (2)");
    move->Excute();
    EXPECT_THAT(Texts(*list), ElementsAre("b", "c", "a", "d"));
    move->Undo();
    EXPECT_THAT(Texts(*list), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(heard, ElementsAre("0>2", "2>0"));
    EXPECT_EQ(manager.UndoRecordID, 1);

    // A move to the end is recorded, and then moves nothing and calls nothing.
    const auto toEnd = ListElementMoveToCommand::RecordCommand(&manager, list, 1, 4, {});
    toEnd->Excute();
    EXPECT_THAT(Texts(*list), ElementsAre("a", "b", "c", "d"));

    const BoxedValue b = (*list)[1];
    EXPECT_FALSE(ListElementValueCommand::RecordCommand(&manager, list, 1, b));
    for (const int outside : {-1, 4}) {
        EXPECT_FALSE(ListElementValueCommand::RecordCommand(&manager, list, outside, Box("x"))) << outside;
        EXPECT_FALSE(ListElementInsertRemoveCommand::RecordCommand(&manager, list, outside, CmdType::Remove, {}))
            << outside;
    }
    EXPECT_FALSE(ListElementMoveToCommand::RecordCommand(&manager, list, 0, 5, {}));
    EXPECT_FALSE(ListElementMoveToCommand::RecordCommand(nullptr, list, 0, 1, {}));
    EXPECT_EQ(manager.UndoRecordID, 2);

    const auto set = ListElementValueCommand::RecordCommand(&manager, list, 3, Box("z"));
    set->Excute();
    EXPECT_EQ(Texts(*list)[3], "z");
    set->Undo();
    EXPECT_EQ(Texts(*list)[3], "d");

    const auto removal = ListElementInsertRemoveCommand::RecordCommand(&manager, list, 3, CmdType::Remove, {});
    EXPECT_EQ(removal->ToString(), "Remove List Element Command At 3");
    removal->Excute();
    EXPECT_THAT(Texts(*list), ElementsAre("a", "b", "c"));
    removal->Excute();  // no value at the place any more
    EXPECT_EQ(list->size(), 3u);
    removal->Undo();
    EXPECT_THAT(Texts(*list), ElementsAre("a", "b", "c", "d"));
}

TEST(DictionaryCommands, PutBackWhatWasThereAndRecordNoAbsentKey) {
    UndoManager manager;
    const auto map = std::make_shared<BoxedMap>(BoxedMap{{"hp", Box("10")}});
    const auto added = DictionaryElementValueCommand::RecordCommand(&manager, map, "mp", Box("5"));
    added->Excute();
    EXPECT_EQ(map->size(), 2u);
    added->Undo();
    EXPECT_FALSE(map->contains("mp"));

    const auto changed = DictionaryElementValueCommand::RecordCommand(&manager, map, "hp", Box("20"));
    changed->Excute();
    changed->Undo();
    EXPECT_EQ(*Unboxed<std::string>(map->at("hp")), "10");
    EXPECT_FALSE(DictionaryElementValueCommand::RecordCommand(&manager, map, "hp", map->at("hp")));

    EXPECT_FALSE(
        DictionaryElementInsertRemoveCommand::RecordCommand(&manager, map, "absent", CmdType::Remove, {}));
    EXPECT_FALSE(map->contains("absent"));
    EXPECT_FALSE(
        DictionaryElementInsertRemoveCommand::RecordCommand(&manager, map, std::nullopt, CmdType::Remove, {}));

    std::vector<bool> heard;
    const auto removal = DictionaryElementInsertRemoveCommand::RecordCommand(
        &manager, map, "hp", CmdType::Remove,
        [&](const auto&, const std::string&, const BoxedValue&, bool isInsert) { heard.push_back(isInsert); });
    EXPECT_EQ(removal->ToString(), "Remove Dictionary Element Command At hp");
    removal->Excute();
    removal->Excute();
    removal->Undo();
    EXPECT_TRUE(map->contains("hp"));
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(manager.UndoRecordID, 3);
}

class Span final : public TimeLineNode {
public:
    float Time() const override { return m_time; }
    void SetTime(float time) override { m_time = time; }
    float MoveTime() const override { return m_time; }
    void SetMoveTime(float time) override { m_time = time; }
    float EndTime() const override { return m_end; }
    void SetEndTime(float time) override { m_end = time; }
    Color NodeColor() const override { return {}; }
    std::string Name() const override { return "span"; }
    void SetName(std::string) override {}
    BoxedValue NodeData() const override { return nullptr; }
    void SetNodeData(BoxedValue) override {}
    bool HasCustomInput() const override { return false; }
    void OnCustomDrawDetail(Rect) override {}
    void OnCustomInputDetail(Rect, Vector2, int) override {}

private:
    float m_time = 1;
    float m_end = 2;
};

TEST(SetTimeNodeCommand, RecordsADragFromThePressToTheRelease) {
    UndoManager manager;
    const auto node = std::make_shared<Span>();
    EXPECT_FALSE(SetTimeNodeCommand::OnRecordCommandMouseUp(&manager, node));
    SetTimeNodeCommand::OnRecordCommandMouseDown(node);
    node->SetTime(3);
    node->SetEndTime(4.5f);
    const auto drag = SetTimeNodeCommand::OnRecordCommandMouseUp(&manager, node);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->ToString(), "SetTimeNodeCommand oldTimeData(1->2) newTimeData(3->4.5)");
    drag->Undo();
    EXPECT_EQ(node->EndTime(), 2);
    drag->Excute();
    EXPECT_EQ(node->Time(), 3);
    EXPECT_FALSE(SetTimeNodeCommand::OnRecordCommandMouseUp(&manager, node));
}

}  // namespace
}  // namespace gamehost::test
