/*
 * Converts Lua values to MessagePack bytes and back, and registers the functions that scripts
 * call. Packer walks a value on the Lua stack recursively and appends to one string; Unpacker
 * consumes a byte view from its front and leaves each decoded value on top of the stack. Both
 * carry the nesting depth through their recursion, against the same limit. UnpackSome is the loop
 * beneath the three unpacking functions, and Entry decides whether an Error is raised in the
 * script or returned as nil and a message.
 */
#include "lua/modules/MessagePack.h"

#include <bit>
#include <climits>
#include <cmath>

#include "lua/modules/NativeFunction.h"

namespace gamehost::lua {
namespace {

constexpr int kMaxDepth = 100;

/// The first byte of a value. Where a family has several widths, the wider ones follow the one named here.
enum Marker : std::uint8_t {
    kFixMap = 0x80,
    kFixArray = 0x90,
    kFixText = 0xA0,
    kNil = 0xC0,
    kFalse = 0xC2,
    kTrue = 0xC3,
    kBinary8 = 0xC4,
    kFloat32 = 0xCA,
    kFloat64 = 0xCB,
    kUnsigned8 = 0xCC,
    kSigned8 = 0xD0,
    kText8 = 0xD9,
    kArray16 = 0xDC,
    kMap16 = 0xDE,
    kNegativeFixInteger = 0xE0,
};

class Packer {
public:
    explicit Packer(lua_State* L) : L(L) {}

    // `index` must be absolute, since PackTable pushes onto the stack while it still reads through
    // it.
    void Pack(int index, int depth = 0) {
        bool isSigned = false;
        switch (lua_type(L, index)) {
            case LUA_TNIL: return Put(kNil);
            case LUA_TBOOLEAN: return Put(lua_toboolean(L, index) ? kTrue : kFalse);
            case LUA_TNUMBER: return PackNumber(lua_tonumber(L, index));
            case LUA_TSTRING: return PackText(Read<std::string_view>(L, index));
            case LUA_TTABLE: return PackTable(index, depth);
            default:
                if (const std::uint64_t* bits = detail::Int64At(L, index, &isSigned))
                    return isSigned ? PackSigned(static_cast<std::int64_t>(*bits)) : PackUnsigned(*bits);
                if (Convert<ByteView>::Is(L, index)) return PackBinary(Read<ByteView>(L, index));
                throw Error("cannot pack a {0}", luaL_typename(L, index));
        }
    }

    std::string packed;

private:
    void Put(int marker, std::uint64_t number = 0, int width = 0) {
        // Big-endian: the width drops before the shift, so the two bytes of 300 go out as 0x01,
        // 0x2C.
        packed += static_cast<char>(marker);
        while (width-- > 0) packed += static_cast<char>(number >> 8 * width);
    }

    /// The narrowest member of a family whose first one is `width` bytes wide.
    void PutNarrowest(int marker, int width, std::uint64_t number) {
        // 300 does not fit the one byte of kUnsigned8, so it moves on to 0xCD with two. The bound
        // of 8 ends the search and keeps the shift below 64 bits.
        for (; width < 8 && number >> 8 * width != 0; width *= 2) ++marker;
        Put(marker, number, width);
    }

    void PutCount(Marker fixed, std::size_t fixedLimit, Marker wide, int width, std::size_t count) {
        count < fixedLimit ? Put(fixed + static_cast<int>(count)) : PutNarrowest(wide, width, count);
    }

    void PackUnsigned(std::uint64_t number) {
        number < kFixMap ? Put(static_cast<int>(number)) : PutNarrowest(kUnsigned8, 1, number);
    }

    void PackSigned(std::int64_t number) {
        // Shares the unsigned family, so 200 takes two bytes (0xCC, 0xC8) where the signed one
        // would need three.
        if (number >= 0) return PackUnsigned(number);
        if (number >= -32) return Put(static_cast<int>(number));
        const int step = number >= INT8_MIN ? 0 : number >= INT16_MIN ? 1 : number >= INT32_MIN ? 2 : 3;
        // -200 gives step 1: marker 0xD1, then the two low bytes of its two's complement, 0xFF38.
        Put(kSigned8 + step, number, 1 << step);
    }

    void PackNumber(double number) {
        // NaN fails the first comparison and infinity the second, so both stay floating-point. The
        // bound also keeps the cast in range. A whole number such as 3.0 is written as an integer.
        if (std::trunc(number) == number && std::abs(number) < 0x1p63)
            return PackSigned(static_cast<std::int64_t>(number));
        Put(kFloat64, std::bit_cast<std::uint64_t>(number), 8);
    }

