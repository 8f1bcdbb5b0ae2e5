#pragma once

#include "engine/ui/rect.h"

namespace klomb {

/// Deals its box out in slots to its active children that have a `Rect`, from the top left.
/// Children that fill share what the others leave.
class Layout final : public Component {
public:
    enum class Flow { Column, Row, Grid };

    Flow flow = Flow::Column;
    int columns = 2;  ///< of a grid
    Vec2 gap{0};
    Vec4 padding{0};  ///< left, top, right, bottom
    Anchor align;     ///< where the slots go when they leave room

    static void Describe(Schema<Layout>& schema);
    void Validate(const Json& where, const Reader&) const override;

    float WantedWidth() const;
    float WantedHeight(float width) const;
    void Arrange(const Box& area) const;
    static bool TakesSlot(const Rect& rect) { return !rect.loose && rect.Owner().IsSwitchedOn(); }

private:
    struct Track {
        float length = 0;
        bool fills = false;
        bool yields = false;  ///< gets shorter when there is too little room
    };
    /// Item i stands in column i % columns.size() of row i / columns.size().
    struct Table {
        std::vector<Rect*> items;
        std::vector<Track> columns;
        std::vector<Track> rows;
    };

    Table Gather() const;
    void MeasureColumns(Table& table) const;
    void Measure(Table& table, float width) const;
    static float Total(const std::vector<Track>& tracks, float gap);
    static void Squeeze(std::vector<Track>& tracks, float excess);
    static void Share(std::vector<Track>& tracks, float gap, float room);
};

}  // namespace klomb
