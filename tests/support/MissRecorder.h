#pragma once

#include <gtest/gtest.h>

// Road and screenshot tests must see every text they showed translated: this
// listener records the keys DzLanguage found no entry for during such a test
// and makes the program fail when there were any.
class MissRecorder : public ::testing::EmptyTestEventListener {
public:
    // Whether a test runs with the recorder: every test of a screenshot
    // program (it runs on X) and every test whose suite or name says "Road".
    static bool records(const ::testing::TestInfo &test);
    // True once any recorded test showed a text without an entry.
    static bool sawMisses();

    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestEnd(const ::testing::TestInfo &test) override;
};