    void PackText(std::string_view text) {
        PutCount(kFixText, 32, kText8, 1, text.size());
        packed += text;
    }

    void PackBinary(ByteView bytes) {
        PutNarrowest(kBinary8, 1, bytes.size());
        packed += AsText(bytes);
    }

    void PackTable(int table, int depth) {
        if (depth == kMaxDepth) throw Error("tables are nested too deeply, or contain themselves");
        const std::size_t length = lua_objlen(L, table);
        std::size_t count = 0;
        bool isArray = true;
        for (lua_pushnil(L); lua_next(L, table) != 0; lua_pop(L, 1), ++count) {
            const double key = lua_type(L, -2) == LUA_TNUMBER ? lua_tonumber(L, -2) : 0;
            isArray = isArray && key >= 1 && key <= static_cast<double>(length) && std::trunc(key) == key;
        }

        const int next = lua_gettop(L) + 1;
        // Keys are distinct, so `length` whole keys within 1 to `length` must be the full
        // sequence. A table with a hole becomes a map: keys 1, 2 and 4 fail whether Lua reports
        // the length as 2 or as 4.
        if (isArray && count == length) {
            PutCount(kFixArray, 16, kArray16, 2, count);
            for (int i = 1; i <= static_cast<int>(count); ++i, lua_pop(L, 1)) {
                lua_rawgeti(L, table, i);
                Pack(next, depth + 1);
            }
        } else {
            PutCount(kFixMap, 16, kMap16, 2, count);
            for (lua_pushnil(L); lua_next(L, table) != 0; lua_pop(L, 1)) {
                // Pack reads the key as a string only when it is one. Converting a number key in
                // place would break the traversal by lua_next.
                Pack(next, depth + 1);
                Pack(next + 1, depth + 1);
            }
        }
    }

    lua_State* const L;
};

class Unpacker {
public:
    Unpacker(lua_State* L, ByteView bytes) : rest(bytes), L(L) {}

    /// Pushes the next value.
    void Unpack(int depth = 0) {
        const int marker = Take(1)[0];
        if (marker < kFixMap || marker >= kNegativeFixInteger) return Push(L, static_cast<std::int8_t>(marker));
        if (marker < kFixArray) return UnpackMap(marker - kFixMap, depth);
        if (marker < kFixText) return UnpackArray(marker - kFixArray, depth);
        if (marker < kNil) return Push(L, AsText(Take(marker - kFixText)));

        // From here the distance from the first marker of a family gives the width: 0xCE is two
        // past kUnsigned8, so 1 << 2 is four bytes. Arrays and maps have no one-byte form and
        // start from 2.
        const auto isOneOf = [marker](int first, int count) { return marker >= first && marker < first + count; };
        if (marker == kNil) return lua_pushnil(L);
        if (isOneOf(kFalse, 2)) return Push(L, marker == kTrue);
        if (isOneOf(kUnsigned8, 4)) return PushExactly(L, Number(1 << (marker - kUnsigned8)));
        if (isOneOf(kSigned8, 4)) return PushExactly(L, SignedNumber(1 << (marker - kSigned8)));
        if (marker == kFloat32) return Push(L, std::bit_cast<float>(static_cast<std::uint32_t>(Number(4))));
        if (marker == kFloat64) return Push(L, std::bit_cast<double>(Number(8)));
        if (isOneOf(kText8, 3)) return Push(L, AsText(Take(Number(1 << (marker - kText8)))));
        // Binary comes back as a string, so packing the result again writes text.
        if (isOneOf(kBinary8, 3)) return Push(L, AsText(Take(Number(1 << (marker - kBinary8)))));
        if (isOneOf(kArray16, 2)) return UnpackArray(Number(2 << (marker - kArray16)), depth);
        if (isOneOf(kMap16, 2)) return UnpackMap(Number(2 << (marker - kMap16)), depth);
        throw Error("unsupported MessagePack type {0}", marker);
    }

    ByteView rest;

private:
    void Expect(std::uint64_t size) const {
        if (size > rest.size()) throw Error("missing bytes in the MessagePack input");
    }

    ByteView Take(std::uint64_t size) {
        Expect(size);
        return std::exchange(rest, rest.subspan(size)).first(size);
    }

