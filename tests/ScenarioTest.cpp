/*
 * Runs each scenario script under the tests directory as a test case of its own, found by its file
 * name, so a new script needs no registration.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

std::vector<std::string> FindScenarios() {
    const fs::path tests = SourcePath("tests");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(tests)) {
        if (entry.path().native().ends_with(".scenario.lua"))
            names.push_back(entry.path().lexically_relative(tests).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, Passes) {
    const Outcome outcome = TestGame().UseScenario(GetParam()).Run();
    // A script that ends without printing an "ok: " fails too.
    EXPECT_TRUE(outcome && outcome.output.find("ok: ") != std::string::npos) << outcome;
}

// Test names allow only letters, digits and underscores: "ui/menu.scenario" becomes "ui_menu".
INSTANTIATE_TEST_SUITE_P(, Scenario, testing::ValuesIn(FindScenarios()),
                         [](const auto& info) { return Replace(Replace(info.param, ".scenario", ""), "/", "_"); });

}  // namespace
}  // namespace gamehost::test
