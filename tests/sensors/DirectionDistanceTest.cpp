/*
 * Checks the course and distance between two points, first by calling the printing function
 * directly and then through choice 4 of the COM command. The calculator asks for four whole
 * numbers in turn and prints the two result lines only when all four have been read. An answer it
 * cannot use ends the calculation, and input left over is then read as the next command, which the
 * last test follows by playing another turn.
 */
#include <string>
#include <vector>

#include "sensors/DirectionDistance.h"
#include "support/GameFixture.h"
#include "support/ScreenText.h"

namespace {

std::vector<std::string> result(const std::string& direction, const std::string& distance) {
    return {"  DIRECTION=" + direction, "  DISTANCE = " + distance};
}

}  // namespace

using DirectionDistanceTest = GameFixture;

TEST_F(DirectionDistanceTest, GivesTheCourseAndStepsToTheTarget) {
    struct Case {
        int up;
        int right;
        const char* direction;
        const char* distance;
    };
    // Courses run counter-clockwise: 3 is up, 5 left, 7 down and 9 right, with diagonals on the
    // even numbers. Between them the shorter leg divided by the longer shifts the course: 1 up and
    // 2 right gives 1 + 1/2 = 1.5, while 1 down and 4 right gives 9 - 1/4 = 8.75. Distance is the
    // longer leg, since a diagonal step covers both. The 7 by 7 case ends at (12, 12), so points
    // off the map are accepted.
    const Case cases[] = {
        {3, 0, "3", "3"},        {0, -3, "5", "3"},        {-3, 0, "7", "3"},
        {0, 3, "9", "3"},        {2, 2, "2", "2"},         {-2, -2, "6", "2"},
        {1, 2, "1.5", "2"},      {2, 1, "2.5", "2"},       {2, -1, "3.5", "2"},
        {-1, 4, "8.75", "4"},    {-2, -3, "5.66667", "3"}, {1, 3, "1.33333", "3"},
        {-2, 3, "8.33333", "3"}, {-7, 7, "8", "7"},        {0, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        // From sector (5, 5): up lowers the row, right raises the column.
        printDirectionDistance(5, 5, 5 - c.up, 5 + c.right);

        EXPECT_EQ(outputLines(), result(c.direction, c.distance)) << c.up << ", " << c.right;
    }
}

TEST_F(DirectionDistanceTest, CalculatorAsksForFourCoordinates) {
    placeShip(Location(2, 3), Location(6, 7));

    // From (1, 1) to (8, 8) is 7 down and 7 right, course 8 and distance 7. The ship's position is
    // printed for information and does not enter the result.
    EXPECT_TRUE(command("COM", "4\n1\n1\n8\n8\n"));

    std::vector<std::string> expected = {
        COMPUTER_PROMPT + "Direction/Distance Calculator",
        "",
        "You are at quadrant (2, 3) sector (6, 7)",
        "",
        "Please enter initial X coordinate: ",
        "Please enter initial Y coordinate: ",
        "Please enter final X coordinate: ",
        "Please enter final Y coordinate: ",
    };
    const std::vector<std::string> lines = result("8", "7");
    expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(outputLines(), expected);
}

TEST_F(DirectionDistanceTest, EqualPointsGiveZeroAndZero) {
    // Spaces separate the answers as well as line ends do, so the menu choice and all four numbers
    // fit on one line.
    command("COM", "4 3 3 3 3\n");

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), result("0", "0"));
}

TEST_F(DirectionDistanceTest, FarApartIntegersDoNotOverflow) {
    // Each leg is 4294967295, which does not fit a 32-bit int, so the difference must be taken in
    // a wider type. The legs are equal, hence the exact diagonal 8.
    command("COM", "4\n-2147483648\n-2147483648\n2147483647\n2147483647\n");

    const std::vector<std::string> lines = outputLines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), result("8", "4.29497e+09"));
}

TEST_F(DirectionDistanceTest, AnswerThatIsNotAWholeNumberEndsTheCalculation) {
    struct Case {
        const char* typed;
        int promptsShown;
        const char* nextCommandLine;  // the unread characters are the next command word
    };
    // The count includes the prompt whose answer failed. In the first case srs is left in the
    // input and runs as the next command. In the last, the number is too large for an int and is
    // used up, so that only dam remains to be run.
    const Case cases[] = {
        {"4\nsrs\n", 1, "Command? ------------------------"},
        {"4\n1\n2\nabc\n", 3, "Command? Bad command. "},
        {"4\n1.5\n2\n3\n", 1, "Command? Bad command. "},
        {"4\n1\n2\n3\n4x\n", 4, "Command? Bad command. "},
        {"4\n1\n99999999999 dam\n", 2, "Command? Device\tState of Repair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(command("COM", c.typed));

        const std::vector<std::string> lines = outputLines();
        // The title, an empty line, the ship's position and another empty line come before the
        // prompts. Nothing follows the last prompt, so no result was printed.
        ASSERT_EQ(lines.size(), 4U + c.promptsShown);
        EXPECT_EQ(lines.back().rfind("Please enter ", 0), 0U);

        EXPECT_TRUE(game().playTurn());
        const std::vector<std::string> next = outputLines();
        ASSERT_FALSE(next.empty());
        EXPECT_EQ(next.front(), c.nextCommandLine);
    }
}
