/*
 * Runs the COM command with typed answers and compares the screen text, line by line, with what
 * each menu choice should print. A test first sets up the galaxy, ship or clock through the
 * fixture, then calls computer(), which plays one command and hands back the lines it printed. The
 * menu reads a single character, so whatever is typed after it stays in the input for the next
 * turn. Several tests put enemies or starbases outside the ship's quadrant, to tell galaxy-wide
 * counts from local ones. The text-centring function is checked directly, without a command.
 */
#include <string>
#include <vector>

#include "galaxy/Quadrant.h"
#include "sensors/Computer.h"
#include "support/GameFixture.h"
#include "support/ScreenText.h"

namespace {

const std::string GRID_SEPARATOR = "   ----- ----- ----- ----- ----- ----- ----- -----";
const std::string UNKNOWN_ROW = " *** : *** : *** : *** : *** : *** : *** : *** :";

// Also the answer to a choice the computer does not know, so the list is compared whole, with the
// empty line that ends it.
const std::vector<std::string> FUNCTIONS = {
    COMPUTER_PROMPT + "Functions available from Library-Computer:",
    "",
    "   0 = Cumulative Galactic Record",
    "   1 = Status Report",
    "   2 = Photon Torpedo Data",
    "   3 = Starbase Nav Data",
    "   4 = Direction/Distance Calculator",
    "   5 = Galaxy 'Region Name' Map",
    "",
};

// Margins are given as counts, so the expected text can be checked against a width by adding: 9 +
// 7 for Antares + 8 = 24.
std::string padded(const int left, const std::string& text, const int right) {
    return std::string(left, ' ') + text + std::string(right, ' ');
}

}  // namespace

class ComputerTest : public GameFixture {
protected:
    // The lines of one COM command with the answer typed.
    std::vector<std::string> computer(const std::string& answer) {
        // A true result means that the game goes on after the command.
        EXPECT_TRUE(command("COM", answer));
        return outputLines();
    }
};

TEST_F(ComputerTest, AnswerOutsideTheMenuListsTheFunctions) {
    // The slash is the character just before 0 and 6 is the first digit past the menu, so both
    // ends of the range are tried. The empty string stands for no answer at all.
    for (const char* answer : {"7\n", "6\n", "/\n", "x\n", "Q\n", ""}) {
        EXPECT_EQ(computer(answer), FUNCTIONS) << '"' << answer << '"';
    }
}

TEST_F(ComputerTest, OnlyTheFirstCharacterOfTheAnswerIsRead) {
    galaxy().addEnemies(shipQuadrant(), 2);
    // The 1 picks the status report. The 2 is left unread, and the next turn takes it for a
    // command word, which is why that turn reports a bad command.
    command("COM", "12\n");
    const std::vector<std::string> report = outputLines();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.front(), COMPUTER_PROMPT + "   Status Report:");

    EXPECT_TRUE(game().playTurn());

    const std::vector<std::string> next = outputLines();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "Command? Bad command. ");
}

TEST_F(ComputerTest, DamagedComputerIsOut) {
    // A value below zero means damaged, and half a unit is enough to put the computer out.
    ship().getComputer().setDamage(-0.5);

    EXPECT_EQ(computer("0\n"), (std::vector<std::string>{"", "*** Computer is out ***"}));
}

TEST_F(ComputerTest, GalacticRecordShowsOnlyScannedQuadrants) {
    // From (2, 8) the long range scan reaches rows 1 to 3 and columns 7 and 8, as column 9 is off
    // the map. The enemies in (1, 7) and the starbase in (3, 8) are therefore recorded, while the
    // enemy in (5, 5) is not.
    placeShip(Location(2, 8), Location(4, 4));
    galaxy().addEnemies(galaxy().getQuadrant(1, 7), 3);
    galaxy().addStarbase(galaxy().getQuadrant(3, 8));
    galaxy().addEnemies(galaxy().getQuadrant(5, 5), 1);
    command("LRS");
    // Takes the scan's own text away, so that only the record is left to compare.
    output();

    std::vector<std::string> expected = {
        COMPUTER_PROMPT,
        "     Computer Record of Galaxy for Quadrant (2, 8)",
        "",
        "     1     2     3     4     5     6     7     8",
    };
    // Row 0 is a filler, so that the map's row numbers from 1 can be used as the index. In a cell
    // the first digit counts enemies and the middle one starbases: 300 is three enemies, 010 one
    // starbase.
    const std::string known[] = {
        "",
        " *** : *** : *** : *** : *** : *** : 300 : 000 :",
        " *** : *** : *** : *** : *** : *** : 000 : 000 :",
        " *** : *** : *** : *** : *** : *** : 000 : 010 :",
    };
    for (int row = 1; row <= 8; ++row) {
        expected.push_back(GRID_SEPARATOR);
        expected.push_back(" " + std::to_string(row) + (row <= 3 ? known[row] : UNKNOWN_ROW));
    }
    expected.push_back(GRID_SEPARATOR);
    expected.push_back("");

    EXPECT_EQ(computer("0\n"), expected);
    // Showing the record must not make a quadrant known; only the scan does that here.
    EXPECT_FALSE(galaxy().getQuadrant(5, 5).isKnown());
}

