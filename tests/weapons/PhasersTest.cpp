#include <iostream>
#include <string>
#include <vector>

#include "galaxy/Galaxy.h"
#include "io/Input.h"
#include "ship/Ship.h"
#include "support/CaseName.h"
#include "support/EnemyExpectations.h"
#include "support/GameFixture.h"
#include "support/Lines.h"

namespace {

std::string hitLine(const int hit, const std::string& sector) {
    return std::to_string(hit) + " units hit on Zorathis at sector " + sector;
}

const Lines DESTROYED = {"*** Zorathis Destroyed ***", ""};

}  // namespace

class PhasersTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Return fire from the enemy ships used here is absorbed without a trace.
        setShields(10000);
    }

    // The dialogue up to and including the answer's line end.
    static Lines prompt(const int reserve = Ship::FULL_ENERGY) {
        return {"Phasers locked on target.",
                "Energy available = " + std::to_string(reserve) + " units.", "",
                "Number of units to fire: "};
    }

    // The draws of a volley: one for each hit, in the order of the enemy ships; then the return
    // fire of the `survivors`, each shot absorbed by the shields and draining its ship to a third.
    void scriptVolley(std::vector<int> hits, const int survivors) {
        for (int ship = 0; ship < survivors; ++ship) {
            hits.insert(hits.end(), {unitDraw(0.5), unitDraw(0)});
        }
        scriptDraws(hits);
    }
};

TEST_F(PhasersTest, WithoutEnemyShipsOnlyTheScienceOfficerReports) {
    EXPECT_TRUE(command("PHA", "100\n"));

    EXPECT_EQ(outputLines(), (Lines{"Science Officer Orsik reports:",
                                    "   'Sensors show no enemy ships in this quadrant'", ""}));
    EXPECT_EQ(ship().getEnergy(), 3000);
}

TEST_F(PhasersTest, SplitsTheUnitsEvenlyAndLosesTheRemainder) {
    addEnemy(Location(3, 3), 300);
    addEnemy(Location(3, 5), 300);
    addEnemy(Location(5, 4), 300);
    // 33 units each, next to the ship: two to three times that.
    scriptVolley({unitDraw(0), unitDraw(0.5), unitDraw(1)}, 3);

    EXPECT_TRUE(command("PHA", "100\n"));

    EXPECT_EQ(outputLines(), (prompt() + Lines{hitLine(66, "(3, 3)"), hitLine(82, "(3, 5)"),
                                               hitLine(99, "(5, 4)")}));
    EXPECT_EQ(ship().getEnergy(), 2900);
}

struct DistanceCase {
    const char* name;
    Location sector;
    std::string shown;
    std::string typed;
    int hit;  // The units per enemy ship divided by the distance, two and a half times.
};

void PrintTo(const DistanceCase& c, std::ostream* out) { *out << c.name; }

class PhaserDistanceTest : public PhasersTest,
                           public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(PhaserDistanceTest, DividesTheShareByTheWholeDistance) {
    const DistanceCase& c = GetParam();
    addEnemy(c.sector, 200);
    scriptVolley({unitDraw(0.5)}, 1);

    command("PHA", c.typed + "\n");

    const Lines report = c.hit == 0 ? Lines{"Sensors show no damage to enemy at " + c.shown, ""}
                                    : Lines{hitLine(c.hit, c.shown)};
    EXPECT_EQ(outputLines(), prompt() + report);
}

INSTANTIATE_TEST_SUITE_P(Sectors, PhaserDistanceTest,
                         ::testing::Values(
                             // The square root of 2 is cut to 1.
                             DistanceCase{"Diagonal", Location(5, 5), "(5, 5)", "60", 150},
                             // 3 rows and 4 columns away.
                             DistanceCase{"FiveAway", Location(1, 8), "(1, 8)", "100", 50},
                             // A share smaller than the distance does nothing.
                             DistanceCase{"ShareBelowTheDistance", Location(1, 8), "(1, 8)", "4",
                                          0}),
                         caseName<DistanceCase>);

struct BoundCase {
    const char* name;
    double draw;  // 12 units fired at the ship next to the own: 2 + draw times that
    int hit;
    bool stands;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

class PhaserBoundTest : public PhasersTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(PhaserBoundTest, AHitOfFifteenPercentOfTheEnemyEnergyStands) {
    const BoundCase& c = GetParam();
    addEnemy(Location(5, 5), 200);
    scriptVolley({unitDraw(c.draw)}, 1);

    command("PHA", "12\n");

