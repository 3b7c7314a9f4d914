#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "galaxy/Enemy.h"
#include "galaxy/SectorMap.h"
#include "support/GameFixture.h"

namespace {

// The devices a hit can damage, at the index randomInt(8) - 1 picks.
const char* const DAMAGEABLE[] = {"Computer",         "Damage Control", "Warp Drive",
                                  "Long Range Scan",  "Phasers",        "Shields",
                                  "Short Range Scan", "Photon Torpedos"};

using Draws = std::vector<int>;

Draws drawsAfter(const unsigned seed, const int count) {
    seedRandom(seed);
    Draws draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(rawDraw());
    }
    return draws;
}

double unit(const int draw) { return static_cast<double>(draw) / RAND_MAX; }

// The draws of the first seed that gives what the test needs; the generator is left seeded
// with it, so the game makes exactly these draws next.
Draws seedFor(const int count, const std::function<bool(const Draws&)>& wanted) {
    for (unsigned seed = 1;; ++seed) {
        const Draws draws = drawsAfter(seed, count);
        if (wanted(draws)) {
            seedRandom(seed);
            return draws;
        }
    }
}

// A shot of strength q (energy over distance) with its random factor from 2 to 3.
int shotOf(const int draw, const int q) { return static_cast<int>((unit(draw) + 2.0) * q); }

double damageAmount(const int draw) { return 1.0 + unit(draw) * 5.0; }

std::string textOf(const Location& sector) {
    std::ostringstream text;
    text << sector;
    return text.str();
}

std::string hitLine(const int hit, const Location& from) {
    return std::to_string(hit) + " unit hit on Valkoranth from sector " + textOf(from);
}

std::string shieldsLine(const int level) {
    return "    <Shields down to " + std::to_string(level) + " units>";
}

std::string damageLine(const int draw) {
    return std::string("   ") + DAMAGEABLE[draw % 8] + " damaged by hit.";
}

bool noDeviceDamaged(Ship& ship) {
    bool none = true;
    ship.forEachSystem([&none](ShipSystem& system) { none = none && system.getDamage() == 0; });
    return none;
}

}  // namespace

using EnemyFireTest = GameFixture;

TEST_F(EnemyFireTest, ShotThroughTheShieldsIsReportedAndDamagesADevice) {
    // (3, 2) to (1, 1) is distance 2: 200 units give q = 100 and a hit of 200 to 300, which
    // leaves 1000 units of shields at under five times the hit, so a device always suffers.
    placeShip(Location(4, 4), Location(3, 2));
    setShields(1000);
    Enemy enemy(Location(1, 1), 200);
    const Draws draws = drawsAfter(7, 5);
    seedRandom(7);

    enemy.fireOn(ship());

    const int hit = shotOf(draws[0], 100);
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{hitLine(hit, Location(1, 1)), shieldsLine(1000 - hit), "",
                                        "Damage Control report:", damageLine(draws[2]), ""}));
    EXPECT_EQ(ship().getShields().getLevel(), 1000 - hit);
    EXPECT_DOUBLE_EQ(ship().getSystem(draws[2] % 8).getDamage(), -damageAmount(draws[3]));
    EXPECT_EQ(enemy.getEnergy(), static_cast<int>(200 / (unit(draws[4]) + 3.0)));
    EXPECT_FALSE(ship().isLost());
}

TEST_F(EnemyFireTest, ShotBelowFifteenPercentOfTheShieldsIsAbsorbedSilently) {
    struct Case {
        int level;
        Location from;  // seen from the ship at (4, 4)
        int energy;
        int q;
        int hit;
        bool getsThrough;
    };
    const Case cases[] = {
        {200, Location(4, 5), 12, 12, 29, false},
        {200, Location(4, 5), 12, 12, 30, true},  // exactly 15 % gets through
        {1400, Location(2, 4), 200, 100, 209, false},
        {1400, Location(2, 4), 200, 100, 210, true},
    };
    for (const Case& c : cases) {
        setShields(c.level);
        const Draws draws = seedFor(2, [&c](const Draws& d) { return shotOf(d[0], c.q) == c.hit; });

        const int taken = ship().takeHit(c.from, c.energy);

        const std::vector<std::string> lines = outputLines();
        if (c.getsThrough) {
            EXPECT_EQ(taken, c.hit);
            ASSERT_GE(lines.size(), 3U) << "hit " << c.hit;
            EXPECT_EQ(lines[0], hitLine(c.hit, c.from));
            EXPECT_EQ(lines[1], shieldsLine(c.level - c.hit));
            EXPECT_EQ(ship().getShields().getLevel(), c.level - c.hit);
        } else {
            EXPECT_EQ(taken, 0) << "hit " << c.hit;
            EXPECT_TRUE(lines.empty()) << "hit " << c.hit;
            EXPECT_EQ(ship().getShields().getLevel(), c.level);
            // An absorbed shot makes no damage draw.
            EXPECT_EQ(rawDraw(), draws[1]) << "hit " << c.hit;
        }
        ship().forEachSystem([](ShipSystem& system) { system.setDamage(0); });
    }
}

