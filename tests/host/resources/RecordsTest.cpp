#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "host/resources/AssetBundleEncryption.h"
#include "host/resources/Json.h"
#include "host/resources/LuaEncryption.h"
#include "host/resources/records/AssetLevelData.h"
#include "host/resources/records/AssetSplitData.h"
#include "host/resources/records/RecordClasses.h"
#include "host/resources/tags/AssetTagManager.h"
#include "host/resources/tags/Dbase.h"
#include "support/Frames.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

enum class Order { First, Second };

template <class T>
Handle<T> LoadRecord(std::string_view text) {
    RegisterRecordClasses();
    AssetLibrary library([&](const std::string&) { return AssetFile{ToBytes(text)}; }, {});
    return library.Load("x.asset", ClassOf<T>())->template As<T>();
}

std::string Paths(const AssetLevelData::Levels& levels) {
    std::string paths;
    for (const auto& level : levels) paths += level.assetPath;
    return paths;
}

TEST(AssetLevelData, IndexesItsListAndCutsZonesToIt) {
    const LogCapture log;
    const auto data = LoadRecord<AssetLevelData>(R"({"class": "AssetLevelData", "assetLevels": [
        {"assetPath": "a", "assetLevel": 1}, {"assetPath": "b"}, {"assetPath": "a", "assetLevel": 2},
        {"assetPath": "c"}]})");
    EXPECT_THAT(log.lines, ElementsAre("有重复的key >> a"));
    EXPECT_EQ(data->GetAssetLevel("a"), 2);
    EXPECT_EQ(Paths(data->GetZoneAssetLevels(-3, INT_MAX)), "cbaa");
    EXPECT_EQ(Paths(data->GetZoneAssetLevels(1, 2)), "ba");
    EXPECT_EQ(Paths(data->GetZoneAssetLevels(6, 8)), "");
    EXPECT_EQ(Paths(data->GetFliterZoneAssetLevels("a", 1, 5)), "a");
    EXPECT_EQ(Paths(data->GetFliterZoneAssetLevels("z", 0, 0)), "");

    EXPECT_EQ(data->GetAssetLevel("d"), -1);
    EXPECT_TRUE(data->SetAssetIsMini("d", true));
    EXPECT_FALSE(data->SetAssetIsMini("d", true));
    EXPECT_EQ(data->GetAssetLevel("d"), AssetLevelData::MINI_MAX_LEVEL);
    data->RefreshData();
    EXPECT_EQ(Paths(data->assetLevels), "abcd");
}

TEST(AssetSplitData, TheFirstBundleOfANameCounts) {
    const auto data = LoadRecord<AssetSplitData>(R"({"class": "AssetSplitData", "BaseBundles": [
        {"BundleName": "x", "Count": 1}, {"BundleName": "x", "Count": 2}]})");
    EXPECT_EQ(data->BaseDic().at("x").Count, 1);
    EXPECT_TRUE(data->FullDic().empty());
}

TEST(Dbase, ConvertsOnlyWhatItPromises) {
    const Dbase record(Dbase::LooseArray{"int"s, 3, 5, "skipped"s, "long"s, std::int64_t{3}, "name"s, "Second"s,
                                         "lower"s, "second"s, "list"s, Dbase::LooseArray{1, 2}, "nested"s,
                                         Dbase::Dictionary{{"x", 1.5}}, "unpaired"s});
    EXPECT_THAT(record.Keys(), ElementsAre("int", "list", "long", "lower", "name", "nested"));
    EXPECT_EQ(record.Get<float>("int"), 3);
    EXPECT_EQ(record.Get<int>("absent"), 0);
    EXPECT_EQ(record.Get<Order>("name"), Order::Second);
    EXPECT_THAT(record.Get<std::vector<int>>("list"), ElementsAre(1, 2));
    EXPECT_EQ(record.Get<Dbase>("nested").Get<float>("x"), 1.5);

    float number = 0;
    EXPECT_THROW(record.TryGet("int", number), Error);
    EXPECT_THROW(record.Get<float>("long"), Error);
    EXPECT_THROW(record.Get<Order>("lower"), Error);
    EXPECT_THROW(record.Get<std::vector<float>>("list"), Error);
}

TEST(AssetTagManager, ComparesTimeStamps) {
    EXPECT_TRUE(AssetTagManager::CompareTimeString("20240229120001", "20240229120000"));
    EXPECT_FALSE(AssetTagManager::CompareTimeString("202402291200xx", "20240229120000"));
    for (const auto bad : {"2024022912000", "20230229120000", "20240001120000", "20240101240000"})
        EXPECT_THROW(AssetTagManager::CompareTimeString(bad, "20240101000000"), Error) << bad;
}

TEST(Json, WritesWhatItReads) {
    using Record = std::map<std::string, int>;
    EXPECT_EQ(Json::SaveTo(Json::RestoreFrom<Record>(R"({"a":1})")), "{\n    \"a\": 1\n}");
}

TEST(Scramblers, TheKeyIsASettingAndTurnsWithEveryByte) {
    ASSERT_TRUE(Settings::Load(R"({"script_key": "abc"})"));
    const Bytes scrambled = LuaEncryption::Encrypt(Bytes(1000, 1));
    for (std::size_t i = 0; i < scrambled.size(); ++i) ASSERT_EQ(scrambled[i], "abc"[i % 3] ^ 1) << i;

    Stream stream(ToBytes("ab"));
    EXPECT_THAT(XOREncryption::Encrypt(stream, "a")->ReadToEnd(), ElementsAre(0, 3));
    EXPECT_FALSE(XOREncryption::Encrypt("text", ""));
    EXPECT_THROW(XOREncryption::Encrypt(stream, ""), Error);
}

TEST(Scramblers, OnlyBundleFilesGetAHead) {
    const TempFolder folder;
    for (const auto name : {"a.bundle", "sub/plain", "b.json"}) ReplaceFile(folder / name, "body").OrThrow();
    AssetBundleEncryption::EncryptAll(folder.Path());
    EXPECT_EQ(ReadText(folder / "a.bundle")->substr(12), "body");
    EXPECT_EQ(fs::file_size(folder / "sub/plain"), 16);
    EXPECT_EQ(*ReadText(folder / "b.json"), "body");
}

}  // namespace
}  // namespace gamehost::test
