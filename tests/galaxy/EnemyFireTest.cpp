#include <string>
#include <vector>

#include "galaxy/Enemy.h"
#include "galaxy/SectorMap.h"
#include "support/GameFixture.h"
#include "support/Lines.h"
#include "support/PrintedText.h"

namespace {

std::string hitLine(const int hit, const Location& from) {
    return std::to_string(hit) + " unit hit on Valkoranth from sector " + printedText(from);
}

std::string shieldsLine(const int level) {
    return "    <Shields down to " + std::to_string(level) + " units>";
}

bool noDeviceDamaged(Ship& ship) {
    bool none = true;
    ship.forEachSystem([&none](ShipSystem& system) { none = none && system.getDamage() == 0; });
    return none;
}

}  // namespace

class EnemyFireTest : public GameFixture {
protected:
    // The draw of the chance that a hit of 20 units or more damages a device: below 0.6 it does.
    static int chanceDraw(const bool passes) { return unitDraw(passes ? 0.59 : 0.61); }
};

TEST_F(EnemyFireTest, ShotThroughTheShieldsIsReportedAndDamagesADevice) {
    // (3, 2) to (1, 1) is distance 2: 200 units give q = 100, and a draw of 0.5 a hit of 250,
    // which leaves 750 units of shields at under five times the hit: though the chance fails,
    // the warp drive suffers 3.5 units of damage. The enemy ship keeps a third of its energy.
    placeShip(Location(4, 4), Location(3, 2));
    setShields(1000);
    Enemy enemy(Location(1, 1), 200);
    scriptDraws({unitDraw(0.5), chanceDraw(false), pickDraw(3), unitDraw(0.5), unitDraw(0)});

    enemy.fireOn(ship());

    EXPECT_EQ(outputLines(),
              (Lines{hitLine(250, Location(1, 1)), shieldsLine(750), "",
                     "Damage Control report:", "   Warp Drive damaged by hit.", ""}));
    EXPECT_EQ(ship().getShields().getLevel(), 750);
    EXPECT_NEAR(ship().getEngines().getDamage(), -3.5, 1e-6);
    EXPECT_EQ(enemy.getEnergy(), 66);
    EXPECT_FALSE(ship().isLost());
}

