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
        const CourseStep step = courseStep(c.course);
        EXPECT_DOUBLE_EQ(step.row, c.row) << "course " << c.course;
        EXPECT_DOUBLE_EQ(step.column, c.column) << "course " << c.course;
    }
}