TEST_F(EnemyFireTest, OnlyHitsOfTwentyUnitsDamageAndThenByChanceOrLowShields) {
    // 9 units from the next sector: q = 9, hits of 18 to 27.
    struct Case {
        int level;
        int hit;
        bool chancePasses;  // the draw after the hit's is below 0.6
        bool damages;
    };
    const Case cases[] = {
        {40, 19, true, false},    // 19 units: no chance draw, whatever the shields
        {120, 20, true, true},    // left at 100, five times the hit: the chance decides
        {120, 20, false, false},  //
        {119, 20, false, true},   // left at 99, under five times the hit
    };
    for (const Case& c : cases) {
        ship().forEachSystem([](ShipSystem& system) { system.setDamage(0); });
        setShields(c.level);
        const Draws draws = seedFor(4, [&c](const Draws& d) {
            // Close to either side of 0.6.
            const double draw = unit(d[1]);
            return shotOf(d[0], 9) == c.hit &&
                   (c.chancePasses ? draw >= 0.55 && draw < 0.6 : draw >= 0.6 && draw < 0.65);
        });

        EXPECT_EQ(ship().takeHit(Location(4, 5), 9), c.hit);

        std::vector<std::string> expected = {hitLine(c.hit, Location(4, 5)),
                                             shieldsLine(c.level - c.hit), ""};
        if (c.damages) {
            expected.insert(expected.end(), {"Damage Control report:", damageLine(draws[2]), ""});
        }
        EXPECT_EQ(outputLines(), expected) << "level " << c.level << ", hit " << c.hit;
        if (c.damages) {
            EXPECT_DOUBLE_EQ(ship().getSystem(draws[2] % 8).getDamage(), -damageAmount(draws[3]));
        } else {
            EXPECT_TRUE(noDeviceDamaged(ship())) << "level " << c.level << ", hit " << c.hit;
            EXPECT_EQ(rawDraw(), draws[c.hit >= 20 ? 2 : 1]) << "hit " << c.hit;
        }
    }
}

TEST_F(EnemyFireTest, HitThatEmptiesTheShieldsDestroysTheShipAndStillDamagesADevice) {
    // 60 units from the next sector against 150 units of shields; the chance draw fails, so
    // the damage comes from the shields being gone.
    setShields(150);
    const Draws draws =
        seedFor(4, [](const Draws& d) { return shotOf(d[0], 60) == 150 && unit(d[1]) >= 0.6; });

    EXPECT_EQ(ship().takeHit(Location(4, 5), 60), 150);

    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{hitLine(150, Location(4, 5)),
                                        "The Valkoranth has been destroyed. ",
                                        "The Sovranalia will be conquered. ", "",
                                        "Damage Control report:", damageLine(draws[2]), ""}));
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
    for (const int level : {100000, 0}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            setShields(level);
            Enemy enemy(Location(1, 1), 299);
            const Draws draws = drawsAfter(seed, 2);
            seedRandom(seed);

            enemy.fireOn(ship());

            EXPECT_GE(enemy.getEnergy(), 74) << "shields " << level << ", seed " << seed;
            EXPECT_LE(enemy.getEnergy(), 99) << "shields " << level << ", seed " << seed;
            if (level > 0) {
                // Absorbed: the hit's draw, then the one that drains the enemy ship.
                EXPECT_EQ(enemy.getEnergy(), static_cast<int>(299 / (unit(draws[1]) + 3.0)));
            }
        }
    }
    output();
}

TEST_F(EnemyFireTest, PhaserHitBelowFifteenPercentOfTheEnemyEnergyDoesNothing) {
    // 100 units from (4, 4) to (4, 7), distance 3: q = 33, hits of 66 to 99.
    struct Case {
        int energy;
        int hit;
        int taken;
    };
    const Case cases[] = {
        {400, 66, 66}, {400, 98, 98}, {500, 74, 0}, {500, 75, 75},  // exactly 15 % counts
    };
    for (const Case& c : cases) {
        Enemy enemy(Location(4, 7), c.energy);
        const Draws draws = seedFor(2, [&c](const Draws& d) { return shotOf(d[0], 33) == c.hit; });

        EXPECT_EQ(enemy.absorbPhaserHit(Location(4, 4), 100), c.taken) << "hit " << c.hit;

        EXPECT_EQ(enemy.getEnergy(), c.energy - c.taken) << "hit " << c.hit;
        EXPECT_EQ(rawDraw(), draws[1]) << "one draw only, hit " << c.hit;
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

    sectors().moveEnemies();

    EXPECT_EQ(enemy.getLocation(), Location(8, 8));
    EXPECT_EQ(sectors().cellAt(Location(8, 8)), SectorContent::Enemy);
}

TEST_F(EnemyFireTest, EnemyTurnMovesTheShipsFirstAndTheyFireFromTheirNewSectors) {
    const Enemy& enemy = addEnemy(Location(1, 1), 100);
    const Draws draws = seedFor(3, [](const Draws& d) {
        const Location landing(d[0] % 8 + 1, d[1] % 8 + 1);
        return landing != Location(1, 1) && landing != Location(4, 4);
    });
    const Location landing(draws[0] % 8 + 1, draws[1] % 8 + 1);

    game().moveEnemiesAndAttack();

    EXPECT_EQ(enemy.getLocation(), landing);
    EXPECT_EQ(sectors().cellAt(landing), SectorContent::Enemy);
    EXPECT_EQ(sectors().cellAt(Location(1, 1)), SectorContent::Empty);
    const int hit = shotOf(draws[2], 100 / distance(landing, Location(4, 4)));
    const std::vector<std::string> lines = outputLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], hitLine(hit, landing));
}
