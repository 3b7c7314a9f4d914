/*
 * Holds the one shared stream, whose missing buffer leaves it in a failed state from construction.
 */
#include "game/NullDevice.h"

NullDevice nullDevice;
