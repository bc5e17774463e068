#pragma once

struct lua_State;

namespace gamehost::lua {

/// The module "pb":
///
///     load(descriptorSet)    learns the types of a file written by `protoc --include_imports -o`
///     encode(type, table)    the message as a string; keys that are no fields are left out
///     decode(type, bytes)    a table, from a string or byte array
///
/// Enumeration values are names, or numbers where they have none. Integers beyond 2^53 are 64-bit integer values.
/// A decoded field that is absent is nil where the schema tracks presence, otherwise its default. Every failure,
/// malformed input included, is an error.
int OpenProtocolBuffers(lua_State* L);

}  // namespace gamehost::lua
