/*
 * Checks how a typed course is read, which values are taken, and what is printed and left in the
 * input after a refusal. The calling device passes the officer's name to getCourse(), which
 * prompts, reads a number and returns it, or reports incorrect data and returns 0. The
 * parameterized cases cover the range; the dialogue tests follow leftover input into the next read
 * or command.
 */
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameFixture.h"
#include "support/ScreenText.h"

namespace {

struct CourseCase {
    const char* name;
    const char* typed;
    double course;  // 0: refused
};

// GoogleTest finds this by its name and prints the case's name in failure messages instead of its
// raw bytes.
void PrintTo(const CourseCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class CourseEntryTest : public GameFixture, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(CourseEntryTest, AcceptsCoursesFromOneUpToNineOrReportsThemIncorrect) {
    const CourseCase& c = GetParam();
    type(c.typed);

    EXPECT_EQ(ship().getEngines().getCourse("Lt. Tamo"), c.course);

    std::vector<std::string> expected = {COURSE_PROMPT};
    // 0 can stand for a refusal because it is no valid course itself. The last empty string is the
    // blank line after the report.
    if (c.course == 0) {
        expected.insert(expected.end(), {"Lt. Tamo reports:", "  Incorrect course data, sir!", ""});
    }
    EXPECT_EQ(outputLines(), expected);
}

// Course 9 points the same way as 1 and comes back as 1, while 9.01 is already too much. A word
// and the end of input are refused like a number out of range.
INSTANTIATE_TEST_SUITE_P(
    Answers, CourseEntryTest,
    ::testing::Values(CourseCase{"One", "1\n", 1}, CourseCase{"NineIsOne", "9\n", 1},
                      CourseCase{"Fraction", "8.75\n", 8.75},
                      CourseCase{"JustBelowNine", "8.999\n", 8.999}, CourseCase{"Zero", "0\n", 0},
                      CourseCase{"JustBelowOne", "0.99\n", 0}, CourseCase{"Negative", "-1\n", 0},
                      CourseCase{"JustAboveNine", "9.01\n", 0}, CourseCase{"Word", "north\n", 0},
                      CourseCase{"EndOfInput", "", 0}),
    caseName<CourseCase>);

using CourseEntryDialogueTest = GameFixture;

TEST_F(CourseEntryDialogueTest, TheCallingDeviceNamesTheOfficer) {
    type("12\n");

    EXPECT_EQ(ship().getTorpedos().getCourse("Ensign Dorrin"), 0);

    EXPECT_EQ(outputLines(), (std::vector<std::string>{COURSE_PROMPT, "Ensign Dorrin reports:",
                                                       "  Incorrect course data, sir!", ""}));
}

TEST_F(CourseEntryDialogueTest, ExtraCharactersStayForTheNextRead) {
    // The first read stops at the blank after 2.5, and the second takes the 3 without a new line
    // being typed.
    type("2.5 3\n");

    EXPECT_EQ(ship().getEngines().getCourse("Lt. Tamo"), 2.5);
    EXPECT_EQ(ship().getEngines().getCourse("Lt. Tamo"), 3);
}

// The refused word is read as the next command: here the short range scan.
TEST_F(CourseEntryDialogueTest, RefusedWordIsTheNextCommand) {
    // At the course prompt srs is no number; the failed read leaves it in the input.
    type("nav srs\n");

    EXPECT_TRUE(game().playTurn());
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{"Command? " + COURSE_PROMPT,
                                        "Lt. Tamo reports:", "  Incorrect course data, sir!", ""}));
    // Nothing more is typed: this turn lives on the word left over from the last.
    EXPECT_TRUE(game().playTurn());
    const std::vector<std::string> lines = outputLines();
    ASSERT_FALSE(lines.empty());
    // The edge of the scan follows the prompt on the same line, as the word read is not echoed.
    EXPECT_EQ(lines.front(), "Command? ------------------------");
}
