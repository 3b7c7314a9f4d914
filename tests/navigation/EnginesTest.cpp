/*
 * Plays the NAV command from the typed answers to the printed report, and checks position, energy,
 * shields, clock, docking and the enemy's volley. Each test sets up the ship and its surroundings
 * through GameFixture, scripts the random draws, runs the command and compares the results. The
 * script must follow the order in which a move draws: first the enemy ships' jumps and shots, then
 * the random event of the transit, then the places of what a newly entered quadrant holds. A
 * refused move draws nothing.
 */
#include <iostream>
#include <string>
#include <vector>

#include "io/Input.h"
#include "support/GameFixture.h"
#include "support/Lines.h"
#include "support/ScreenText.h"

namespace {

const std::string EMPTY_ROW = " .  .  .  .  .  .  .  . ";
// The typed answer is not echoed, so whatever is printed next continues this line; the tests
// therefore append it to the prompt.
const std::string WARP_PROMPT = "Warp Factor (0-8): ";

// Starts with the warp prompt, whose line the report continues, and stops before the shutdown
// line, which names the final sector and quadrant and so differs from test to test.
const Lines PERIMETER_REPORT = {
    "Warp Factor (0-8): LT. Nalei reports:",
    "  Message from Navarchia Command:",
    "",
    "  Permission to attempt crossing of galactic perimeter",
    "  is hereby *denied*. Shut down your engines.",
    "",
    "Chief Engineer Brann reports:",
};

}  // namespace

class EnginesTest : public GameFixture {
protected:
    // A move through a quadrant without enemy ships draws once, for its random event, which
    // strikes only at a draw below 0.2.
    static int quietTransit() { return unitDraw(0.5); }

    // Names the quadrant and gives it one star, but no enemy ship and no starbase.
    void generateQuiet(Quadrant& quadrant, const int row, const int column) {
        // Sets a script of its own, so a test calls this before it scripts the move. The star gets
        // its place only when the ship enters, which takes the two further draws seen in the
        // crossing tests.
        scriptDraws({pickDraw(1), pickDraw(1), pickDraw(1)});
        quadrant.generate(row, column);
    }

    // What a move printed before the short range scan, and the scan.
    struct MoveOutput {
        Lines dialogue;
        Lines scan;
    };

    // Splits the text at the first edge of the scan; without an edge the scan is empty, which is
    // how a test tells that none was shown. The call uses up the output, so a test that needs both
    // parts keeps the result.
    MoveOutput moveOutput() {
        const std::string text = output();
        const std::string::size_type scan = text.find(SHORT_SCAN_EDGE);
        if (scan == std::string::npos) {
            return {linesOf(text), {}};
        }
        return {linesOf(text.substr(0, scan)), linesOf(text.substr(scan))};
    }
};

