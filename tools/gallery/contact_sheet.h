#pragma once

#include <string>

#include "engine/graphics/pixels.h"

namespace klomb {

/// Pictures gathered in a grid, each with a caption beneath it.
class ContactSheet {
public:
    /// `note` is a second, smaller line.
    void Add(Pixels picture, std::string label, std::string note);
    /// With 0 columns, as many as make the sheet about half as wide again as it is tall.
    Pixels Compose(int columns) const;
    bool IsEmpty() const { return _cells.empty(); }

private:
    struct Cell {
        Pixels picture;
        std::string label;
        std::string note;
    };

    std::vector<Cell> _cells;
};

}  // namespace klomb
