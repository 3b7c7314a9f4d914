/*
 * Checks the ship as a whole: the start of a mission, the choice of a device by command code, the
 * sharing of energy between reserve and shields, and when the ship counts as stranded, lost or
 * docked. The tests build a state through the fixture, call the ship, then compare its answer, the
 * printed text and the amounts left. Reading the output empties it, so setup that may print is
 * followed by a read before the part under test. The tables sit on both sides of each limit.
 */
#include <string>
#include <vector>

#include "support/GameFixture.h"

using ShipTest = GameFixture;

namespace {

// Compared exactly, including the space after "Bad command." and the empty line.
const std::vector<std::string> BAD_COMMAND = {
    "Bad command. ",
    "Enter one of the following:",
    "",
    "   COM - Library Computer",
    "   DAM - Damage Control",
    "   NAV - To Set Course",
    "   LRS - Long Range Scan",
    "   PHA - Phasers",
    "   SHE - Shields Control",
    "   SRS - Short Range Scan",
    "   TOR - Photon Torpedos",
    "   XXX - Resign Commission",
};

}  // namespace

TEST_F(ShipTest, StartOfMissionRestoresTheShipAndDrawsSectorThenQuadrant) {
    ship().dock();
    ship().reportDestroyed();
    setEnergy(5);
    output();

    // Sector (2, 7), quadrant (5, 3).
    scriptDraws({pickDraw(2), pickDraw(7), pickDraw(5), pickDraw(3)});
    // The script holds exactly four draws, so a fifth one taken, or one left unused, fails the
    // test as well.
    ship().startMission();

    EXPECT_EQ(ship().getEnergy(), Ship::FULL_ENERGY);
    EXPECT_FALSE(ship().isDocked());
    EXPECT_FALSE(ship().isLost());
    EXPECT_EQ(ship().location, Location(2, 7));
    EXPECT_EQ(ship().getQuadrantLocation(), Location(5, 3));
    EXPECT_EQ(output(), "");
}

TEST_F(ShipTest, StartOfMissionLeavesNothingOfTheLastOne) {
    // Firing one torpedo brings the count below a full load. Without the assertion after it, the
    // later check for a full load could pass on a ship that never fired.
    command("TOR", "1\n");
    ASSERT_EQ(ship().getTorpedos().getCount(), 9);
    setShields(400);
    ship().forEachSystem([](ShipSystem& system) { system.inflictDamage(2); });
    output();

    // No draws are scripted here, so the ship's position comes from the generator that the fixture
    // seeded. It is not checked.
    ship().startMission();

    EXPECT_EQ(ship().getTorpedos().getCount(), Torpedos::FULL_LOAD);
    EXPECT_EQ(ship().getShields().getLevel(), 0);
    // Each system took the same 2 of damage, so one left as it was would pull the sum below zero.
    EXPECT_EQ(ship().sumOverSystems([](const ShipSystem& system) { return system.getDamage(); }),
              0);
    EXPECT_EQ(output(), "");
}

TEST_F(ShipTest, OnlyTheWholeUpperCaseCodeSelectsADevice) {
    const char* const notCodes[] = {"nav", "Nav", "NA", "NAVX", "", " XXX", "XXX ", "X"};
    for (const char* code : notCodes) {
        // A bad command still answers true, so the game goes on. Of the codes tried here, only XXX
        // answers false.
        EXPECT_TRUE(command(code)) << code;
        EXPECT_EQ(outputLines(), BAD_COMMAND) << code;
    }
    EXPECT_FALSE(command("XXX"));
    EXPECT_EQ(output(), "");
}

TEST_F(ShipTest, EachCodeReachesItsDeviceAndADamagedOneIsOut) {
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {{"COM", "Computer"},        {"DAM", "Damage Control"},
                          {"LRS", "Long Range Scan"}, {"PHA", "Phasers"},
                          {"SHE", "Shields"},         {"SRS", "Short Range Scan"},
                          {"TOR", "Photon Torpedos"}, {"XXX", "Resign Commission"}};
    // The engines are left out: they run while damaged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Only the device with the expected name is damaged, so the message shows that the code
        // reached that very device. Resignation is blocked in the same way: XXX then answers true.
        ship().forEachSystem(
            [&c](ShipSystem& system) { system.setDamage(system.getName() == c.name ? -1 : 0); });
        EXPECT_TRUE(command(c.code));
        EXPECT_EQ(output(), std::string("\n*** ") + c.name + " is out ***\n");
    }
}

TEST_F(ShipTest, DamageControlWorksWhileDockedEvenWhenDamaged) {
    ship().getDamageControl().setDamage(-2);
    ship().dock();
    EXPECT_TRUE(command("DAM", "n\n"));
    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 2u);
    // Only the opening of the offer is compared. The "n" typed ahead answers the question that
    // follows.
    const std::vector<std::string> offer(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(offer,
              (std::vector<std::string>{"", "Technicians standing by to effect repairs to your"}));

    // The damage is still -2. Leaving the dock alone is what puts the device out of use.
    ship().undock();
    EXPECT_TRUE(command("DAM"));
    EXPECT_EQ(output(), "\n*** Damage Control is out ***\n");
}

