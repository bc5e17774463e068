#pragma once

#include <string_view>
#include <vector>

namespace gamehost {

/// Where a text may be divided, by the Unicode rules and, for Thai, a dictionary. Positions count 16-bit units.
/// Main thread only.
class TextBreaks {
public:
    /// The positions at which a new line may begin, rising.
    static std::vector<int> Lines(std::u16string_view text);

    // The neighbouring caret stops: a letter and its marks are one step. Both stay within the text.
    static int NextLetter(std::u16string_view text, int position);
    static int PreviousLetter(std::u16string_view text, int position);

    /// The beginning and end of the word, or the gap between words, that holds the position.
    static std::pair<int, int> WordAround(std::u16string_view text, int position);
};

}  // namespace gamehost