TEST_F(EnemyFireTest, ShotBelowFifteenPercentOfTheShieldsIsAbsorbedSilently) {
    struct Case {
        int level;
        Location from;  // seen from the ship at (4, 4)
        int energy;
        double draw;  // q is 12 for the first two, 100 for the others
        int hit;
        bool getsThrough;
    };
    const Case cases[] = {
        {200, Location(4, 5), 12, 0.45, 29, false},
        {200, Location(4, 5), 12, 0.55, 30, true},  // exactly 15 % gets through
        {1400, Location(2, 4), 200, 0.095, 209, false},
        {1400, Location(2, 4), 200, 0.105, 210, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hit " + std::to_string(c.hit));
        setShields(c.level);
        // An absorbed shot makes no further draw; one that gets through leaves the shields at
        // five times the hit, and the chance spares the devices.
        scriptDraws(c.getsThrough ? std::vector<int>{unitDraw(c.draw), chanceDraw(false)}
                                  : std::vector<int>{unitDraw(c.draw)});

        const int taken = ship().takeHit(c.from, c.energy);

        const Lines lines = outputLines();
        if (c.getsThrough) {
            EXPECT_EQ(taken, c.hit);
            EXPECT_EQ(lines, (Lines{hitLine(c.hit, c.from), shieldsLine(c.level - c.hit), ""}));
            EXPECT_EQ(ship().getShields().getLevel(), c.level - c.hit);
        } else {
            EXPECT_EQ(taken, 0);
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(ship().getShields().getLevel(), c.level);
        }
        EXPECT_TRUE(noDeviceDamaged(ship()));
    }
}

TEST_F(EnemyFireTest, OnlyHitsOfTwentyUnitsDamageAndThenByChanceOrLowShields) {
    // 9 units from the next sector: q = 9, hits of 18 to 27. A damage falls on the long range
    // scan and is one unit.
    struct Case {
        int level;
        int hit;
        std::vector<int> draws;
        bool damages;
    };
    const int hitOf19 = unitDraw(0.15);
    const int hitOf20 = unitDraw(0.25);
    const int longRangeScan = pickDraw(4);
    const int oneUnit = unitDraw(0);
    // clang-format off
    const Case cases[] = {
        // 19 units: no chance draw, whatever the shields.
        {40, 19, {hitOf19}, false},
        // Left at 100, five times the hit: the chance decides.
        {120, 20, {hitOf20, chanceDraw(true), longRangeScan, oneUnit}, true},
        {120, 20, {hitOf20, chanceDraw(false)}, false},
        // Left at 99, under five times the hit.
        {119, 20, {hitOf20, chanceDraw(false), longRangeScan, oneUnit}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", hit " + std::to_string(c.hit));
        ship().forEachSystem([](ShipSystem& system) { system.setDamage(0); });
        setShields(c.level);
        scriptDraws(c.draws);

        EXPECT_EQ(ship().takeHit(Location(4, 5), 9), c.hit);

        Lines expected = {hitLine(c.hit, Location(4, 5)), shieldsLine(c.level - c.hit), ""};
        if (c.damages) {
            expected.insert(expected.end(),
                            {"Damage Control report:", "   Long Range Scan damaged by hit.", ""});
        }
        EXPECT_EQ(outputLines(), expected);
        if (c.damages) {
            EXPECT_DOUBLE_EQ(ship().getLongScan().getDamage(), -1);
        } else {
            EXPECT_TRUE(noDeviceDamaged(ship()));
        }
    }
}

TEST_F(EnemyFireTest, HitThatEmptiesTheShieldsDestroysTheShipAndStillDamagesADevice) {
    // 60 units from the next sector against 150 units of shields: a draw of 0.505 makes the hit
    // 150. The chance draw fails, so the damage comes from the shields being gone.
    setShields(150);
    scriptDraws({unitDraw(0.505), chanceDraw(false), pickDraw(5), unitDraw(0)});

    EXPECT_EQ(ship().takeHit(Location(4, 5), 60), 150);

    EXPECT_EQ(outputLines(),
              (Lines{hitLine(150, Location(4, 5)), "The Valkoranth has been destroyed. ",
                     "The Sovranalia will be conquered. ", "",
                     "Damage Control report:", "   Phasers damaged by hit.", ""}));
    EXPECT_EQ(ship().getShields().getLevel(), 0);
    EXPECT_TRUE(ship().isLost());
}

TEST_F(EnemyFireTest, VolleyGoesOnAfterTheFatalShot) {
    Enemy& first = addEnemy(Location(4, 5), 100);
    Enemy& second = addEnemy(Location(6, 6), 120);

    game().enemiesAttack();

    std::vector<std::string> hits;
    int losses = 0;
    for (const std::string& line : outputLines()) {
        if (line.find(" unit hit on Valkoranth from sector ") != std::string::npos) {
            hits.push_back(line.substr(line.find("sector ") + 7));
        }
        losses += line == "The Valkoranth has been destroyed. " ? 1 : 0;
    }
    EXPECT_EQ(hits, (std::vector<std::string>{"(4, 5)", "(6, 6)"}));
    EXPECT_EQ(losses, 2);
    EXPECT_TRUE(ship().isLost());
    EXPECT_GE(first.getEnergy(), 25);
    EXPECT_LE(first.getEnergy(), 33);
    EXPECT_GE(second.getEnergy(), 30);
    EXPECT_LE(second.getEnergy(), 40);
}

TEST_F(EnemyFireTest, StarbaseShieldsProtectTheDockedShip) {
    const Enemy& first = addEnemy(Location(4, 5), 150);
    const Enemy& second = addEnemy(Location(2, 2), 250);
    ship().dock();
    setShields(300);

    game().enemiesAttack();

    EXPECT_EQ(output(), "Starbase shields protect the Valkoranth.\n\n");
    EXPECT_EQ(first.getEnergy(), 150);
    EXPECT_EQ(second.getEnergy(), 250);
    EXPECT_EQ(ship().getShields().getLevel(), 300);
    EXPECT_EQ(ship().getEnergy(), Ship::FULL_ENERGY);
}

TEST_F(EnemyFireTest, VolleyWithNoEnemyShipsPrintsNothingEvenWhenDocked) {
    game().enemiesAttack();
    ship().dock();
    game().enemiesAttack();

    EXPECT_EQ(output(), "");
}

TEST_F(EnemyFireTest, EnemyShipWithoutEnergyFiresNothingAndStaysInTheFight) {
    const Enemy& drained = addEnemy(Location(4, 5), 0);

    game().enemiesAttack();
    sectors().purgeDestroyedEnemies();

    EXPECT_EQ(output(), "");
    EXPECT_EQ(drained.getEnergy(), 0);
    EXPECT_FALSE(drained.isDestroyed());
    EXPECT_EQ(sectors().getEnemies().size(), 1U);
    EXPECT_EQ(ship().getShields().getLevel(), 0);
    EXPECT_FALSE(ship().isLost());
}

TEST_F(EnemyFireTest, FiringLeavesAQuarterToAThirdOfTheEnergy) {
    // 299 units over 3 to 4: the last draw of the shot drains the enemy ship.
    struct Case {
        int level;
        std::vector<int> shot;  // the draws before the drain's
        double drain;
        int energyAfter;
    };
    // Absorbed by the shields, the shot draws once; against none, it destroys the ship and
    // damages the computer.
    const std::vector<int> absorbed = {unitDraw(0.5)};
    const std::vector<int> fatal = {unitDraw(0.5), unitDraw(0.9), pickDraw(1), unitDraw(0)};
    const Case cases[] = {
        {100000, absorbed, 0, 99}, {100000, absorbed, 0.5, 85}, {100000, absorbed, 1, 74},
        {0, fatal, 0, 99},         {0, fatal, 1, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shields " + std::to_string(c.level) + ", drain " + std::to_string(c.drain));
        resetGame();
        setShields(c.level);
        Enemy enemy(Location(1, 1), 299);
        std::vector<int> draws = c.shot;
        draws.push_back(unitDraw(c.drain));
        scriptDraws(draws);

        enemy.fireOn(ship());

        EXPECT_EQ(enemy.getEnergy(), c.energyAfter);
        EXPECT_GE(enemy.getEnergy(), 74);
        EXPECT_LE(enemy.getEnergy(), 99);
    }
    output();
}

TEST_F(EnemyFireTest, PhaserHitBelowFifteenPercentOfTheEnemyEnergyDoesNothing) {
    // 100 units from (4, 4) to (4, 7), distance 3: q = 33, hits of 66 to 99.
    struct Case {
        int energy;
        double draw;
        int hit;
        int taken;
    };
    const Case cases[] = {
        {400, 0, 66, 66},
        {400, 0.98, 98, 98},
        {500, 0.25, 74, 0},
        {500, 0.28, 75, 75},  // exactly 15 % counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hit " + std::to_string(c.hit));
        Enemy enemy(Location(4, 7), c.energy);
        // One draw only.
        scriptDraws({unitDraw(c.draw)});

        EXPECT_EQ(enemy.absorbPhaserHit(Location(4, 4), 100), c.taken);

        EXPECT_EQ(enemy.getEnergy(), c.energy - c.taken);
    }
}

TEST_F(EnemyFireTest, EnemyShipsJumpToEmptySectorsAndLeaveTheRestOfTheMap) {
    addStar(Location(2, 2));
    addEnemy(Location(1, 1), 100);
    addEnemy(Location(1, 2), 100);
    addEnemy(Location(1, 3), 100);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);

        sectors().moveEnemies();

        int enemyCells = 0;
        for (int row = 1; row <= 8; ++row) {
            for (int column = 1; column <= 8; ++column) {
                enemyCells += sectors().cellAt(row, column) == SectorContent::Enemy ? 1 : 0;
            }
        }
        EXPECT_EQ(enemyCells, 3) << "seed " << seed;
        for (const Enemy& enemy : sectors().getEnemies()) {
            EXPECT_EQ(sectors().cellAt(enemy.getLocation()), SectorContent::Enemy);
        }
        EXPECT_EQ(sectors().cellAt(Location(4, 4)), SectorContent::Ship);
        EXPECT_EQ(sectors().cellAt(Location(2, 2)), SectorContent::Star);
    }
}

