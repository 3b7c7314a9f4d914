/*
 * Turns a displayable object into text through its stream operator.
 */
#include "support/PrintedText.h"

#include <sstream>

std::string printedText(const IDisplayable& shown) {
    std::ostringstream out;
    out << shown;
    return out.str();
}
