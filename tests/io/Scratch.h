// A fresh directory for the files of one test, gone with it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class Scratch {
public:
    Scratch() {
        // mkdtemp writes the name it chose over the six X's, so this must be a writable array.
        char name[] = "/tmp/voidfarer-test-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            ADD_FAILURE() << "no scratch directory";
        }
        directory = name;
    }
    ~Scratch() { std::filesystem::remove_all(directory); }
    // A copy would delete the directory while the other object still used it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(const std::string& name) const { return directory + "/" + name; }
    std::string file(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the caller gets the path.
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

private:
    std::string directory;
};
