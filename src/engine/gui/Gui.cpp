#include "engine/gui/Gui.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLists.h"
#include "engine/input/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"

namespace gamehost {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
constexpr float kFontSize = 16;
constexpr float kEmphasisedSize = 40;

bool joined = false;
/// Whether the library's frame has begun in this frame's last pass; it begins at the first widget.
bool frameOpen = false;
Color tint;
ImFont* emphasised = nullptr;

/// Of the latest frame that was laid out, and of the one being laid out: where the windows and buttons that take
/// the pointer lie, and which windows were shown.
auto& placesBefore = *new std::vector<Rect>;
auto& placesNow = *new std::vector<Rect>;
auto& windowsBefore = *new std::set<int>;
auto& windowsNow = *new std::set<int>;
/// The window being laid out, if any, and for each row that is open, the widgets it holds so far.
int windowDepth = 0;
auto& rows = *new std::vector<int>;

auto& focusWanted = *new std::string;
/// A field that is asked to take the focus has it only at a later frame. What is typed meanwhile waits here for
/// it, and is dropped if the field is no longer laid out.
auto& refocusing = *new std::string;
bool refocusSeen = false;
auto& heldText = *new std::string;
auto& focusedBefore = *new std::string;
auto& focusedNow = *new std::string;
/// What each scroll view last told its caller, to see when the caller moves it.
auto& scrollTold = *new std::map<std::string, Vector2, std::less<>>;
/// The same for each text field.
auto& textTold = *new std::map<std::string, std::string, std::less<>>;
auto& takenFingers = *new std::set<int>;

ImFont* AddFont(ImFontAtlas& atlas, std::string_view file, float size, const ImFontConfig& config,
                const ImWchar* ranges) {
    const std::string path = std::string(kFontFolder) + std::string(file);
    if (!std::filesystem::is_regular_file(path)) return nullptr;
    return atlas.AddFontFromFileTTF(path.c_str(), size, &config, ranges);
}

void LoadFonts(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    if (!AddFont(atlas, "dejavu/DejaVuSansMono.ttf", kFontSize, config, atlas.GetGlyphRangesDefault())) {
        atlas.AddFontDefault();
    } else {
        config.MergeMode = true;
        AddFont(atlas, "wqy/wqy-microhei.ttc", kFontSize, config, atlas.GetGlyphRangesChineseSimplifiedCommon());
        config.MergeMode = false;
    }
    emphasised = AddFont(atlas, "dejavu/DejaVuSans-BoldOblique.ttf", kEmphasisedSize, config,
                         atlas.GetGlyphRangesDefault());
    if (!emphasised) emphasised = atlas.Fonts[0];

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // The library's rows run down from v = 0; a bitmap's rows run up from it, so its bytes go in as they are.
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.Pixels().data(), pixels, bitmap.Pixels().size_bytes());
    // Kept for the process, as the library's context is.
    static Handle<Texture> texture;
    texture = Asset::New<Texture>(bitmap);
    atlas.SetTexID(texture.Get());
    atlas.ClearTexData();
}

