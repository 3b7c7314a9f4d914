// A row and column in a quadrant or in the galaxy, printed as "(row, column)".
#pragma once

#include "galaxy/IDisplayable.h"

// Sectors along each side of a quadrant, and quadrants along each side of the galaxy.
constexpr int GRID_SIZE = 8;

class Location : public IDisplayable {
public:
    // Perimeter flags returned by the galaxy-wide arithmetic.
    static constexpr int CLAMPED_BOTTOM = 1;
    static constexpr int CLAMPED_TOP = 2;
    static constexpr int CLAMPED_RIGHT = 4;
    static constexpr int CLAMPED_LEFT = 8;

    Location() = default;
    Location(int row, int column) : column(column), row(row) {}
    // Real positions become sectors by truncation toward zero.
    Location(double row, double column);

    void assign(double newRow, double newColumn);
    bool operator==(const Location& other) const;
    bool operator!=(const Location& other) const { return !(*this == other); }
    std::ostream& print(std::ostream& out) const override;
    bool isOutside() const {
        return row < 1 || row > GRID_SIZE || column < 1 || column > GRID_SIZE;
    }

    // Galaxy-wide moves: step the whole way, then hold the position inside the galaxy.
    int advance(double rowStep, double columnStep, int steps);
    int clampToGalaxy();

    int column = 0;
    int row = 0;
};

Location randomLocation();
int distance(const Location& a, const Location& b);
Location toAbsolute(const Location& sector, const Location& quadrant);
Location absoluteToQuadrant(const Location& absolute);
Location absoluteToSector(const Location& absolute);
