/*
 * Gives ShaderSource::Parse faulty texts and checks that each is refused with a reason that names
 * what is missing or the line at fault.
 */
#include <gmock/gmock.h>

#include "engine/render/ShaderSource.h"

namespace gamehost {
namespace {

TEST(ShaderSource, RefusesWhatItCannotUnderstand) {
    // Two passes need a fragment each, so one is not enough. Lines may end in \r\n, and the \r
    // stays out of the message.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "needs a \"#pragma fragment\""},
        {"#pragma pass\n#pragma pass\n#pragma fragment", "needs a \"#pragma fragment\""},
        {"#pragma fragment\r\n#pragma blend One Two\r\n", "line 2: cannot understand \"#pragma blend One Two\""},
        {"#pragma property _Tint 1 2 3 4 5", "line 1"},
        {"#pragma colormask RGX", "line 1"},
        {"#pragma cul Back", "line 1"},
    };
    for (const auto& [text, reason] : cases) {
        const auto source = ShaderSource::Parse(text);
        ASSERT_FALSE(source) << text;
        EXPECT_THAT(source.Reason(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace gamehost
