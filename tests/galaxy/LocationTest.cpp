/*
 * Pins down the arithmetic of grid positions: truncation to whole cells, the 1 to 8 range,
 * distance, and the conversion between a sector in a quadrant and one absolute position in the
 * galaxy. Movement builds on these, since advance() adds a truncated offset to an absolute
 * position and then clamps it, reporting the edges it met as flags. Most checks are tables of
 * inputs and results; just the random location needs the game fixture, to script its draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "galaxy/Location.h"
#include "support/GameFixture.h"
#include "support/PrintedText.h"

TEST(LocationTest, PrintsRowThenColumnAndTruncatesRealPositions) {
    struct Case {
        Location location;
        const char* text;
    };
    // Truncation goes toward zero, not down: -0.5 becomes 0 and -1.5 becomes -1. The constructor
    // does not limit the range either, because absolute positions such as 72 use the same type.
    const Case cases[] = {
        {Location(3, 7), "(3, 7)"},      {Location(3.9, 7.2), "(3, 7)"},
        {Location(-0.5, 2.0), "(0, 2)"}, {Location(-1.5, 8.999), "(-1, 8)"},
        {Location(), "(0, 0)"},          {Location(72, 9), "(72, 9)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printedText(c.location), c.text);
    }
    Location assigned(1, 1);
    assigned.assign(6.7, -0.2);
    EXPECT_EQ(assigned, Location(6, 0));
    EXPECT_NE(Location(3, 7), Location(7, 3));
}

TEST(LocationTest, OutsideIsAnyCoordinateOffOneToEight) {
    struct Case {
        Location location;
        bool outside;
    };
    const Case cases[] = {{Location(1, 1), false}, {Location(8, 8), false}, {Location(0, 4), true},
                          {Location(9, 1), true},  {Location(5, 9), true},  {Location(4, 0), true},
                          {Location(), true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.location.isOutside(), c.outside) << printedText(c.location);
    }
}

using RandomLocationTest = GameFixture;

TEST_F(RandomLocationTest, DrawsTheRowFirst) {
    // Two different picks are needed here, as equal ones would hide a swap of row and column.
    scriptDraws({pickDraw(3), pickDraw(6)});
    EXPECT_EQ(randomLocation(), Location(3, 6));
}

TEST(LocationTest, DistanceIsTheTruncatedStraightLine) {
    struct Case {
        Location from;
        Location to;
        int distance;
    };
    // The root is cut, not rounded: (1, 1) to (8, 8) is about 9.9 and gives 9. The pair with 5 is
    // tried both ways to show that direction doesn't matter.
    const Case cases[] = {{Location(1, 1), Location(2, 2), 1},
                          {Location(1, 1), Location(4, 5), 5},
                          {Location(4, 5), Location(1, 1), 5},
                          {Location(1, 1), Location(8, 8), 9},
                          {Location(3, 3), Location(3, 3), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(distance(c.from, c.to), c.distance) << printedText(c.from) << printedText(c.to);
    }
}

TEST(LocationTest, AbsolutePositionsConvertBackToSectorAndQuadrant) {
    for (int quadrantRow = 1; quadrantRow <= 8; ++quadrantRow) {
        for (int quadrantColumn = 1; quadrantColumn <= 8; ++quadrantColumn) {
            for (int sectorRow = 1; sectorRow <= 8; ++sectorRow) {
                for (int sectorColumn = 1; sectorColumn <= 8; ++sectorColumn) {
                    const Location sector(sectorRow, sectorColumn);
                    const Location quadrant(quadrantRow, quadrantColumn);
                    const Location absolute = toAbsolute(sector, quadrant);
                    // Absolute coordinates run from 9 (sector 1 of quadrant 1) to 72 (sector 8 of
                    // quadrant 8). Converting back has to allow for sectors starting at 1: plain
                    // division by 8 would put 72 in quadrant 9.
                    ASSERT_EQ(absolute, Location(sectorRow + 8 * quadrantRow,
                                                 sectorColumn + 8 * quadrantColumn));
                    ASSERT_EQ(absoluteToSector(absolute), sector) << printedText(absolute);
                    ASSERT_EQ(absoluteToQuadrant(absolute), quadrant) << printedText(absolute);
                }
            }
        }
    }
}

TEST(LocationTest, ClampHoldsThePositionInsideTheGalaxy) {
    struct Case {
        Location absolute;
        Location held;
        int flags;
    };
    // Positions are held between 9 and 71 on each axis, and both limits pass without a flag. The
    // high limit is one less than the last sector, so even 72 is moved and flagged. Flags of the
    // two axes are combined with a bitwise or.
    const Case cases[] = {
        {Location(72, 72), Location(71, 71), Location::CLAMPED_BOTTOM | Location::CLAMPED_RIGHT},
        {Location(8, 3), Location(9, 9), Location::CLAMPED_TOP | Location::CLAMPED_LEFT},
        {Location(9, 71), Location(9, 71), 0},
        {Location(40, 100), Location(40, 71), Location::CLAMPED_RIGHT},
        {Location(-5, 40), Location(9, 40), Location::CLAMPED_TOP},
    };
    for (const Case& c : cases) {
        Location location = c.absolute;
        EXPECT_EQ(location.clampToGalaxy(), c.flags) << printedText(c.absolute);
        EXPECT_EQ(location, c.held) << printedText(c.absolute);
    }
    // A high-side clamp leaves the ship in sector 7 of quadrant 8.
    EXPECT_EQ(absoluteToSector(Location(71, 71)), Location(7, 7));
    EXPECT_EQ(absoluteToQuadrant(Location(71, 71)), Location(8, 8));
}

TEST(LocationTest, AdvanceTruncatesEachAxisOnItsOwnThenClamps) {
    Location location(20, 20);
    // The offset is truncated before it is added: -0.7 * 3 is -2.1, cut to -2, so row 20 becomes
    // 18. Truncating the sum 17.9 would give 17. The column gains 3.9, cut to 3.
    EXPECT_EQ(location.advance(-0.7, 1.3, 3), 0);
    EXPECT_EQ(location, Location(18, 23));

    Location nearEdge(12, 60);
    // Row 12 - 8 = 4 is lifted to 9 and flagged, while column 60 + 8 = 68 stays as it is.
    EXPECT_EQ(nearEdge.advance(-1, 1, 8), Location::CLAMPED_TOP);
    EXPECT_EQ(nearEdge, Location(9, 68));
}
