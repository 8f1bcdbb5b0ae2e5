/*
 * Deals a widget's box out to its children as a table of columns and rows. Each query or
 * arrangement gathers a fresh table from the children, so nothing is cached between calls. Column
 * widths are settled before row heights, because a child's height can depend on the width it gets.
 * Lengths are first measured from what the children want, then shared or squeezed to fit the room.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/part.h"

namespace klomb {

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("flow", &Layout::flow);
    schema.Field("columns", &Layout::columns);
    schema.Field("gap", &Layout::gap);
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
}

void Layout::Validate(const Json& where, const Reader&) const {
    if (columns < 1) where.Fail("a grid needs at least one column");
    if (!Owner().Get<Rect>()) where.Fail("a Layout needs a Rect");
}

float Layout::WantedWidth() const {
    Table table = Gather();
    MeasureColumns(table);
    return Total(table.columns, gap.x) + padding.x + padding.z;
}

float Layout::WantedHeight(float width) const {
    Table table = Gather();
    Measure(table, width - padding.x - padding.z);
    return Total(table.rows, gap.y) + padding.y + padding.w;
}

void Layout::Arrange(const Box& area) const {
    const Box room = area.Inset(padding);
    Table table = Gather();
    Measure(table, room.Size().x);
    Share(table.rows, gap.y, room.Size().y);

    const Vec2 used{Total(table.columns, gap.x), Total(table.rows, gap.y)};
    // Puts the used block at `align` within the room and finds its top left corner. Along x, a
    // room from 0 to 100, a block of 60 and an align of 0.5 give 50 - 30 = 20; along y, a block of
    // 40 gives 50 + 20 = 70, so it spans 30 to 70.
    const Vec2 topLeft = room.At(align) + used * (Vec2(0, 1) - Vec2(align));
    Vec2 pen = topLeft;
    for (size_t i = 0, across = table.columns.size(); i < table.items.size(); ++i) {
        const Vec2 slot{table.columns[i % across].length, table.rows[i / across].length};
        table.items[i]->Place({pen - Vec2(0, slot.y), pen + Vec2(slot.x, 0)});
        pen.x += slot.x + gap.x;
        if ((i + 1) % across == 0) pen = {topLeft.x, pen.y - slot.y - gap.y};
    }
}

Layout::Table Layout::Gather() const {
    Table table;
    for (const auto& child : Owner().Children()) {
        Rect* rect = PartOf<Rect>(*child);
        if (rect && TakesSlot(*rect)) table.items.push_back(rect);
    }
    // An empty row would have no columns, and the row count below would divide by zero.
    if (table.items.empty()) return table;

    const size_t count = table.items.size();
    const size_t across = flow == Flow::Row ? count : flow == Flow::Grid ? columns : 1;
    // Tracks across the flow fill from the start, so a column's single track takes the whole width
    // and a row's takes the whole height; the others fill only if an item in them does. Rows are
    // rounded up: 5 items in 2 columns need (5 + 1) / 2 = 3.
    table.columns.resize(across, {.fills = flow != Flow::Row});
    table.rows.resize((count + across - 1) / across, {.fills = flow == Flow::Row});
    for (size_t i = 0; i < count; ++i) {
        for (const int axis : {0, 1}) {
            Track& track = axis == 0 ? table.columns[i % across] : table.rows[i / across];
            track.fills |= table.items[i]->size[axis] == Rect::kFill;
            track.yields |= table.items[i]->Yields(axis);
        }
    }
    return table;
}

void Layout::MeasureColumns(Table& table) const {
    for (size_t i = 0; i < table.items.size(); ++i) {
        float& width = table.columns[i % table.columns.size()].length;
        width = std::max(width, table.items[i]->WantedWidth());
    }
}

void Layout::Measure(Table& table, float width) const {
    // Only a row's columns depend on their contents; in the other flows every column fills, and
    // `Share` would reset the measured width anyway.
    if (flow == Flow::Row) MeasureColumns(table);
    Share(table.columns, gap.x, width);
    for (size_t i = 0, across = table.columns.size(); i < table.items.size(); ++i) {
        float& height = table.rows[i / across].length;
        height = std::max(height, table.items[i]->WantedHeight(table.columns[i % across].length));
    }
}

float Layout::Total(const std::vector<Track>& tracks, float gap) {
    // Starting one gap short cancels the gap after the last track: three tracks of 10 with gaps of
    // 5 make -5 + 45 = 40.
    float total = tracks.empty() ? 0 : -gap;
    for (const Track& track : tracks) total += track.length + gap;
    return total;
}

void Layout::Squeeze(std::vector<Track>& tracks, float excess) {
    float total = 0;
    for (const Track& track : tracks) total += track.yields ? track.length : 0;
    // Also keeps the division below from meeting a total of zero when no track yields. The lengths
    // then stay as they are.
    if (excess >= total) return;
    for (Track& track : tracks) {
        // All yielding tracks shrink by the same ratio: 30 too much over lengths of 100 and 50
        // leaves 80 and 40.
        if (track.yields) track.length *= 1 - excess / total;
    }
}

void Layout::Share(std::vector<Track>& tracks, float gap, float room) {
    // Filling tracks must drop their measured length first, so that the spare room counts only the
    // others. In a room of 300 with gaps of 10, a track of 80 and two that fill leave 200 spare,
    // 100 for each.
    for (Track& track : tracks) {
        if (track.fills) track.length = 0;
    }
    const float spare = room - Total(tracks, gap);
    if (spare < 0) return Squeeze(tracks, -spare);
    const auto sharers = std::ranges::count(tracks, true, &Track::fills);
    for (Track& track : tracks) {
        if (track.fills) track.length = spare / sharers;
    }
}

}  // namespace klomb
