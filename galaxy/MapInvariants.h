// What must hold of the sector map of the ship's quadrant between commands; the fuzzing build
// checks it after every turn, so a command that corrupts the map stops the game where it did.
#pragma once

#include <string>
#include <vector>

#include "galaxy/Location.h"

class Quadrant;

// One line for each broken rule; empty while the map is sound. Only the ship's own quadrant is
// meant: a quadrant the ship has left keeps a stale map until it is entered again.
std::vector<std::string> sectorMapFaults(const Quadrant& quadrant, const Location& shipSector);

// Prints the faults to standard error and aborts when there are any.
void abortOnSectorMapFaults(const Quadrant& quadrant, const Location& shipSector);