TEST_F(EnginesTest, RefusedMoveSpendsNothingAndLetsNoEnemyAct) {
    struct Case {
        std::string typed;
        // Energy and shields serve both as the starting state and as the expected one, since a
        // refusal changes neither.
        int energy;
        int shields;
        bool shieldsDamaged;
        bool enginesDamaged;
        // The word a failed read leaves in the input; empty where there is none to check.
        std::string unread;
        Lines report;  // after the course prompt
    };
    const std::string lacking = "  Insufficient energy available for maneuvering at warp 2.5";
    // clang-format off
    const Case cases[] = {
        {"0\n", 3000, 0, false, false, "",
         {"Lt. Tamo reports:", "  Incorrect course data, sir!", ""}},
        {"1\n0\n", 3000, 0, false, false, "", {WARP_PROMPT}},
        {"1\n-0.5\n", 3000, 0, false, false, "", {WARP_PROMPT}},
        {"1\nfast\n", 3000, 0, false, false, "fast", {WARP_PROMPT}},
        {"1\n8.5\n", 3000, 0, false, false, "",
         {WARP_PROMPT + "Chief Engineer Brann reports:", "  The engines won't take warp 8.5", "",
          "Maximum speed = Warp 8", " "}},
        {"1\n0.5\n", 3000, 0, false, true, "",
         {"Warp Factor (0-0.2): Warp Engines are damaged. Maximum speed = Warp 0.2", " "}},
        // 2.5 needs 20 sectors' worth of the reserve.
        {"1\n2.5\n", 19, 100, false, false, "",
         {WARP_PROMPT + "Engineering reports:", lacking, "", "Deflector Control Room acknowledges:",
          "  100 units of energy presently deployed to shields."}},
        {"1\n2.5\n", 19, 100, true, false, "", {WARP_PROMPT + "Engineering reports:", lacking, ""}},
        {"1\n2.5\n", 19, 19, false, false, "", {WARP_PROMPT + "Engineering reports:", lacking, ""}},
    };
    // clang-format on
    const Enemy& enemy = addEnemy(Location(1, 1), 200);
    // The last three cases want 20 units (2.5 times 8 sectors) with 19 in reserve. The shield
    // energy is mentioned with 100 units and working shields, but not when the shields are damaged
    // or hold 19, fewer than the move needs.
    for (const Case& c : cases) {
        setEnergy(c.energy);
        setShields(c.shields);
        // A negative value means damaged. The ship is shared by the cases, so 0 also repairs what
        // an earlier one broke.
        ship().getShields().setDamage(c.shieldsDamaged ? -1 : 0);
        ship().getEngines().setDamage(c.enginesDamaged ? -1 : 0);
        SCOPED_TRACE(c.typed);
        // Nothing random happens: no draw is scripted.
        scriptDraws({});

        EXPECT_TRUE(command("NAV", c.typed));

        EXPECT_EQ(outputLines(), Lines{COURSE_PROMPT} + c.report);
        EXPECT_EQ(ship().getEnergy(), c.energy);
        EXPECT_EQ(ship().getShields().getLevel(), c.shields);
        EXPECT_EQ(game().getStardate(), 3000);
        EXPECT_EQ(ship().location, Location(4, 4));
        // An enemy ship that got its turn would have jumped, and its shot would have cost it
        // energy.
        EXPECT_EQ(enemy.getLocation(), Location(1, 1));
        EXPECT_EQ(enemy.getEnergy(), 200);
        if (!c.unread.empty()) {
            // The read of the warp factor failed on this word, and the failure has to be cleared
            // before the input can be read again.
            input::clearFailedRead();
            EXPECT_EQ(input::readWord(), c.unread);
        }
    }
}

TEST_F(EnginesTest, DamagedDriveStillCrawlsAtWarpPointTwo) {
    ship().getEngines().setDamage(-1);
    scriptDraws({quietTransit()});

    // 0.2 is the limit itself and still accepted. It makes 1.6 sectors, rounded to 2, for 2 + 10
    // units.
    EXPECT_TRUE(command("NAV", "1\n0.2\n"));

    const MoveOutput move = moveOutput();
    EXPECT_EQ(move.dialogue, (Lines{COURSE_PROMPT, "Warp Factor (0-0.2): "}));
    EXPECT_FALSE(move.scan.empty());
    EXPECT_EQ(ship().location, Location(4, 6));
    EXPECT_EQ(ship().getEnergy(), 3000 - 12);
    EXPECT_EQ(game().getStardate(), 3001);
}

