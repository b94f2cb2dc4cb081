/*
 * Checks the cell texts and the clock line against literal strings, blanks included, since the
 * pages show these strings unchanged. Both tests walk a table of cases and attach each row's
 * reason to its failure message. They need no league, database or bench, only the text functions
 * themselves.
 */
#include "pages/league/league_page_texts.h"

#include <gtest/gtest.h>

#include "model/league/standings.h"
#include "ui/framework/upper_area_page.h"

namespace {

// The text is already computed when a row is built, so one table can mix calls to different
// functions.
struct TEXT_CASE {
    std::string shown;
    std::string expected;
    const char* why;
};

TEST(StandingsCellTexts, EachCellReadsAsTheTablesShowIt)
{
    // The half sign is expected as the single byte 0xBD, not as a two-byte UTF-8 sequence.
    const TEXT_CASE cases[] = {
        {games_behind_text(0.0), "-", "the leader"},
        {games_behind_text(0.5), "\xBD", "half a game: the sign alone"},
        {games_behind_text(3.5), "3\xBD", "the whole games and the sign"},
        {games_behind_text(4.0), "4", "whole games"},
        {standings_pct_text(0.547), ".547", "no leading zero"},
        {standings_pct_text(1.0), "1.000", "a perfect record keeps its one"},
        {standings_pct_text(0.0), ".000", "no decisions yet"},
        {record_text(6, 4), "6-4", "wins, then losses"},
        {streak_text(3), "W3", "a winning streak"},
        {streak_text(-4), "L4", "a losing streak"},
        {streak_text(0), " ", "no streak: a blank"},
        {magic_number_text(1000), " ", "no magic number"},
        {magic_number_text(12), "12", "games still to win"},
        {magic_number_text(0), "X", "clinched"},
        {magic_number_text(-2), "X", "clinched some time ago"},
        {win_difference_text(4), "+4", "ahead of the expected wins"},
        {win_difference_text(-3), "-3", "behind them"},
        {win_difference_text(0), "0", "right on them"},
    };
    for (const TEXT_CASE& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.why;
}

// Holds the arguments rather than the result; the loop makes the call.
struct CLOCK_CASE {
    int32_t seconds;
    bool with_manager;
    float zone;
    const char* expected;
    const char* why;
};

TEST(RealtimeClockText, TheZoneMovesTheClockAndTheDialWraps)
{
    // The midnight row carries twice: 22:30 plus 90 minutes is 23:60, then 24:00, then hour 0. The
    // two blanks before PM or AM are part of the format.
    const CLOCK_CASE cases[] = {
        {600, true, -5.5f, "6:40:00  PM ", "330 minutes back from 0:10: the evening before, no zone name"},
        {600, true, -5.0f, "7:10:00  PM EST", "a whole-hour zone with its name"},
        {13 * 3600 + 5 * 60 + 9, false, 0.0f, "1:05:09  PM ", "no manager: the clock as it is"},
        {12 * 3600, false, 0.0f, "12:00:00  PM ", "noon"},
        {11 * 3600 + 59 * 60, false, 0.0f, "11:59:00  AM ", "before noon"},
        {22 * 3600 + 30 * 60, true, 1.5f, "0:00:00  AM ", "midnight reached through the zone wraps to hour 0"},
        {23 * 3600, true, 2.0f, "1:00:00  AM EET", "past midnight, with the zone's name"},
        {24 * 3600, false, 0.0f, "0:00:00  AM ", "the day's end is the next day's start"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, so one run reports every wrong case.
    for (const CLOCK_CASE& c : cases)
        EXPECT_EQ(realtime_clock_text(c.seconds, c.with_manager, c.zone), c.expected) << c.why;
}

}  // namespace
