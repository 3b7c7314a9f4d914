/*
 * Appends to a by-value copy, so neither operand of a sum changes.
 */
#include "support/Lines.h"

Lines operator+(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}