TEST_F(EnginesTest, WarpFactorGivesTheSectorsTravelledTheEnergyAndTheTime) {
    // Course 1 (right) from sector (4, 4) of quadrant (4, 4); a move costs its sectors + 10.
    struct Case {
        float warp;
        Location quadrant;
        Location sector;
        int cost;
        // One day below warp 1, and otherwise as many days as the warp factor.
        double days;
    };
    // A warp factor is worth 8 sectors, rounded to whole ones: 0.05 gives 0.4 and the ship stays
    // put, 0.2 gives 1.6 and it goes 2. Warp 3 gives 24 sectors, three quadrants on, for 34 units.
    // Warp 8 is charged for its full 64 sectors, though the edge stops the ship after 35.
    const Case cases[] = {
        {0.05F, Location(4, 4), Location(4, 4), 10, 1},  // 0 sectors
        {0.2F, Location(4, 4), Location(4, 6), 12, 1},
        {0.5F, Location(4, 4), Location(4, 8), 14, 1},
        {1, Location(4, 5), Location(4, 4), 18, 1},
        {3, Location(4, 7), Location(4, 4), 34, 3},
        {8, Location(4, 8), Location(4, 7), 74, 8},  // held at the galaxy's edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warp);
        // Place, energy and clock are put back for each case, as the move before has changed them.
        // The deadline of 3030 lies beyond the longest move, which ends at 3008.
        placeShip(Location(4, 4), Location(4, 4));
        setEnergy(3000);
        game().setClock(3000, 3030);
        scriptDraws({quietTransit()});

        EXPECT_TRUE(command("NAV", "1\n" + std::to_string(c.warp) + "\n"));

        EXPECT_EQ(ship().getQuadrantLocation(), c.quadrant);
        EXPECT_EQ(ship().location, c.sector);
        // The sector map must agree with the ship's own position.
        EXPECT_EQ(sectors().cellAt(c.sector), SectorContent::Ship);
        EXPECT_EQ(ship().getEnergy(), 3000 - c.cost);
        EXPECT_DOUBLE_EQ(game().getStardate(), 3000 + c.days);
        // Drops this move's text so that it does not pile up for the next.
        output();
    }
}

TEST_F(EnginesTest, ShieldsCoverWhatTheReserveLacks) {
    // Warp 0.25 travels 2 sectors for 12 units.
    struct Case {
        int energy;
        int shields;
        int energyAfter;
        int shieldsAfter;
        bool shieldsSupply;
    };
    // A reserve of 12 just pays for the move. With 2, the missing 10 come from the shields, which
    // fall from 100 to 90. With only 4 there, the shields are emptied and the reserve ends at 2 +
    // 4 - 12 = -6. A reserve of 2 is not refused, because that check asks for the 2 sectors
    // without the 10 units on top.
    const Case cases[] = {
        {12, 100, 0, 100, false},
        {2, 100, 0, 90, true},
        {2, 4, -6, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + "/" + std::to_string(c.shields));
        placeShip(Location(4, 4), Location(4, 4));
        setEnergy(c.energy);
        setShields(c.shields);
        scriptDraws({quietTransit()});

        command("NAV", "1\n0.25\n");

        const Lines supplied = {
            COURSE_PROMPT, WARP_PROMPT + "Shield Control supplies energy to complete maneuver.",
            ""};
        EXPECT_EQ(moveOutput().dialogue,
                  c.shieldsSupply ? supplied : (Lines{COURSE_PROMPT, WARP_PROMPT}));
        EXPECT_EQ(ship().getEnergy(), c.energyAfter);
        EXPECT_EQ(ship().getShields().getLevel(), c.shieldsAfter);
    }
}

TEST_F(EnginesTest, MoveEndingNextToAStarbaseDocksResuppliesAndTheScanShowsIt) {
    addStarbase(Location(4, 7));
    // Both values are away from what docking leaves, so the refilled reserve and the dropped
    // shields show.
    setEnergy(1000);
    setShields(500);
    scriptDraws({quietTransit()});

    command("NAV", "1\n0.25\n");

    const MoveOutput move = moveOutput();
    // The docking message comes with the scan but stands before its first edge, so it counts as
    // dialogue here.
    EXPECT_EQ(move.dialogue,
              (Lines{COURSE_PROMPT, WARP_PROMPT + "Shields dropped for docking purposes."}));
    // The scan is drawn after the move is complete: it has the new stardate and the docked
    // condition.
    const Lines mapTop = {SHORT_SCAN_EDGE, EMPTY_ROW + "    Stardate            3001",
                          EMPTY_ROW + "    Condition           DOCKED"};
    // Guards the iterators below, which would run past the end of a shorter scan.
    ASSERT_GE(move.scan.size(), mapTop.size());
    EXPECT_EQ(Lines(move.scan.begin(), move.scan.begin() + 3), mapTop);
    EXPECT_EQ(ship().location, Location(4, 6));
    EXPECT_TRUE(ship().isDocked());
    EXPECT_EQ(ship().getEnergy(), Ship::FULL_ENERGY);
    EXPECT_EQ(ship().getShields().getLevel(), 0);
}

