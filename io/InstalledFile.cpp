#include "io/InstalledFile.h"

std::string installedFile(const char* const name) {
    return std::string(VOIDFARER_DATA_FOLDER) + "/" + name;
}