    std::uint64_t Number(int width) {
        std::uint64_t number = 0;
        for (const std::uint8_t byte : Take(width)) number = number << 8 | byte;
        return number;
    }

    std::int64_t SignedNumber(int width) {
        const int unused = 64 - 8 * width;
        // Moves the sign bit to the top and shifts it back down, which repeats it: the single byte
        // 0x9C becomes -100.
        return static_cast<std::int64_t>(Number(width) << unused) >> unused;
    }

    /// The size to make a table with. A count is only a claim, and every level of nesting could repeat it.
    int Begin(std::uint64_t count, int depth) const {
        if (depth == kMaxDepth) throw Error("the MessagePack input is nested too deeply");
        // Each value takes at least one byte, so a count above the number of remaining bytes
        // cannot be met.
        Expect(count);
        // Only a size hint: a table of 5000 items starts with room for 1024 and grows as they
        // arrive.
        return static_cast<int>(std::min<std::uint64_t>(count, 1024));
    }

    void UnpackArray(std::uint64_t count, int depth) {
        lua_createtable(L, Begin(count, depth), 0);
        for (std::uint64_t i = 1; i <= count; ++i) {
            Unpack(depth + 1);
            lua_rawseti(L, -2, static_cast<int>(i));
        }
    }

    void UnpackMap(std::uint64_t count, int depth) {
        lua_createtable(L, 0, Begin(count, depth));
        while (count-- > 0) {
            Unpack(depth + 1);
            // Of all Lua values only NaN differs from itself. lua_rawset would raise its own error
            // for these keys, and Entry catches only Error.
            if (lua_isnil(L, -1) || !lua_rawequal(L, -1, -1))
                throw Error("a MessagePack map has a nil or NaN key");
            Unpack(depth + 1);
            lua_rawset(L, -3);
        }
    }

    lua_State* const L;
};

int Pack(lua_State* L) {
    if (lua_gettop(L) == 0) throw Error("nothing to pack");
    Packer packer(L);
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) packer.Pack(index);
    return Push(L, packer.packed), 1;
}

/// Pushes the offset of what is left, then the values; gives the number of values.
int UnpackSome(lua_State* L, int limit, int offset) {
    const ByteView bytes = Read<ByteView>(L, 1);
    if (offset < 0 || offset > std::ssize(bytes)) throw Error("the offset {0} lies outside the input", offset);
    Unpacker unpacker(L, bytes.subspan(offset));
    int count = 0;
    for (; count < limit && !unpacker.rest.empty(); ++count) {
        if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("too many values in the MessagePack input");
        unpacker.Unpack();
    }
    // Counted from the start of the whole input, not from `offset`, so that a script can pass it
    // to the next call.
    Push(L, unpacker.rest.empty() ? -1 : static_cast<int>(bytes.size() - unpacker.rest.size()));
    // Moves the offset below the values: with two of them it goes to index -3.
    lua_insert(L, -1 - count);
    return count;
}

int Unpack(lua_State* L) {
    // Lua takes only the top results, so the offset beneath them is dropped.
    return UnpackSome(L, INT_MAX, 0);
}

int UnpackOne(lua_State* L) {
    return 1 + UnpackSome(L, 1, Read<std::optional<int>>(L, 2).value_or(0));
}

int UnpackLimit(lua_State* L) {
    return 1 + UnpackSome(L, Read<int>(L, 2), Read<std::optional<int>>(L, 3).value_or(0));
}

template <lua_CFunction Body, bool Safe>
int Entry(lua_State* L) {
    if constexpr (!Safe) return NativeFunction<Body>(L);
    try {
        return Body(L);
    } catch (const Error& error) {
        // Values pushed before the failure may lie beneath; Lua takes just the two results on top.
        return lua_pushnil(L), Push(L, error.Message()), 2;
    }
}

template <bool Safe>
int Open(lua_State* L) {
    static constexpr luaL_Reg kFunctions[] = {{"pack", Entry<Pack, Safe>},
                                              {"unpack", Entry<Unpack, Safe>},
                                              {"unpack_one", Entry<UnpackOne, Safe>},
                                              {"unpack_limit", Entry<UnpackLimit, Safe>},
                                              {}};
    luaL_newlib(L, kFunctions);
    return 1;
}

}  // namespace

int OpenMessagePack(lua_State* L) {
    return Open<false>(L);
}

int OpenSafeMessagePack(lua_State* L) {
    return Open<true>(L);
}

}  // namespace gamehost::lua
