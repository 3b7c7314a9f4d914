#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/CaseName.h"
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
    TrackOutcome outcome;
    Location hit;
    Location end;
    std::vector<std::string> lines;
};

void PrintTo(const TorpedoCase& c, std::ostream* out) { *out << c.name; }

struct MoveCase {
    const char* name;
    Location quadrant;
    Location sector;
    double course;
    int steps;
    SectorContent obstacle;
    Location obstacleAt;
    TrackOutcome outcome;
    Location hit;
    Location endQuadrant;
    Location endSector;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

// The obstacles and outcomes, short enough for the tables' rows.
constexpr SectorContent NOTHING = SectorContent::Empty;
constexpr SectorContent ENEMY = SectorContent::Enemy;
constexpr SectorContent STAR = SectorContent::Star;
constexpr SectorContent STARBASE = SectorContent::Starbase;
// Any other mark on the map.
constexpr SectorContent SHIP = SectorContent::Ship;
constexpr TrackOutcome CLEAR = TrackOutcome::Clear;
constexpr TrackOutcome BLOCKED = TrackOutcome::Blocked;
constexpr TrackOutcome HIT_STARBASE = TrackOutcome::HitStarbase;
constexpr TrackOutcome HIT_STAR = TrackOutcome::HitStar;
constexpr TrackOutcome HIT_ENEMY = TrackOutcome::HitEnemy;
constexpr TrackOutcome LEFT_QUADRANT = TrackOutcome::LeftQuadrant;
// Held at the galaxy's edge.
constexpr TrackOutcome HELD = TrackOutcome::StoppedAtPerimeter;

// A case's one object on the map, if it has one.
void placeObstacle(SectorMap& sectors, const SectorContent obstacle, const Location& at) {
    if (obstacle != SectorContent::Empty) {
        sectors.cellAt(at) = obstacle;
    }
}

}  // namespace

class TorpedoTrackTest : public GameFixture, public ::testing::WithParamInterface<TorpedoCase> {};

