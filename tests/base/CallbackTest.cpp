/*
 * Checks that a callback can be cleared by one of its own entries while it runs, and that the call
 * still finishes its round.
 */
#include <gtest/gtest.h>

#include "base/Callback.h"

namespace gamehost {
namespace {

TEST(Callback, AnEntryMayChangeTheCallbackThatRunsIt) {
    std::string calls;
    Func<int()> callback;
    const Func<int()> second = [&] { return calls += 'b', 2; };
    // Clearing the callback drops its hold on this very entry, yet the captured letter is read
    // afterwards, so the entry has to stay alive until it returns.
    callback += [&, letter = std::make_shared<char>('a')] { return callback = nullptr, calls += *letter, 1; };
    callback += second;
    callback += second;
    callback -= second;

    // Two copies of second were added and one was removed. The call returns the 2 of the last
    // entry; the next call finds no entries and gives 0.
    EXPECT_EQ(callback(), 2);
    EXPECT_EQ(callback(), 0);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace gamehost
