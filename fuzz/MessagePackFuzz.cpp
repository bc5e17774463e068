/*
 * Unpacks the input as MessagePack inside one Lua interpreter that serves every call.
 */
#include "Fuzz.h"
#include "base/ScopeExit.h"
#include "lua/Reference.h"

namespace gamehost::fuzz {

/// Whatever was read must pack and read again.
constexpr std::string_view kScript = R"(
    local strict, safe = require "cmsgpack", require "cmsgpack.safe"
    return function(bytes)
        local offset, value = safe.unpack_one(bytes)
        if offset then strict.unpack(strict.pack(value)) end
        safe.unpack(bytes)
    end)";

void Feed(ByteView input) {
    static const auto state = lua::State::Create();
    static const ScopeExit close([] { state->Close(); });
    // Running the chunk once yields the inner function. Being declared after `close`, this
    // reference is released before the state closes.
    static const auto roundTrip = state->LoadString(kScript, "fuzz").Call<lua::Function>();
    roundTrip.Call(input);
}

}  // namespace gamehost::fuzz