    const Lines report = c.stands ? Lines{hitLine(c.hit, "(5, 5)")}
                                  : Lines{"Sensors show no damage to enemy at (5, 5)", ""};
    EXPECT_EQ(outputLines(), prompt() + report);
}

// 0.15 x 200 = 30.
INSTANTIATE_TEST_SUITE_P(EnemyOf200, PhaserBoundTest,
                         ::testing::Values(BoundCase{"AtTheBound", 0.55, 30, true},
                                           BoundCase{"BelowTheBound", 0.45, 29, false}),
                         caseName<BoundCase>);

TEST_F(PhasersTest, AnEnemyShipLeftAtZeroFliesOnAndFires) {
    // 20 units next to the ship hit with 50, all the enemy ship has. Its shot of 0 still takes
    // its two draws.
    const int hit = 50;
    addEnemy(Location(5, 5), hit);
    scriptVolley({unitDraw(0.5)}, 1);

    command("PHA", "20\n");

    EXPECT_EQ(outputLines(), (prompt() + Lines{hitLine(hit, "(5, 5)")}));
    ASSERT_EQ(sectors().getEnemies().size(), 1u);
    EXPECT_EQ(sectors().getEnemies().front().getEnergy(), 0);
    EXPECT_EQ(sectors().cellAt(Location(5, 5)), SectorContent::Enemy);
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 1);
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);

    // Any hit now kills.
    scriptVolley({unitDraw(0)}, 0);
    command("PHA", "20\n");

    EXPECT_EQ(outputLines(), (prompt(2980) + Lines{hitLine(40, "(5, 5)")} + DESTROYED));
    EXPECT_TRUE(sectors().getEnemies().empty());
    EXPECT_EQ(galaxy().getTotalEnemies(), 0);
}

TEST_F(PhasersTest, OneVolleyDestroysTwoEnemyShips) {
    addEnemy(Location(3, 3), 50);
    addEnemy(Location(5, 5), 50);
    galaxy().addEnemies(galaxy().getQuadrant(1, 1), 1);
    // Neither fires: no draw is taken after the two hits.
    scriptVolley({unitDraw(0), unitDraw(1)}, 0);

    EXPECT_TRUE(command("PHA", "200\n"));

    EXPECT_EQ(outputLines(), (prompt() + Lines{hitLine(200, "(3, 3)")} + DESTROYED +
                              Lines{hitLine(300, "(5, 5)")} + DESTROYED));
    EXPECT_EQ(sectors().cellAt(Location(3, 3)), SectorContent::Empty);
    EXPECT_EQ(sectors().cellAt(Location(5, 5)), SectorContent::Empty);
    EXPECT_TRUE(sectors().getEnemies().empty());
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 0);
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);
}

TEST_F(PhasersTest, DamagedComputerPaysInFullButFiresPart) {
    ship().getComputer().setDamage(-1);
    addEnemy(Location(5, 5), 1);
    // Half the 500 units go off, and hit with twice that.
    scriptVolley({unitDraw(0.5), unitDraw(0)}, 0);

    command("PHA", "500\n");

    EXPECT_EQ(outputLines(), (Lines{"Computer failure happers accuracy."} + prompt() +
                              Lines{hitLine(500, "(5, 5)")} + DESTROYED));
    EXPECT_EQ(ship().getEnergy(), 2500);
}

struct RefusalCase {
    const char* name;
    std::string typed;
    int reserve;
    Lines report;
    std::string leftUnread;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PhaserRefusalTest : public PhasersTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PhaserRefusalTest, FiresNothingAndTheEnemyShipsStillFire) {
    const RefusalCase& c = GetParam();
    setEnergy(c.reserve);
    const Enemy& enemy = addEnemy(Location(5, 5), 300);

    EXPECT_TRUE(command("PHA", c.typed + "\n"));

    EXPECT_EQ(outputLines(), prompt(c.reserve) + c.report);
    EXPECT_EQ(ship().getEnergy(), c.reserve);
    expectFired(enemy, 300);
    input::clearFailedRead();
    EXPECT_EQ(input::readWord().value_or(""), c.leftUnread);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PhaserRefusalTest,
    ::testing::Values(
        RefusalCase{"Nothing", "0", 3000, {}, ""}, RefusalCase{"Negative", "-5", 3000, {}, ""},
        // The unread word becomes the next command.
        RefusalCase{"Word", "srs", 3000, {}, "srs"},
        RefusalCase{"MoreThanTheReserve", "1001", 1000, {"Not enough energy available.", ""}, ""}),
    caseName<RefusalCase>);

TEST_F(PhasersTest, TheWholeReserveCanBeFired) {
    setEnergy(1000);
    addEnemy(Location(5, 5), 300);
    scriptVolley({unitDraw(0.5)}, 0);

    command("PHA", "1000\n");

    EXPECT_EQ(outputLines(), (prompt(1000) + Lines{hitLine(2500, "(5, 5)")} + DESTROYED));
    EXPECT_EQ(ship().getEnergy(), 0);
}

TEST_F(PhasersTest, DockedShipIsProtectedFromTheAnswerFire) {
    addStarbase(Location(4, 5));
    ship().dock();
    // At distance 4 the 12 units left per ship are far below 15 % of its energy.
    addEnemy(Location(7, 7), 300);

    command("PHA", "50\n");

    EXPECT_EQ(outputLines(), (prompt() + Lines{"Sensors show no damage to enemy at (7, 7)", "",
                                               "Starbase shields protect the Valkoranth.", ""}));
    EXPECT_EQ(sectors().getEnemies().front().getEnergy(), 300);
}
