#include "engine/render/Drawable.h"

#include <utility>

namespace gamehost {
namespace {

// Never freed, like the objects that it lists. One that is hidden leaves a gap.
auto& shownList = *new std::vector<Drawable*>;
std::size_t gapCount = 0;

}  // namespace

void Drawable::SubmitAll(DrawQueue& queue) {
    for (Drawable* drawable : shownList)
        if (drawable) drawable->Submit(queue);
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
