#include <gtest/gtest.h>

#include "galaxy/Course.h"

TEST(CourseTest, WholeCoursesAreTheEightDirectionsAndFractionsBlendThem) {
    struct Case {
        double course;
        double row;
        double column;
    };
    const Case cases[] = {
        {1, 0, 1},       {2, -1, 1},       {3, -1, 0},    {4, -1, -1},     {5, 0, -1},
        {6, 1, -1},      {7, 1, 0},        {8, 1, 1},     {1.5, -0.5, 1},  {3.25, -1, -0.25},
        {4.5, -0.5, -1}, {6.75, 1, -0.25}, {8.5, 0.5, 1}, {8.75, 0.25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "course " << c.course);
        const CourseStep step = courseStep(c.course);
        EXPECT_DOUBLE_EQ(step.row, c.row);
        EXPECT_DOUBLE_EQ(step.column, c.column);
    }
}

// Sums of binary fractions fall a hair short of whole sectors; positions are rounded to a
// ten-thousandth of a sector, so they land on them.
TEST(CourseTest, PositionsAlongACourseLandOnWholeSectors) {
    struct Case {
        double start;
        double course;
        int steps;
        double row;
        double column;
    };
    const Case cases[] = {
        {6, 1.4, 5, 4, 11},                        // 1.4 climbs 0.3999999999999999 a step
        {1, 5.6, 5, 4, -4},                        // 5.6 falls 0.5999999999999996 a step
        {4, 8.66667, 3, 5, 7},                     // the computer's six figures for 8 + 2/3
        {5, 1.5, 3, 3.5, 8},                       // halves stay halves
        {3, 2.009, 1, 2, 3.991},                   // and a step keeps its own four places
        {4, 6.75, 4, 8, 3},      {4, 3, 0, 4, 4},  // no step, no move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "course " << c.course << ", " << c.steps << " steps");
        const CourseStep step = courseStep(c.course);
        EXPECT_EQ(positionAfter(c.start, step.row, c.steps), c.row);
        EXPECT_EQ(positionAfter(c.start, step.column, c.steps), c.column);
    }
}
