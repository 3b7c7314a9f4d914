/*
 * Joins the folder fixed at build time and the name with a slash, and reads that path.
 */
#include "io/InstalledFile.h"

#include <string>

#include "io/RegularFile.h"

std::optional<std::string> readInstalledFile(const char* const name, const std::size_t largest) {
    return readRegularFile((std::string(VOIDFARER_DATA_FOLDER) + "/" + name).c_str(), largest);
}
