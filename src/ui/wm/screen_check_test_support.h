#pragma once
// Test code: the screen check's records of a test screen compared with the
// known records kept in wm/testdata/screen_check_known.txt below
// DUVA_TESTDATA, one line a record: "<screen> | <record key>". A record not
// on the list fails, and so does a listed record that no longer occurs, so
// the list only shrinks as the screens are mended.
// The shuffled entries leave the list out (see below).
// DUVA_WRITE_SCREEN_RECORDS=1 appends the screen's records to
// screen_check_found.txt beside the list instead (to start a list or to
// look at what a change gives).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ui/wm/screen_check.h"

namespace wm_test {

inline std::string screen_check_file(const char* file_name)
{
    const char* data = std::getenv("DUVA_TESTDATA");
    return std::string(data ? data : ".") + "/wm/testdata/" + file_name;
}

// The listed keys of the screen, sorted.
inline std::vector<std::string> known_screen_records(const std::string& screen)
{
    std::vector<std::string> keys;
    std::ifstream list(screen_check_file("screen_check_known.txt"));
    const std::string prefix = screen + " | ";
    for (std::string line; std::getline(list, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            keys.push_back(line.substr(prefix.size()));
    std::sort(keys.begin(), keys.end());
    return keys;
}

inline ::testing::AssertionResult screen_records_as_known(const std::string& screen,
                                                          const std::vector<WM_SCREEN_RECORD>& records)
{
    // What a screen shows beside the page under test (the bars' league and
    // club buttons, a shared font setting) still follows what earlier tests
    // of the process left behind; the shuffled entries would see records
    // of another order. The list is held by the entries of each test file,
    // which run in a fixed order; the shuffled ones compare pictures only.
    if (GTEST_FLAG_GET(shuffle))
        return ::testing::AssertionSuccess();
    const char* write = std::getenv("DUVA_WRITE_SCREEN_RECORDS");
    if (write && std::string(write) == "1") {
        std::ofstream found(screen_check_file("screen_check_found.txt"), std::ios::app);
        for (const std::string& key : screen_record_keys(records))
            found << screen << " | " << key << "\n";
        return found ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "could not write the records";
    }
    const std::vector<std::string> known = known_screen_records(screen);
    std::vector<std::string> now = screen_record_keys(records);
    std::vector<std::string> added, gone;
    std::set_difference(now.begin(), now.end(), known.begin(), known.end(), std::back_inserter(added));
    std::set_difference(known.begin(), known.end(), now.begin(), now.end(), std::back_inserter(gone));
    if (added.empty() && gone.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << screen << ": the screen check's records differ from the known list";
    for (const WM_SCREEN_RECORD& record : records)
        if (std::find(added.begin(), added.end(), record.key()) != added.end())
            failure << "\n  new: " << record.line();
    for (const std::string& key : gone)
        failure << "\n  mended (take it off " << screen_check_file("screen_check_known.txt") << "): " << key;
    return failure;
}

}  // namespace wm_test
