/*
 * Passes a tap on to the list given to `Load`. Without a list or a rectangle it marks the event as
 * ignored instead.
 */
#include "game/character/selection/snap_scroll_list_click_interceptor.h"

#include "game/character/selection/snap_scroll_list.h"

namespace klomb {

void SnapScrollListClickInterceptor::OnClick(const PointerEvent& event) {
    const Ref<Rect> item = Owner().Get<Rect>();
    if (!_list || !item) {
        event.ignored = true;
        return;
    }
    _list->ItemClicked(*item);
}

}  // namespace klomb
