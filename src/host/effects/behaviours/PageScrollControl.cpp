/*
 * Moves a scroll bar to evenly spaced page positions. A press stops the running snap and notes the
 * bar's value; the release compares against that value, chooses the page and calls
 * RefreshTargetValue, which sets the goal that OnFrame then approaches. Setting the page or the
 * page count from outside takes the same path.
 */
#include "host/effects/behaviours/PageScrollControl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void PageScrollControl::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("scrollBar", scrollBar);
    fields("scrollRect", scrollRect);
    fields("smoothTime", smoothTime);
    fields("moveSpeed", moveSpeed);
    fields("page", page);
    fields("curPage", curPage);
    fields("threshold", threshold);
    fields("leftVal", leftVal);
    fields("rightVal", rightVal);
    fields("targetValue", targetValue);
    fields("pageThreshold", pageThreshold);
    fields("needMove", needMove);
    fields("mDownPos", mDownPos);
}

void PageScrollControl::RefreshTargetValue() {
    if (page == 1) {
        targetValue = 0.5f;
        return;
    }
    // With 3 pages the spacing is 2, so page 1 lies at 0.5 and page 2 at 1.
    targetValue = static_cast<float>(curPage) / Spacing();
    needMove = true;
    // SmoothDamp keeps its speed here between frames; a new snap starts from rest.
    moveSpeed = 0;
}

void PageScrollControl::SetAllPage(int n) {
    page = n;
    // The page in hand may lie beyond the new last one, where the snap would never end.
    curPage = std::clamp(curPage, 0, LastPage());
    RefreshTargetValue();
}

void PageScrollControl::SetCurPage(int p) {
    curPage = std::clamp(p, 0, LastPage());
    RefreshTargetValue();
}

int PageScrollControl::CurPage() const {
    if (page <= 1) return 0;
    const double last = page - 1;
    // Adding 0.5 before the cut rounds to the nearest page: with 3 pages, 0.7 gives 1.9 and so
    // page 1.
    return static_cast<int>(std::clamp(BarValue() * last + 0.5, 0.0, last));
}

void PageScrollControl::OnPointerDown(PointerEventData&) {
    needMove = false;
    mDownPos = BarValue();
}

void PageScrollControl::OnPointerUp(PointerEventData&) {
    if (page == 1) {
        targetValue = 0.5f;
        return;
    }
    // With 3 pages and a threshold of 0.4 the reach is 0.2: a drag of 0.25 turns one page, one of
    // 0.15 falls back. However long the drag, the step is one page.
    const float reach = pageThreshold / Spacing();
    const float moved = BarValue() - mDownPos;
    const int step = moved < -reach ? -1 : moved > reach ? 1 : 0;
    curPage = std::clamp(curPage + step, 0, LastPage());
    RefreshTargetValue();
    mDownPos = BarValue();
}

void PageScrollControl::OnFrame() {
    if (!needMove || !scrollBar) return;
    const float value = scrollBar->Value();
    if (std::abs(value - targetValue) < threshold) {
        scrollBar->SetValue(targetValue);
        needMove = false;
        return;
    }
    scrollBar->SetValue(SmoothDamp(value, targetValue, moveSpeed, smoothTime, INFINITY, Time::Delta()));
}

}  // namespace gamehost
