#include <thread>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "engine/core/StandardStream.h"
#include "host/tools/assist/AssistCommon.h"
#include "host/tools/assist/AudioKitVersionData.h"
#include "host/tools/assist/LogRecv.h"
#include "host/tools/assist/TemplateData.h"
#include "host/tools/assist/TemplateDataWhiteList.h"
#include "host/tools/assist/TimerTool.h"
#include "host/tools/assist/TimerToolManager.h"
#include "support/Frames.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kNoDigest = "00000000000000000000000000000000";

/// What is written to standard output while it exists.
class OutputCapture {
public:
    OutputCapture() {
        m_old = StandardStream::Out().SetWriter([this](std::string_view text) { written.append(text); });
    }
    OutputCapture(const OutputCapture&) = delete;
    ~OutputCapture() { StandardStream::Out().SetWriter(m_old); }

    std::string written;

private:
    StandardStream::Writer m_old;
};

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    std::ranges::sort(files);
    return files;
}

TEST(AssistCommon, ComparesListsSortingBoth) {
    std::vector<std::string> a = {"b", "a"};
    std::vector<std::string> b = {"a", "b"};
    EXPECT_TRUE(AssistCommon::CompareLst(a, b));
    EXPECT_THAT(a, ElementsAre("a", "b"));
    std::vector<std::string> shorter = {"a"};
    EXPECT_FALSE(AssistCommon::CompareLst(a, shorter));
    std::vector<std::string> other = {"a", "c"};
    EXPECT_FALSE(AssistCommon::CompareLst(a, other));
    std::vector<std::string> paths = {R"(a\b)", R"(\\c)"};
    AssistCommon::LstWindow2Unix(paths);
    EXPECT_THAT(paths, ElementsAre("a/b", "//c"));
}

TEST(AssistCommon, HashesTextsAndFilesWithZerosForNothing) {
    const TempFolder folder;
    LogCapture log;
    ASSERT_TRUE(AssistCommon::WriteFile(folder / "deep/new/abc.txt", "abc"));
    EXPECT_EQ(*ReadText(folder / "deep/new/abc.txt"), "abc\n");
    EXPECT_EQ(AssistCommon::GetMd5ForFile(folder / "deep/new/abc.txt"), "0bee89b07a248e27c83fc3d5951213c1");
    EXPECT_EQ(AssistCommon::GetMd5ForStr("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AssistCommon::GetMd5ForStr(""), kNoDigest);
    EXPECT_EQ(AssistCommon::GetMd5ForFile(folder / "missing"), kNoDigest);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("missing not Exists ")));
}

TEST(AssistCommon, CopiesFoldersAndDeletesByExactExtension) {
    const TempFolder folder;
    for (const char* file : {"a.txt", "a.txt.meta", "sub/b.meta", "sub/deeper/c.metas"})
        ASSERT_TRUE(AssistCommon::WriteFile(folder / "source" / file, file));
    ASSERT_TRUE(AssistCommon::WriteFile(folder / "copy/a.txt", "old"));

    AssistCommon::DirectoryCopy(folder / "source", folder / "copy");
    EXPECT_EQ(FilesBelow(folder / "copy"), FilesBelow(folder / "source"));
    EXPECT_EQ(*ReadText(folder / "copy/a.txt"), "a.txt\n");

    AssistCommon::DelFilesWithExt(folder / "copy", ".meta");
    EXPECT_THAT(FilesBelow(folder / "copy"), ElementsAre("a.txt", "sub/deeper/c.metas"));
    AssistCommon::AssureDirectoryEmpty(folder / "copy");
    EXPECT_THAT(FilesBelow(folder / "copy"), IsEmpty());
    AssistCommon::SafeDirectoryDelete(folder / "copy");
    AssistCommon::SafeDirectoryDelete(folder / "copy");
    EXPECT_FALSE(fs::exists(folder / "copy"));
}

TEST(TimerTool, RecordsItsStepsAndTheirTotalOnce) {
    const TempFolder folder;
    const OutputCapture output;
    TimerTool timer("build");
    timer.SetOutputFileName(folder / "times.json");
    timer.SetStep("A");
    timer.SetStep("B");
    timer.Stop();

    const auto& records = timer.Records().lst;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].StepName, "A");
    EXPECT_EQ(records[1].StepName, "B");
    EXPECT_EQ(records[2], (timeToolInfo{"Total Used Time", records[0].UsedTime + records[1].UsedTime}));
    EXPECT_EQ(output.written, "A  Finished\nB  Finished\n生成文件 : " + (folder / "times.json").string() + "\n");
    const auto written = ParseJson(*ReadText(folder / "times.json"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->at("lst").as_array().size(), 3u);
    EXPECT_EQ(written->at("lst").at(1).at("StepName").as_string(), "B");

    fs::remove(folder / "times.json");
    timer.SetStep("C");
    timer.Stop();
    EXPECT_EQ(timer.Records().lst.size(), 3u);
    EXPECT_FALSE(fs::exists(folder / "times.json"));

    timer.Reset();
    EXPECT_THAT(timer.Records().lst, IsEmpty());
}

