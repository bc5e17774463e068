/*
 * Finds line, letter and word boundaries with ICU. The public methods give their text to a static
 * iterator of the kind they need, then ask it for boundaries. That iterator is shared by later
 * calls, so each call sets its text anew before asking.
 */
#include "engine/text/TextBreaks.h"

#include <algorithm>

#include <unicode/ubrk.h>

#include "base/Error.h"

namespace gamehost {
namespace {

/// Opening an iterator is slow, so there is one of each kind.
template <UBreakIteratorType Kind>
UBreakIterator* IteratorOver(std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer iterator(ubrk_open(Kind, "", nullptr, 0, &status));
    if (iterator.isNull()) throw Error("the rules for breaking text are not installed");
    // ICU keeps a pointer to the text instead of a copy, so the characters must outlive the use of
    // the iterator.
    ubrk_setText(iterator.getAlias(), text.data(), static_cast<int>(text.size()), &status);
    return iterator.getAlias();
}

int After(UBreakIterator* iterator, std::u16string_view text, int position) {
    // ICU finds nothing after the last boundary; the text's length stands in, so a step right at
    // the end stays there.
    const int next = ubrk_following(iterator, position);
    return next == UBRK_DONE ? static_cast<int>(text.size()) : next;
}

int Before(UBreakIterator* iterator, int position) {
    return std::max(ubrk_preceding(iterator, position), 0);
}

/// The dictionary knows Thai words by their ordinary characters, not by the positional forms of U+F700 to U+F71A.
char16_t OrdinaryForm(char16_t unit) {
    static constexpr std::u16string_view kForms =
        u"\u0E10\u0E34\u0E35\u0E36\u0E37\u0E48\u0E49\u0E4A\u0E4B\u0E4C\u0E48\u0E49\u0E4A\u0E4B\u0E4C\u0E0D"
        u"\u0E31\u0E4D\u0E47\u0E48\u0E49\u0E4A\u0E4B\u0E4C\u0E38\u0E39\u0E3A";
    // A unit below U+F700 wraps to a huge index, so one comparison rejects both sides. U+F701
    // gives index 1, which is U+0E34.
    const auto form = static_cast<std::size_t>(unit - 0xF700);
    return form < kForms.size() ? kForms[form] : unit;
}

}  // namespace

std::vector<int> TextBreaks::Lines(std::u16string_view text) {
    std::u16string ordinary(text);
    // One unit replaces one unit, so positions in the copy hold for the original.
    std::ranges::transform(ordinary, ordinary.begin(), OrdinaryForm);
    UBreakIterator* iterator = IteratorOver<UBRK_LINE>(ordinary);
    std::vector<int> positions;
    // Starts after position 0, so 0 is not listed, but the end of a text that is not empty is.
    for (int at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) positions.push_back(at);
    return positions;
}

int TextBreaks::NextLetter(std::u16string_view text, int position) {
    return After(IteratorOver<UBRK_CHARACTER>(text), text, position);
}

int TextBreaks::PreviousLetter(std::u16string_view text, int position) {
    return Before(IteratorOver<UBRK_CHARACTER>(text), position);
}

std::pair<int, int> TextBreaks::WordAround(std::u16string_view text, int position) {
    UBreakIterator* iterator = IteratorOver<UBRK_WORD>(text);
    const int end = After(iterator, text, position);
    // Searching back from the end finds the beginning even when the position is itself a boundary:
    // in "ab cd", position 2 gives 2 to 3, the space.
    return {Before(iterator, end), end};
}

}  // namespace gamehost
