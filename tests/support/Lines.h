// The lines the player sees, as tests write them down: one string a line, joined with +.
#pragma once

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

Lines operator+(Lines lines, const Lines& more);
