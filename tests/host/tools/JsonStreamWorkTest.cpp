#include <cmath>

#include <gmock/gmock.h>

#include "host/tools/JsonStreamWork.h"

namespace gamehost::test {
namespace {

json::object Parsed(std::string_view text) {
    return ParseJson(text)->as_object();
}

TEST(JsonStreamWork, ReadsComponentsInEitherCaseAndMissingOnesAsZero) {
    const json::object mixed = Parsed(R"({"x": 1, "Y": 2})");
    EXPECT_EQ(JsonStreamWork::JsonToVector3(&mixed), Vector3(1, 2, 0));
    EXPECT_EQ(JsonStreamWork::JsonToColor(nullptr), (Color{0, 0, 0, 0}));
    const json::object colour = Parsed(R"({"r": 0.5, "A": 1, "G": "much"})");
    EXPECT_EQ(JsonStreamWork::JsonToColor(&colour), (Color{0.5f, 0, 0, 1}));
    const json::object integers = Parsed(R"({"X": 3, "y": -4, "Z": 1e12})");
    EXPECT_EQ(JsonStreamWork::JsonToVector3Int(&integers), Vector3Int(3, -4, 2147483647));
}

TEST(JsonStreamWork, WritesItsFormsWithTheirTypeFirstAndShortestFloats) {
    EXPECT_EQ(ToJson(JsonStreamWork::Vector2ToJson({0.1f, -2})), R"({"type":"Vector2","X":0.1,"Y":-2})");
    EXPECT_EQ(ToJson(JsonStreamWork::ColorToJson({1, 0.25f, 0, 1})),
              R"({"type":"Color","R":1,"G":0.25,"B":0,"A":1})");
    EXPECT_EQ(ToJson(JsonStreamWork::Vector3IntToJson({1, 2, 3})), R"({"type":"Vector3Int","X":1,"Y":2,"Z":3})");
    EXPECT_EQ(ToJson(JsonStreamWork::CurveToJson(nullptr)), R"({"type":"AnimationCurve"})");
}

TEST(JsonStreamWork, ACurveReadsBackWithEveryKeyFieldAndBothWrapModes) {
    Curve curve;
    curve.AddKey({0, 1, 0, INFINITY, 1, 0.2f, 0.7f, 3});
    curve.AddKey({1.5f, -2, -INFINITY, NAN, 2, 0.5f, 0.1f, 1});
    curve.preWrapMode = Curve::WrapMode::Loop;
    curve.postWrapMode = Curve::WrapMode::PingPong;
    const json::object written = JsonStreamWork::CurveToJson(&curve);
    EXPECT_THAT(ToJson(written), testing::HasSubstr(R"("outTangent":"Infinity","tangentMode":1,"inWeight":0.2)"));

    const json::object reread = ParseJson(ToJson(written))->as_object();
    const Curve back = JsonStreamWork::JsonToCurve(&reread);
    ASSERT_EQ(back.Keys().size(), 2u);
    const Curve::Key& key = back.Keys()[1];
    EXPECT_EQ(std::tuple(key.time, key.value, key.inSlope, key.tangentMode, key.inWeight, key.outWeight,
                         key.weightedMode),
              std::tuple(1.5f, -2.0f, -INFINITY, 2, 0.5f, 0.1f, 1));
    EXPECT_TRUE(std::isnan(key.outSlope));
    EXPECT_EQ(back.Keys()[0].outSlope, INFINITY);
    EXPECT_EQ(std::pair(back.preWrapMode, back.postWrapMode),
              std::pair(Curve::WrapMode::Loop, Curve::WrapMode::PingPong));

    const json::object lenient = Parsed(R"({"KeyFrames": [3, {"value": 2}, {"time": 1}], "postWrapMode": 9})");
    const Curve read = JsonStreamWork::JsonToCurve(&lenient);
    EXPECT_EQ(read.Keys().size(), 2u);
    EXPECT_EQ(read.Keys()[0].value, 2);
    EXPECT_EQ(JsonStreamWork::JsonToCurve(nullptr).Keys().size(), 0u);
}

TEST(Curve, WrapsOutsideItsKeysAndAddsKeysInOrder) {
    Curve curve;
    EXPECT_EQ(curve.AddKey({2, 10, 10, 10}), 0);
    EXPECT_EQ(curve.AddKey({1, 0, 10, 10}), 0);
    EXPECT_EQ(curve.AddKey({2, 5}), -1);
    EXPECT_EQ(curve.Evaluate(3.25f), 10);
    curve.postWrapMode = Curve::WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(3.25f), 2.5f, 1e-5);
    curve.postWrapMode = Curve::WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(2.25f), 7.5f, 1e-5);
    EXPECT_NEAR(curve.Evaluate(3.25f), 2.5f, 1e-5);
    curve.preWrapMode = Curve::WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(0.25f), 2.5f, 1e-5);
}

TEST(JsonStreamWork, EnumerationsAndListsGoByTheirParts) {
    EXPECT_EQ(JsonStreamWork::JsonStringToEnum<Curve::WrapMode>(json::value("PingPong")),
              Curve::WrapMode::PingPong);
    EXPECT_THROW(JsonStreamWork::JsonStringToEnum<Curve::WrapMode>(json::value("pingpong")), Error);
    const json::array numbers = ParseJson("[1, 2, 3]")->as_array();
    const auto list = JsonStreamWork::JsonToList<int>(
        &numbers, [](const json::value& v) { return static_cast<int>(v.as_int64()) * 2; });
    EXPECT_THAT(list, testing::ElementsAre(2, 4, 6));
    EXPECT_TRUE(JsonStreamWork::JsonToList<int>(nullptr, {}).empty());
    const auto back = JsonStreamWork::ListToJson<int>(&list, [](const int& n) { return json::value(n); });
    EXPECT_EQ(ToJson(*back), "[2,4,6]");
    EXPECT_EQ(JsonStreamWork::ListToJson<int>(nullptr, {}), std::nullopt);
}

TEST(Json, AnAddFailsOnANameThatIsThere) {
    json::object object{{"a", 1}};
    EXPECT_TRUE(AddMember(object, "b", 2));
    const Status again = AddMember(object, "a", 3);
    ASSERT_FALSE(again);
    EXPECT_THAT(again.Reason(), testing::HasSubstr("named a"));
    EXPECT_EQ(ToJson(object), R"({"a":1,"b":2})");
}

}  // namespace
}  // namespace gamehost::test
