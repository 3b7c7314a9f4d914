/*
 * Checks the DAM command, which lists the state of every device and, when the ship is docked,
 * first offers to repair them. A negative state means damaged. An accepted order sets damaged
 * devices to 0 and moves the clock on by a tenth of a stardate for each, plus a small random part,
 * before the report is printed. Tests measure that time as the change in the stardate and script
 * the random draw where the exact amount matters. The command's result tells whether the game goes
 * on, which a long enough repair can end.
 */
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace {

const std::string HEADING = "Device\tState of Repair";
const std::string OFFER_FIRST = "Technicians standing by to effect repairs to your";
// Ends in a space and not a line break, as the answer is awaited there. The next text printed, the
// report's heading, therefore lands on the same line.
const std::string OFFER_SECOND = "ship; Will you authorize the repair order (Y/N)? ";

// The report with every device in order.
std::vector<std::string> reportInOrder() {
    // The heading is at index 0, so a device stands one further on than its roster place: Warp
    // Drive, place 2, is at index 3. Names are filled up to 20 columns before the tab.
    return {
        HEADING,
        "Computer            \t0",
        "Damage Control      \t0",
        "Warp Drive          \t0",
        "Long Range Scan     \t0",
        "Phasers             \t0",
        "Shields             \t0",
        "Short Range Scan    \t0",
        "Photon Torpedos     \t0",
        "Resign Commission   \t0",
    };
}

// The report's line for one device; empty when the report has none.
std::string reportLineOf(const std::vector<std::string>& lines, const std::string& device) {
    for (const std::string& line : lines) {
        // Searching backwards from position 0 can match only at the start of the line. The added
        // space matches the filling after the name.
        if (line.rfind(device + " ", 0) == 0) {
            return line;
        }
    }
    return "";
}

}  // namespace

class DamageControlTest : public GameFixture {
protected:
    void dock() {
        // The ship starts in sector (4, 4), so this puts the starbase right beside it.
        addStarbase(Location(4, 5));
        ship().dock();
    }

    // Runs DAM docked with the answer typed; answers the stardates it took.
    double repairTaking(const std::string& answer) {
        // Only the clock is read here; the printed text stays for the test to fetch with
        // outputLines().
        const double before = game().getStardate();
        EXPECT_TRUE(command("DAM", answer));
        return game().getStardate() - before;
    }
};

TEST_F(DamageControlTest, ReportListsEveryDeviceInRosterOrder) {
    // Values above zero are printed as they are too, and the report shows both without changing
    // them or taking any time.
    ship().getEngines().setDamage(-2.5);
    ship().getPhasers().setDamage(1.25);
    std::vector<std::string> expected = reportInOrder();
    expected[3] = "Warp Drive          \t-2.5";
    expected[5] = "Phasers             \t1.25";

    EXPECT_TRUE(command("DAM"));

    EXPECT_EQ(outputLines(), expected);
    EXPECT_DOUBLE_EQ(ship().getEngines().getDamage(), -2.5);
    EXPECT_DOUBLE_EQ(game().getStardate(), 3000);
}

TEST_F(DamageControlTest, DamagedAwayFromAStarbaseIsOut) {
    // Away from a starbase a broken damage control gives no report and no offer, so the Y has
    // nothing to accept.
    ship().getDamageControl().setDamage(-1);

    EXPECT_TRUE(command("DAM", "Y\n"));

    EXPECT_EQ(outputLines(), (std::vector<std::string>{"", "*** Damage Control is out ***"}));
    EXPECT_DOUBLE_EQ(ship().getDamageControl().getDamage(), -1);
}

TEST_F(DamageControlTest, DockedOfferComesBeforeTheReport) {
    dock();

    EXPECT_TRUE(command("DAM", "n\n"));

    std::vector<std::string> expected = reportInOrder();
    // The heading is joined to the offer first, while it is still at index 0. Inserting the two
    // lines in front moves it to index 2.
    expected[0] = OFFER_SECOND + HEADING;
    expected.insert(expected.begin(), {"", OFFER_FIRST});
    EXPECT_EQ(outputLines(), expected);
}

TEST_F(DamageControlTest, AcceptedOrderRepairsEveryDamagedDeviceForATenthEach) {
    dock();
    // Three devices are below zero, even if one only by 0.1, so the order takes 0.3 plus a random
    // part between 0.001 and 0.02. The shields at 0.5 are not damaged: they add no time and keep
    // their value.
    ship().getEngines().setDamage(-2.5);
    ship().getPhasers().setDamage(-0.1);
    ship().getTorpedos().setDamage(-4);
    ship().getShields().setDamage(0.5);

    const double took = repairTaking("Y\n");

    // The tiny tolerance covers rounding, as the time is the difference of two stardates near
    // 3000.
    EXPECT_GE(took, 0.301 - 1e-9);
    EXPECT_LE(took, 0.32 + 1e-9);
    EXPECT_DOUBLE_EQ(ship().getEngines().getDamage(), 0);
    EXPECT_DOUBLE_EQ(ship().getPhasers().getDamage(), 0);
    EXPECT_DOUBLE_EQ(ship().getTorpedos().getDamage(), 0);
    EXPECT_DOUBLE_EQ(ship().getShields().getDamage(), 0.5);
    const std::vector<std::string> lines = outputLines();
    // Two lines for the empty line and the offer's start, then the ten report lines, whose heading
    // shares its line with the question.
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(reportLineOf(lines, "Warp Drive"), "Warp Drive          \t0");
    EXPECT_EQ(reportLineOf(lines, "Phasers"), "Phasers             \t0");
    EXPECT_EQ(reportLineOf(lines, "Shields"), "Shields             \t0.5");
    EXPECT_EQ(reportLineOf(lines, "Photon Torpedos"), "Photon Torpedos     \t0");
}

