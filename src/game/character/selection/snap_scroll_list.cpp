/*
 * Moves the content along y through a few states: a drag leaves it to the scroll view, a released
 * flick runs until `ScrollTick` finds it slow enough, `SnapTick` glides the target item to the
 * centre line, and a lock then holds it there. A tap skips straight to the glide. `StageNewItems`
 * comes first, as `Update` does nothing without a list. That list is the caller's own vector, so
 * changes to it are seen here at once.
 */
#include "game/character/selection/snap_scroll_list.h"

#include "engine/ui/scroll_view.h"
#include "game/character/selection/snap_scroll_list_click_interceptor.h"

namespace klomb {

std::string PayloadText(const Rect& item) {
    return item.Owner().name;
}

void SnapScrollList::Describe(Schema<SnapScrollList>& schema) {
    schema.Field("changeIconSize", &SnapScrollList::changeIconSize);
    schema.Field("canClickToSnapToItem", &SnapScrollList::canClickToSnapToItem);
    schema.Field("scrollSnapSpeed", &SnapScrollList::scrollSnapSpeed);
    schema.Field("elasticityStrength", &SnapScrollList::elasticityStrength);
    schema.Field("scrollVelSnapThreshold", &SnapScrollList::scrollVelSnapThreshold);
    schema.Field("distToStartGrowingItem", &SnapScrollList::distToStartGrowingItem);
    schema.Field("maxIconSizeMultiplier", &SnapScrollList::maxIconSizeMultiplier);
    schema.Field("snapFinishDist", &SnapScrollList::snapFinishDist);
    schema.Required("contentContainer", &SnapScrollList::contentContainer);
}

void SnapScrollList::OnEnable() {
    OnScrollListActivated();
}

void SnapScrollList::StageNewItems(Items& rects, const Ref<Rect>& startItem) {
    _itemRects = &rects;
    // `LoadItems` reads the front item, so an empty list stops here.
    if (rects.empty()) return;
    LoadItems(startItem ? std::max(IndexOf(*startItem), 0) : 0);
}

void SnapScrollList::LoadItems(int startIndex) {
    _scrollRect = Owner().Get<ScrollView>();
    for (const Ref<Rect>& item : *_itemRects) {
        Object& object = item->Owner();
        object.SetParent(&contentContainer->Owner(), Keep::Local);
        // Undoes any growth left from earlier, so that the normal size measured below is 1.
        object.SetLocalScale(Vec3(1));
        if (!canClickToSnapToItem) continue;
        Ref<SnapScrollListClickInterceptor> interceptor =
            object.Get<SnapScrollListClickInterceptor>();
        // Items staged a second time keep the interceptor they already have.
        if (!interceptor) interceptor = object.Add<SnapScrollListClickInterceptor>();
        interceptor->Load(*this);
    }
    _minItemSize = _itemRects->front()->Owner().LocalScale().x;
    _maxItemSize = _minItemSize * maxIconSizeMultiplier;
    MeasureEnds();
    _cachedSelection = _itemRects->at(startIndex);
    WarpToIndex(startIndex);
}

// Drops a drag or glide that was cut short when the carousel was disabled, and aims at the last
// selection again, or at the first item if that one has left the list.
void SnapScrollList::OnScrollListActivated() {
    if (_cachedSelection) _iconSnapTargetIndex = std::max(IndexOf(*_cachedSelection), 0);
    _isDraggingScroller = _isSnappingToIcon = _isClickSnappingToItem = false;
}

void SnapScrollList::Update() {
    if (!_itemRects || _itemRects->empty() || !_scrollRect) return;
    if (changeIconSize) ResizeItems();
    // During a glide after a tap the nearest item is often one passed on the way, and it must not
    // replace the tapped target.
    if (!_isClickSnappingToItem) FindTargetItem();

    if (_itemIsLockedIn) {
        // Zeroed in every locked frame, so the scroll view cannot carry the item off its place.
        _scrollRect->velocity = 0;
    } else if (_isSnappingToIcon || _isClickSnappingToItem) {
        SnapTick();
    } else if (!_isDraggingScroller && _scrollRect->velocity != 0) {
        ScrollTick();
    }
}

// An item is the normal size from `distToStartGrowingItem` away, and grows linearly to the full
// size on the centre line.
void SnapScrollList::ResizeItems() {
    for (const Ref<Rect>& item : *_itemRects) {
        const float d = DistanceFromCentre(*item);
        // With the default settings an item 40 away gets 1.25, halfway between 1 and 1.5. The
        // clamp keeps items farther away than 80 at 1.
        const float size = std::clamp(Map(d, distToStartGrowingItem, 0, _minItemSize, _maxItemSize),
                                      _minItemSize, _maxItemSize);
        item->Owner().SetLocalScale(Vec3(size));
    }
}

void SnapScrollList::FindTargetItem() {
    int nearest = 0;
    float best = 9999999;
    for (int i = 0; i < std::ssize(*_itemRects); ++i) {
        const float d = DistanceFromCentre(*(*_itemRects)[i]);
        if (d < best) {  // on a tie the earlier item stays
            best = d;
            nearest = i;
        }
    }
    // The ping fires only when the nearest item changes, not in each frame.
    if (nearest == _iconSnapTargetIndex) return;
    _iconSnapTargetIndex = nearest;
    OnSnapScrollItemPinged.FireEvent(*(*_itemRects)[nearest]);
}

void SnapScrollList::ScrollTick() {
    float& velocity = _scrollRect->velocity;
    // The selection is announced here, as the glide begins, not when the item arrives.
    if (std::abs(velocity) < scrollVelSnapThreshold && !_isSnappingToIcon) {
        _isSnappingToIcon = true;
        velocity = 0;
        ItemSelected();
        return;
    }
    const float position = ContentPosition();
    if (position > _bottomPosition || position < _topPosition) {
        // Past either end the speed shrinks by a share of itself: at the default strength a frame
        // of 0.016 s takes 1000 down to 872. It soon falls under the threshold, and the snap
        // brings the content back.
        velocity = Lerp(velocity, 0.0f, Time().realDelta * elasticityStrength);
    }
}

void SnapScrollList::SnapTick() {
    const float target = GetTargetSnapPosition(*_itemRects->at(_iconSnapTargetIndex));
    const float position = ContentPosition();
    // Each step covers only a share of the way left, for example 20 of 100 in a frame of 0.02 s at
    // the default speed. The glide would never quite land, so the last bit is a jump.
    if (std::abs(position - target) < snapFinishDist) {
        SetContentPosition(target);
        _isSnappingToIcon = _isClickSnappingToItem = false;
        _scrollRect->velocity = 0;
        _itemIsLockedIn = true;
    } else {
        SetContentPosition(Lerp(position, target, Time().realDelta * scrollSnapSpeed));
    }
}

void SnapScrollList::ItemClicked(const Rect& rect) {
    const int index = IndexOf(rect);
    if (index < 0) return;
    if (index != _iconSnapTargetIndex) {
        _iconSnapTargetIndex = index;
        // Makes `ItemSelected` below report a selection. A tap on the item already targeted leaves
        // the flag alone, and so confirms it if nothing was dragged since the last selection.
        _hasMovedSinceLastSelect = true;
        OnSnapScrollItemClicked.FireEvent(*(*_itemRects)[index]);
    }
    _isSnappingToIcon = _itemIsLockedIn = false;
    _isClickSnappingToItem = true;
    // A tap also stops a flick, which would otherwise drag the glide along.
    if (_scrollRect) _scrollRect->velocity = 0;
    ItemSelected();
}

void SnapScrollList::ItemSelected() {
    Rect& target = *_itemRects->at(_iconSnapTargetIndex);
    if (_hasMovedSinceLastSelect) {
        OnSnapScrollItemSelected.FireEvent(target);
    } else {
        OnSnapScrollItemConfirmed.FireEvent(target);
    }
    _cachedSelection = target;
    _hasMovedSinceLastSelect = false;
}

void SnapScrollList::OnBeginDrag(const PointerEvent&) {
    _isDraggingScroller = true;
    // The lock has to go as well, or `Update` would keep stopping the scroll view.
    _isSnappingToIcon = _isClickSnappingToItem = _itemIsLockedIn = false;
    _hasMovedSinceLastSelect = true;
}

void SnapScrollList::OnEndDrag(const PointerEvent&) {
    _isDraggingScroller = _isClickSnappingToItem = false;
}

void SnapScrollList::WarpToItem(const Rect& rect) {
    WarpToIndex(IndexOf(rect));
}

// The warped-to item becomes the selection and the target at once, so that neither a ping nor a
// later reordering takes the carousel anywhere else.
void SnapScrollList::WarpToIndex(int index) {
    if (!_itemRects || _itemRects->empty()) return;
    // The target is worked out from the item's actual position, so the layout must be up to date
    // first.
    contentContainer->LayOutNow();
    if (index < 0 || index >= std::ssize(*_itemRects)) index = 0;
    Rect& item = *(*_itemRects)[index];
    SetContentPosition(GetTargetSnapPosition(item));
    _iconSnapTargetIndex = index;
    _cachedSelection = item;
}

void SnapScrollList::OnItemsReordered() {
    if (!_itemRects || _itemRects->empty()) return;
    MeasureEnds();
    if (_cachedSelection) WarpToItem(*_cachedSelection);
}

// Empties the caller's vector itself and forgets the selection, which would otherwise refer to a
// destroyed item. The list stays attached, and `Update` idles while it is empty.
void SnapScrollList::ClearItems() {
    if (!_itemRects) return;
    for (const Ref<Rect>& item : *_itemRects) {
        if (item) item->Owner().Destroy();
    }
    _itemRects->clear();
    _cachedSelection = nullptr;
    _iconSnapTargetIndex = 0;
}

float SnapScrollList::GetTargetSnapPosition(const Rect& item) const {
    // With the content at 100 and the item 40 below the centre (y = -40), the result is 140: the
    // content has to rise by 40.
    return ContentPosition() - Owner().PointToLocal(item.Owner().Position()).y;
}

float SnapScrollList::DistanceFromCentre(const Rect& item) const {
    return std::abs(item.Owner().Position().y - Owner().Position().y);
}

float SnapScrollList::ContentPosition() const {
    return contentContainer->Owner().LocalPosition().y;
}

void SnapScrollList::SetContentPosition(float position) {
    Object& content = contentContainer->Owner();
    const Vec3 moved = content.LocalPosition();
    content.SetLocalPosition({moved.x, position, moved.z});
}

void SnapScrollList::MeasureEnds() {
    contentContainer->LayOutNow();
    // Both values are content positions, and the bottom one is the larger, because the content
    // moves up to show later items.
    _topPosition = GetTargetSnapPosition(*_itemRects->front());
    _bottomPosition = GetTargetSnapPosition(*_itemRects->back());
}

// Compares identity, not contents, and gives -1 for a rectangle outside the list or when no list
// is staged.
int SnapScrollList::IndexOf(const Rect& rect) const {
    if (!_itemRects) return -1;
    const auto found = std::ranges::find_if(
        *_itemRects, [&](const Ref<Rect>& item) { return item.Get() == &rect; });
    return found == _itemRects->end() ? -1 : static_cast<int>(found - _itemRects->begin());
}

}  // namespace klomb
