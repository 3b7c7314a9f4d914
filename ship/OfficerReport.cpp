/*
 * Opens report lines on std::cout and hands the stream back in mid-line for the caller to finish.
 */
#include "ship/OfficerReport.h"

#include <cassert>
#include <cstddef>
#include <iostream>

namespace {
constexpr std::string_view INDENTATION = "   ";
}  // namespace

std::ostream& startReport(const std::string_view header, const int indent) {
    std::cout << header << std::endl;
    return continueReport(indent);
}

std::ostream& continueReport(const int indent) {
    // INDENTATION holds three spaces, so 3 is the widest indent.
    assert(indent >= 0 && static_cast<std::size_t>(indent) <= INDENTATION.size());
    return std::cout << INDENTATION.substr(0, static_cast<std::size_t>(indent));
}
