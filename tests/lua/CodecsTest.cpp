/*
 * Real protoc and Python msgpack write sample files, and a Lua scenario that receives their folder
 * checks the game's own codecs against them.
 */
#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

constexpr std::string_view kSchema = R"(
    syntax = "proto3";
    package game;
    message Hero {
        enum Role { FIGHTER = 0; MAGE = 1; }
        string name = 1;
        int64 id = 2;
        repeated sint32 marks = 3;
        Role role = 4;
        map<string, uint32> bag = 5;
        Hero pet = 6;
        bytes icon = 7;
        optional float speed = 8;
    })";

// The values sit at the edges of encodings. The id is 2^53 + 1, which a double can't hold; 127 and
// 128, -32 and -33, and the text of 32 characters lie where msgpack changes to a longer form. The
// speed of 0 is written out because an optional field tells zero from absent.
constexpr const char* kPeers = R"(
    set -e
    protoc -o hero.desc hero.proto
    protoc --encode=game.Hero hero.proto > hero.bin <<'TEXT'
        name: "Li" id: 9007199254740993 marks: [1, -2] role: MAGE bag { key: "gem" value: 3 }
        pet { id: 7 } icon: "\000\377" speed: 0
TEXT
    /usr/bin/python3 -c 'import msgpack, sys; sys.stdout.buffer.write(msgpack.packb([
        True, 127, 128, -32, -33, 65536, -2147483649, 1.5, "\u00e9", 2**64 - 1, -2**63,
        {"key": [1, []]}, "x" * 32, "y" * 70000, list(range(16))]))' > values.msgpack)";

TEST(Codecs, AgreeWithRealPeers) {
    const TempFolder folder;
    ReplaceFile(folder / "hero.proto", kSchema).OrThrow();
    Process peers = *Process::Start({"sh", "-c", kPeers}, {.folder = folder.Path()});
    ASSERT_EQ(peers.Wait(), 0) << peers.Errors();

    const Outcome outcome = TestGame().UseScenario("lua/Codecs").Run({"--", folder.Path()});
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
