// Texts the game prints in many places, written once for every test that expects them.
#pragma once

#include <string>

// The pause, with the line end that a typed Enter leaves behind it.
inline const std::string PAUSE_LINE = "\n====Press [Enter] to continue ====\n";
// The course prompt of the engines and the torpedoes alike.
inline const std::string COURSE_PROMPT = "Course (1-9): ";
inline const std::string COMPUTER_PROMPT = "Computer active and awating command: ";
// The rule above and below the short range scan's map.
inline const std::string SHORT_SCAN_EDGE = "------------------------";
// The rule between the long range scan's rows.
inline const std::string LONG_SCAN_SEPARATOR = "--------------------";