// Nothing announces docking but the scan; without it, damage control's repair offer shows it.
TEST_F(EnginesTest, DockingWithTheScanDamagedShowsOnlyInDamageControlsOffer) {
    addStarbase(Location(4, 7));
    ship().getShortScan().setDamage(-1);
    scriptDraws({quietTransit()});

    command("NAV", "1\n0.25\n");

    EXPECT_TRUE(ship().isDocked());
    const std::string moved = output();
    // The first search is for the condition shown in the scan, the second for the message about
    // shields dropped for docking; both are missing when the scan is out.
    EXPECT_EQ(moved.find("DOCKED"), std::string::npos) << moved;
    EXPECT_EQ(moved.find("dock"), std::string::npos) << moved;
    EXPECT_NE(moved.find("*** Short Range Scan is out ***"), std::string::npos) << moved;

    // The offer draws its repair time, refused or not.
    scriptDraws({unitDraw(0.5)});
    // The n turns the repair down; the test wants the question, not the repair.
    command("DAM", "n\n");

    EXPECT_NE(output().find("Will you authorize the repair order (Y/N)?"), std::string::npos);
}

TEST_F(EnginesTest, MoveStoppedInFrontOfAnObjectReportsBadNavigation) {
    struct Case {
        Location quadrant;
        bool starbase;  // else a star
        bool docks;
        int energyAfter;
        Lines afterReport;
    };
    // Eight sectors are ordered, but the object two sectors ahead stops the ship after one. Next
    // to the starbase it docks, and the new supplies hide the cost; next to the star it pays for
    // the full order, 8 + 10.
    const Case cases[] = {
        {Location(4, 4), true, true, Ship::FULL_ENERGY, {"Shields dropped for docking purposes."}},
        {Location(5, 5), false, false, 3000 - 18, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starbase ? "starbase" : "star");
        // Each case has a quadrant of its own, so the starbase of the first does not stand in the
        // way of the second.
        placeShip(c.quadrant, Location(4, 4));
        setEnergy(3000);
        if (c.starbase) {
            addStarbase(Location(4, 6));
        } else {
            addStar(Location(4, 6));
        }
        scriptDraws({quietTransit()});

        command("NAV", "1\n1\n");

        EXPECT_EQ(moveOutput().dialogue,
                  (Lines{COURSE_PROMPT,
                         WARP_PROMPT + "Warp Engines shut down at sector (4, 5) due to bad "
                                       "navigation.",
                         ""} +
                   c.afterReport));
        EXPECT_EQ(ship().location, Location(4, 5));
        EXPECT_EQ(sectors().cellAt(Location(4, 5)), SectorContent::Ship);
        EXPECT_EQ(ship().isDocked(), c.docks);
        EXPECT_EQ(ship().getEnergy(), c.energyAfter);
    }
}

