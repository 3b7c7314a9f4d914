/*
 * Checks how the player moves energy between the reserve and the shields, and how the shields lose
 * energy to hits and to draws on them. The dialogue cases form a table: a row sets both amounts,
 * runs the SHE command with a typed answer, then compares the whole dialogue and both amounts.
 * Reserve and level keep the same sum, whether the answer is accepted or refused. The other tests
 * cover damaged control, input left over for the next turn, and direct calls on the shields.
 */
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameFixture.h"

namespace {

// Spelled as the game prints it, because the comparison is exact.
const std::string UNCHANGED = "<Sheilds Unchanged>";

struct DialogueCase {
    const char* name;
    int energy;
    int level;
    const char* typed;
    std::vector<std::string> report;  // the lines after the prompt
    int energyAfter;
    int levelAfter;
};

// GoogleTest finds this overload through the namespace of its argument and shows the case name
// instead of the raw bytes.
void PrintTo(const DialogueCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> shieldsNowAt(const int level) {
    return {"Deflector Control Room report:",
            "  'Shields now at " + std::to_string(level) + " units per your command.'", ""};
}

// UNCHANGED has to stay defined above: objects at namespace scope in one file are initialised in
// the order of their definitions.
const std::vector<std::string> unchanged = {UNCHANGED, ""};
const std::vector<std::string> treasury = {
    "Sheild Control Reports:", "  'This is not the Sovranalia Treasury.'", UNCHANGED, ""};

}  // namespace

class ShieldsDialogueTest : public GameFixture,
                            public ::testing::WithParamInterface<DialogueCase> {};

TEST_P(ShieldsDialogueTest, MovesEnergyBetweenReserveAndShieldsOrRefuses) {
    const DialogueCase& c = GetParam();
    setEnergy(c.energy);
    setShields(c.level);

    EXPECT_TRUE(command("SHE", c.typed));

    // The energy on offer is reserve plus level, 2500 + 500 = 3000, since the answer sets a new
    // level rather than an amount to add.
    std::vector<std::string> expected = {"Energy available = " + std::to_string(c.energy + c.level),
                                         "", "Input number of units to sheilds: "};
    expected.insert(expected.end(), c.report.begin(), c.report.end());
    EXPECT_EQ(outputLines(), expected);
    EXPECT_EQ(ship().getEnergy(), c.energyAfter);
    EXPECT_EQ(ship().getShields().getLevel(), c.levelAfter);
}

// At least one unit must stay in the reserve: of 3000, 2999 is accepted and 3000 refused. With
// nothing to move, the answer 0 is the present level, so it reads as unchanged and not as too
// much.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShieldsDialogueTest,
    ::testing::Values(
        DialogueCase{"RaiseFromNothing", 3000, 0, "500\n", shieldsNowAt(500), 2500, 500},
        DialogueCase{"LowerToNothing", 2500, 500, "0\n", shieldsNowAt(0), 3000, 0},
        DialogueCase{"AllButOneUnit", 2500, 500, "2999\n", shieldsNowAt(2999), 1, 2999},
        DialogueCase{"TheWholeReserve", 2500, 500, "3000\n", treasury, 2500, 500},
        DialogueCase{"MoreThanThereIs", 2500, 500, "5000\n", treasury, 2500, 500},
        DialogueCase{"ThePresentLevel", 2500, 500, "500\n", unchanged, 2500, 500},
        DialogueCase{"Negative", 3000, 0, "-1\n", unchanged, 3000, 0},
        DialogueCase{"NothingToMoveNothingAsked", 0, 0, "0\n", unchanged, 0, 0},
        DialogueCase{"NothingToMoveOneAsked", 0, 0, "1\n", treasury, 0, 0},
        // A failed read is never the answer 0: raised shields stay up.
        DialogueCase{"WordWithShieldsDown", 3000, 0, "lots\n", unchanged, 3000, 0},
        DialogueCase{"WordWithShieldsUp", 2500, 500, "lots\n", unchanged, 2500, 500},
        DialogueCase{"TooBigForAnInteger", 2500, 500, "99999999999\n", unchanged, 2500, 500},
        DialogueCase{"EndOfInput", 2500, 500, "", unchanged, 2500, 500}),
    caseName<DialogueCase>);

using ShieldsTest = GameFixture;

TEST_F(ShieldsTest, WordNotReadAsUnitsIsTheNextCommand) {
    setShields(500);
    // "srs" cannot be read as units and stays in the input, where the second turn takes it as its
    // command. The third turn reads "xxx" and answers false.
    type("she srs\nxxx\n");

    EXPECT_TRUE(game().playTurn());
    EXPECT_EQ(ship().getShields().getLevel(), 500);
    output();
    EXPECT_TRUE(game().playTurn());
    const std::vector<std::string> lines = outputLines();
    ASSERT_FALSE(lines.empty());
    // Typed text is not echoed, so the scan's upper edge follows the prompt on the same line.
    EXPECT_EQ(lines.front(), "Command? ------------------------");
    EXPECT_FALSE(game().playTurn());
}

TEST_F(ShieldsTest, DamagedControlKeepsTheLevel) {
    setShields(500);
    ship().getShields().inflictDamage(1);

    EXPECT_TRUE(command("SHE", "100\n"));

    // The damage check comes before the dialogue, so no prompt appears and the level is kept.
    EXPECT_EQ(outputLines(), (std::vector<std::string>{"", "*** Shields is out ***"}));
    EXPECT_EQ(ship().getShields().getLevel(), 500);
    EXPECT_EQ(ship().getEnergy(), 3000);
}

TEST_F(ShieldsTest, AbsorbHitHasNoFloorAndAnswersWhetherAnyLevelIsLeft) {
    struct Case {
        int hit;
        bool holding;
        int levelAfter;
    };
    // A hit that leaves exactly 0 already answers false, and 100 - 150 is kept as -50.
    for (const Case& c : {Case{100, false, 0}, Case{99, true, 1}, Case{150, false, -50}}) {
        SCOPED_TRACE("hit " + std::to_string(c.hit));
        setShields(100);
        EXPECT_EQ(ship().getShields().absorbHit(c.hit), c.holding);
        EXPECT_EQ(ship().getShields().getLevel(), c.levelAfter);
    }
}

TEST_F(ShieldsTest, DrawEnergyGivesWhatTheLevelHolds) {
    struct Case {
        int level;
        int amount;
        int given;
        int levelAfter;
    };
    // A level below zero gives 0 and stays as it is, so the caller does not receive a negative
    // amount.
    for (const Case& c :
         {Case{30, 50, 30, 0}, Case{30, 20, 20, 10}, Case{30, 30, 30, 0}, Case{-5, 10, 0, -5}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.amount));
        setShields(c.level);
        EXPECT_EQ(ship().getShields().drawEnergy(c.amount), c.given);
        EXPECT_EQ(ship().getShields().getLevel(), c.levelAfter);
    }
}
