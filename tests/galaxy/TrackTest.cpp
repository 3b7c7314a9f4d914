#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameFixture.h"

static void PrintTo(const TrackOutcome outcome, std::ostream* out) {
    static const char* const names[] = {"Clear",    "Blocked",      "HitStarbase",       "HitStar",
                                        "HitEnemy", "LeftQuadrant", "StoppedAtPerimeter"};
    *out << names[static_cast<int>(outcome)];
}

namespace {

struct TorpedoCase {
    const char* name;
    Location start;
    double course;
    SectorContent obstacle;
    Location obstacleAt;
    std::vector<std::string> lines;
    TrackOutcome outcome;
    Location hit;
    Location end;
};

void PrintTo(const TorpedoCase& c, std::ostream* out) { *out << c.name; }

struct MoveCase {
    const char* name;
    Location quadrant;
    Location sector;
    double course;
    int steps;
    Location starAt;  // (0, 0): no star
    TrackOutcome outcome;
    Location hit;
    Location endQuadrant;
    Location endSector;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace

class TorpedoTrackTest : public GameFixture, public ::testing::WithParamInterface<TorpedoCase> {};

// A torpedo prints every sector it enters and stops at the first one that holds anything.
TEST_P(TorpedoTrackTest, PrintsItsStepsAndStopsAtTheFirstObject) {
    const TorpedoCase& c = GetParam();
    placeShip(Location(4, 4), c.start);
    if (c.obstacle != SectorContent::Empty) {
        sectors().cellAt(c.obstacleAt) = c.obstacle;
    }
    Location torpedo = ship().location;
    std::ostringstream out;

    const TrackResult result = sectors().track(torpedo, c.course, 12, out);

    EXPECT_EQ(linesOf(out.str()), c.lines);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.hit, c.hit);
    EXPECT_EQ(torpedo, c.end);
    EXPECT_EQ(sectors().cellAt(c.start), SectorContent::Ship);
    if (c.obstacle != SectorContent::Empty) {
        EXPECT_EQ(sectors().cellAt(c.obstacleAt), c.obstacle);
    }
    EXPECT_EQ(output(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Courses, TorpedoTrackTest,
    ::testing::Values(TorpedoCase{"NothingInTheWay",
                                  {4, 4},
                                  1,
                                  SectorContent::Empty,
                                  {},
                                  {"   4, 5", "   4, 6", "   4, 7", "   4, 8"},
                                  TrackOutcome::LeftQuadrant,
                                  {},
                                  {4, 9}},
                      TorpedoCase{"EnemyShip",
                                  {4, 4},
                                  1,
                                  SectorContent::Enemy,
                                  {4, 6},
                                  {"   4, 5", "   4, 6"},
                                  TrackOutcome::HitEnemy,
                                  {4, 6},
                                  {4, 5}},
                      TorpedoCase{"Star",
                                  {4, 4},
                                  1,
                                  SectorContent::Star,
                                  {4, 7},
                                  {"   4, 5", "   4, 6", "   4, 7"},
                                  TrackOutcome::HitStar,
                                  {4, 7},
                                  {4, 6}},
                      TorpedoCase{"Starbase",
                                  {4, 4},
                                  1,
                                  SectorContent::Starbase,
                                  {4, 5},
                                  {"   4, 5"},
                                  TrackOutcome::HitStarbase,
                                  {4, 5},
                                  {4, 4}},
                      TorpedoCase{"AnyOtherMark",
                                  {4, 4},
                                  1,
                                  SectorContent::Ship,
                                  {4, 8},
                                  {"   4, 5", "   4, 6", "   4, 7", "   4, 8"},
                                  TrackOutcome::Blocked,
                                  {4, 8},
                                  {4, 7}},
                      // Half-rows print their decimals; the cell looked up is the truncated
                      // position, so the star at (5, 3) is never met.
                      TorpedoCase{
                          "SlantingPastAStar",
                          {5, 2},
                          1.5,
                          SectorContent::Star,
                          {5, 3},
                          {"   4.5, 3", "   4, 4", "   3.5, 5", "   3, 6", "   2.5, 7", "   2, 8"},
                          TrackOutcome::LeftQuadrant,
                          {},
                          {1, 9}},
                      TorpedoCase{"SlantingIntoAnEnemyShip",
                                  {5, 2},
                                  1.5,
                                  SectorContent::Enemy,
                                  {3, 5},
                                  {"   4.5, 3", "   4, 4", "   3.5, 5"},
                                  TrackOutcome::HitEnemy,
                                  {3, 5},
                                  {4, 4}}),
    caseName<TorpedoCase>);

class ShipMoveTest : public GameFixture, public ::testing::WithParamInterface<MoveCase> {};

// The ship's moves are silent, keep its mark on the map, leave the quadrant galaxy-wide and are
// held at the galaxy's edge.
TEST_P(ShipMoveTest, KeepsItsMarkAndCrossesOrStopsAtTheEdge) {
    const MoveCase& c = GetParam();
    placeShip(c.quadrant, c.sector);
    SectorMap& start = sectors();
    if (!c.starAt.isOutside()) {
        addStar(c.starAt);
    }

    const TrackResult result = start.moveShip(ship(), c.course, c.steps);

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.hit, c.hit);
    EXPECT_EQ(ship().getQuadrantLocation(), c.endQuadrant);
    EXPECT_EQ(ship().location, c.endSector);
    if (c.endQuadrant == c.quadrant) {
        EXPECT_EQ(start.cellAt(c.endSector), SectorContent::Ship);
    }
    if (c.endSector != c.sector || c.endQuadrant != c.quadrant) {
        EXPECT_EQ(start.cellAt(c.sector), SectorContent::Empty);
    }
    if (!c.starAt.isOutside()) {
        EXPECT_EQ(start.cellAt(c.starAt), SectorContent::Star);
    }
    EXPECT_EQ(output(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ShipMoveTest,
    ::testing::Values(
        MoveCase{"NoSteps", {4, 4}, {5, 5}, 1, 0, {}, TrackOutcome::Clear, {}, {4, 4}, {5, 5}},
        MoveCase{
            "EveryStepClear", {4, 4}, {5, 5}, 8, 3, {}, TrackOutcome::Clear, {}, {4, 4}, {8, 8}},
        // The ship stays marked in front of the star.
        MoveCase{"StoppedBeforeAStar",
                 {4, 4},
                 {5, 5},
                 7,
                 3,
                 {7, 5},
                 TrackOutcome::HitStar,
                 {7, 5},
                 {4, 4},
                 {6, 5}},
        MoveCase{"StarOnTheFirstStep",
                 {4, 4},
                 {5, 5},
                 5,
                 4,
                 {5, 4},
                 TrackOutcome::HitStar,
                 {5, 4},
                 {4, 4},
                 {5, 5}},
        // The fall-back is the position held before the step, not one recomputed from it.
        MoveCase{"SlantingStepBack",
                 {4, 4},
                 {5, 4},
                 2.009,
                 3,
                 {4, 4},
                 TrackOutcome::HitStar,
                 {4, 4},
                 {4, 4},
                 {5, 4}},
        // Off the top on the first step: the whole move counts, and the column is kept.
        MoveCase{"IntoTheQuadrantAbove",
                 {4, 4},
                 {1, 8},
                 3,
                 8,
                 {},
                 TrackOutcome::LeftQuadrant,
                 {},
                 {3, 4},
                 {1, 8}},
        MoveCase{"IntoTheQuadrantRight",
                 {4, 4},
                 {4, 6},
                 1,
                 8,
                 {},
                 TrackOutcome::LeftQuadrant,
                 {},
                 {4, 5},
                 {4, 6}},
        MoveCase{"HeldAtTheTop",
                 {1, 4},
                 {2, 4},
                 3,
                 5,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {1, 4},
                 {1, 4}},
        MoveCase{"HeldAtTheBottom",
                 {8, 2},
                 {8, 3},
                 7,
                 1,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {8, 2},
                 {7, 3}},
        MoveCase{"HeldInTheCornerSlanting",
                 {1, 1},
                 {2, 3},
                 4,
                 2,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {1, 1},
                 {1, 1}},
        MoveCase{"HeldAtTheTopSlanting",
                 {1, 1},
                 {1, 2},
                 1.5,
                 4,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {1, 1},
                 {1, 6}},
        // Held on a star's sector: the ship stays where its track left the grid.
        MoveCase{"HeldOntoAStar",
                 {8, 2},
                 {8, 3},
                 7,
                 1,
                 {7, 3},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {8, 2},
                 {8, 3}},
        MoveCase{"HeldOntoAStarSlanting",
                 {1, 1},
                 {1, 2},
                 1.5,
                 4,
                 {1, 6},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {1, 1},
                 {1, 2}},
        MoveCase{"HeldOntoAStarOffItsTrack",
                 {8, 1},
                 {6, 2},
                 7.5,
                 4,
                 {7, 4},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {8, 1},
                 {8, 3}},
        MoveCase{"HeldAtTheRight",
                 {5, 8},
                 {3, 8},
                 1,
                 2,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {5, 8},
                 {3, 7}},
        MoveCase{"HeldAtTheLeftOnItsOwnSector",
                 {2, 1},
                 {6, 1},
                 5,
                 3,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {2, 1},
                 {6, 1}},
        // Held on one axis while the other crosses into the next quadrant.
        MoveCase{"HeldAtTheBottomRowIntoTheNextQuadrant",
                 {8, 1},
                 {7, 8},
                 8,
                 1,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {8, 2},
                 {7, 1}},
        MoveCase{"HeldAtTheTopIntoTheNextQuadrant",
                 {1, 4},
                 {1, 4},
                 2,
                 8,
                 {},
                 TrackOutcome::StoppedAtPerimeter,
                 {},
                 {1, 5},
                 {1, 4}}),
    caseName<MoveCase>);

// Courses whose increments are binary fractions: the tracks stand on whole sectors all the same.
TEST_F(GameFixture, TracksLandOnWholeSectorsWhateverTheBinaryFractions) {
    // Five steps up course 1.4 from row 6 reach row 4, where the enemy ship waits.
    placeShip(Location(4, 4), Location(6, 2));
    addEnemy(Location(4, 7), 300);
    Location torpedo = ship().location;
    std::ostringstream out;

    const TrackResult hit = sectors().track(torpedo, 1.4, 12, out);

    EXPECT_EQ(linesOf(out.str()), (std::vector<std::string>{"   5.6, 3", "   5.2, 4", "   4.8, 5",
                                                            "   4.4, 6", "   4, 7"}));
    EXPECT_EQ(hit.outcome, TrackOutcome::HitEnemy);
    EXPECT_EQ(hit.hit, Location(4, 7));
    EXPECT_EQ(torpedo, Location(4, 6));

    // Five steps of course 5.6 from row 1 cross into the quadrant to the left, three rows down.
    placeShip(Location(4, 4), Location(1, 3));

    const TrackResult crossed = sectors().moveShip(ship(), 5.6, 5);

    EXPECT_EQ(crossed.outcome, TrackOutcome::LeftQuadrant);
    EXPECT_EQ(ship().getQuadrantLocation(), Location(4, 3));
    EXPECT_EQ(ship().location, Location(4, 6));
}
