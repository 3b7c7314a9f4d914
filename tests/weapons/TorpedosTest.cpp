/*
 * Fires torpedoes through the typed command and checks the printed lines, the stock, the reserve,
 * the galaxy's counts and the surviving enemy ships. The expected numbers start from a ship in
 * sector (4, 4) with 3000 units and 10 torpedoes. A second fixture docks that ship beside a
 * starbase, where a hit can end the game. Printed text accumulates until output() or outputLines()
 * takes it, so setup commands must have theirs taken before a comparison. The last test feeds the
 * computer's printed course back into the tubes.
 */
#include <string>
#include <vector>

#include "galaxy/Galaxy.h"
#include "ship/Ship.h"
#include "support/EnemyExpectations.h"
#include "support/GameFixture.h"
#include "support/Lines.h"
#include "support/ScreenText.h"

namespace {

// The empty string is the blank line that follows the message, since the code ends the line twice.
const Lines MISSED = {"Torpedo Missed", ""};

}  // namespace

class TorpedosTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Return fire from the enemy ships used here is absorbed without a trace.
        setShields(10000);
    }

    int torpedoes() { return ship().getTorpedos().getCount(); }
};

TEST_F(TorpedosTest, WithNoneLeftOnlyReportsThem) {
    // Ten shots at 2 units each bring the reserve from 3000 to 2980; the refused eleventh must
    // leave it there.
    for (int fired = 0; fired < Torpedos::FULL_LOAD; ++fired) {
        command("TOR", "5\n");
    }
    output();
    // The enemy ship arrives after the volley, so its untouched 300 units show that the refused
    // shot drew no return fire.
    const Enemy& enemy = addEnemy(Location(5, 5), 300);

    EXPECT_TRUE(command("TOR", "1\n"));

    // No course prompt is expected, because the stock is checked before the course is asked for.
    EXPECT_EQ(outputLines(), (Lines{"All Photon Torpedos expended."}));
    EXPECT_EQ(torpedoes(), 0);
    EXPECT_EQ(ship().getEnergy(), 2980);
    EXPECT_EQ(enemy.getEnergy(), 300);
}

TEST_F(TorpedosTest, ARefusedCourseSpendsNothing) {
    const Enemy& enemy = addEnemy(Location(5, 5), 300);
    for (const std::string typed : {"0", "9.5"}) {
        SCOPED_TRACE(typed);

        EXPECT_TRUE(command("TOR", typed + "\n"));

        EXPECT_EQ(outputLines(),
                  (Lines{COURSE_PROMPT} +
                   Lines{"Ensign Dorrin reports:", "  Incorrect course data, sir!", ""}));
        // A refused course returns before the energy, the stock and the enemy ships' turn, so all
        // three stay as they were.
        EXPECT_EQ(torpedoes(), 10);
        EXPECT_EQ(ship().getEnergy(), 3000);
        EXPECT_EQ(enemy.getEnergy(), 300);
    }
}