TEST_F(ComputerTest, GalacticRecordAtTheStartKnowsNothing) {
    const std::vector<std::string> lines = computer("0\n");

    // Four heading lines, a separator and a row for each of the 8 rows, the closing separator and
    // an empty line: 4 + 16 + 2 = 22.
    ASSERT_EQ(lines.size(), 22U);
    EXPECT_EQ(lines[1], "     Computer Record of Galaxy for Quadrant (4, 4)");
    for (int row = 1; row <= 8; ++row) {
        // Row 1 is at index 5, after the four heading lines and its separator, and each later row
        // is two further on, up to index 19 for row 8. Even the ship's own quadrant in row 4 is
        // unknown before a scan.
        EXPECT_EQ(lines[3 + 2 * row], " " + std::to_string(row) + UNKNOWN_ROW);
    }
}

TEST_F(ComputerTest, StatusReportCountsEnemiesTimeAndStarbases) {
    struct Case {
        int enemies;
        int starbases;
        double stardate;
        std::string enemiesLeft;
        std::string daysLeft;
        std::vector<std::string> starbaseLines;
    };
    const std::string rebuke = "Your stupidity has left you on your own in the galaxy";
    const std::string maintaining = "The Sovranalia is maintaining ";
    // clang-format off
    const Case cases[] = {
        {1, 1, 3000, "Zorathi Left:1", "30", {maintaining + "1 starbase in the galaxy"}},
        {12, 3, 3000.75, "Zorathis Left:12", "29.2", {maintaining + "3 starbases in the galaxy"}},
        {0, 2, 3029.99, "Zorathis Left:0", "0", {maintaining + "2 starbases in the galaxy"}},
        {2, 0, 3029.05, "Zorathis Left:2", "0.9", {rebuke, " -- you have no starbases left!"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemies) + " enemies, " + std::to_string(c.starbases));
        // A new galaxy clears the enemies and starbases of the case before, which would otherwise
        // add to this one's totals.
        galaxy() = Galaxy();
        galaxy().addEnemies(galaxy().getQuadrant(1, 1), c.enemies);
        for (int starbase = 0; starbase < c.starbases; ++starbase) {
            // Each starbase gets a quadrant of its own, from (2, 1) onwards, away from the ship,
            // so the report has to count over the whole galaxy.
            galaxy().addStarbase(galaxy().getQuadrant(2, starbase + 1));
        }
        game().setClock(c.stardate, 3030);
        std::vector<std::string> expected = {
            COMPUTER_PROMPT + "   Status Report:", "", c.enemiesLeft,
            "Mission must be completed in " + c.daysLeft + " stardates"};
        expected.insert(expected.end(), c.starbaseLines.begin(), c.starbaseLines.end());
        expected.push_back("");

        EXPECT_EQ(computer("1\n"), expected);
    }
}

TEST_F(ComputerTest, CenterTextPutsTheOddSpaceOnTheLeft) {
    struct Case {
        const char* text;
        int width;
        std::string centred;
    };
    // Antares has 7 letters, so 17 of the 24 columns are spare: 9 go left and 8 right. An
    // even-length text in an odd width gets equal margins, so "ab" in 5 is expected to be 4
    // characters long. Text that fills or exceeds the width comes back unchanged, never cut.
    const Case cases[] = {
        {"Vega", 24, padded(10, "Vega", 10)},
        {"Antares", 24, padded(9, "Antares", 8)},
        {"Sagittarius", 24, padded(7, "Sagittarius", 6)},
        {"ab", 5, padded(1, "ab", 1)},
        {"abc", 6, padded(2, "abc", 1)},
        {"abc", 4, padded(1, "abc", 0)},
        {"", 3, padded(1, "", 1)},
        {"exact", 5, "exact"},
        {"longer than the width", 6, "longer than the width"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centerText(c.text, c.width), c.centred) << c.text << " in " << c.width;
    }
}