ImGuiIO& Context() {
    if (ImGui::GetCurrentContext()) return ImGui::GetIO();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = io.BackendRendererName = "gamehost";
    // Frames that are stepped draw the same pixels each run.
    io.ConfigInputTextCursorBlink = false;
    const std::pair<ImGuiKey, KeyCode> keys[] = {
        {ImGuiKey_Tab, KeyCode::Tab},
        {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
        {ImGuiKey_RightArrow, KeyCode::RightArrow},
        {ImGuiKey_UpArrow, KeyCode::UpArrow},
        {ImGuiKey_DownArrow, KeyCode::DownArrow},
        {ImGuiKey_PageUp, KeyCode::PageUp},
        {ImGuiKey_PageDown, KeyCode::PageDown},
        {ImGuiKey_Home, KeyCode::Home},
        {ImGuiKey_End, KeyCode::End},
        {ImGuiKey_Insert, KeyCode::Insert},
        {ImGuiKey_Delete, KeyCode::Delete},
        {ImGuiKey_Backspace, KeyCode::Backspace},
        {ImGuiKey_Space, KeyCode::Space},
        {ImGuiKey_Enter, KeyCode::Return},
        {ImGuiKey_Escape, KeyCode::Escape},
        {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
        {ImGuiKey_A, KeyCode::A},
        {ImGuiKey_C, KeyCode::C},
        {ImGuiKey_V, KeyCode::V},
        {ImGuiKey_X, KeyCode::X},
        {ImGuiKey_Y, KeyCode::Y},
        {ImGuiKey_Z, KeyCode::Z},
    };
    for (const auto& [ours, code] : keys) io.KeyMap[ours] = static_cast<int>(code);
    ImGui::StyleColorsDark();
    LoadFonts(*io.Fonts);
    return io;
}

bool Held(KeyCode left, KeyCode right) {
    return Input::GetKey(left) || Input::GetKey(right);
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

    const Vector2 mouse = Input::MousePosition();
    io.MousePos = {mouse.x, io.DisplaySize.y - mouse.y};
    io.MouseDown[0] = Input::GetMouseButton(0);
    io.MouseWheel = Input::ScrollDelta().y;
    io.MouseWheelH = Input::ScrollDelta().x;

    for (int key = 1; key < kEnumLimit<KeyCode>; ++key)
        io.KeysDown[key] = Input::GetKey(static_cast<KeyCode>(key));
    KeyModifiers modifiers;
    if (refocusing.empty() && !heldText.empty()) io.AddInputCharactersUTF8(std::exchange(heldText, {}).c_str());
    for (const KeyEvent& event : Input::KeyEvents()) {
        if (event.kind == KeyEvent::Kind::Text && !refocusing.empty()) heldText += event.text;
        if (event.kind == KeyEvent::Kind::Text && refocusing.empty())
            io.AddInputCharactersUTF8(event.text.c_str());
        if (event.kind != KeyEvent::Kind::KeyDown) continue;
        // A stroke that begins and ends within the frame is still seen to be pressed.
        io.KeysDown[static_cast<int>(event.key)] = true;
        modifiers.shift |= event.modifiers.shift;
        modifiers.control |= event.modifiers.control;
        modifiers.alt |= event.modifiers.alt;
        modifiers.command |= event.modifiers.command;
    }
    io.KeyShift = modifiers.shift || Held(KeyCode::LeftShift, KeyCode::RightShift);
    io.KeyCtrl = modifiers.control || Held(KeyCode::LeftControl, KeyCode::RightControl);
    io.KeyAlt = modifiers.alt || Held(KeyCode::LeftAlt, KeyCode::RightAlt);
    io.KeySuper = modifiers.command || Held(KeyCode::LeftCommand, KeyCode::RightCommand);
}

void BeginLayout() {
    refocusSeen = false;
    placesNow.clear();
    windowsNow.clear();
    focusedNow.clear();
    rows.clear();
    windowDepth = 0;
}

void EndLayout() {
    if (!refocusing.empty() && !refocusSeen) refocusing.clear(), heldText.clear();
    std::swap(placesBefore, placesNow);
    std::swap(windowsBefore, windowsNow);
    focusedBefore = focusedNow;
    if (!std::exchange(frameOpen, false)) return GuiLists::Clear();
    ImGui::Render();
    GuiLists::Take(*ImGui::GetDrawData());
}

ImVec2 ToIm(Vector2 vector) {
    return {vector.x, vector.y};
}

/// Runs `contents` on the screen at `rect`, in a window of its own that is no more than it and shows nothing of
/// itself, and gives back what they return. The rectangle takes the pointer.
template <class Contents>
auto OnScreen(const Rect& rect, std::string_view kind, std::string_view label, const Contents& contents) {
    placesNow.push_back(rect);
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    // A size of 0 would let the window fit its contents.
    ImGui::SetNextWindowSize({std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1, 1});
    // Made in a kept text, so that a frame allocates nothing.
    static std::string name;
    name.assign("##").append(kind).append(" ").append(label);
    for (const float coordinate : {rect.x, rect.y}) fmt::format_to(std::back_inserter(name), " {}", coordinate);
    // It takes no keyboard focus as it appears: a field that is asked for the focus in the same pass, in a window
    // that appeared before it, would lose it.
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing);
    // Widgets may be laid out in it as in any window.
    ++windowDepth;
    const ScopeExit end([] {
        --windowDepth;
        ImGui::End();
        ImGui::PopStyleVar(3);
    });
    return contents();
}

/// Whether widgets are laid out in this pass; the library's frame begins at the first.
bool LayingOut() {
    if (!GuiPass::IsRunning()) throw Error("the GUI is used only in a GUI pass");
    if (!GuiPass::IsLayingOut()) return false;
    if (!std::exchange(frameOpen, true)) {
        Gui::JoinFrame();
        FeedInput(Context());
        ImGui::NewFrame();
    }
    return true;
}

/// Places a widget beside the one before it in a row.
void BeforeItem() {
    // Outside a window the library would make one of its own for debugging.
    if (windowDepth == 0) throw Error("widgets are laid out only inside a window");
    if (!rows.empty() && rows.back()++ > 0) ImGui::SameLine();
}

Color TextColor() {
    const ImVec4& color = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    return {color.x, color.y, color.z, color.w};
}

ImU32 Packed(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

/// Hidden from the widget, naming it in its window.
std::string IdOf(std::string_view name) {
    return "##" + std::string(name);
}

bool IsEnterPressed() {
    const ImGuiIO& io = ImGui::GetIO();
    return ImGui::IsKeyPressed(io.KeyMap[ImGuiKey_Enter]) || ImGui::IsKeyPressed(io.KeyMap[ImGuiKey_KeyPadEnter]);
}

}  // namespace

Color Gui::GetColor() {
    return tint;
}

void Gui::SetColor(Color color) {
    tint = color;
}

void Gui::DrawRect(const Rect& rect, Color color) {
    if (!LayingOut()) return;
    ImGui::GetBackgroundDrawList()->AddRectFilled(ToIm(rect.Min()), ToIm(rect.Max()), Packed(color * tint));
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiTextStyle& style) {
    if (!LayingOut() || text.empty()) return;
    ImFont* font = style.emphasised ? emphasised : ImGui::GetFont();
    const float size = style.size > 0 ? style.size : font->FontSize;
    // The library measures and draws a text between two ends, with no terminator.
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, begin, end);
    const float room = rect.width - extent.x;
    const float x = style.align == GuiTextStyle::Align::Left     ? 0
                    : style.align == GuiTextStyle::Align::Center ? room / 2
                                                                 : room;
    const ImVec4 clip(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    ImGui::GetBackgroundDrawList()->AddText(font, size, {rect.x + x, rect.y + (rect.height - extent.y) / 2},
                                            Packed(TextColor() * tint), begin, end, 0, &clip);
}

void Gui::Window(int id, const Rect& rect, std::string_view title, const std::function<void()>& contents) {
    if (!LayingOut()) {
        if (windowsBefore.contains(id)) contents();
        return;
    }
    windowsNow.insert(id);
    placesNow.push_back(rect);
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    const std::string name = std::string(title) + "###window" + std::to_string(id);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings);
    const auto outerRows = std::exchange(rows, {});
    ++windowDepth;
    const ScopeExit end([&] {
        --windowDepth;
        rows = outerRows;
        ImGui::End();
    });
    contents();
}

