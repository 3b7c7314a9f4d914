// Names each row of a table of cases after its own name field, so that a case keeps its name from
// run to run and can be picked out alone.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
