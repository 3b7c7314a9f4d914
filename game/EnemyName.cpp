/*
 * Supplies one fixed plural, built as a new string per call.
 */
#include "game/EnemyName.h"

std::string enemyPluralName() { return "Zorathis"; }