void Gui::Label(std::string_view text) {
    if (!LayingOut()) return;
    BeforeItem();
    // A long text, a whole log among them, is measured and drawn only where it shows: its width is that of the
    // lines in view.
    ImGui::TextEx(text.data(), text.data() + text.size(), ImGuiTextFlags_NoWidthForLargeClippedText);
}

void Gui::Row(const std::function<void()>& contents) {
    rows.push_back(0);
    const ScopeExit end([] { rows.pop_back(); });
    contents();
}

bool Gui::Button(std::string_view label, float width) {
    if (!LayingOut()) return false;
    BeforeItem();
    return ImGui::Button(std::string(label).c_str(), {width, 0});
}

bool Gui::Button(const Rect& rect, std::string_view label) {
    if (!LayingOut()) return false;
    const std::string text(label);
    if (windowDepth > 0) {
        ImGui::SetCursorPos(ToIm(rect.Min()));
        return ImGui::Button(text.c_str(), ToIm(rect.Size()));
    }
    return OnScreen(rect, "button", text, [&] {
        // A label wider than its small button is written smaller, rather than cut.
        const float width = ImGui::CalcTextSize(text.c_str()).x;
        if (width > rect.width - 2) ImGui::SetWindowFontScale(std::max(rect.width - 2, 1.0f) / width);
        return ImGui::Button(text.c_str(), ToIm(rect.Size()));
    });
}

bool Gui::TextField(const Rect& rect, std::string_view name, std::string& text) {
    if (!LayingOut()) return false;
    if (windowDepth > 0) {
        ImGui::SetCursorPos(ToIm(rect.Min()));
        return TextField(name, text, std::max(rect.width, 1.0f));
    }
    return OnScreen(rect, "field", name, [&] { return TextField(name, text, std::max(rect.width, 1.0f)); });
}

