#pragma once
// The numbered areas of a tree view: one rectangle per area number, or none. An area without a
// rectangle is empty and can never be hit, wherever the click falls.
#include <optional>
#include <vector>

namespace view {

// Both corners belong to the area. Stored in the order x1, x2, y1, y2, as the views' tables
// hold them.
struct Area {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    friend bool operator==(const Area&, const Area&) = default;
};

// The largest coordinates of a screen (its width and height less one).
struct Extent {
    int maxX = 0, maxY = 0;
};

class AreaTable {
  public:
    // Areas 0 to lastArea, all empty.
    explicit AreaTable(int lastArea) : areas_(static_cast<std::size_t>(lastArea) + 1) {}

    int lastArea() const { return static_cast<int>(areas_.size()) - 1; }
    void set(int number, Area area);
    // Nothing for an empty area or a number outside the table.
    std::optional<Area> at(int number) const;
    // Pre: the area has a rectangle.
    const Area& operator[](int number) const { return *areas_[number]; }

    // Cuts every rectangle to the screen, for adapters whose width the layout does not divide
    // evenly (the five-branch rows run past the right edge of a 720-pixel screen).
    void clipTo(Extent screen);

    // The first area from `first` to `last`, in ascending order, whose rectangle holds the
    // point, with x allowed `allowanceX` pixels outside on either side; `noHit` when none does.
    int hit(int x, int y, int first, int last, int allowanceX, int noHit) const;

  private:
    std::vector<std::optional<Area>> areas_;
};

}  // namespace view