TEST_F(ShipTest, ConsumeEnergyTakesAShortfallFromTheShields) {
    struct Case {
        int energy;
        int shields;
        int amount;
        int energyAfter;
        int shieldsAfter;
        bool shieldsSupplied;
    };
    // With 15 in reserve and 20 asked, the shields supply the missing 5 and fall from 100 to 95.
    // If they hold only 3, the reserve ends at -2. The answer tells whether the shields were
    // called on, so it is true even when they had nothing to give.
    const Case cases[] = {
        {25, 100, 20, 5, 100, false}, {20, 0, 20, 0, 0, false}, {15, 100, 20, 0, 95, true},
        {15, 3, 20, -2, 0, true},     {15, 0, 20, -5, 0, true}, {15, -5, 20, -5, -5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + "/" + std::to_string(c.shields));
        setEnergy(c.energy);
        setShields(c.shields);
        EXPECT_EQ(ship().consumeEnergy(c.amount), c.shieldsSupplied);
        EXPECT_EQ(ship().getEnergy(), c.energyAfter);
        EXPECT_EQ(ship().getShields().getLevel(), c.shieldsAfter);
    }
    EXPECT_EQ(output(), "");

    setEnergy(40);
    // The limit is inclusive: the whole reserve counts as enough.
    EXPECT_TRUE(ship().hasEnergy(40));
    EXPECT_FALSE(ship().hasEnergy(41));
}

TEST_F(ShipTest, DeflectorReportOnlyWhenTheShieldsCouldCoverIt) {
    struct Case {
        int shields;
        bool damaged;
        bool covered;
    };
    // Exactly 24 covers a need of 24, while damaged shields cover nothing whatever their level.
    const Case cases[] = {
        {24, false, true}, {500, false, true}, {23, false, false}, {24, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shields) + (c.damaged ? ", damaged" : ""));
        setShields(c.shields);
        setEnergy(10);
        ship().getShields().setDamage(c.damaged ? -1 : 0);
        EXPECT_EQ(ship().reportDeflectorReserve(24), c.covered);
        const std::string expected = c.covered ? "Deflector Control Room acknowledges:\n  " +
                                                     std::to_string(c.shields) +
                                                     " units of energy presently deployed to "
                                                     "shields.\n"
                                               : "";
        EXPECT_EQ(output(), expected);
        // The call only reports: no energy moves between shields and reserve.
        EXPECT_EQ(ship().getShields().getLevel(), c.shields);
        EXPECT_EQ(ship().getEnergy(), 10);
    }
}

TEST_F(ShipTest, CombatWarningAddsLowShieldsBelowTwoHundredOrWhenDamaged) {
    struct Case {
        int shields;
        bool damaged;
        bool low;
    };
    // 200 is the first level without the warning. Damage brings the warning even at 1000.
    const Case cases[] = {
        {200, false, false}, {199, false, true}, {0, false, true}, {1000, true, true}};
    for (const Case& c : cases) {
        setShields(c.shields);
        ship().getShields().setDamage(c.damaged ? -1 : 0);
        ship().announceCombatArea();
        std::vector<std::string> expected = {"Combat Area  Condition Red"};
        if (c.low) {
            expected.push_back("Shields Dangerously Low");
        }
        EXPECT_EQ(outputLines(), expected) << c.shields;
    }
}

TEST_F(ShipTest, StrandedWhenTooLittleEnergyIsLeftToManoeuvre) {
    struct Case {
        int shields;
        int energy;
        bool damaged;
        bool stranded;
    };
    // The rows fit two ways to stay mobile: a reserve of at least 10 with undamaged shields, or
    // reserve and shields together above 10. So 0 + 10 is enough until the shields are damaged, 1
    // + 9 is not, and 1 + 10 is enough even with damage.
    const Case cases[] = {
        {0, 9, false, true},  {0, 10, false, false},   {0, 10, true, true}, {1, 10, false, false},
        {1, 10, true, false}, {1, 9, false, true},     {5, 5, false, true}, {11, 0, false, false},
        {0, -3, false, true}, {3000, 0, false, false},
    };
    for (const Case& c : cases) {
        setShields(c.shields);
        setEnergy(c.energy);
        ship().getShields().setDamage(c.damaged ? -1 : 0);
        EXPECT_EQ(ship().isStranded(), c.stranded)
            << c.shields << " + " << c.energy << (c.damaged ? " damaged" : "");
    }
}

TEST_F(ShipTest, LostOnceDestroyedOrWithShieldsBelowZero) {
    // Shields at exactly 0 do not lose the ship; the first unit below does.
    setShields(0);
    EXPECT_FALSE(ship().isLost());
    setShields(-1);
    EXPECT_TRUE(ship().isLost());
    // The shields are raised again first, so the loss that follows can come only from the report
    // of destruction.
    setShields(100);
    ship().reportDestroyed();
    EXPECT_TRUE(ship().isLost());
}

TEST_F(ShipTest, DockingRefillsEnergyAndTorpedoesButNotShields) {
    command("TOR", "1\n");
    ASSERT_EQ(ship().getTorpedos().getCount(), 9);
    setEnergy(100);
    setShields(400);
    ship().getPhasers().setDamage(-2);

    ship().dock();
    EXPECT_TRUE(ship().isDocked());
    EXPECT_EQ(ship().getEnergy(), 3000);
    EXPECT_EQ(ship().getTorpedos().getCount(), 10);
    EXPECT_EQ(ship().getShields().getLevel(), 400);
    // Docking refills but does not repair, so the phasers keep their damage.
    EXPECT_EQ(ship().getPhasers().getDamage(), -2);

    // Leaving the dock takes nothing back: the refilled energy stays.
    ship().undock();
    EXPECT_FALSE(ship().isDocked());
    EXPECT_EQ(ship().getEnergy(), 3000);
}