TEST_F(EnginesTest, DockedShipMeetsTheVolleyUnderStarbaseShieldsAndUndocksAsItLeaves) {
    addStarbase(Location(4, 3));
    const Enemy& enemy = addEnemy(Location(1, 1), 200);
    ship().dock();
    // The enemy ship jumps to (2, 7), clear of the ship's way down column 4; the move brings no
    // random event.
    scriptDraws({pickDraw(2), pickDraw(7), quietTransit()});
    const int sectorsDown = 4;

    // Four sectors down lead to (8, 4), away from the starbase. The volley comes before the ship
    // leaves, while the starbase still shields it.
    command("NAV", "7\n0.5\n");

    const MoveOutput move = moveOutput();
    EXPECT_EQ(move.dialogue,
              (Lines{COURSE_PROMPT, WARP_PROMPT + "Starbase shields protect the Valkoranth.", ""}));
    EXPECT_FALSE(move.scan.empty());
    EXPECT_EQ(ship().location, Location(4 + sectorsDown, 4));
    EXPECT_FALSE(ship().isDocked());
    EXPECT_EQ(ship().getEnergy(), Ship::FULL_ENERGY - 14);
    // The volley that the starbase stopped costs the enemy ship nothing, unlike the shot in the
    // next test.
    EXPECT_EQ(enemy.getEnergy(), 200);
}

TEST_F(EnginesTest, AcceptedMoveLetsTheEnemiesFireFirstAndStillCompletesWhenTheyWin) {
    const Enemy& enemy = addEnemy(Location(1, 1), 100);
    // The enemy ship jumps to (4, 6), two sectors away, and its shot of 125 units damages the
    // computer; it keeps a third of its energy, and the move brings no random event.
    scriptDraws({pickDraw(4), pickDraw(6), unitDraw(0.5), unitDraw(0.9), pickDraw(1), unitDraw(0),
                 unitDraw(0), quietTransit()});

    // Warp 0.05 comes to 0 sectors, but still counts as a move: the enemies act, and the 10 units
    // and the day are spent even though the ship is lost.
    EXPECT_TRUE(command("NAV", "1\n0.05\n"));

    const Lines volley = {WARP_PROMPT + "125 unit hit on Valkoranth from sector (4, 6)",
                          "The Valkoranth has been destroyed. "};
    const Lines dialogue = moveOutput().dialogue;
    ASSERT_GE(dialogue.size(), 1 + volley.size());
    // Skips the course prompt and compares just the lines of the volley; what is printed after
    // them is left open.
    EXPECT_EQ(Lines(dialogue.begin() + 1, dialogue.begin() + 1 + volley.size()), volley);
    EXPECT_TRUE(ship().isLost());
    EXPECT_GE(enemy.getEnergy(), 25);
    EXPECT_LE(enemy.getEnergy(), 33);
    // The hit is not taken from the reserve, which pays for the move alone.
    EXPECT_EQ(ship().getEnergy(), 3000 - 10);
    EXPECT_EQ(game().getStardate(), 3001);
}

TEST_F(EnginesTest, CrossingIntoAnotherQuadrantEntersIt) {
    placeShip(Location(4, 4), Location(4, 8));
    // Taken before the move, since shipQuadrant() gives the new quadrant afterwards.
    Quadrant& start = shipQuadrant();
    generateQuiet(galaxy().getQuadrant(4, 5), 4, 5);
    // The entry places the quadrant's star at (2, 2).
    scriptDraws({quietTransit(), pickDraw(2), pickDraw(2)});

    // 0.125 times 8 is one sector, from column 8 to column 1 of the next quadrant.
    command("NAV", "1\n0.125\n");

    const MoveOutput move = moveOutput();
    EXPECT_EQ(move.dialogue,
              (Lines{COURSE_PROMPT, WARP_PROMPT + "Now entering Betelgeuse quadrant...", ""}));
    EXPECT_FALSE(move.scan.empty());
    EXPECT_EQ(ship().getQuadrantLocation(), Location(4, 5));
    EXPECT_EQ(ship().location, Location(4, 1));
    EXPECT_EQ(sectors().cellAt(Location(4, 1)), SectorContent::Ship);
    // The sector left behind must be cleared, or the ship would stand on two maps at once.
    EXPECT_EQ(start.getSectors().cellAt(Location(4, 8)), SectorContent::Empty);
}

