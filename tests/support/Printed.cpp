/*
 * Streams a displayable object into a string that tests can compare.
 */
#include "support/Printed.h"

#include <sstream>

std::string printed(const IDisplayable& shown) {
    std::ostringstream out;
    out << shown;
    return out.str();
}
