// The hints of the progress dialog: how hints.txt fills the list on a first
// and a later run, the shuffle, and how long each hint stays.

#include "ui/app/hints.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the tick count, so time moves only when a test adds to it and the limits can be
// hit to the millisecond.
uint32_t clock_ms = 500000;
uint32_t test_tick() { return clock_ms; }

// The list, the current hint and its tick are globals shared by every test, so the fixture resets
// them around each one. The shuffle's state is not reset: a test that needs a repeatable order
// seeds it itself.
class Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, which is why it gets the string's own writable
        // buffer.
        std::string pattern = (fs::temp_directory_path() / "duva_hints_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "misc");
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        // load_hint_list looks in "$MYCUSTDATA/misc", which now resolves to the folder made above.
        add_path_macro("$MYCUSTDATA", &custom);
        clock_ms = 500000;
        set_clock_source({&test_tick, nullptr});
        progress_hint_shown_tick = 0;
    }
    void TearDown() override
    {
        // Must come before the clock is given back, since it reads the tick count. It also frees
        // the texts the test put in the list.
        delete_hint_list();
        set_clock_source({});
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    void write_hints(const std::string& text) const { std::ofstream(root / "misc" / "hints.txt") << text; }
    static std::vector<std::string> list()
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < progress_hints.count; ++i)
            texts.emplace_back(static_cast<const KELM_STRING*>(progress_hints.get(i))->c_str());
        return texts;
    }
    static std::vector<std::string> ten_hints()
    {
        std::vector<std::string> hints;
        // Single digits keep the hints in sorted order, so a shuffled list can be sorted and
        // compared with them directly.
        for (int i = 0; i < 10; ++i)
            hints.push_back("Hint number " + std::to_string(i) + ".");
        return hints;
    }
    static std::string lines(const std::vector<std::string>& hints)
    {
        std::string text;
        for (const std::string& hint : hints)
            text += hint + "\n";
        return text;
    }

    fs::path root;
};

const char* const welcome =
    "Welcome to DUVA Baseball 14! Please wait while DUVA installs the customizable data files to your personal "
    "DUVA folder.";

TEST_F(Hints, AFirstRunStartsWithTheWelcomeTextAndKeepsTheFileOrder)
{
    // Covers an empty line, a CRLF ending and a last line without a line end.
    write_hints("First hint.\n\nSecond hint.\r\nThird hint.");
    ASSERT_TRUE(load_hint_list(true));
    EXPECT_EQ(list(), (std::vector<std::string>{welcome, "First hint.", "Second hint.", "Third hint."}))
        << "empty lines are no hints";
    EXPECT_STREQ(progress_hint_text.c_str(), welcome) << "the first hint is current at once";
    EXPECT_EQ(next_progress_hint, 1);

    // Loaded again, nothing is doubled.
    ASSERT_TRUE(load_hint_list(true));
    EXPECT_EQ(progress_hints.count, 4);
}

TEST_F(Hints, WithoutHintsTxtOnlyTheWelcomeTextIsThereAndNothingIsCurrentYet)
{
    // The welcome text is added before the file is opened, and the failed open returns before the
    // rotation: one entry, none current.
    EXPECT_FALSE(load_hint_list(true));
    EXPECT_EQ(list(), std::vector<std::string>{welcome});
    EXPECT_STREQ(progress_hint_text.c_str(), "");
    clock_ms += 1;
    rotate_progress_hint_text();
    EXPECT_STREQ(progress_hint_text.c_str(), welcome) << "an empty hint is replaced at the next call";

    EXPECT_FALSE(load_hint_list(false));
    EXPECT_EQ(progress_hints.count, 0);
    clock_ms += 1;
    // With no entries the wrap finds nothing to show either, so the text is set to empty.
    rotate_progress_hint_text();
    EXPECT_STREQ(progress_hint_text.c_str(), "") << "no hints: an empty hint";
}

