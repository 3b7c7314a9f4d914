/*
 * Exercises how the damage of the ship's devices changes: by direct adjustment, by the repair that
 * a move brings, by the random event of a move, and how the value is printed. A value below zero
 * means damaged, zero or above means repaired. The tests set values on the one global ship, script
 * the raw draws the call will take, run it, then compare the damage and the captured text. Draws
 * have to be scripted before the call that takes them, and reading the output also empties it.
 */
#include <iomanip>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "game/PortableRandom.h"
#include "ship/DamageReport.h"
#include "support/GameFixture.h"

namespace {

// Roster index just past the eight that a random pick can reach. The device is still repaired in
// transit like the others.
constexpr int RESIGNATION = 8;

}  // namespace

class DamageTest : public GameFixture {
protected:
    // The random event of a move strikes only at a first draw below 0.2.
    void scriptNoEvent() { scriptDraws({unitDraw(0.5)}); }
};

TEST_F(DamageTest, AdjustingNeverLeavesLessThanATenthToRepair) {
    struct Case {
        double before;
        double amount;
        double after;
        bool repaired;
    };
    // A result between -0.1 and 0 is pushed down to -0.1: -1 + 0.95 would be -0.05 and 0 - 0.05
    // the same, and both end at -0.1. Reaching 0 exactly counts as repaired.
    const Case cases[] = {
        {-1, 0.95, -0.1, false},  {-0.1, 0.1, 0, true},   {-1, 1, 0, true},
        {-0.3, 0.2, -0.1, false}, {-0.1, 0.2, 0.1, true}, {0, -0.05, -0.1, false},
        {0, -1, -1, false},       {3, -1, 2, true},       {-0.1, 0, -0.1, false},
        {-2, -3, -5, false},
    };
    ShipSystem& device = ship().getPhasers();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        device.setDamage(c.before);
        device.adjustDamage(c.amount);
        EXPECT_DOUBLE_EQ(device.getDamage(), c.after);
        EXPECT_EQ(device.isRepaired(), c.repaired);
        EXPECT_EQ(device.isDamaged(), !c.repaired);
    }
}

TEST_F(DamageTest, InflictingLowersTheValue) {
    ShipSystem& device = ship().getPhasers();
    device.setDamage(0);
    device.inflictDamage(1);
    EXPECT_DOUBLE_EQ(device.getDamage(), -1);
    // A value above zero is a margin that damage uses up first: 3 - 1 leaves 2, and the device
    // still works.
    device.setDamage(3);
    device.inflictDamage(1);
    EXPECT_DOUBLE_EQ(device.getDamage(), 2);
    EXPECT_TRUE(device.isRepaired());
}

TEST_F(DamageTest, RandomPickIsOneOfTheFirstEightDevices) {
    struct Case {
        int draw;
        int device;  // in the roster
    };
    // The draw modulo 8 picks, right up to the largest draw.
    // clang-format off
    const Case cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
        {8, 0}, {15, 7}, {PortableRandom::MAX_DRAW, 7},
    };
    // clang-format on
    std::set<const ShipSystem*> picked;
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        scriptDraws({c.draw});

        const ShipSystem& device = ship().randomSystem();

        EXPECT_EQ(&device, &ship().getSystem(c.device));
        picked.insert(&device);
    }
    // The set holds addresses, so the eleven draws shrink to the eight distinct devices they
    // reached.
    EXPECT_EQ(picked.size(), 8U);
    EXPECT_EQ(picked.count(&ship().getSystem(RESIGNATION)), 0U);
}

TEST_F(DamageTest, TransitRepairsEveryDamagedDeviceByTheWarpsShare) {
    struct Case {
        double warp;
        double repair;
    };
    // From warp 1 up the repair is a tenth of the warp, so 8 gives 0.8 and 1 gives 0.1. Below 1
    // the warp itself is the repair, so 0.9 gives 0.9.
    for (const Case& c :
         {Case{8, 0.8}, Case{1, 0.1}, Case{2, 0.2}, Case{0.9, 0.9}, Case{0.5, 0.5}}) {
        SCOPED_TRACE("warp " + std::to_string(c.warp));
        // At -3 even the largest repair here, 0.9, stops at -2.1. No device is completed, which is
        // why the output has to stay empty.
        ship().forEachSystem([](ShipSystem& device) { device.setDamage(-3); });
        // Devices at or above zero get no share of the repair: 0 and 1.5 must come out unchanged.
        ship().getPhasers().setDamage(0);
        ship().getComputer().setDamage(1.5);

        scriptNoEvent();
        ship().repairInTransit(c.warp);

        EXPECT_DOUBLE_EQ(ship().getEngines().getDamage(), -3 + c.repair);
        EXPECT_DOUBLE_EQ(ship().getSystem(RESIGNATION).getDamage(), -3 + c.repair);
        EXPECT_DOUBLE_EQ(ship().getPhasers().getDamage(), 0);
        EXPECT_DOUBLE_EQ(ship().getComputer().getDamage(), 1.5);
        EXPECT_EQ(output(), "");
    }
}

