#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace gamehost {

/// On a scroll view: when the pointer is let go, snaps the bar to the page that the drag reached, a page on once
/// the drag passes `pageThreshold` of a page, with a critically damped move. Pages run from 0 at bar value 0 to
/// `page` − 1 at 1; a single page sits at 0.5.
class PageScrollControl final : public Behaviour, public PressHandler {
public:
    Handle<Scrollbar> scrollBar;
    /// For scripts; not read.
    Handle<ScrollRect> scrollRect;
    /// Seconds.
    float smoothTime = 0.2f;
    /// Of the bar's value, a second.
    float moveSpeed = 0;
    int page = 3;
    int curPage = 0;
    /// The snap ends this near its target.
    float threshold = 0.001f;
    // For scripts; not read.
    float leftVal = 0;
    float rightVal = 1;
    float targetValue = 0;
    /// Of one page.
    float pageThreshold = 0.4f;
    /// A snap runs.
    bool needMove = false;
    /// The bar's value at the press.
    float mDownPos = 0;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    /// Snaps to `curPage`.
    void RefreshTargetValue();
    void SetAllPage(int n);
    void SetCurPage(int p);
    /// The page nearest the bar, whatever `curPage` says.
    int CurPage() const;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float BarValue() const { return scrollBar ? scrollBar->Value() : 0; }
    int LastPage() const { return page > 0 ? page - 1 : 0; }
    /// In floating point, where no page count overflows.
    float Spacing() const { return static_cast<float>(page) - 1; }
};

}  // namespace gamehost
