// What a displayable object prints: a location as "(row, column)", a quadrant as its record.
#pragma once

#include <string>

#include "galaxy/IDisplayable.h"

std::string printedText(const IDisplayable& shown);
