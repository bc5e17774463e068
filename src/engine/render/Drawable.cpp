#include "engine/render/Drawable.h"

#include <utility>

namespace gamehost {
namespace {

// Never freed, like the objects that it lists. One that is hidden leaves a gap.
auto& shownList = *new std::vector<Drawable*>;
std::size_t gapCount = 0;

}  // namespace

void Drawable::SubmitAll(DrawQueue& queue) {
    // Those shown one after another mostly lie so in memory too, and the wait for each is most of its cost:
    // fetching some ahead overlaps the waits.
    constexpr std::size_t kAhead = 6;
    for (std::size_t i = 0; i < shownList.size(); ++i) {
        if (i + kAhead < shownList.size()) __builtin_prefetch(shownList[i + kAhead]);
        if (Drawable* drawable = shownList[i]) drawable->Submit(queue);
    }
}

void Drawable::SetShown(bool shown) {
    if (shown == (m_slot >= 0)) return;
    if (shown) {
        m_slot = static_cast<int>(shownList.size());
        shownList.push_back(this);
    } else {
        shownList[std::exchange(m_slot, -1)] = nullptr;
        if (++gapCount > shownList.size() / 2) CloseGaps();
    }
}

void Drawable::CloseGaps() {
    std::erase(shownList, nullptr);
    gapCount = 0;
    for (int slot = 0; Drawable * drawable : shownList) drawable->m_slot = slot++;
}

}  // namespace gamehost