TEST_F(DamageTest, TransitReportsEachDeviceItRepairsInRosterOrder) {
    // Warp 8 repairs 0.8: the torpedoes reach 0.3 and the engines 0, so both are reported, while
    // the shields stop at -0.1 and print nothing. The torpedoes are damaged first here, yet the
    // engines are reported first.
    ship().getTorpedos().setDamage(-0.5);
    ship().getEngines().setDamage(-0.8);
    ship().getShields().setDamage(-0.9);

    scriptNoEvent();
    ship().repairInTransit(8);

    EXPECT_EQ(output(),
              "Damage Control report:Warp Drive repair complete \n\n"
              "Damage Control report:Photon Torpedos repair complete \n\n");
    EXPECT_TRUE(ship().getTorpedos().isRepaired());
    EXPECT_TRUE(ship().getEngines().isRepaired());
    EXPECT_DOUBLE_EQ(ship().getShields().getDamage(), -0.1);
}

// Nearly repaired is held at a tenth to go, and the next move completes it.
TEST_F(DamageTest, TransitRepairThatFallsShortOfATenthTakesAnotherMove) {
    ship().getPhasers().setDamage(-0.3);

    scriptNoEvent();
    ship().repairInTransit(2);
    EXPECT_DOUBLE_EQ(ship().getPhasers().getDamage(), -0.1);
    EXPECT_EQ(output(), "");

    // The first move used up its event draw, so the second needs its own. This time -0.1 + 0.2
    // passes zero and the completion is printed.
    scriptNoEvent();
    ship().repairInTransit(2);
    EXPECT_TRUE(ship().getPhasers().isRepaired());
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{"Damage Control report:Phasers repair complete ", ""}));
}

TEST_F(DamageTest, DamageControlIsNotRepairedInTransitWhileDocked) {
    ship().getDamageControl().setDamage(-2);
    ship().dock();

    scriptNoEvent();
    ship().repairInTransit(8);

    // Undocked, the same move would have brought it to -1.2.
    EXPECT_DOUBLE_EQ(ship().getDamageControl().getDamage(), -2);
}

TEST_F(DamageTest, RandomEventDamagesOrImprovesTheDevicePicked) {
    // Warp 8 repairs a damaged device by 0.8 first: the event's draws are unchanged by it.
    struct Case {
        const char* what;
        int device;  // in the roster
        bool damages;
        double before;
        double amountDraw;  // a damage of 1 to 6, an improvement of 1 to 4
        double after;
    };
    // Damage is 1 + 5 x draw and improvement 1 + 3 x draw, after the repair of 0.8. Third row: -2
    // + 0.8 - 2 = -3.2. Last row: -9 + 0.8 + 4 = -4.2.
    const Case cases[] = {
        {"damage to a device in order", 4, true, 0, 0.5, -3.5},
        {"improvement of a device in order", 5, false, 0, 0.5, 2.5},
        {"damage to a damaged device", 2, true, -2, 0.2, -3.2},
        {"improvement of a damaged device", 0, false, -9, 1, -4.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShipSystem& device = ship().getSystem(c.device);
        // All devices are cleared before the picked one is set, or its starting value would be
        // lost. With the others at 0, no repair message mixes with the event's report.
        ship().forEachSystem([](ShipSystem& any) { any.setDamage(0); });
        device.setDamage(c.before);
        // The event strikes; below 0.6 it damages.
        scriptDraws({unitDraw(0.1), pickDraw(c.device + 1), unitDraw(c.damages ? 0.3 : 0.9),
                     unitDraw(c.amountDraw)});

        // The move takes the four draws in order: whether an event strikes, which device, damage
        // or improvement, and how much.
        ship().repairInTransit(8);

        const std::string report = c.damages
                                       ? "   " + device.getName() + " damaged"
                                       : "  " + device.getName() + " state of repair improved";
        EXPECT_EQ(outputLines(), (std::vector<std::string>{"Damage Control report:", report, ""}));
        // unitDraw rounds to a whole raw draw, so the amount is only close to the worked value.
        EXPECT_NEAR(device.getDamage(), c.after, 1e-6);
    }
}

TEST_F(DamageTest, ReportLineLeftAlignsTheNameInTwentyCharacters) {
    struct Case {
        double damage;
        const char* line;
    };
    // "Warp Drive" has ten characters, so ten spaces fill the column before the tab.
    for (const Case& c :
         {Case{-2.71828, "Warp Drive          \t-2.71828"}, Case{0, "Warp Drive          \t0"},
          Case{1.5, "Warp Drive          \t1.5"}, Case{-0.1, "Warp Drive          \t-0.1"}}) {
        ship().getEngines().setDamage(c.damage);
        printDamageReportLine(ship().getEngines());
        EXPECT_EQ(output(), std::string(c.line) + "\n");
    }
}

TEST_F(DamageTest, ReportLineLeavesTheStreamLeftAligned) {
    printDamageReportLine(ship().getPhasers());
    // Discards the report line, so that the next check sees only what is printed after it.
    output();

    // Left alignment stays set on std::cout, so 42 is padded on its right. The width applies to
    // the next item alone, which leaves 7 unpadded.
    std::cout << std::setw(6) << 42 << "|" << 7 << std::endl;

    EXPECT_EQ(output(), "42    |7\n");
}
