#pragma once

#include "engine/scene/Behaviour.h"
#include "host/core/components/FieldValue.h"
#include "host/core/components/LuaComponentProfiler.h"
#include "lua/Reference.h"

namespace gamehost {

class LuaComponent;

/// The base of `LuaComponent`: what it needs of the interpreter.
class LuaComponentDetail : public Behaviour {
public:
    /// For `LuaComponentTimer`; the threshold is in milliseconds.
    static inline bool EnableTimerLog = false;
    static inline int TimerLogThreshold = 1;
    static inline LuaComponentProfiler profiler;

    /// Runs the file anew and gives its table "gameObject" and "component". Empty when the file returns nil, and
    /// after any failure, which is logged. The file is compiled once for all the components of a script state.
    static lua::Table CreateLuaInstance(const std::string& filename, const Handle<SceneObject>& go,
                                        const Handle<LuaComponent>& component);

    /// The value, its type, and whether a type was given in place of a value, which then yields that type's zero.
    /// The type of a script's own value is its name, such as "number".
    static std::tuple<lua::Value, lua::Value, bool> ProduceValue(const lua::Value& valueOrType);

protected:
    LuaComponentDetail() = default;

    /// As above; `compileAgain` reads and compiles the file even when it has not changed.
    static lua::Table CreateInstance(const std::string& filename, const Handle<SceneObject>& go,
                                     const Handle<LuaComponent>& component, bool compileAgain);

    using FieldVisitor = std::function<void(std::string_view name, const FieldValue&)>;
    /// Visits the entries that have a text as their key and a value of some kind. `action` must run no script, and
    /// so must not log.
    static void Foreach(const lua::Table& table, const FieldVisitor& action);

    /// The metatable that routes an instance's declared fields through its fields table.
    static lua::Table CreateFieldListener(lua::State& state);

    static constexpr unsigned bitMask(int bit) { return 1u << (bit & 31); }
    static constexpr void setBits(unsigned& flags, int bit) { flags |= bitMask(bit); }
    static constexpr void resetBits(unsigned& flags, int bit) { flags &= ~bitMask(bit); }
    static constexpr bool testBits(unsigned flags, int bit) { return (flags & bitMask(bit)) != 0; }
};

}  // namespace gamehost
