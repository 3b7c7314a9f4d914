#include <iostream>
#include <string>
#include <vector>

#include "galaxy/Galaxy.h"
#include "game/Random.h"
#include "ship/Ship.h"
#include "support/GameFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The hit of `share` units at distance 1 for one draw, before the 15 % test.
int phaserHit(const double draw, const int share) { return static_cast<int>((draw + 2.0) * share); }

std::string hitLine(const int hit, const std::string& sector) {
    return std::to_string(hit) + " units hit on Zorathis at sector " + sector;
}

const Lines DESTROYED = {"*** Zorathis Destroyed ***", ""};

Lines operator+(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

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

    // An enemy ship that fired keeps between a quarter and a third of its energy.
    static void expectFired(const Enemy& enemy, const int energyBefore) {
        EXPECT_GE(enemy.getEnergy(), energyBefore / 4);
        EXPECT_LE(enemy.getEnergy(), energyBefore / 3);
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
    const std::vector<double> draws = replayDraws(1, 3);

    EXPECT_TRUE(command("PHA", "100\n"));

    EXPECT_EQ(outputLines(), (prompt() + Lines{hitLine(phaserHit(draws[0], 33), "(3, 3)"),
                                               hitLine(phaserHit(draws[1], 33), "(3, 5)"),
                                               hitLine(phaserHit(draws[2], 33), "(5, 4)")}));
    EXPECT_EQ(ship().getEnergy(), 2900);
}

struct DistanceCase {
    Location sector;
    std::string shown;
    std::string typed;
    int share;  // The units per enemy ship once divided by the distance.
};

class PhaserDistanceTest : public PhasersTest,
                           public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(PhaserDistanceTest, DividesTheShareByTheWholeDistance) {
    const DistanceCase& c = GetParam();
    addEnemy(c.sector, 200);
    const double draw = replayDraws(1, 1)[0];

    command("PHA", c.typed + "\n");

    const Lines report = c.share == 0 ? Lines{"Sensors show no damage to enemy at " + c.shown, ""}
                                      : Lines{hitLine(phaserHit(draw, c.share), c.shown)};
    EXPECT_EQ(outputLines(), prompt() + report);
}

INSTANTIATE_TEST_SUITE_P(Sectors, PhaserDistanceTest,
                         ::testing::Values(
                             // The square root of 2 is cut to 1.
                             DistanceCase{Location(5, 5), "(5, 5)", "60", 60},
                             // 3 rows and 4 columns away.
                             DistanceCase{Location(1, 8), "(1, 8)", "100", 20},
                             // A share smaller than the distance does nothing.
                             DistanceCase{Location(1, 8), "(1, 8)", "4", 0}));

struct BoundCase {
    int hit;
    bool stands;
};

class PhaserBoundTest : public PhasersTest, public ::testing::WithParamInterface<BoundCase> {
protected:
    struct Shot {
        unsigned seed = 0;
        int share = 0;
    };

    // A seed whose first draw turns a share at distance 1 into exactly `hit`.
    static Shot shotGiving(const int hit) {
        for (unsigned seed = 1; seed < 1000; ++seed) {
            const double draw = replayDraws(seed, 1)[0];
            for (int share = hit / 3; share <= hit / 2; ++share) {
                if (phaserHit(draw, share) == hit) {
                    return {seed, share};
                }
            }
        }
        return {};
    }
};

TEST_P(PhaserBoundTest, AHitOfFifteenPercentOfTheEnemyEnergyStands) {
    const BoundCase& c = GetParam();
    addEnemy(Location(5, 5), 200);
    const Shot shot = shotGiving(c.hit);
    ASSERT_NE(shot.seed, 0u);
    seedRandom(shot.seed);

    command("PHA", std::to_string(shot.share) + "\n");

    const Lines report = c.stands ? Lines{hitLine(c.hit, "(5, 5)")}
                                  : Lines{"Sensors show no damage to enemy at (5, 5)", ""};
    EXPECT_EQ(outputLines(), prompt() + report);
}

// 0.15 x 200 = 30.
INSTANTIATE_TEST_SUITE_P(EnemyOf200, PhaserBoundTest,
                         ::testing::Values(BoundCase{30, true}, BoundCase{29, false}));

TEST_F(PhasersTest, AnEnemyShipLeftAtZeroFliesOnAndFires) {
    const std::vector<double> draws = replayDraws(1, 4);
    const int hit = phaserHit(draws[0], 20);
    addEnemy(Location(5, 5), hit);

    command("PHA", "20\n");

    EXPECT_EQ(outputLines(), (prompt() + Lines{hitLine(hit, "(5, 5)")}));
    ASSERT_EQ(sectors().getEnemies().size(), 1u);
    EXPECT_EQ(sectors().getEnemies().front().getEnergy(), 0);
    EXPECT_EQ(sectors().cellAt(Location(5, 5)), SectorContent::Enemy);
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 1);
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);

    // Its shot of 0 took two draws; the next volley meets the fourth, and any hit now kills.
    command("PHA", "20\n");

    EXPECT_EQ(outputLines(),
              (prompt(2980) + Lines{hitLine(phaserHit(draws[3], 20), "(5, 5)")} + DESTROYED));
    EXPECT_TRUE(sectors().getEnemies().empty());
    EXPECT_EQ(galaxy().getTotalEnemies(), 0);
}

