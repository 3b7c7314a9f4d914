// The enemy's name where the reports speak of several of its ships.
#pragma once

#include <string>

std::string enemyPluralName();
