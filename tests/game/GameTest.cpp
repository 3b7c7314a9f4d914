/*
 * Runs the game on typed text and compares what it prints, what its turns return and where its
 * clock and ship counts end up. A test types its input, calls into the game and then takes the
 * printed text; taking it empties the store, so the next comparison sees only later output. State
 * set on the way, such as an added enemy, carries over to later steps of the same test. Mission
 * set-up repeats exactly because the random draws are scripted, and whole games because the clock
 * is passed in.
 */
#include <ctime>
#include <ios>
#include <iostream>
#include <string>
#include <vector>

#include "io/Input.h"
#include "support/GameFixture.h"
#include "support/ScreenText.h"

namespace {

// The stardate comes as text so that a test pins its exact spelling, "3131.5" or "3000". The
// wording stays plural for a count of 1.
std::string endReport(const std::string& stardate, int enemiesLeft) {
    return "It is stardate " + stardate + "\n\nThere were " + std::to_string(enemiesLeft) +
           " Zorathi Battlecruisers left at the\n end of your mission.\n\n";
}

const std::string STRANDED =
    "\n** Fatal Error **   \nYou've just stranded your ship in space.\n\n"
    "You have insufficient maneuvering energy, and Shield Control is presently\n"
    "incapable of cross circuiting to engine room!!\n\n";

}  // namespace

using GameTest = GameFixture;

TEST_F(GameTest, TheTitleIsTheBannerThePromptAndTheShipPicture) {
    const std::string title =
        "\n\n"
        " *************************************\n"
        " *                                   *\n"
        " *                                   *\n"
        " *      * * Super Voidfarer * *      *\n"
        " *                                   *\n"
        " *                                   *\n"
        " *************************************\n"
        "\n\n\n\n\n"
        "Do you need instructions (y/n): "
        "\n\n\n\n\n\n\n\n"
        "                         ------*------\n"
        "         -------------   `---  ------'\n"
        "         `-------- --'      / /\n"
        "                  \\\\-------  --\n"
        "                  '-----------'\n"
        "\n"
        "       The USS Valkoranth --- VKR - 2264\n"
        "\n\n";
    // Only y or Y asks for the instructions; a bare line end is no answer at all.
    const char* const declined[] = {"n\n", "x\n", "1\n", "\n\n   N\n", ""};
    for (const char* typed : declined) {
        type(typed);
        game().showTitle([] { return std::time_t{0}; });
        EXPECT_EQ(output(), title) << typed;
    }
}

// xxx ends the game and prints nothing after the prompt. The last entry has no line end: a word
// cut off by the end of input still counts.
TEST_F(GameTest, ATurnUpperCasesTheWordBeforeTheDispatch) {
    const char* const resignations[] = {"xxx\n", "Xxx\n", "XXX\n", "  xXx  \n", "\n\nxxx"};
    for (const char* typed : resignations) {
        SCOPED_TRACE(typed);
        type(typed);
        EXPECT_FALSE(game().playTurn());
        EXPECT_EQ(output(), "Command? ");
    }
}

// A turn reads one word and leaves the rest of the line, so three turns use up N, A and xxx. Only
// the first line printed for a bad command is pinned.
TEST_F(GameTest, TheRestOfALineAnswersTheNextPrompts) {
    type("N A xxx\n");
    EXPECT_TRUE(game().playTurn());
    EXPECT_EQ(outputLines().front(), "Command? Bad command. ");
    EXPECT_TRUE(game().playTurn());
    EXPECT_EQ(outputLines().front(), "Command? Bad command. ");
    EXPECT_FALSE(game().playTurn());
    EXPECT_EQ(output(), "Command? ");
}

// readInt rejects abc but leaves it unread. The test does not clear the failure itself, so the
// turn must be able to read on despite it.
TEST_F(GameTest, AFailedNumberLeavesItsTextAsTheNextCommandWord) {
    type("abc xxx\n");
    ASSERT_FALSE(input::readInt());
    EXPECT_TRUE(game().playTurn());
    EXPECT_EQ(outputLines().front(), "Command? Bad command. ");
    EXPECT_FALSE(game().playTurn());
}

TEST_F(GameTest, ATurnAfterWhichTheShipIsLostEndsTheGame) {
    // dam does not end a game by itself, so the result depends on the shields: below zero the ship
    // is lost, at exactly zero it is not.
    setShields(-1);
    type("dam\n");
    EXPECT_FALSE(game().playTurn());
    setShields(0);
    type("dam\n");
    EXPECT_TRUE(game().playTurn());
}