TEST(TimerToolManager, KeepsARemovedNameTaken) {
    const OutputCapture output;
    ASSERT_NE(TimerToolManager::NewTimerTool("x"), nullptr);
    EXPECT_EQ(TimerToolManager::NewTimerTool("x"), nullptr);
    EXPECT_NE(TimerToolManager::GetTimer("x"), nullptr);
    TimerToolManager::RemoveTimer("x");
    EXPECT_EQ(TimerToolManager::GetTimer("x"), nullptr);
    EXPECT_EQ(TimerToolManager::NewTimerTool("x"), nullptr);
    TimerToolManager::RemoveTimer("y");
    EXPECT_EQ(output.written,
              "TimerToolManager 已经存在相同Key\nTimerToolManager 不存在Key\nTimerToolManager 已经存在相同Key\n"
              "TimerToolManager 不存在Key\n");
}

TEST(LogRecv, WritesTheBuildsLogByKind) {
    const TempFolder folder;
    fs::current_path(folder.Path());
    AssistCommon::WriteFile("build_logs/stale.txt", "from an older build").OrThrow();
    LogRecv::Init();
    EXPECT_THAT(FilesBelow("build_logs"), IsEmpty());

    EngineLog::Info("one");
    EngineLog::Error("two");
    LogRecv::RecordPackLog("three");
    std::thread([] { LogRecv::RecordPackLogByThread("four"); }).join();
    StepFrames();
    LogRecv::Close();

    const auto text = [](std::string_view file) { return *ReadText(fs::path(file)); };
    EXPECT_THAT(text(LogRecv::_logInfoFile), AllOf(HasSubstr("：Info】：\r\none\r\n\r\n"), Not(HasSubstr("two"))));
    EXPECT_THAT(text(LogRecv::_logErrorFile), HasSubstr("：Error】：\r\ncondition：two\r\nstackTrace："));
    EXPECT_THAT(text(LogRecv::_logPackFile), AllOf(HasSubstr("】：three\r\n\n"), HasSubstr(")four\r\n\n")));
    EXPECT_THAT(text(LogRecv::_logWarnFile), AllOf(HasSubstr("three"), HasSubstr("(Thread")));
    EXPECT_THAT(FilesBelow("build_logs"),
                ElementsAre("build_error.txt", "build_info.txt", "build_warn.txt", "pack_log.txt"));
}

TEST(EditorRecords, AddUpListAndRoundTrip) {
    TemplateData a;
    a.particlesCount = 2;
    a.memorySize = 1.5f;
    a.name = "a";
    a.checkType = TemplateData::CheckType::HIGH;
    TemplateData b;
    b.particlesCount = 3;
    b.maxParticleCount = 7;
    const auto sum = a + b;
    EXPECT_EQ(sum->particlesCount, 5);
    EXPECT_EQ(sum->maxParticleCount, 7);
    EXPECT_FLOAT_EQ(sum->memorySize, 1.5f);
    EXPECT_EQ(sum->name, "");
    EXPECT_EQ(sum->checkType, TemplateData::CheckType::NONE);

    TemplateDataWhiteList list;
    EXPECT_FALSE(list.Contains("g1"));
    list.Add("g1");
    list.Add("g1");
    list.Add("g2");
    list.Remove("g1");
    EXPECT_THAT(*list.m_Assets, ElementsAre("g2"));

    AudioKitVersionData cues;
    EXPECT_THAT(cues.GetDataFormJson().CueData, IsEmpty());
    cues.CompareStr = "changed";
    cues.curData.CueData["BtnEx"]["ui"]["Button"]["click"] = "Assets/UI/Bag.prefab";
    cues.SaveDataToJson();
    EXPECT_EQ(cues.version, 1);
    EXPECT_EQ(cues.CompareStr, "");
    EXPECT_EQ(cues.GetDataFormJson().CueData, cues.curData.CueData);
}

}  // namespace
}  // namespace gamehost::test
