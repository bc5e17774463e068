/*
 * Turns the declarations of the script bindings into one Markdown text, with a table of contents,
 * a section for each module and tables of members. `Writer` first indexes the declared classes by
 * path and sorts them into modules, then appends line after line to a single string. Descriptions
 * and parameter names come from `BindingComments`, which looks them up in the sources by file,
 * line and position. What does not match is collected as a list of problems while the rows are
 * written, and the reference is produced all the same.
 */
#include "bindings/ApiReference.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/Format.h"
#include "base/Text.h"
#include "bindings/DelegateFactory.h"
#include "bindings/LuaBinder.h"

namespace gamehost {
namespace {

using lua::Declarations;
using Class = Declarations::Class;
using Member = Declarations::Member;
using Kind = Member::Kind;

constexpr std::string_view kIntroduction = R"(# API reference

Everything that the host declares to scripts, module by module. `./dev api` writes this file from the declarations
in `src/bindings`, and `./dev lint` fails when it is out of date: change the declarations, not this file. Lua's
standard libraries, `int64` and the native modules (`pb`, `cmsgpack`, `cjson`, ...) are described in
[Scripts](scripting.md).

How to read it:

- A function whose first argument is the object itself is called as `object:Name(...)`, and that argument is not
  listed. Any other function is called as `Path.Name(...)`. A class has the members of the classes that it derives
  from as well.
- `T?` may be nil. `T[]` is a host array, which has `.Length` and starts at 0; a script table is taken in its place.
  `table<K, V>` is a map. `...T` takes any number of arguments.
- `integer` is a number without a fraction. `int64` and `uint64` are 64-bit integer values. `bytes` is a byte array,
  and a string is taken in its place. `class` is a class table, such as `Engine.UI.Image`.
- A class marked as a value crosses as a copy: change it whole, as `transform.Position = position`, since
  `transform.Position.x = 1` changes only a copy.
- `fun(A, B): R` is a callback: pass a function, or a callback made by the constructor of its type (see the callback
  constructors, which take a function and, optionally, a table that the function then gets first).
- `name: T = value` is the default of an argument that may be left out. A trailing `nil` only holds the place of a
  result.
- A name with several lines has overloads, chosen by the number and the types of the arguments.
- An event is changed only as `object.Event = object.Event + f` and `object.Event = object.Event - f`.
- An enumeration has its values as constants, `IntToEnum(n)`, and `value:ToInt()`.
)";

/// How scripts write what a metamethod does: `{0}` is the first operand, and `{1}` the others.
constexpr std::pair<std::string_view, std::string_view> kOperators[] = {
    {"__add", "{0} + {1}"}, {"__sub", "{0} - {1}"},          {"__mul", "{0} * {1}"},     {"__div", "{0} / {1}"},
    {"__mod", "{0} % {1}"}, {"__pow", "{0} ^ {1}"},          {"__unm", "-{0}"},          {"__eq", "{0} == {1}"},
    {"__lt", "{0} < {1}"},  {"__le", "{0} <= {1}"},          {"__concat", "{0} .. {1}"}, {"__len", "#{0}"},
    {"__call", "{0}({1})"}, {"__tostring", "tostring({0})"},
};

// Null for a name that is no operator. `WriteFunctions` relies on this to tell operators from
// plain functions.
const std::string_view* OperatorOf(std::string_view name) {
    const auto found = std::ranges::find(kOperators, name, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(kOperators) ? nullptr : &found->second;
}

// Empty for a path without a dot. That stands for the globals, and it ends the loops that climb
// from a path to its parents.
std::string_view Parent(std::string_view path) {
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(0, dot);
}

std::string_view LastName(std::string_view path) {
    // Without a dot `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('.') + 1);
}

// Dots and spaces are dropped and letters become lower case: "Engine.UI.Image" gives
// "engineuiimage". The links work where the Markdown renderer derives the same id from the
// heading, so headings and anchors must be made from the same text.
std::string Anchor(std::string_view heading) {
    std::string anchor;
    for (const char c : heading)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return anchor;
}

/// A table's cells hold no bare "|".
std::string Cell(std::string_view text) {
    std::string cell;
    for (const char c : text) cell += c == '|' ? "\\|" : std::string(1, c);
    return cell;
}

// Escapes bars even though the text is code, because a Markdown table is split into cells before
// code spans are read. Pass the raw text, since text that went through `Cell` would be escaped
// twice.
std::string Code(std::string_view text) {
    return Format("`{0}`", Cell(text));
}

std::string Names(std::span<const lua::TypeName> types) {
    std::vector<std::string> names;
    for (const lua::TypeName type : types) names.push_back(type());
    return Join(names, ", ");
}

using ScriptFunctions = std::map<std::string, std::vector<BindingComments::ScriptFunction>, std::less<>>;

// Keeps views of the paths and pointers to the classes in the declarations, which must therefore
// outlive the writer and stay unchanged. The constructor does the indexing, and `Write` the rest.
class Writer {
public:
    Writer(const Declarations& declarations, BindingComments* comments, ScriptFunctions scripted)
        : m_comments(comments), m_scripted(std::move(scripted)) {
        // A path with neither a type nor members has nothing to show. When a path is declared
        // twice, the first one stays.
        for (const Class& declared : declarations.classes)
            if (declared.type || !declared.members.empty()) m_classes.emplace(declared.path, &declared);
        // Records all paths above a class, declared or not: "Engine.UI.Image" adds "Engine.UI" and
        // "Engine".
        for (const auto& [path, declared] : m_classes)
            for (std::string_view above = Parent(path); !above.empty(); above = Parent(above))
                m_parents.insert(above);
        // A pass of its own, since `ModuleOf` needs both indexes complete. The classes are visited
        // in the order of their paths, so the list of a module comes out sorted.
        for (const auto& [path, declared] : m_classes) m_modules[ModuleOf(path)].push_back(declared);
    }

    // The problems are found while the members are written, so `Problems` is complete only after
    // this call.
    std::string Write() {
        m_text = kIntroduction;
        WriteContents();
        for (const auto& [module, classes] : m_modules) WriteModule(module, classes);
        return std::move(m_text);
    }

    std::vector<std::string>& Problems() { return m_problems; }

private:
    bool IsType(std::string_view path) const {
        const auto found = m_classes.find(path);
        return found != m_classes.end() && found->second->type;
    }

    /// A library with classes beneath it is a module of its own. Anything else belongs to the nearest path above
    /// it that is no type, or to the globals.
    std::string ModuleOf(std::string_view path) const {
        // With classes beneath it, the library "Engine.UI" is its own module and does not fall
        // under "Engine".
        if (!IsType(path) && m_parents.contains(path)) return std::string(path);
        // A type nested in another type skips its owner: "Engine.UI.Image.Type" passes over the
        // type "Engine.UI.Image" and lands in "Engine.UI".
        std::string_view module = Parent(path);
        while (!module.empty() && IsType(module)) module = Parent(module);
        return std::string(module);
    }

    static std::string Heading(std::string_view module) {
        return module.empty() ? "Globals" : std::string(module);
    }

    // A path that is not in the index has no heading to point at, so it is shown as plain code.
    std::string Link(std::string_view path) const {
        if (!m_classes.contains(path)) return Code(path);
        return Format("[{0}](#{1})", Code(path), Anchor(path));
    }

    void Line(std::string_view text = {}) { m_text += Format("{0}\n", text); }

    void WriteContents() {
        Line();
        Line("## Contents");
        Line();
        for (const auto& [module, classes] : m_modules) {
            std::vector<std::string> links;
            for (const Class* declared : classes) {
                // The module's own members stand directly below the module's heading, so there is
                // no separate heading to link to.
                if (declared->path == module) continue;
                // Cuts off the module and its dot: for "Engine.UI" the name starts at 10, and
                // "Engine.UI.Image" is listed as "Image". Globals have no dot to skip.
                const std::string_view name =
                    std::string_view(declared->path).substr(module.empty() ? 0 : module.size() + 1);
                links.push_back(Format("[{0}](#{1})", name, Anchor(declared->path)));
            }
            Line(Format("- [{0}](#{1}){2}", Heading(module), Anchor(Heading(module)),
                        links.empty() ? "" : ": " + Join(links, ", ")));
        }
    }

    void WriteModule(const std::string& module, const std::vector<const Class*>& classes) {
        Line();
        Line(Format("## {0}", Heading(module)));
        for (const Class* declared : classes) {
            if (declared->path != module) {
                Line();
                Line(Format("### {0}", declared->path));
            }
            WriteClass(*declared);
        }
    }

    // The order of the calls is the order on the page. Each part leaves out its title when it has
    // no rows.
    void WriteClass(const Class& declared) {
        if (const std::string kind = KindOf(declared); !kind.empty()) {
            Line();
            Line(kind);
        }
        WriteValues(declared);
        WriteFunctions(declared, "Functions", false);
        WriteFunctions(declared, "Operators", true);
        WriteVariables(declared);
        WriteEvents(declared);
        WriteConstants(declared);
        WriteCallbackConstructors(declared);
    }

    // A library has no type and so gets no line. An enumeration returns early, so neither a base
    // nor the value mark is mentioned for it.
    std::string KindOf(const Class& declared) const {
        const lua::TypeInfo* type = declared.type;
        if (!type) return {};
        if (!type->entries.empty()) return "An enumeration.";
        std::string kind = type->base ? Format("Derives from {0}.", Link(type->base->DisplayName())) : "";
        if (declared.isValue) kind += kind.empty() ? "A value." : " A value.";
        return kind;
    }

    // The pointers lead into the members of `declared`. The sort is stable, so members of the same
    // name stay in the order of their declaration.
    static std::vector<const Member*> Sorted(const Class& declared, Kind kind) {
        std::vector<const Member*> members;
        for (const Member& member : declared.members)
            if (member.kind == kind) members.push_back(&member);
        std::ranges::stable_sort(members, {}, &Member::name);
        return members;
    }

    // The blank lines keep the title and the table apart from the text before them; Markdown would
    // otherwise run them together.
    void Table(std::string_view title, std::initializer_list<std::string_view> columns) {
        Line();
        Line(Format("**{0}**", title));
        Line();
        Line(Format("| {0} |", Join(columns, " | ")));
        // Three columns give "|---|---|---|", the row that makes Markdown read the lines as a
        // table.
        Line(Format("|{0}", Join(std::vector<std::string>(columns.size(), "---|"), "")));
    }

    // The name that stands for an object in the examples: "Engine.UI.Image" gives "image", as in
    // `image:Name(...)`.
    static std::string Receiver(const Class& declared) {
        std::string name(LastName(declared.path));
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        return name;
    }

    // A static member is reached through the full path of its class, any other through an object.
    static std::string Usage(const Class& declared, const Member& member) {
        return Format("{0}.{1}", member.isStatic ? declared.path : Receiver(declared), member.name);
    }

    /// What the member's comment says, with the names of its parameters when it is a function.
    std::optional<BindingComments::Comment> Describe(const Class& declared, const Member& member,
                                                     const lua::Where& where, int position) {
        // Without a source of comments the descriptions stay empty, and nothing is reported as
        // missing.
        if (!m_comments) return std::nullopt;
        auto comment = m_comments->Find(where.file_name(), where.line(), position, member.name, m_problems);
        // The mismatch is only reported; the text of the comment is still used.
        if (comment && member.kind != Kind::Function && !comment->parameters.empty())
            m_problems.push_back(Format("{0}:{1}: '{2}.{3}' takes no parameters, but its comment names some",
                                        where.file_name(), where.line(), declared.path, member.name));
        return comment;
    }

    std::string TextOf(const Class& declared, const Member& member) {
        const auto comment = Describe(declared, member, member.where, member.position);
        return comment ? Cell(comment->text) : "";
    }

    // `names` is null when the form has no comment, and the arguments then show their types alone.
    std::string Signature(const Class& declared, const Member& member, const Declarations::Form& form,
                          const std::vector<std::string>* names) {
        std::vector<std::string> arguments;
        for (const lua::TypeName type : form.type.parameters) arguments.push_back(type());
        // A comment that names no parameters counts as a mismatch too when the form has some. The
        // types are then left without names, since pairing them up could give a parameter the
        // wrong one.
        if (names && names->size() != arguments.size()) {
            m_problems.push_back(Format("{0}:{1}: the comment of '{2}.{3}' names {4} parameters of {5}",
                                        form.where.file_name(), form.where.line(), declared.path, member.name,
                                        names->size(), arguments.size()));
        } else if (names) {
            for (std::size_t i = 0; i < names->size(); ++i) {
                // The rest of the arguments: "...values: any".
                const std::string& name = (*names)[i];
                // The dots move from the type to the name: "...any" named "values" becomes
                // "...values: any". A name that already has the dots does not get them twice.
                const bool rest = arguments[i].starts_with("...");
                arguments[i] = Format("{0}{1}: {2}", rest && !name.starts_with("...") ? "..." : "", name,
                                      rest ? arguments[i].substr(3) : arguments[i]);
            }
        }
        // Defaults belong to the last arguments: with four arguments and two defaults, the third
        // and the fourth get them. The minimum keeps the index from going below zero when there
        // are more defaults than arguments.
        const std::size_t defaulted = std::min(form.defaults.size(), arguments.size());
        for (std::size_t i = 0; i < defaulted; ++i)
            arguments[arguments.size() - defaulted + i] +=
                " = " + form.defaults[form.defaults.size() - defaulted + i];
        // Added after the defaults, which count back from the last real argument and would
        // otherwise end up on these placeholders.
        arguments.insert(arguments.end(), form.placeholders, "nil");

        std::string text = Format("{0}{1}{2}({3})", form.type.isMethod ? Receiver(declared) : declared.path,
                                  form.type.isMethod ? ":" : ".", member.name, Join(arguments, ", "));
        if (!form.type.results.empty()) text += " -> " + Names(form.type.results);
        return Code(text);
    }

    void WriteValues(const Class& declared) {
        if (!declared.type || declared.type->entries.empty()) return;
        Table("Values", {"Value", "Number"});
        for (const auto& [name, value] : declared.type->entries)
            Line(Format("| {0} | {1} |", Code(Format("{0}.{1}", declared.path, name)), value));
    }

    // Fills the operator's pattern with types instead of parameter names: a method `__sub` of a
    // class "Vector" that takes a number reads "Vector - number".
    static std::string Expression(const Class& declared, std::string_view name, const Declarations::Form& form) {
        std::vector<std::string> operands;
        // The parameters of a method do not include the object, so it is put in front as the first
        // operand. Other forms list all their operands themselves.
        if (form.type.isMethod) operands.push_back(declared.path);
        for (const lua::TypeName type : form.type.parameters) operands.push_back(type());
        // A function of the runtime's own takes any arguments, the object first.
        if (form.type.variadic && operands.size() == 1)
            operands = {declared.path, name == "__call" ? "...any" : "any"};
        // The minimum keeps the range valid when there are no operands. For a unary operator the
        // list is empty, and its pattern does not use `{1}`.
        const std::vector<std::string> others(operands.begin() + std::min<std::size_t>(1, operands.size()),
                                              operands.end());
        // The pointer is not checked: `WriteFunctions` passes only names that it has found among
        // the operators.
        std::string text = Format(*OperatorOf(name), operands.empty() ? "" : operands.front(), Join(others, ", "));
        if (!form.type.results.empty()) text += " -> " + Names(form.type.results);
        return Code(text);
    }

    /// One row a function, with a line for each of its forms.
    void WriteFunctions(const Class& declared, std::string_view title, bool operators) {
        std::vector<const Member*> functions = Sorted(declared, Kind::Function);
        // Called once for each of the two tables: the operator pass drops names without a pattern,
        // and the function pass drops those with one.
        std::erase_if(functions, [&](const Member* function) { return !OperatorOf(function->name) == operators; });
        // Keyed by name so that functions from a script fall into their alphabetical place among
        // the bound ones.
        std::map<std::string, std::string> rows;
        for (const Member* function : functions) {
            std::vector<std::string> forms;
            std::vector<std::string> texts;
            for (const auto& form : function->forms) {
                const auto comment = Describe(declared, *function, form.where, form.position);
                forms.push_back(
                    operators ? Expression(declared, function->name, form)
                              : Signature(declared, *function, form, comment ? &comment->parameters : nullptr));
                const std::string text = comment ? Cell(comment->text) : "";
                // Overloads that share a description show it once, so the cell may have fewer
                // lines than the one with the forms.
                if (std::ranges::find(texts, text) == texts.end()) texts.push_back(text);
            }
            rows[function->name] =
                Format("| {0} | {1} | {2} |", Code(function->name), Join(forms, "<br>"), Join(texts, "<br>"));
        }
        // Functions from a script go into the table of functions and not into that of the
        // operators. One with the name of a bound function replaces its row.
        if (const auto scripted = m_scripted.find(declared.path); scripted != m_scripted.end() && !operators) {
            for (const auto& function : scripted->second)
                rows[function.name] = Format(
                    "| {0} | {1} | {2} |", Code(function.name),
                    Code(Format("{0}.{1}({2})", declared.path, function.name, Join(function.parameters, ", "))),
                    function.text);
        }
        if (rows.empty()) return;
        Table(title, {"Name", "Lua", "What it does"});
        for (const auto& [name, row] : rows) Line(row);
    }

    void WriteVariables(const Class& declared) {
        const auto variables = Sorted(declared, Kind::Variable);
        if (variables.empty()) return;
        Table("Variables", {"Name", "Type", "Access", "What it is"});
        for (const Member* variable : variables)
            Line(Format("| {0} | {1} | {2} | {3} |", Code(Usage(declared, *variable)), Code(variable->type()),
                        variable->writable ? "read, write" : "read", TextOf(declared, *variable)));
    }

    void WriteEvents(const Class& declared) {
        const auto events = Sorted(declared, Kind::Event);
        if (events.empty()) return;
        Table("Events", {"Name", "Callback", "When it is raised"});
        for (const Member* event : events)
            Line(Format("| {0} | {1} | {2} |", Code(Usage(declared, *event)), Code(event->type()),
                        TextOf(declared, *event)));
    }

    void WriteConstants(const Class& declared) {
        const auto constants = Sorted(declared, Kind::Constant);
        if (constants.empty()) return;
        Table("Constants", {"Name", "Value", "What it is"});
        for (const Member* constant : constants)
            Line(Format("| {0} | {1} | {2} |", Code(Usage(declared, *constant)), Code(constant->value),
                        TextOf(declared, *constant)));
    }

    void WriteCallbackConstructors(const Class& declared) {
        const auto constructors = Sorted(declared, Kind::CallbackConstructor);
        if (constructors.empty()) return;
        Table("Callback constructors", {"Name", "Callback"});
        for (const Member* constructor : constructors) {
            // The callback itself has no signature when the constructor carries no type, and is
            // then shown as "fun(...)".
            Line(Format("| {0} | {1} |", Code(Format("{0}(function, table?)", Usage(declared, *constructor))),
                        Code(constructor->type ? constructor->type() : "fun(...)")));
        }
    }

    // Not owned, and null when the reference is written without comments.
    BindingComments* m_comments;
    // Functions defined in scripts, by the path of the class under which they are listed. A path
    // that is not among the declared classes is never looked up.
    ScriptFunctions m_scripted;
    std::vector<std::string> m_problems;
    std::map<std::string_view, const Class*, std::less<>> m_classes;
    /// The paths with something beneath them.
    std::set<std::string_view, std::less<>> m_parents;
    // The empty name of the globals sorts before all others, so they come first in the reference.
    std::map<std::string, std::vector<const Class*>> m_modules;
    std::string m_text;
};

}  // namespace

std::string ApiReference::Write(const std::filesystem::path& root, std::vector<std::string>& problems) {
    // Nothing hands this object to the calls below, yet the writer reads the classes from it, so
    // it has to exist before they run.
    const lua::Declarations declarations;
    // The constructors of callback types describe them once the types are registered.
    DelegateFactory::Init();
    const auto state = lua::State::Create();
    LuaBinder::Declare(*state);
    BindingComments comments(root);
    // The waits that the runtime's own script adds to routines.
    ScriptFunctions scripted;
    // The script calls the table "Routine", while the reference lists its functions under the full
    // path "Engine.Routine".
    scripted["Engine.Routine"] =
        comments.ScriptFunctions(root / "content/Runtime/Waiting.lua", "Routine", problems);
    Writer writer(declarations, &comments, std::move(scripted));
    std::string reference = writer.Write();
    // Added to the end, because the list may already hold problems from reading the script.
    problems.insert(problems.end(), writer.Problems().begin(), writer.Problems().end());
    state->Close();
    return reference;
}

std::string ApiReference::Write(const lua::Declarations& declarations, BindingComments* comments,
                                std::vector<std::string>& problems) {
    Writer writer(declarations, comments, {});
    std::string reference = writer.Write();
    // Replaces what the caller's list held, unlike the other overload, which adds to it.
    problems = std::move(writer.Problems());
    return reference;
}

}  // namespace gamehost
