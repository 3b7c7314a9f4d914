/*
 * Asks for a course and gives it back in the range from 1 up to but not including 9, or 0 after
 * reporting a refusal. No valid course is 0, so callers can test for it.
 */
#include <iostream>
#include <optional>

#include "io/Input.h"
#include "ship/OfficerReport.h"
#include "ship/ShipSystem.h"

namespace {
constexpr double FIRST_COURSE = 1;
// Course 9 points the same way as course 1.
constexpr double LAST_COURSE = 9;
}  // namespace

double ShipSystem::getCourse(const std::string& officer) const {
    std::cout << "Course (1-9): ";
    const std::optional<double> answer = input::readReal();
    std::cout << std::endl;
    double course = answer.value_or(0);
    // Folded before the range check: 9 becomes 1, while 8.5 stays as it is and 9.5 is refused.
    if (course == LAST_COURSE) {
        course = FIRST_COURSE;
    }
    if (!answer || course < FIRST_COURSE || course > LAST_COURSE) {
        startReport(officer + " reports:") << "Incorrect course data, sir!" << std::endl
                                           << std::endl;
        return 0;
    }
    return course;
}