TEST_F(ComputerTest, RegionMapNamesBothHalvesOfEveryRow) {
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            galaxy().getQuadrant(row, column).generate(row, column);
        }
    }
    // Each row is its number in two columns, then the left and right region names, each centred in
    // 24 columns, with a bar between them.
    const std::string rows[] = {
        " 1" + padded(9, "Antares", 8) + "|" + padded(9, "Sirius", 9),
        " 2" + padded(10, "Rigel", 9) + "|" + padded(10, "Deneb", 9),
        " 3" + padded(9, "Procyon", 8) + "|" + padded(9, "Capella", 8),
        " 4" + padded(10, "Vega", 10) + "|" + padded(7, "Betelgeuse", 7),
        " 5" + padded(9, "Canopus", 8) + "|" + padded(8, "Aldebaran", 7),
        " 6" + padded(9, "Altair", 9) + "|" + padded(9, "Regulus", 8),
        " 7" + padded(7, "Sagittarius", 6) + "|" + padded(8, "Arcturus", 8),
        " 8" + padded(9, "Pollux", 9) + "|" + padded(10, "Spica", 9),
    };
    std::vector<std::string> expected = {
        COMPUTER_PROMPT,
        "                   The Galaxy",
        "",
        "    1     2     3     4     5     6     7     8",
    };
    for (const std::string& row : rows) {
        expected.push_back(GRID_SEPARATOR);
        expected.push_back(row);
    }
    // Unlike the galactic record, the map ends on the separator, with no empty line after it.
    expected.push_back(GRID_SEPARATOR);

    const std::vector<std::string> lines = computer("5\n");

    EXPECT_EQ(lines, expected);
    // Checks the expected table itself: 2 + 24 + 1 + 24 = 51 columns, so a miscounted margin above
    // shows up here.
    for (const std::string& row : rows) {
        EXPECT_EQ(row.size(), 51U) << row;
    }
}

TEST_F(ComputerTest, TorpedoDataFollowsTheOrderOfPlacing) {
    placeShip(Location(4, 4), Location(5, 5));
    // The first enemy is 3 rows straight up, course 3. The second is 2 down and 3 left, which lies
    // two thirds of the way from course 5 to course 7's diagonal neighbour 6: 5 + 2/3. Both
    // distances are the longer leg, 3.
    addEnemy(Location(2, 5), 200);
    addEnemy(Location(7, 2), 200);

    EXPECT_EQ(computer("2\n"), (std::vector<std::string>{
                                   COMPUTER_PROMPT + "From Valkoranth to Zorathi battlecriusers:",
                                   "",
                                   "  DIRECTION=3",
                                   "  DISTANCE = 3",
                                   "  DIRECTION=5.66667",
                                   "  DISTANCE = 3",
                               }));
}

TEST_F(ComputerTest, TorpedoDataForOneEnemyShip) {
    // Three columns straight right of the ship at (4, 4). That course is printed as 9, not as 1,
    // and with one enemy the heading is in the singular.
    addEnemy(Location(4, 7), 200);

    EXPECT_EQ(computer("2\n"), (std::vector<std::string>{
                                   COMPUTER_PROMPT + "From Valkoranth to Zorathi battlecriuser:",
                                   "",
                                   "  DIRECTION=9",
                                   "  DISTANCE = 3",
                               }));
}

TEST_F(ComputerTest, EmptyQuadrantGetsTheScienceOfficersReport) {
    struct Case {
        const char* answer;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"2\n",
         {COMPUTER_PROMPT + "Science Officer Orsik reports:",
          "  'Sensors show no enemy ships in this quadrant.'", ""}},
        {"3\n",
         {COMPUTER_PROMPT + "Mr. Orsik reports,", "  'Sensors show no starbases in this quadrant.'",
          ""}},
    };
    // These stand in another quadrant than the ship's, so neither report may take notice of them.
    galaxy().addEnemies(galaxy().getQuadrant(1, 1), 3);
    galaxy().addStarbase(galaxy().getQuadrant(1, 1));
    for (const Case& c : cases) {
        EXPECT_EQ(computer(c.answer), c.lines) << c.answer;
    }
}

TEST_F(ComputerTest, StarbaseDataGivesItsCourseAndDistance) {
    placeShip(Location(4, 4), Location(3, 6));
    // Two rows up and two columns right is the diagonal course 2, in 2 steps. There is no heading,
    // so the direction follows the prompt on the same line.
    addStarbase(Location(1, 8));

    EXPECT_EQ(computer("3\n"),
              (std::vector<std::string>{COMPUTER_PROMPT + "  DIRECTION=2", "  DISTANCE = 2"}));
}