TEST_F(GameTest, EndOfInputAtThePromptEndsTheTurnWithALineEnd) {
    type("   \n  ");
    EXPECT_FALSE(game().playTurn());
    EXPECT_EQ(output(), "Command? \n");
}

TEST_F(GameTest, MainLoopEndsWithoutAPromptOnceNoEnemyShipIsLeft) {
    game().setClock(3131.5, 3150);
    // A resignation waits in the input so that a loop which did prompt would still end, and its
    // prompt would show up in the comparison.
    type("xxx\n");
    game().mainLoop();
    EXPECT_EQ(output(), endReport("3131.5", 0) + PAUSE_LINE);
}

TEST_F(GameTest, MainLoopStrandsTheShipBeforeThePrompt) {
    struct Case {
        int shields;
        int energy;
        bool shieldControlDamaged;
        bool stranded;
    };
    // With empty shields, 9 units of energy strand the ship even while shield control works, and
    // 10 do so only while it is damaged. One unit in the shields beside those 10 keeps the ship
    // going despite the damage.
    const Case cases[] = {
        {0, 9, false, true}, {0, 10, true, true}, {0, 10, false, false}, {1, 10, true, false}};
    // With no enemy left the loop would stop without a prompt, which the cases that are not
    // stranded expect to see.
    addEnemy(Location(1, 1), 200);
    for (const Case& c : cases) {
        setShields(c.shields);
        setEnergy(c.energy);
        ship().getShields().setDamage(c.shieldControlDamaged ? -1 : 0);
        type("xxx\n");
        game().mainLoop();
        const std::string before = c.stranded ? STRANDED : "Command? ";
        EXPECT_EQ(output(), before + endReport("3000", 1) + PAUSE_LINE)
            << c.shields << " + " << c.energy;
    }
}

TEST_F(GameTest, MainLoopPlaysTurnsUntilOneEndsTheGame) {
    addEnemy(Location(1, 1), 200);
    type("abc\nxxx\n\n");
    game().mainLoop();
    const std::string printed = output();
    const std::string firstTurn = "Command? Bad command. \n";
    const std::string lastTurn = "Command? " + endReport("3000", 1) + PAUSE_LINE;
    // The sum keeps the two matches from overlapping, and the subtraction below from wrapping
    // round to a huge position, at which substr would throw.
    ASSERT_GE(printed.size(), firstTurn.size() + lastTurn.size());
    EXPECT_EQ(printed.substr(0, firstTurn.size()), firstTurn);
    EXPECT_EQ(printed.substr(printed.size() - lastTurn.size()), lastTurn);
}

// The fuzzer plays one game after another in one process; each must play as the first would.
TEST_F(GameTest, EveryGameInOneProcessPlaysAsTheFirst) {
    // Fire, scan, take damage reports and leave a number unread, so that much is left to forget.
    const std::string typedInGame = "n\n\nshe 2000\nlrs\ntor 1\ndam\npha 100\nnav 1 x";
    const auto play = [this, &typedInGame](const std::time_t clock) {
        type(typedInGame);
        game().showTitle([clock] { return clock; });
        // Sampled before the run, because the damage report in the run sets the flag again.
        const bool leftAlignedFromTheLastGame = (std::cout.flags() & std::ios::left) != 0;
        game().run();
        EXPECT_FALSE(leftAlignedFromTheLastGame);
        return output();
    };
    // 2026-01-01 00:04:15 UTC: three enemy ships and a starbase beside the ship.
    const std::time_t clock = 1767225855;
    const std::string first = play(clock);
    // Without this the check in play() would prove nothing, as there would be no flag for the next
    // game to clear.
    ASSERT_NE(std::cout.flags() & std::ios::left, 0) << "the damage report keeps it set";
    EXPECT_EQ(play(clock), first);
    EXPECT_NE(play(clock + 1), first) << "the galaxy comes from the clock standing in";
    EXPECT_EQ(play(clock), first);
}

