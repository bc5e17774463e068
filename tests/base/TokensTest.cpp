/*
 * Checks that token values are masked in JSON, in JSON escaped inside a JSON string, and in URLs.
 * The key must end in "token" in any letter case, so accessTOKEN is masked and token_2 is not. A
 * value that is cut off is masked to its end, and the word alone, without a value, stays.
 */
#include <gtest/gtest.h>

#include "base/Tokens.h"

namespace gamehost::test {
namespace {

TEST(MaskTokens, MasksWholeValuesAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"token":"a\"b\\","userId":"7"})", R"({"token":"***","userId":"7"})"},
        {R"({"accessTOKEN" : 123,"token_2":""})", R"({"accessTOKEN" : ***,"token_2":""})"},
        {R"({"param":"{\"token\": \"a\\\"b\\\\\",\"id\":1}"})", R"({"param":"{\"token\": \"***\",\"id\":1}"})"},
        {R"({"token":"cut off)", R"({"token":"***)"},
        {"game://in?token=abc&id=7", "game://in?token=***&id=7"},
        {R"(PushTokenCallBack ["token"] token)", R"(PushTokenCallBack ["token"] token)"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskTokens(text), masked);
}

}  // namespace
}  // namespace gamehost::test