// A later run shows the hints in a new order each time: over 100 seeds every
// hint is there exactly once, and the orders differ.
TEST_F(Hints, LaterRunsShuffleWithoutLosingOrDoublingAHint)
{
    const std::vector<std::string> hints = ten_hints();
    write_hints(lines(hints));
    std::set<std::vector<std::string>> orders;
    std::set<std::string> first_hints;
    int unchanged = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        seed_hint_shuffle(seed);
        ASSERT_TRUE(load_hint_list(false));
        std::vector<std::string> shown = list();
        unchanged += shown == hints;
        orders.insert(shown);
        first_hints.insert(progress_hint_text.c_str());
        EXPECT_EQ(shown[0], progress_hint_text.c_str()) << "the first of the new order is current";
        // Sorting destroys the shown order, so it comes after the checks that need it.
        std::sort(shown.begin(), shown.end());
        ASSERT_EQ(shown, hints) << "seed " << seed;
    }
    // Ten hints have 3,628,800 orders, so repeats are rare but possible; the limits leave room for
    // a few.
    EXPECT_LE(unchanged, 2);
    EXPECT_GE(orders.size(), 95u);
    EXPECT_GE(first_hints.size(), 8u) << "every hint gets its turn to be first";
}

// Each hint stays 90 ms per character; past the last one the list is
// shuffled and shown again, whole.
TEST_F(Hints, AHintStays90MillisecondsPerCharacterAndTheListWrapsShuffled)
{
    std::vector<std::string> hints;
    for (char c = 'a'; c < 'a' + 5; ++c)
        hints.push_back(std::string(20, c));
    seed_hint_shuffle(7);
    // Filled by hand rather than loaded, the list keeps a known order. Clearing it first also sets
    // the shown tick to 499999, so the rotation below sees 1 ms against 0 for the empty text.
    delete_hint_list();
    for (const std::string& hint : hints)
        progress_hints.add(new KELM_STRING(hint.c_str()));
    rotate_progress_hint_text();
    ASSERT_EQ(progress_hint_text.c_str(), hints[0]);

    // 20 * 90 = 1800, and a hint still stays when the elapsed time equals its limit; only 1801
    // moves on.
    clock_ms += 1800;
    rotate_progress_hint_text();
    EXPECT_EQ(progress_hint_text.c_str(), hints[0]) << "20 characters stay 1.8 s";
    clock_ms += 1;
    rotate_progress_hint_text();
    EXPECT_EQ(progress_hint_text.c_str(), hints[1]);
    rotate_progress_hint_text();
    EXPECT_EQ(progress_hint_text.c_str(), hints[1]) << "no time passed";

    std::vector<std::string> shown;
    // Two of the five hints have been shown: three calls finish the round, and the fourth finds
    // the index at 5, shuffles and starts the second round.
    for (int i = 0; i < 3 + 5; ++i) {
        clock_ms += 1801;
        rotate_progress_hint_text();
        shown.emplace_back(progress_hint_text.c_str());
    }
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{hints[2], hints[3], hints[4]}));
    std::vector<std::string> second_round(shown.begin() + 3, shown.end());
    std::sort(second_round.begin(), second_round.end());
    EXPECT_EQ(second_round, hints) << "after the wrap every hint comes once more";
}

TEST_F(Hints, ALongLineIsOneHintCut)
{
    // The 1024-byte buffer holds 1023 letters and the terminator. The other 1977 are read as
    // continuations and skipped, so "Short." is the next hint. A first run does not shuffle, which
    // keeps the indices fixed.
    write_hints(std::string(3000, 'x') + "\nShort.\n");
    ASSERT_TRUE(load_hint_list(true));
    ASSERT_EQ(progress_hints.count, 3);
    EXPECT_EQ(list()[1], std::string(1023, 'x'));
    EXPECT_EQ(list()[2], "Short.");
}

}  // namespace