TEST_F(TorpedosTest, AMissPrintsTheTrackToTheEdgeAndStillSpendsOne) {
    struct Case {
        Location from;
        std::string course;
        Lines track;
    };
    // Course 1 adds one column a step and course 3 takes off one row. Course 1.5 lies halfway
    // between 1 and 2, so each step adds a column and takes off half a row: from (5, 2) to (4.5,
    // 3), then (4, 4).
    const Case cases[] = {
        {Location(4, 4), "1", {"   4, 5", "   4, 6", "   4, 7", "   4, 8"}},
        // The longest flight across a quadrant: its range still takes it out of the quadrant.
        {Location(4, 1),
         "1",
         {"   4, 2", "   4, 3", "   4, 4", "   4, 5", "   4, 6", "   4, 7", "   4, 8"}},
        {Location(5, 2),
         "1.5",
         {"   4.5, 3", "   4, 4", "   3.5, 5", "   3, 6", "   2.5, 7", "   2, 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        placeShip(Location(4, 4), c.from);
        // Stock and reserve are read anew for each case, because the earlier cases have already
        // spent from them.
        const int before = torpedoes();
        const int energy = ship().getEnergy();

        EXPECT_TRUE(command("TOR", c.course + "\n"));

        EXPECT_EQ(outputLines(), Lines{COURSE_PROMPT} + c.track + MISSED);
        EXPECT_EQ(torpedoes(), before - 1);
        EXPECT_EQ(ship().getEnergy(), energy - 2);
        // The torpedo flies from a copy of the ship's sector, so the ship must not have moved with
        // it.
        EXPECT_EQ(ship().location, c.from);
    }
}

TEST_F(TorpedosTest, AnEnemyShipInThePathIsDestroyedWhateverItsEnergy) {
    addEnemy(Location(4, 6), 30000);
    // This reference is used again after the other ship has been purged, so the container must
    // keep references to the remaining ships valid.
    const Enemy& survivor = addEnemy(Location(7, 7), 300);
    // A third enemy ship in another quadrant separates the two counts: the ship's quadrant falls
    // from 2 to 1, the galaxy from 3 to 2.
    galaxy().addEnemies(galaxy().getQuadrant(1, 1), 1);

    EXPECT_TRUE(command("TOR", "1\n"));

    EXPECT_EQ(outputLines(), (Lines{COURSE_PROMPT} +
                              Lines{"   4, 5", "   4, 6", "*** Zorathi Destroyed ***", ""}));
    EXPECT_EQ(sectors().cellAt(Location(4, 6)), SectorContent::Empty);
    EXPECT_EQ(shipQuadrant().getEnemyCount(), 1);
    EXPECT_EQ(galaxy().getTotalEnemies(), 2);
    ASSERT_EQ(sectors().getEnemies().size(), 1u);
    EXPECT_EQ(sectors().getEnemies().front().getLocation(), Location(7, 7));
    expectFired(survivor, 300);
    EXPECT_EQ(torpedoes(), 9);
    // Only the torpedo's 2 units are gone; the return fire went to the shields and not to the
    // reserve.
    EXPECT_EQ(ship().getEnergy(), 2998);
}

TEST_F(TorpedosTest, AStarAbsorbsTheTorpedoAndShieldsTheEnemyShipBehindIt) {
    addStar(Location(4, 6));
    // One sector beyond the star on the same course, so it would be hit if the flight did not end
    // at the star.
    const Enemy& enemy = addEnemy(Location(4, 7), 300);

    EXPECT_TRUE(command("TOR", "1\n"));

    EXPECT_EQ(outputLines(),
              (Lines{COURSE_PROMPT} +
               Lines{"   4, 5", "   4, 6", "Star at (4, 6) absorbed torpedo energy.", ""}));
    EXPECT_EQ(sectors().cellAt(Location(4, 6)), SectorContent::Star);
    EXPECT_EQ(sectors().cellAt(Location(4, 7)), SectorContent::Enemy);
    EXPECT_EQ(galaxy().getTotalEnemies(), 1);
    expectFired(enemy, 300);
    EXPECT_EQ(torpedoes(), 9);
}

TEST_F(TorpedosTest, AReserveOfOneUnitGoesBelowZero) {
    // The torpedo's price of 2 is taken without asking whether the reserve covers it, so 1 becomes
    // -1 and the shot still flies.
    setEnergy(1);

    EXPECT_TRUE(command("TOR", "3\n"));

    EXPECT_EQ(outputLines(),
              (Lines{COURSE_PROMPT} + Lines{"   3, 4", "   2, 4", "   1, 4"} + MISSED));
    EXPECT_EQ(ship().getEnergy(), -1);
    EXPECT_EQ(torpedoes(), 9);
}

// The ship lies docked beside the quadrant's starbase with a weak enemy ship in range.
class TorpedoStarbaseTest : public TorpedosTest {
protected:
    void SetUp() override {
        TorpedosTest::SetUp();
        addStarbase(Location(4, 5));
        ship().dock();
        // At distance 4 its 20 units make a shot of 10 to 15, through shields of 50.
        addEnemy(Location(7, 7), 20);
        // Replaces the 10000 set by the parent fixture, so that a hit shows in the report: 50 less
        // 12 leaves 38.
        setShields(50);
    }
};

TEST_F(TorpedoStarbaseTest, DestroyingOneOfSeveralThreatensCourtMartial) {
    // With a second starbase elsewhere the galaxy's total falls from 2 to 1 instead of 0, which
    // keeps the game going and lets the enemy ship answer.
    galaxy().addStarbase(galaxy().getQuadrant(1, 1));
    // A draw of 0.5 makes the shot 12; then the enemy ship is drained.
    scriptDraws({unitDraw(0.5), unitDraw(0)});

    EXPECT_TRUE(command("TOR", "1\n"));

    EXPECT_EQ(outputLines(),
              (Lines{COURSE_PROMPT} + Lines{"   4, 5", "*** Starbase Destroyed ***",
                                            "Navarchia Command reviewing your record to consider",
                                            "court martial!", "",
                                            "12 unit hit on Valkoranth from sector (7, 7)",
                                            "    <Shields down to 38 units>", ""}));
    EXPECT_FALSE(ship().isDocked());
    EXPECT_EQ(sectors().cellAt(Location(4, 5)), SectorContent::Empty);
    EXPECT_EQ(shipQuadrant().getStarbaseCount(), 0);
    EXPECT_EQ(galaxy().getTotalStarbases(), 1);
}

TEST_F(TorpedoStarbaseTest, DestroyingTheLastCostsTheCommand) {
    // The command returns false only here: the total reaches 0, and the enemy ships get no turn.
    // The enemy ship therefore keeps its 20 units, and no draws need scripting.
    EXPECT_FALSE(command("TOR", "1\n"));

    EXPECT_EQ(outputLines(),
              (Lines{COURSE_PROMPT} +
               Lines{"   4, 5", "*** Starbase Destroyed ***", "That does it, Captain!!",
                     "You are hereby relieved of command", "and sentanced to 99 stardates of hard",
                     "labor on Cygnus 12!!"}));
    EXPECT_FALSE(ship().isDocked());
    EXPECT_EQ(galaxy().getTotalStarbases(), 0);
    EXPECT_EQ(sectors().getEnemies().front().getEnergy(), 20);
}

// The computer's torpedo data gives the course to type: from every sector to every other sector
// of an empty quadrant, a torpedo fired on the course as printed hits.
TEST_F(TorpedosTest, TheComputersPrintedCourseHitsFromEverySectorToEveryOther) {
    int misses = 0;
    for (int from = 0; from < GRID_SIZE * GRID_SIZE; ++from) {
        for (int to = 0; to < GRID_SIZE * GRID_SIZE; ++to) {
            if (from == to) {
                continue;
            }
            // The index counts sectors row by row from 0, while locations count from 1. With 8
            // sectors a side, 27 gives row 27 / 8 + 1 = 4 and column 27 % 8 + 1 = 4.
            const Location shipSector(from / GRID_SIZE + 1, from % GRID_SIZE + 1);
            const Location target(to / GRID_SIZE + 1, to % GRID_SIZE + 1);
            placeShip(Location(4, 4), shipSector);
            addEnemy(target, 300);
            // The sweep fires far more than one load, and an empty stock would be reported as a
            // miss.
            ship().getTorpedos().reload();
            command("COM", "2\n");
            const std::string data = output();
            const std::string::size_type direction = data.find("DIRECTION=");
            ASSERT_NE(direction, std::string::npos) << data;
            // The label is 10 characters long, and the course runs from its end to the line's end.
            // With the label at 20 and the newline at 33, it is the 3 characters from 30.
            const std::string course =
                data.substr(direction + 10, data.find('\n', direction) - direction - 10);

            command("TOR", course + "\n");

            const std::string fired = output();
            if (fired.find("*** Zorathi Destroyed ***") == std::string::npos) {
                ++misses;
                ADD_FAILURE() << "from " << shipSector << " to " << target << " on course "
                              << course << ":\n"
                              << fired;
                // After a miss the target is still there and would stand in the way of later
                // pairs; after a hit the command has already removed it.
                sectors().destroyEnemyAt(target);
                shipQuadrant().purgeDestroyedEnemies();
            }
        }
    }
    EXPECT_EQ(misses, 0);
}
