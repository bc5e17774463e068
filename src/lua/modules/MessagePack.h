#pragma once

struct lua_State;

namespace gamehost::lua {

/// The module "cmsgpack":
///
///     pack(...)                             the values, one after another, as a string
///     unpack(bytes)                         all values of a string or byte array
///     unpack_one(bytes [, offset])          the offset of the next value (-1 at the end), then one value
///     unpack_limit(bytes, count [, offset]) the same with up to `count` values
///
/// A table whose keys are 1 to n, or none, is an array. Integers beyond 2^53 are 64-bit integer values. Input that
/// is truncated, nested too deeply or of an extension type is an error.
int OpenMessagePack(lua_State* L);

/// "cmsgpack.safe": the same functions, returning nil and the message instead of raising it.
int OpenSafeMessagePack(lua_State* L);

}  // namespace gamehost::lua