TEST_F(EnemyFireTest, EnemyShipMayJumpBackOntoTheSectorItLeft) {
    // Stars fill every sector but the ship's and the enemy ship's.
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            if (sectors().cellAt(row, column) == SectorContent::Empty) {
                addStar(Location(row, column));
            }
        }
    }
    sectors().clearCell(Location(8, 8));
    const Enemy& enemy = addEnemy(Location(8, 8), 100);
    // A draw of a star's sector is drawn again.
    scriptDraws({pickDraw(1), pickDraw(1), pickDraw(8), pickDraw(8)});

    sectors().moveEnemies();

    EXPECT_EQ(enemy.getLocation(), Location(8, 8));
    EXPECT_EQ(sectors().cellAt(Location(8, 8)), SectorContent::Enemy);
}

TEST_F(EnemyFireTest, EnemyTurnMovesTheShipsFirstAndTheyFireFromTheirNewSectors) {
    // The enemy ship jumps to (2, 7), at distance 3: q = 33, and a draw of 0.5 makes the shot 82.
    // It destroys the unshielded ship and damages the computer, and the ship keeps a third of
    // its energy.
    const Enemy& enemy = addEnemy(Location(1, 1), 100);
    const Location landing(2, 7);
    scriptDraws({pickDraw(2), pickDraw(7), unitDraw(0.5), unitDraw(0.9), pickDraw(1), unitDraw(0),
                 unitDraw(0)});

    game().moveEnemiesAndAttack();

    EXPECT_EQ(enemy.getLocation(), landing);
    EXPECT_EQ(sectors().cellAt(landing), SectorContent::Enemy);
    EXPECT_EQ(sectors().cellAt(Location(1, 1)), SectorContent::Empty);
    const Lines lines = outputLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), hitLine(82, landing));
}
