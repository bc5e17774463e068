#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gamehost {

struct Touch;

/// How a label at a rectangle is written.
struct GuiTextStyle {
    enum class Align { Left, Center, Right };

    /// In pixels; 0 is the GUI's own size.
    float size = 0;
    /// Bold and italic go together: there is one emphasised face.
    bool emphasised = false;
    Align align = Align::Left;
};

/// The immediate-mode GUI, drawn over the overlay canvases. It is used from a GUI pass (`GuiPass`, or the step of
/// a `GuiBehaviour`): widgets are laid out and draw in the last pass of a frame and do nothing, returning false,
/// in the passes for key events; a window's contents run in every pass. Positions are in GUI pixels, from the top
/// left of the screen. Main thread only; using a widget outside a pass throws.
class Gui {
public:
    /// Multiplies what is drawn at rectangles.
    static Color GetColor();
    static void SetColor(Color color);

    // Drawn behind the windows, taking no input.

    /// The white texture, tinted.
    static void DrawRect(const Rect& rect, Color tint);
    /// Centred vertically in the rectangle.
    static void Label(const Rect& rect, std::string_view text, const GuiTextStyle& style = {});

    /// At `rect` every frame, titled; the id keeps it one window whatever the title. A window opened in this frame
    /// sees no key event before the next: the key that opened it is not also its own.
    static void Window(int id, const Rect& rect, std::string_view title, const std::function<void()>& contents);

    // Within a window, one under another unless in a row; outside one they throw.

    static void Label(std::string_view text);
    /// Its widgets side by side.
    static void Row(const std::function<void()>& contents);
    /// True in the frame in which it is clicked. A width of 0 fits the label.
    static bool Button(std::string_view label, float width = 0);
    /// Inside a window, the rectangle is within the window; outside, on the screen, and the button takes the
    /// pointer.
    static bool Button(const Rect& rect, std::string_view label);
    /// A one-line field that edits `text`; true when it changed. A width of 0 fills the rest of the line, and a
    /// negative one leaves that much of it to the widgets after the field. The field keeps the keyboard focus when
    /// Enter is pressed in it.
    static bool TextField(std::string_view name, std::string& text, float width = 0);
    /// The same at a rectangle: inside a window, within it; outside, on the screen, where it takes the pointer.
    static bool TextField(const Rect& rect, std::string_view name, std::string& text);
    /// Gives the field of that name the keyboard focus when it is next laid out.
    static void FocusControl(std::string_view name);
    /// The name of the field that has the keyboard focus, or empty.
    static std::string FocusedControl();
    static bool Toggle(std::string_view label, bool& on);
    static bool Slider(std::string_view label, float& value, float min, float max);
    /// Rows that can be chosen, `visibleRows` high; true when `selected` changed. -1 chooses none.
    static bool List(std::string_view id, std::span<const std::string> items, int& selected, int visibleRows = 5);
    /// Its contents scroll within `size` (0 along an axis fills the rest, and a negative length leaves that much
    /// of it to what comes after the view). `scroll` is where the view stands and follows the player's scrolling;
    /// a y of positive infinity holds the view at its end.
    static void ScrollView(std::string_view id, Vector2& scroll, Vector2 size,
                           const std::function<void()>& contents);

    /// The height of a row of buttons or fields with the gap under it, and the gap between widgets in a row.
    static float RowHeight();
    static float Spacing();

    /// Whether a window or a button of the latest frame lies at a screen point, in pixels from the bottom left.
    /// The UI's events pass over the mouse there.
    static bool WantsPointer(Vector2 position);
    /// For the UI's events: whether the GUI takes this touch, which it does from its beginning to its end when it
    /// began where the GUI wants the pointer.
    static bool TakesTouch(const Touch& touch);

    /// Called by `GuiBehaviour`; the GUI joins the frame at the first use.
    static void JoinFrame();
};

}  // namespace gamehost
