#include "engine/ui/UIClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "engine/ui/dialogs/MessageBox.h"
#include "engine/ui/effects/BlurFilter.h"
#include "engine/ui/effects/DissolveFilter.h"
#include "engine/ui/effects/DropShadow.h"
#include "engine/ui/effects/GlintSweep.h"
#include "engine/ui/effects/HueShift.h"
#include "engine/ui/effects/TintFilter.h"
#include "engine/ui/effects/ToneFilter.h"
#include "engine/ui/effects/VertexGradient.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/lists/DynamicScrollItem.h"
#include "engine/ui/lists/InfiniteList.h"
#include "engine/ui/lists/LoopHorizontalScrollRect.h"
#include "engine/ui/lists/LoopVerticalScrollRect.h"
#include "engine/ui/masks/AlphaMask.h"
#include "engine/ui/masks/AlphaMasked.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/RichTextInputField.h"
#include "engine/ui/text/RichTextText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/touch/TouchArea.h"
#include "engine/ui/touch/TouchButton.h"
#include "engine/ui/touch/TouchJoystick.h"
#include "engine/ui/touch/TouchPad.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace gamehost {

void RegisterUIClasses() {
    ClassRegistry::Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, EventTrigger>();
    ClassRegistry::Add<Image, RawImage, RectMask, AlphaMask, AlphaMasked>();
    ClassRegistry::Add<ToneFilter, TintFilter, BlurFilter, HueShift, DissolveFilter, GlintSweep, DropShadow,
                       VertexGradient>();
    ClassRegistry::Add<Text, RichTextText, InputField, RichTextInputField>();
    ClassRegistry::Add<MessageBox, LogViewer>();
    ClassRegistry::Add<LayoutElement, SizeFitter, RowLayout, ColumnLayout, GridLayout>();
    ClassRegistry::Add<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, Dropdown>();
    ClassRegistry::Add<LoopVerticalScrollRect, LoopHorizontalScrollRect, InfiniteList, DynamicScrollItem>();
    ClassRegistry::Add<TouchBase, TouchButton, TouchJoystick, TouchPad, TouchArea>();
}

}  // namespace gamehost