TEST_F(DamageControlTest, RepairTimeIsATenthADamagedDeviceAndARandomPart) {
    struct Case {
        const char* what;
        std::vector<int> damaged;  // roster places
        double shortest;
        double longest;
    };
    // Damage control itself (place 1) never counts while docked, so eight devices at most
    // count and the time stays under its 0.9 ceiling.
    const Case cases[] = {
        {"nothing damaged", {}, 0.001, 0.02},
        {"one device", {6}, 0.101, 0.12},
        {"every device but damage control", {0, 2, 3, 4, 5, 6, 7, 8}, 0.801, 0.82},
        {"every device", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0.801, 0.82},
    };
    dock();
    for (const Case& c : cases) {
        // The random part's one draw, at both ends and between.
        for (const double draw : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(std::string(c.what) + ", draw " + std::to_string(draw));
            // Clears every device before each draw, because a docked repair leaves damage control
            // as it is and the last case damages it.
            ship().forEachSystem([](ShipSystem& system) { system.setDamage(0); });
            for (const int place : c.damaged) {
                ship().getSystem(place).setDamage(-3);
            }
            // Scripted just before the command, so that the repair is what uses the draw.
            scriptDraws({unitDraw(draw)});

            const double took = repairTaking("y\n");

            EXPECT_GE(took, c.shortest - 1e-9);
            EXPECT_LE(took, c.longest + 1e-9);
        }
    }
}

TEST_F(DamageControlTest, RepairTimeTakesItsRandomPartFromOneDraw) {
    dock();
    ship().getComputer().setDamage(-1);
    ship().getLongScan().setDamage(-1);
    // Halfway from 0.001 to 0.02.
    scriptDraws({unitDraw(0.5)});

    const double took = repairTaking("Y\n");

    // Two damaged devices give 0.2, and the middle of the random range is (0.001 + 0.02) / 2 =
    // 0.0105.
    EXPECT_NEAR(took, 0.2 + 0.0105, 1e-9);
}

TEST_F(DamageControlTest, OwnDamageWhileDockedIsNeitherCountedNorRepaired) {
    dock();
    ship().getDamageControl().setDamage(-1);

    const double took = repairTaking("Y\n");

    // No more than the random part has passed, so damage control added no tenth of its own.
    EXPECT_LE(took, 0.02 + 1e-9);
    EXPECT_DOUBLE_EQ(ship().getDamageControl().getDamage(), -1);
    const std::vector<std::string> lines = outputLines();
    // While docked, the offer and the report appear even though damage control itself is out; away
    // from a starbase the same damage leaves only the notice.
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
              (std::vector<std::string>{"", OFFER_FIRST}));
    EXPECT_EQ(reportLineOf(lines, "Damage Control"), "Damage Control      \t-1");
}

TEST_F(DamageControlTest, AnyAnswerButYRefusesTheOrder) {
    dock();
    // The empty string gives no answer at all, and it must count as a refusal too.
    for (const char* answer : {"N\n", "n\n", "x\n", "1\n", ""}) {
        SCOPED_TRACE(answer);
        ship().getEngines().setDamage(-2);

        const double took = repairTaking(answer);

        // A refusal takes no time whatever, not even the random part that an order with nothing to
        // repair would take.
        EXPECT_DOUBLE_EQ(took, 0);
        EXPECT_DOUBLE_EQ(ship().getEngines().getDamage(), -2);
        const std::vector<std::string> lines = outputLines();
        ASSERT_EQ(lines.size(), 12U);
        EXPECT_EQ(reportLineOf(lines, "Warp Drive"), "Warp Drive          \t-2");
    }
}

TEST_F(DamageControlTest, OnlyTheFirstCharacterOfTheAnswerCounts) {
    dock();
    ship().getEngines().setDamage(-2);
    // The y accepts the order, in small letters as well. The remaining letters stay in the input
    // and are refused as a command on the next turn.
    command("DAM", "yes\n");
    output();

    EXPECT_TRUE(game().playTurn());

    EXPECT_DOUBLE_EQ(ship().getEngines().getDamage(), 0);
    const std::vector<std::string> lines = outputLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Command? Bad command. ");
}

TEST_F(DamageControlTest, RepairPastTheDeadlineEndsTheGame) {
    dock();
    // The clock already stands at the deadline, so even the shortest repair, 0.001, goes past it.
    // With nothing damaged, the random part alone ends the game.
    game().setClock(3030, 3030);

    EXPECT_FALSE(command("DAM", "Y\n"));
    // The report is still printed in full before the game ends.
    EXPECT_EQ(outputLines().size(), 12U);
}

TEST_F(DamageControlTest, RefusedRepairAtTheDeadlineGoesOn) {
    dock();
    // Standing exactly at the deadline is not yet too late; the game ends only once the stardate
    // has passed it.
    game().setClock(3030, 3030);

    EXPECT_TRUE(command("DAM", "N\n"));
}
