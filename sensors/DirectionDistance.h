// The course and the number of sectors from one point to another, as the computer prints them.
#pragma once

#include "galaxy/Location.h"

void printDirectionDistance(double startRow, double startColumn, double targetRow,
                            double targetColumn);
void printDirectionDistanceBetween(const Location& from, const Location& to);