TEST_F(PhasersTest, OneVolleyDestroysTwoEnemyShips) {
    addEnemy(Location(3, 3), 50);
    addEnemy(Location(5, 5), 50);
    galaxy().addEnemies(galaxy().getQuadrant(1, 1), 1);
    const std::vector<double> draws = replayDraws(1, 3);

    EXPECT_TRUE(command("PHA", "200\n"));

    EXPECT_EQ(outputLines(),
              (prompt() + Lines{hitLine(phaserHit(draws[0], 100), "(3, 3)")} + DESTROYED +
               Lines{hitLine(phaserHit(draws[1], 100), "(5, 5)")} + DESTROYED));
    EXPECT_EQ(sectors().cellAt(Location(3, 3)), SectorContent::Empty);
    EXPECT_EQ(sectors().cellAt(Location(5, 5)), SectorContent::Empty);
    EXPECT_TRUE(sectors().getEnemies().empty());
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 0);
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);
    // Neither fired: no draw was taken after the two hits.
    EXPECT_EQ(randomUnit(), draws[2]);
}

TEST_F(PhasersTest, DamagedComputerPaysInFullButFiresPart) {
    ship().getComputer().setDamage(-1);
    addEnemy(Location(5, 5), 1);
    const std::vector<double> draws = replayDraws(1, 2);
    const int fired = static_cast<int>(500 * draws[0]);
    ASSERT_GT(fired, 0);

    command("PHA", "500\n");

    EXPECT_EQ(outputLines(), (Lines{"Computer failure happers accuracy."} + prompt() +
                              Lines{hitLine(phaserHit(draws[1], fired), "(5, 5)")} + DESTROYED));
    EXPECT_EQ(ship().getEnergy(), 2500);
}

struct RefusalCase {
    std::string typed;
    int reserve;
    Lines report;
    std::string leftUnread;
};

class PhaserRefusalTest : public PhasersTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PhaserRefusalTest, FiresNothingAndTheEnemyShipsStillFire) {
    const RefusalCase& c = GetParam();
    setEnergy(c.reserve);
    const Enemy& enemy = addEnemy(Location(5, 5), 300);

    EXPECT_TRUE(command("PHA", c.typed + "\n"));

    EXPECT_EQ(outputLines(), prompt(c.reserve) + c.report);
    EXPECT_EQ(ship().getEnergy(), c.reserve);
    expectFired(enemy, 300);
    std::cin.clear();
    std::string unread;
    std::cin >> unread;
    EXPECT_EQ(unread, c.leftUnread);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PhaserRefusalTest,
    ::testing::Values(RefusalCase{"0", 3000, {}, ""}, RefusalCase{"-5", 3000, {}, ""},
                      // The unread word becomes the next command.
                      RefusalCase{"srs", 3000, {}, "srs"},
                      RefusalCase{"1001", 1000, {"Not enough energy available.", ""}, ""}));

TEST_F(PhasersTest, TheWholeReserveCanBeFired) {
    setEnergy(1000);
    addEnemy(Location(5, 5), 300);
    const double draw = replayDraws(1, 1)[0];

    command("PHA", "1000\n");

    EXPECT_EQ(outputLines(),
              (prompt(1000) + Lines{hitLine(phaserHit(draw, 1000), "(5, 5)")} + DESTROYED));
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