TEST_F(GameTest, TheClockAdvancesUpToTheDeadline) {
    game().setClock(3000, 3030);
    EXPECT_TRUE(game().advanceTime(29.5));
    // 29.5 and 0.5 lead to exactly 3030. Reaching the deadline still returns true; only going past
    // it, here by 0.01, returns false.
    EXPECT_TRUE(game().advanceTime(0.5));
    EXPECT_EQ(game().getStardate(), 3030);
    EXPECT_FALSE(game().advanceTime(0.01));

    game().setClock(3000, 3012.37);
    // The 12.37 days left are cut to tenths; rounding would give 12.4.
    EXPECT_DOUBLE_EQ(game().daysLeft(), 12.3);
}

// The stardate and the mission length are the first two draws, the ship's sector and quadrant the
// next four; the galaxy then draws its enemy ships and starbases.
TEST_F(GameTest, TheOrdersGiveTheDeadlineAndTheStarbasesInNumber) {
    struct Case {
        int stardatePick;  // of 20
        // 2000 plus 100 times the pick: 1 gives 2100, 20 gives 4000.
        int stardate;
        int lengthPick;  // of 10, for 26 to 35 days
        int enemies;
        int starbases;
        // The drawn length is 25 plus the pick, unless the enemies outnumber those days; then it
        // is their count plus one. 29 enemies against 26 days give 30, while 31 against 31 leave
        // 31.
        int days;
        Location quadrant;
        const char* region;
        // The orders' lines that change from game to game.
        const char* enemiesLine;
        // Ends with the verb for the starbase line, so it follows that count: "is" for 1, "are"
        // for 4 or 5.
        const char* deadlineLine;
        const char* starbasesLine;
    };
    // clang-format off
    const Case cases[] = {
        // The drawn length stands.
        {1, 2100, 7, 13, 4, 32, Location(2, 8), "Deneb",
         "   Destroy the 13 Zorathi warships which have invaded",
         " on stardate 2132. This gives you 32 days. There are",
         "4 starbases in the galaxy for resupplying your ship."},
        {20, 4000, 9, 15, 1, 34, Location(3, 4), "Procyon",
         "   Destroy the 15 Zorathi warships which have invaded",
         " on stardate 4034. This gives you 34 days. There is",
         "1 starbase in the galaxy for resupplying your ship."},
        // More enemy ships than 26 days.
        {5, 2500, 1, 29, 5, 30, Location(3, 8), "Capella",
         "   Destroy the 29 Zorathi warships which have invaded",
         " on stardate 2530. This gives you 30 days. There are",
         "5 starbases in the galaxy for resupplying your ship."},
        // As many enemy ships as 31 days.
        {12, 3200, 6, 31, 1, 31, Location(6, 8), "Regulus",
         "   Destroy the 31 Zorathi warships which have invaded",
         " on stardate 3231. This gives you 31 days. There is",
         "1 starbase in the galaxy for resupplying your ship."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        galaxy() = Galaxy();
        // The ship starts at sector (4, 4).
        std::vector<int> draws = {
            pickDraw(c.stardatePick), pickDraw(c.lengthPick),     pickDraw(4), pickDraw(4),
            pickDraw(c.quadrant.row), pickDraw(c.quadrant.column)};
        const std::vector<int> quadrants = galaxyDraws(c.quadrant, c.enemies, c.starbases);
        draws.insert(draws.end(), quadrants.begin(), quadrants.end());
        // The entry places the ship's one star at (1, 1).
        draws.insert(draws.end(), {pickDraw(1), pickDraw(1)});
        // The script must match the game's order of draws; one more or fewer would shift the
        // values after it.
        scriptDraws(draws);
        type("\n");
        game().setUpMission();

        const int start = c.stardate;
        EXPECT_EQ(game().getStardate(), start);
        EXPECT_EQ(game().getEndStardate(), start + c.days);
        EXPECT_EQ(galaxy().getTotalEnemies(), c.enemies);
        const std::string orders =
            "Your orders are as follows:\n\n" + std::string(c.enemiesLine) +
            "\n the galaxy before they can attack Sovranalia Headquarters\n" + c.deadlineLine +
            "\n" + c.starbasesLine + "\n\n" + PAUSE_LINE;
        const std::string printed = output();
        const std::string mission =
            "\nYour mission begins with your starship located\nin the "
            "galactic quadrant " +
            std::string(c.region) + ".\n\n";
        EXPECT_EQ(printed.substr(0, mission.size()), mission);
        ASSERT_GE(printed.size(), orders.size());
        EXPECT_EQ(printed.substr(printed.size() - orders.size()), orders);
    }
}
