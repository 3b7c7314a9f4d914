#include <iomanip>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "game/Random.h"
#include "ship/SystemRepair.h"
#include "support/GameFixture.h"

namespace {

constexpr int RESIGNATION = 8;

// The draws of one repair's random event, replayed from a seed.
struct RandomEvent {
    bool happens = false;
    int device = 0;
    bool damages = false;
    double amount = 0;
};

RandomEvent replayEvent(const unsigned seed) {
    seedRandom(seed);
    RandomEvent event;
    event.happens = chance(0.2);
    if (event.happens) {
        event.device = randomInt(8) - 1;
        event.damages = chance(0.6);
        event.amount = event.damages ? randomBetween(1, 6) : randomBetween(1, 4);
    }
    return event;
}

unsigned seedWhere(bool (*wanted)(const RandomEvent&)) {
    unsigned seed = 1;
    while (!wanted(replayEvent(seed))) {
        ++seed;
    }
    return seed;
}

bool damagingEvent(const RandomEvent& event) { return event.happens && event.damages; }
bool improvingEvent(const RandomEvent& event) { return event.happens && !event.damages; }

unsigned seedWithoutEvent() {
    return seedWhere([](const RandomEvent& event) { return !event.happens; });
}

}  // namespace

using DamageTest = GameFixture;

TEST_F(DamageTest, AdjustingNeverLeavesLessThanATenthToRepair) {
    struct Case {
        double before;
        double amount;
        double after;
        bool repaired;
    };
    const Case cases[] = {
        {-1, 0.95, -0.1, false},  {-0.1, 0.1, 0, true},   {-1, 1, 0, true},
        {-0.3, 0.2, -0.1, false}, {-0.1, 0.2, 0.1, true}, {0, -0.05, -0.1, false},
        {0, -1, -1, false},       {3, -1, 2, true},       {-0.1, 0, -0.1, false},
        {-2, -3, -5, false},
    };
    ShipSystem& device = ship().getPhasers();
    for (const Case& c : cases) {
        device.setDamage(c.before);
        device.adjustDamage(c.amount);
        EXPECT_DOUBLE_EQ(device.getDamage(), c.after) << c.before << " + " << c.amount;
        EXPECT_EQ(device.isRepaired(), c.repaired) << c.before << " + " << c.amount;
        EXPECT_EQ(device.isDamaged(), !c.repaired) << c.before << " + " << c.amount;
    }
}

TEST_F(DamageTest, InflictingLowersTheValue) {
    ShipSystem& device = ship().getPhasers();
    device.setDamage(0);
    device.inflictDamage(1);
    EXPECT_DOUBLE_EQ(device.getDamage(), -1);
    device.setDamage(3);
    device.inflictDamage(1);
    EXPECT_DOUBLE_EQ(device.getDamage(), 2);
    EXPECT_TRUE(device.isRepaired());
}

TEST_F(DamageTest, RandomPickIsOneOfTheFirstEightDevices) {
    std::set<const ShipSystem*> picked;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        const int index = rawDraw() % 8;
        seedRandom(seed);
        const ShipSystem& device = ship().randomSystem();
        EXPECT_EQ(&device, &ship().getSystem(index)) << "seed " << seed;
        picked.insert(&device);
    }
    EXPECT_EQ(picked.size(), 8U);
    EXPECT_EQ(picked.count(&ship().getSystem(RESIGNATION)), 0U);
}

TEST_F(DamageTest, TransitRepairsEveryDamagedDeviceByTheWarpsShare) {
    struct Case {
        double warp;
        double repair;
    };
    for (const Case& c :
         {Case{8, 0.8}, Case{1, 0.1}, Case{2, 0.2}, Case{0.9, 0.9}, Case{0.5, 0.5}}) {
        ship().forEachSystem([](ShipSystem& device) { device.setDamage(-3); });
        ship().getPhasers().setDamage(0);
        ship().getComputer().setDamage(1.5);

        seedRandom(seedWithoutEvent());
        ship().repairInTransit(c.warp);

        EXPECT_DOUBLE_EQ(ship().getEngines().getDamage(), -3 + c.repair) << "warp " << c.warp;
        EXPECT_DOUBLE_EQ(ship().getSystem(RESIGNATION).getDamage(), -3 + c.repair)
            << "warp " << c.warp;
        EXPECT_DOUBLE_EQ(ship().getPhasers().getDamage(), 0) << "warp " << c.warp;
        EXPECT_DOUBLE_EQ(ship().getComputer().getDamage(), 1.5) << "warp " << c.warp;
        EXPECT_EQ(output(), "") << "warp " << c.warp;
    }
}

TEST_F(DamageTest, TransitReportsEachDeviceItRepairsInRosterOrder) {
    ship().getTorpedos().setDamage(-0.5);
    ship().getEngines().setDamage(-0.8);
    ship().getShields().setDamage(-0.9);

    seedRandom(seedWithoutEvent());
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

    seedRandom(seedWithoutEvent());
    ship().repairInTransit(2);
    EXPECT_DOUBLE_EQ(ship().getPhasers().getDamage(), -0.1);
    EXPECT_EQ(output(), "");

    seedRandom(seedWithoutEvent());
    ship().repairInTransit(2);
    EXPECT_TRUE(ship().getPhasers().isRepaired());
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{"Damage Control report:Phasers repair complete ", ""}));
}

TEST_F(DamageTest, DamageControlIsNotRepairedInTransitWhileDocked) {
    ship().getDamageControl().setDamage(-2);
    ship().dock();

    seedRandom(seedWithoutEvent());
    ship().repairInTransit(8);

    EXPECT_DOUBLE_EQ(ship().getDamageControl().getDamage(), -2);
}

TEST_F(DamageTest, RandomEventDamagesOrImprovesTheDevicePicked) {
    struct Case {
        const char* what;
        bool damages;
        double before;
    };
    for (const Case& c : {Case{"damage to a device in order", true, 0},
                          Case{"improvement of a device in order", false, 0},
                          Case{"damage to a damaged device", true, -2},
                          Case{"improvement of a damaged device", false, -9}}) {
        const unsigned seed = seedWhere(c.damages ? damagingEvent : improvingEvent);
        const RandomEvent event = replayEvent(seed);
        ShipSystem& device = ship().getSystem(event.device);
        ship().forEachSystem([](ShipSystem& any) { any.setDamage(0); });
        device.setDamage(c.before);
        // A damaged device is repaired first: the event's draws are unchanged by it.
        const double repaired = c.before < 0 ? c.before + 0.8 : c.before;

        seedRandom(seed);
        ship().repairInTransit(8);

        const std::string report = c.damages
                                       ? "   " + device.getName() + " damaged"
                                       : "  " + device.getName() + " state of repair improved";
        EXPECT_EQ(outputLines(), (std::vector<std::string>{"Damage Control report:", report, ""}))
            << c.what;
        EXPECT_DOUBLE_EQ(device.getDamage(),
                         c.damages ? repaired - event.amount : repaired + event.amount)
            << c.what;
    }
}

TEST_F(DamageTest, ReportLineLeftAlignsTheNameInTwentyCharacters) {
    struct Case {
        double damage;
        const char* line;
    };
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
    output();

    std::cout << std::setw(6) << 42 << "|" << 7 << std::endl;

    EXPECT_EQ(output(), "42    |7\n");
}
