// The bridge's reports: an officer or a control room names itself on a line of its own, and what
// it reports follows on lines indented under it.
#pragma once

#include <ostream>
#include <string_view>

// Most reports indent their lines by two spaces, a few by three.
constexpr int REPORT_INDENT = 2;
constexpr int WIDE_REPORT_INDENT = 3;

// Prints the header line, then the indentation of the report's first line, which the caller
// finishes on the stream answered.
std::ostream& startReport(std::string_view header, int indent = REPORT_INDENT);
// The indentation of a further line of the same report.
std::ostream& continueReport(int indent = REPORT_INDENT);