bool Gui::TextField(std::string_view name, std::string& text, float width) {
    if (!LayingOut()) return false;
    BeforeItem();
    const bool wanted = focusWanted == name;
    if (wanted) ImGui::SetKeyboardFocusHere(), focusWanted.clear();
    const std::string id = IdOf(name);
    std::string& told = textTold[std::string(name)];
    // A field being edited keeps a text of its own, which would undo a change that its caller made meanwhile.
    const bool changedByCaller = ImGui::GetActiveID() == ImGui::GetID(id.c_str()) && text != told;
    if (changedByCaller) ImGui::ClearActiveID();
    ImGui::SetNextItemWidth(width != 0 ? width : -FLT_MIN);
    const bool changed = ImGui::InputText(id.c_str(), &text);
    told = text;
    if (ImGui::IsItemActive()) focusedNow = name;
    // The library lets go of a field on Enter; asked for at once, the focus is back by the next frame.
    const bool refocus = changedByCaller || (ImGui::IsItemDeactivated() && IsEnterPressed());
    if (refocus) ImGui::SetKeyboardFocusHere(-1);
    if (wanted || refocus) refocusing = name;
    if (refocusing != name) return changed;
    refocusSeen = true;
    if (!wanted && !refocus && ImGui::IsItemActive()) refocusing.clear();
    return changed;
}

void Gui::FocusControl(std::string_view name) {
    focusWanted = name;
}

std::string Gui::FocusedControl() {
    return focusedBefore;
}

bool Gui::Toggle(std::string_view label, bool& on) {
    if (!LayingOut()) return false;
    BeforeItem();
    return ImGui::Checkbox(std::string(label).c_str(), &on);
}

bool Gui::Slider(std::string_view label, float& value, float min, float max) {
    if (!LayingOut()) return false;
    BeforeItem();
    return ImGui::SliderFloat(std::string(label).c_str(), &value, min, max);
}

bool Gui::List(std::string_view id, std::span<const std::string> items, int& selected, int visibleRows) {
    if (!LayingOut()) return false;
    BeforeItem();
    const float height = static_cast<float>(std::max(visibleRows, 1)) * ImGui::GetTextLineHeightWithSpacing() +
                         ImGui::GetStyle().FramePadding.y * 2;
    if (!ImGui::BeginListBox(IdOf(id).c_str(), {-FLT_MIN, height})) return false;
    const ScopeExit end([] { ImGui::EndListBox(); });
    bool changed = false;
    for (int i = 0; i < std::ssize(items); ++i) {
        ImGui::PushID(i);
        if (ImGui::Selectable(items[i].c_str(), i == selected) && i != selected) selected = i, changed = true;
        ImGui::PopID();
    }
    return changed;
}

void Gui::ScrollView(std::string_view id, Vector2& scroll, Vector2 size, const std::function<void()>& contents) {
    if (!LayingOut()) return contents();
    BeforeItem();
    ImGui::BeginChild(std::string(id).c_str(), ToIm(size), false, ImGuiWindowFlags_HorizontalScrollbar);
    const auto outerRows = std::exchange(rows, {});
    const ScopeExit end([&] {
        rows = outerRows;
        ImGui::EndChild();
    });

    Vector2& told = scrollTold[std::string(id)];
    const bool held = std::isinf(scroll.y) && scroll.y > 0;
    // The library moves a view at its next frame.
    const bool moved = !held && scroll != told;
    if (moved) ImGui::SetScrollX(scroll.x), ImGui::SetScrollY(scroll.y);
    contents();
    const Vector2 now(ImGui::GetScrollX(), ImGui::GetScrollY());
    // The player's wheel lets go of a held view.
    const bool letGo = held && ImGui::IsWindowHovered() && ImGui::GetIO().MouseWheel != 0;
    if (held && !letGo) {
        ImGui::SetScrollHereY(1);
    } else if (!moved) {
        scroll = now;
    }
    told = scroll;
}

float Gui::RowHeight() {
    Context();
    const ImGuiStyle& style = ImGui::GetStyle();
    return kFontSize + style.FramePadding.y * 2 + style.ItemSpacing.y;
}

float Gui::Spacing() {
    Context();
    return ImGui::GetStyle().ItemSpacing.x;
}

bool Gui::WantsPointer(Vector2 position) {
    const Vector2 gui(position.x, static_cast<float>(Screen::Height()) - position.y);
    return std::ranges::any_of(placesBefore, [&](const Rect& place) { return place.Contains(gui); });
}

bool Gui::TakesTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        if (WantsPointer(touch.Position)) {
            takenFingers.insert(touch.FingerId);
        } else {
            takenFingers.erase(touch.FingerId);
        }
    }
    const bool taken = takenFingers.contains(touch.FingerId);
    if (!touch.IsDown()) takenFingers.erase(touch.FingerId);
    return taken;
}

void Gui::JoinFrame() {
    if (std::exchange(joined, true)) return;
    Input::JoinFrame();
    GuiPass::LayoutBegins = BeginLayout;
    GuiPass::LayoutEnds = EndLayout;
    Rendering::OverlayStep += GuiLists::Paint;
}

}  // namespace gamehost