// A torpedo prints every sector it enters and stops at the first one that holds anything.
TEST_P(TorpedoTrackTest, PrintsItsStepsAndStopsAtTheFirstObject) {
    const TorpedoCase& c = GetParam();
    placeShip(Location(4, 4), c.start);
    placeObstacle(sectors(), c.obstacle, c.obstacleAt);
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

// clang-format off
const TorpedoCase TORPEDO_CASES[] = {
    // name, start, course, obstacle, at, outcome, hit, end; the printed track
    {"NothingInTheWay", {4, 4}, 1, NOTHING, {}, LEFT_QUADRANT, {}, {4, 9},
     {"   4, 5", "   4, 6", "   4, 7", "   4, 8"}},
    {"EnemyShip", {4, 4}, 1, ENEMY, {4, 6}, HIT_ENEMY, {4, 6}, {4, 5},
     {"   4, 5", "   4, 6"}},
    {"Star", {4, 4}, 1, STAR, {4, 7}, HIT_STAR, {4, 7}, {4, 6},
     {"   4, 5", "   4, 6", "   4, 7"}},
    {"Starbase", {4, 4}, 1, STARBASE, {4, 5}, HIT_STARBASE, {4, 5}, {4, 4},
     {"   4, 5"}},
    {"AnyOtherMark", {4, 4}, 1, SHIP, {4, 8}, BLOCKED, {4, 8}, {4, 7},
     {"   4, 5", "   4, 6", "   4, 7", "   4, 8"}},
    // Half-rows print their decimals; the cell looked up is the truncated position, so the star
    // at (5, 3) is never met.
    {"SlantingPastAStar", {5, 2}, 1.5, STAR, {5, 3}, LEFT_QUADRANT, {}, {1, 9},
     {"   4.5, 3", "   4, 4", "   3.5, 5", "   3, 6", "   2.5, 7", "   2, 8"}},
    {"SlantingIntoAnEnemyShip", {5, 2}, 1.5, ENEMY, {3, 5}, HIT_ENEMY, {3, 5}, {4, 4},
     {"   4.5, 3", "   4, 4", "   3.5, 5"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Courses, TorpedoTrackTest, ::testing::ValuesIn(TORPEDO_CASES),
                         caseName<TorpedoCase>);

class ShipMoveTest : public GameFixture, public ::testing::WithParamInterface<MoveCase> {};

// The ship's moves are silent, keep its mark on the map, leave the quadrant galaxy-wide and are
// held at the galaxy's edge.
TEST_P(ShipMoveTest, KeepsItsMarkAndCrossesOrStopsAtTheEdge) {
    const MoveCase& c = GetParam();
    placeShip(c.quadrant, c.sector);
    SectorMap& start = sectors();
    placeObstacle(start, c.obstacle, c.obstacleAt);

    const TrackResult result = start.moveShip(ship(), c.course, c.steps);

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.hit, c.hit);
    EXPECT_EQ(ship().getQuadrantLocation(), c.endQuadrant);
    EXPECT_EQ(result.changedQuadrant, c.endQuadrant != c.quadrant);
    EXPECT_EQ(ship().location, c.endSector);
    if (c.endQuadrant == c.quadrant) {
        EXPECT_EQ(start.cellAt(c.endSector), SectorContent::Ship);
    }
    if (c.endSector != c.sector || c.endQuadrant != c.quadrant) {
        EXPECT_EQ(start.cellAt(c.sector), SectorContent::Empty);
    }
    if (c.obstacle != SectorContent::Empty) {
        EXPECT_EQ(start.cellAt(c.obstacleAt), c.obstacle);
    }
    EXPECT_EQ(output(), "");
}

// clang-format off
const MoveCase MOVE_CASES[] = {
    // name, quadrant, sector, course, steps, obstacle, at; outcome, hit, end quadrant, end sector
    {"NoSteps", {4, 4}, {5, 5}, 1, 0, NOTHING, {}, CLEAR, {}, {4, 4}, {5, 5}},
    {"EveryStepClear", {4, 4}, {5, 5}, 8, 3, NOTHING, {}, CLEAR, {}, {4, 4}, {8, 8}},
    // The ship stays marked in front of whatever stops it.
    {"StoppedBeforeAStar", {4, 4}, {5, 5}, 7, 3, STAR, {7, 5}, HIT_STAR, {7, 5}, {4, 4}, {6, 5}},
    {"StoppedBeforeAnEnemyShip", {4, 4}, {5, 5}, 7, 3, ENEMY, {7, 5}, HIT_ENEMY, {7, 5},
     {4, 4}, {6, 5}},
    {"StoppedBeforeAStarbase", {4, 4}, {5, 5}, 1, 3, STARBASE, {5, 7}, HIT_STARBASE, {5, 7},
     {4, 4}, {5, 6}},
    {"StarOnTheFirstStep", {4, 4}, {5, 5}, 5, 4, STAR, {5, 4}, HIT_STAR, {5, 4}, {4, 4}, {5, 5}},
    // The fall-back is the position held before the step, not one recomputed from it.
    {"SlantingStepBack", {4, 4}, {5, 4}, 2.009, 3, STAR, {4, 4}, HIT_STAR, {4, 4}, {4, 4},
     {5, 4}},
    // Off the top on the first step: the whole move counts, and the column is kept.
    {"IntoTheQuadrantAbove", {4, 4}, {1, 8}, 3, 8, NOTHING, {}, LEFT_QUADRANT, {}, {3, 4},
     {1, 8}},
    {"IntoTheQuadrantRight", {4, 4}, {4, 6}, 1, 8, NOTHING, {}, LEFT_QUADRANT, {}, {4, 5},
     {4, 6}},
    {"HeldAtTheTop", {1, 4}, {2, 4}, 3, 5, NOTHING, {}, HELD, {}, {1, 4}, {1, 4}},
    {"HeldAtTheBottom", {8, 2}, {8, 3}, 7, 1, NOTHING, {}, HELD, {}, {8, 2}, {7, 3}},
    {"HeldInTheCornerSlanting", {1, 1}, {2, 3}, 4, 2, NOTHING, {}, HELD, {}, {1, 1}, {1, 1}},
    {"HeldAtTheTopSlanting", {1, 1}, {1, 2}, 1.5, 4, NOTHING, {}, HELD, {}, {1, 1}, {1, 6}},
    // Held on an occupied sector: the ship stays where its track left the grid, and whatever
    // holds that sector keeps it.
    {"HeldOntoAStar", {8, 2}, {8, 3}, 7, 1, STAR, {7, 3}, HELD, {}, {8, 2}, {8, 3}},
    {"HeldOntoAnEnemyShip", {8, 2}, {8, 3}, 7, 1, ENEMY, {7, 3}, HELD, {}, {8, 2}, {8, 3}},
    {"HeldOntoAStarbase", {5, 8}, {3, 8}, 1, 2, STARBASE, {3, 7}, HELD, {}, {5, 8}, {3, 8}},
    {"HeldOntoAStarSlanting", {1, 1}, {1, 2}, 1.5, 4, STAR, {1, 6}, HELD, {}, {1, 1}, {1, 2}},
    {"HeldOntoAStarOffItsTrack", {8, 1}, {6, 2}, 7.5, 4, STAR, {7, 4}, HELD, {}, {8, 1}, {8, 3}},
    {"HeldAtTheRight", {5, 8}, {3, 8}, 1, 2, NOTHING, {}, HELD, {}, {5, 8}, {3, 7}},
    {"HeldAtTheLeftOnItsOwnSector", {2, 1}, {6, 1}, 5, 3, NOTHING, {}, HELD, {}, {2, 1}, {6, 1}},
    // Held on one axis while the other crosses into the next quadrant.
    {"HeldAtTheBottomRowIntoTheNextQuadrant", {8, 1}, {7, 8}, 8, 1, NOTHING, {}, HELD, {},
     {8, 2}, {7, 1}},
    {"HeldAtTheTopIntoTheNextQuadrant", {1, 4}, {1, 4}, 2, 8, NOTHING, {}, HELD, {}, {1, 5},
     {1, 4}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Moves, ShipMoveTest, ::testing::ValuesIn(MOVE_CASES), caseName<MoveCase>);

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
