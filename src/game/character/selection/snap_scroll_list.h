#pragma once

#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"
#include "game/core/game_event.h"

namespace klomb {

class ScrollView;

/// Turns the `ScrollView` on its object into a vertical carousel that always comes to rest with
/// one item on its centre line, the height of its own object. The item nearest that line grows;
/// a flick slows down and snaps; a tap on an item glides to it, and a tap on the centred one
/// confirms it. The items belong to the caller, who builds them and hands over its own list of
/// their rectangles, and who may later reorder that list (`OnItemsReordered`).
///
/// For the first and last item to reach the middle, the content's layout needs padding of half
/// the view's height less half an item's at either end.
class SnapScrollList final : public Component, public PointerListener {
public:
    using Items = std::vector<Ref<Rect>>;

    // Shared by every carousel; each carries the item concerned.
    /// The carousel came to rest on a new item, or an item was tapped.
    static inline GameEvent<Rect&> OnSnapScrollItemSelected{"OnSnapScrollItemSelected"};
    /// The item nearest the centre line changed while the carousel moved.
    static inline GameEvent<Rect&> OnSnapScrollItemPinged{"OnSnapScrollItemPinged"};
    /// The centred item was tapped, or the carousel came back to it with no drag in between.
    static inline GameEvent<Rect&> OnSnapScrollItemConfirmed{"OnSnapScrollItemConfirmed"};
    /// An item other than the centred one was tapped.
    static inline GameEvent<Rect&> OnSnapScrollItemClicked{"OnSnapScrollItemClicked"};

    bool changeIconSize = true;          ///< grow the items near the centre line
    bool canClickToSnapToItem = true;    ///< a tap on an item glides to it
    float scrollSnapSpeed = 10;          ///< of the glide to an item: a lerp factor a second
    float elasticityStrength = 8;        ///< braking beyond either end: a lerp factor a second
    float scrollVelSnapThreshold = 600;  ///< below this speed a flick gives way to the glide
    float distToStartGrowingItem = 80;   ///< from the centre line, where an item starts to grow
    float maxIconSizeMultiplier = 1.5f;  ///< the centred item's scale
    float snapFinishDist = 0.01f;        ///< the glide ends this near its target
    Ref<Rect> contentContainer;          ///< the scroll view's content, which holds the items

    static void Describe(Schema<SnapScrollList>& schema);
    void OnEnable() override;
    void Update() override;

    /// Takes the caller's list, which must not be empty, and centres `startItem` (the first
    /// item when it is empty). The list is kept by reference: it must outlive the carousel's use.
    void StageNewItems(Items& rects, const Ref<Rect>& startItem);
    /// After the caller has reordered its list: re-measures both ends and centres the selected
    /// item again.
    void OnItemsReordered();
    /// Centres the item at once and makes it the selection; an index outside the list centres the
    /// first item.
    void WarpToItem(const Rect& rect);
    void WarpToIndex(int index);
    /// A tap on an item, from its `SnapScrollListClickInterceptor`.
    void ItemClicked(const Rect& rect);
    /// The caller takes the item out of its own list.
    void RemoveItem(const Rect&) {}
    /// Destroys every item and empties the caller's list.
    void ClearItems();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void LoadItems(int startIndex);
    void OnScrollListActivated();
    void ResizeItems();
    void FindTargetItem();
    void ScrollTick();
    void SnapTick();
    void ItemSelected();
    /// The content's position, along the list, that puts the item on the centre line.
    float GetTargetSnapPosition(const Rect& item) const;
    /// From the centre line, in the canvas's units.
    float DistanceFromCentre(const Rect& item) const;
    float ContentPosition() const;
    void SetContentPosition(float position);
    void MeasureEnds();
    int IndexOf(const Rect& rect) const;

    Ref<ScrollView> _scrollRect;
    Items* _itemRects = nullptr;
    Ref<Rect> _cachedSelection;
    bool _isDraggingScroller = false;
    bool _isSnappingToIcon = false;  ///< gliding after a flick
    bool _itemIsLockedIn = false;    ///< resting on an item
    int _iconSnapTargetIndex = 0;
    bool _isClickSnappingToItem = false;  ///< gliding after a tap
    bool _hasMovedSinceLastSelect = false;
    float _minItemSize = 1;
    float _maxItemSize = 1;
    float _topPosition = 0;     ///< the content's position with the first item centred
    float _bottomPosition = 0;  ///< and with the last
};

/// What the event log prints for an item: its object's name.
std::string PayloadText(const Rect& item);

}  // namespace klomb