TEST_F(EnginesTest, GalacticPerimeterHoldsTheShipWithNavarchiaCommandsRefusal) {
    // Up from sector (2, 4) of the top quadrant row: held at sector (1, 4), where it started.
    placeShip(Location(1, 4), Location(2, 4));
    // The ship stays in this quadrant, so there is no entry: the star is not placed, and the
    // transit's draw is the only one.
    generateQuiet(shipQuadrant(), 1, 4);
    scriptDraws({quietTransit()});

    command("NAV", "3\n0.625\n");

    const MoveOutput move = moveOutput();
    EXPECT_EQ(move.dialogue,
              (Lines{COURSE_PROMPT} + PERIMETER_REPORT +
               Lines{"  Warp Engines shut down at sector (1, 4), quadrant (1, 4)."}));
    EXPECT_FALSE(move.scan.empty());
    EXPECT_EQ(ship().getQuadrantLocation(), Location(1, 4));
    EXPECT_EQ(ship().location, Location(1, 4));
    EXPECT_EQ(sectors().cellAt(Location(1, 4)), SectorContent::Ship);
    // The five sectors ordered are paid for in full, 5 + 10, though the perimeter let the ship go
    // up just one.
    EXPECT_EQ(ship().getEnergy(), 3000 - 15);
}

TEST_F(EnginesTest, SlantingIntoTheNextQuadrantAlongThePerimeterEntersIt) {
    // Up and right from sector (1, 8) of quadrant (1, 4): the row is held, the column crosses.
    placeShip(Location(1, 4), Location(1, 8));
    Quadrant& start = shipQuadrant();
    generateQuiet(galaxy().getQuadrant(1, 5), 1, 5);
    // The entry places the quadrant's star at (2, 2).
    scriptDraws({quietTransit(), pickDraw(2), pickDraw(2)});

    // Eight sectors up and right: the column runs from 8 to 16, which is column 8 of the next
    // quadrant, while the row is held at 1. The ship ends on the sector numbers it started from,
    // so the quadrant is what tells the move apart.
    command("NAV", "2\n1\n");

    const MoveOutput move = moveOutput();
    // The perimeter's refusal comes first, already naming the new quadrant, and the entry is
    // announced after it.
    EXPECT_EQ(move.dialogue, (Lines{COURSE_PROMPT} + PERIMETER_REPORT +
                              Lines{"  Warp Engines shut down at sector (1, 8), quadrant (1, 5).",
                                    "Now entering Sirius quadrant...", ""}));
    EXPECT_FALSE(move.scan.empty());
    EXPECT_EQ(ship().getQuadrantLocation(), Location(1, 5));
    EXPECT_EQ(ship().location, Location(1, 8));
    EXPECT_EQ(sectors().cellAt(Location(1, 8)), SectorContent::Ship);
    EXPECT_EQ(start.getSectors().cellAt(Location(1, 8)), SectorContent::Empty);
}

TEST_F(EnginesTest, MovePastTheDeadlineShowsNoScanAndEndsTheGame) {
    struct Case {
        double now;
        bool withinDeadline;
    };
    // The move takes one day. From 3029 it ends on the deadline of 3030 itself, which is still in
    // time; from 3029.5 it ends at 3030.5, too late.
    const Case cases[] = {{3029, true}, {3029.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        placeShip(Location(4, 4), Location(4, 4));
        game().setClock(c.now, 3030);
        scriptDraws({quietTransit()});

        // The command returns false once the game is over.
        EXPECT_EQ(command("NAV", "1\n0.5\n"), c.withinDeadline);

        const MoveOutput move = moveOutput();
        EXPECT_EQ(move.dialogue, (Lines{COURSE_PROMPT, WARP_PROMPT}));
        EXPECT_EQ(move.scan.empty(), !c.withinDeadline);
        // The day is counted even when it ends the game.
        EXPECT_DOUBLE_EQ(game().getStardate(), c.now + 1);
    }
}
