/*
 * Holds the label functions to literal tables, row by row, so that a changed word, band edge or
 * out-of-table text fails with its key. Two row types carry the tables: one text per key for the
 * plain functions, two for those with a flag. The walkers compare each result before they ask for
 * the next, so the small rings behind the functions never disturb a table. The later tests turn to
 * what tables can't show: flag combinations, real dates, appending to the shared buffer, and how
 * long a returned pointer keeps its text.
 */
#include "platform/label_texts.h"

#include <gtest/gtest.h>

namespace {

// Samples rather than walks the positions: plain plurals, the irregular "baseman" to "Basemen",
// the three pitching roles 11 to 13, and the keys 0 and 14 just outside the table, which give an
// empty text whatever the flags.
TEST(PositionNames, SingularPluralAndCapitals)
{
    const struct {
        bool capitalised;
        int32_t position;
        bool plural;
        const char* text;
    } cases[] = {
        {false, 1, false, "pitcher"},         {true, 1, true, "Pitchers"},
        {false, 3, false, "first baseman"},   {true, 3, true, "First Basemen"},
        {false, 10, true, "designated hitters"}, {false, 11, false, "starting pitcher"},
        {false, 12, false, "reliever"},       {true, 13, true, "Closers"},
        {false, 0, false, ""},                {true, 14, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(position_group_text(c.capitalised, c.position, c.plural), c.text) << c.position;
}

}  // namespace

#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/label_text_ring.h"
#include "platform/plain_letters.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

// Each label function walked over its keys, against the rows as the game
// shows them, with the first key outside the table on each side.
struct ROW {
    // Wider than the uint8_t some functions take, so one row type serves them all and can hold -1
    // for the functions with a signed key.
    int32_t key;
    const char* text;
};

// Takes a plain function pointer: a function with an int32_t key is passed by name, and one with a
// uint8_t key through a lambda that captures nothing and casts. The name and key go into the
// message because every table fails on the same source line.
void expect_rows(const char* name, const char* (*label)(int32_t), const std::vector<ROW>& rows)
{
    for (const ROW& row : rows)
        EXPECT_STREQ(label(row.key), row.text) << name << " " << row.key;
}

TEST(LabelTexts, ScalesAndWordsByValue)
{
    // The cast keeps the low eight bits, so rows for a byte-keyed function have to stay within 0
    // to 255; a row of 256 would really test key 0.
    expect_rows("scouting preference", [](int32_t k) { return scouting_preference_text(uint8_t(k)); },
                {{0, "Highly Favor Ability"}, {1, "Favor Ability"}, {2, "Neutral"}, {3, "Favor Tools"},
                 {4, "Highly Favor Tools"}, {5, "-"}, {255, "-"}});
    // Both edges of each band are listed, so a limit moved by one shows up: 39 is still "Very Low"
    // and 40 is already "Low".
    expect_rows("personality", [](int32_t k) { return personality_level_text(uint8_t(k)); },
                {{0, "Very Low"}, {39, "Very Low"}, {40, "Low"}, {79, "Low"}, {80, "Normal"}, {119, "Normal"},
                 {120, "High"}, {159, "High"}, {160, "Very High"}, {255, "Very High"}});
    expect_rows("reputation", manager_reputation_text,
                {{-1, ""}, {0, "Greenhorn"}, {1, "Very inexperienced"}, {2, "Still inexperienced"}, {3, "Bad GM"},
                 {4, "Below Average GM"}, {5, "Average GM"}, {6, "Solid GM"}, {7, "Good GM"}, {8, "Very Good GM"},
                 {9, "Great GM"}, {10, "Living Legend"}, {11, ""}});
    expect_rows("negotiation", negotiation_difficulty_text,
                {{0, ""}, {1, "Extremely Hard"}, {2, "Hard"}, {3, "Normal"}, {4, "Easy"}, {5, "Very Easy"}, {6, ""}});
    // Zero is a single value apart from the scale: 0 gives "-", while -5 and 1 on either side of
    // it both give "Furious". A plain "below 8" test placed ahead of the zero case would break the
    // first row.
    expect_rows("mood", mood_text,
                {{0, "-"},         {-5, "Furious"},   {1, "Furious"},     {7, "Furious"},    {8, "Mad"},
                 {15, "Mad"},      {16, "Angry"},     {22, "Angry"},      {23, "Upset"},     {30, "Upset"},
                 {31, "Unhappy"},  {35, "Unhappy"},   {36, "Worried"},    {40, "Worried"},   {41, "Undecided"},
                 {44, "Undecided"}, {45, "Normal"},   {49, "Normal"},     {50, "Good"},      {59, "Good"},
                 {60, "Happy"},    {75, "Happy"},     {76, "Very Happy"}, {82, "Very Happy"}, {83, "Delighted"},
                 {90, "Delighted"}, {91, "Ecstatic"}, {500, "Ecstatic"}});
    // The division drops the fraction towards zero, which decides the lowest rows: -1 / 2 + 1 is
    // 1, "Unmerciful", but -2 / 2 + 1 is 0 and gives the single space. At the top, 10 / 2 + 1 is 6
    // and is capped to 5, the same word as for 8.
    expect_rows("patience", owner_patience_text,
                {{-2, " "}, {-1, "Unmerciful"}, {1, "Unmerciful"}, {2, "Demanding"}, {3, "Demanding"},
                 {4, "Tolerant"}, {6, "Lenient"}, {8, "Understanding"}, {10, "Understanding"}});
    // The same steps with other words: 5 / 2 + 1 is 3, "Economizer"; 7 gives 4, "Charitable"; -3
    // gives 0 and so the single space.
    expect_rows("fiscal", owner_fiscal_personality_text,
                {{-3, " "}, {0, "Penny-pincher"}, {2, "Controlling"}, {5, "Economizer"}, {7, "Charitable"},
                 {9, "Generous"}});
    // The levels don't rise all the way: 7, "Disliked", follows the most popular one, so a larger
    // level doesn't mean more popular. Keys outside the table give one space here, which the
    // comparison tells apart from an empty text.
    expect_rows("popularity", popularity_text,
                {{-1, " "}, {0, "Unknown"}, {1, "Insignificant"}, {2, "Fair"}, {3, "Well Known"}, {4, "Popular"},
                 {5, "Very Popular"}, {6, "Extremely Popular"}, {7, "Disliked"}, {8, " "}});
    // Open only at the top: any size above 10 keeps the last word, while the loyalty scale below
    // falls back to the empty text at 11.
    expect_rows("market", market_size_text,
                {{-1, ""}, {0, "Nonexistent"}, {1, "Minimal"}, {2, "Tiny"}, {3, "Small"}, {4, "Below Avg."},
                 {5, "Average"}, {6, "Above Avg."}, {7, "Rather Big"}, {8, "Big"}, {9, "Very Big"}, {10, "HUGE"},
                 {11, "ASTRONOMICAL"}, {25, "ASTRONOMICAL"}});
    expect_rows("loyalty", fan_loyalty_text,
                {{-1, ""}, {0, "Nonexistent"}, {1, "Minimal"}, {2, "Pathetic"}, {3, "Poor"}, {4, "Below Avg."},
                 {5, "Average"}, {6, "Above Avg."}, {7, "Good Loyalty"}, {8, "Very Good"}, {9, "Great"},
                 {10, "EXTREME"}, {11, ""}});
    expect_rows("hitter type", hitter_type_text,
                {{-1, "-"}, {0, "Normal"}, {1, "Spray Hitter"}, {2, "Pull Hitter"}, {3, "-"}});
    // Codes 11 and 12 mean something else here than in position_text: "PH" and "PR" for a game,
    // against "SP" and "MR" there. The two tables can't stand in for each other.
    expect_rows("game position", [](int32_t k) { return game_position_abbreviation(uint8_t(k)); },
                {{0, "-"}, {1, "P"}, {2, "C"}, {3, "1B"}, {4, "2B"}, {5, "3B"}, {6, "SS"}, {7, "LF"}, {8, "CF"},
                 {9, "RF"}, {10, "DH"}, {11, "PH"}, {12, "PR"}, {13, "-"}});
    // Neighbouring bands overlap, so a speed alone doesn't name its band: 83 lies in bands 2, 3
    // and 4. A negative band reads "101+" like one that is too high; only 0 gives "-".
    expect_rows("velocity range", velocity_range_text,
                {{0, "-"},      {1, "75-80"},  {2, "80-83"},  {3, "82-84"},  {4, "83-85"},  {5, "84-86"},
                 {6, "85-87"},  {7, "86-88"},  {8, "87-89"},  {9, "89-90"},  {10, "90-92"}, {11, "91-93"},
                 {12, "92-94"}, {13, "93-95"}, {14, "94-96"}, {15, "95-97"}, {16, "96-98"}, {17, "97-99"},
                 {18, "98-100"}, {19, "99-101"}, {20, "101+"}, {-1, "101+"}});
    expect_rows("velocity", velocity_text, {{0, "-"}, {10, "90-92 Mph"}, {25, "101+ Mph"}, {1, "75-80 Mph"}});
    // Indexed by band, each entry the upper speed of that band's text: band 10, "90-92", sorts as
    // 92. Band 0 has no speeds and takes 75, below the 80 of band 1, and 102 puts the open band
    // after band 19's 101.
    const int32_t sort_keys[] = {75, 80, 83, 84, 85, 86, 87, 88, 89, 90, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
    for (int32_t band = 0; band < 20; ++band)
        EXPECT_EQ(velocity_sort_key(band), sort_keys[band]) << band;
    EXPECT_EQ(velocity_sort_key(20), 102);
    EXPECT_EQ(velocity_sort_key(-1), 102);
}

// The two texts of one key for a function with a flag: full is expected for true and short_form
// for false, whatever the flag means to that function.
struct LONG_SHORT_ROW {
    int32_t key;
    const char* full;
    const char* short_form;
};

// Out-of-table rows repeat their text in both columns, which also checks that the flag has no
// effect on the fallback.
void expect_long_short(const char* name, const char* (*label)(int32_t, bool), const std::vector<LONG_SHORT_ROW>& rows)
{
    for (const LONG_SHORT_ROW& row : rows) {
        EXPECT_STREQ(label(row.key, true), row.full) << name << " " << row.key;
        EXPECT_STREQ(label(row.key, false), row.short_form) << name << " " << row.key;
    }
}

TEST(LabelTexts, LongAndShortForms)
{
    // One table for both functions, so batting and throwing hands can't drift apart; only the key
    // types differ, hence the cast for throws_text.
    const std::vector<LONG_SHORT_ROW> hands = {{0, "-", "-"}, {1, "Right", "R"}, {2, "Left", "L"},
                                               {3, "Switch", "S"}, {4, "-", "-"}};
    expect_long_short("bats", bats_text, hands);
    expect_long_short("throws", [](int32_t k, bool f) { return throws_text(uint8_t(k), f); }, hands);
    expect_long_short("pitcher role", [](int32_t k, bool f) { return pitcher_role_text(uint8_t(k), f); },
                      {{10, "-", "-"}, {11, "Starter", "SP"}, {12, "Reliever", "MR"}, {13, "Closer", "CL"},
                       {14, "-", "-"}});
    // A default argument is not part of a function's type, so through the pointer the flag is
    // always passed and the default long form is not exercised here.
    expect_long_short("coach role", coach_role_text,
                      {{-1, "-", "-"},
                       {0, "All Coaches", "All"},
                       {1, "Manager", "MA"},
                       {2, "Bench Coach", "BC"},
                       {3, "General Manager", "GM"},
                       {4, "Pitching Coach", "PC"},
                       {5, "Hitting Coach", "HC"},
                       {6, "Scouting Director", "SD"},
                       {7, "Scout", "SC"},
                       {8, "Team Trainer", "DO"},  // the trainer's own abbreviation
                       {9, "Owner", "OW"},
                       {10, "-", "-"}});
    // Numbered differently from the coach roles above: 1 is the general manager here and the
    // manager there, and the owner is 13 "OWN" against 9 "OW". A code has to go to the function of
    // its own scale. Rows 7, 9 and 11 take the ends and the middle of the scouts' range.
    expect_long_short("staff position", staff_position_text,
                      {{0, "-", "-"},
                       {1, "General Manager", "GM"},
                       {2, "Manager", "MAN"},
                       {3, "Bench Coach", "BC"},
                       {4, "Pitching Coach", "PC"},
                       {5, "Hitting Coach", "HC"},
                       {6, "Scouting Director", "SD"},
                       {7, "Scout", "SD"},  // every scout carries the director's "SD"
                       {9, "Scout", "SD"},
                       {11, "Scout", "SD"},
                       {12, "Team Trainer", "TRA"},
                       {13, "Owner", "OWN"},
                       {14, "-", "-"}});
    // The third argument is held at true, which matters for key 0 alone in the rows tested: its
    // long form is "All Players" here and "----" with false, as the next test shows.
    expect_long_short("position", [](int32_t k, bool f) { return position_text(k, f, true); },
                      {{-1, "-", "-"},
                       {0, "All Players", "-"},
                       {1, "Pitcher", "P"},
                       {2, "Catcher", "C"},
                       {3, "First Base", "1B"},
                       {4, "Second Base", "2B"},
                       {5, "Third Base", "3B"},
                       {6, "Shortstop", "SS"},
                       {7, "Left Field", "LF"},
                       {8, "Center Field", "CF"},
                       {9, "Right Field", "RF"},
                       {10, "Designated Hitter", "DH"},
                       {11, "Starting Pitcher", "SP"},
                       {12, "Reliever", "MR"},
                       {13, "Closer", "CL"},
                       {14, "All Batters", "-"},
                       {15, "-", "-"}});
    expect_long_short("month", [](int32_t k, bool f) { return month_text(uint8_t(k), f); },
                      {{0, "-", "-"},           {1, "January", "Jan"},  {2, "February", "Feb"}, {3, "March", "Mar"},
                       {4, "April", "Apr"},     {5, "May", "May"},      {6, "June", "Jun"},     {7, "July", "Jul"},
                       {8, "August", "Aug"},    {9, "September", "Sep"}, {10, "October", "Oct"},
                       {11, "November", "Nov"}, {12, "December", "Dec"}, {13, "-", "-"}});
    // Levels outside the table give the same text as 0, so a wrong level can't be told from "All
    // Levels" by its label.
    expect_long_short("league level", league_level_text,
                      {{-3, "All Levels", "All"},       {0, "All Levels", "All"},    {1, "Major League Level", "ML"},
                       {2, "Triple A", "AAA"},          {3, "Double A", "AA"},       {4, "Single A", "A"},
                       {5, "Short Season A", "S A"},    {6, "Rookie League", "R"},   {7, "International", "INT"},
                       {8, "Winter League", "WL"},      {9, "College", "COL"},       {10, "High School", "HS"},
                       {11, "All Levels", "All"}});
    // The capitalised flag takes the place of the full one.
    expect_long_short("wind", wind_direction_text,
                      {{-1, "", ""},
                       {0, "Out to Left", "out to left"},
                       {1, "Out to Center", "out to center"},
                       {2, "Out to Right", "out to right"},
                       {3, "Left to Right", "left to right"},
                       {4, "In from Left", "in from left"},
                       {5, "In from Center", "in from center"},
                       {6, "In from Right", "in from right"},
                       {7, "Right to Left", "right to left"},
                       {8, "", ""}});
    expect_long_short("pitch", pitch_name_text,
                      {{0, "-", "-"},
                       {1, "Fastball", "fastball"},
                       {2, "Slider", "slider"},
                       {3, "Curveball", "curveball"},
                       {4, "Screwball", "screwball"},
                       {5, "Forkball", "forkball"},
                       {6, "Changeup", "changeup"},
                       {7, "Sinker", "sinker"},
                       {8, "Splitter", "splitter"},
                       {9, "Knuckleball", "knuckleball"},
                       {10, "Cutter", "cutter"},
                       {11, "Circle Change", "circle change"},
                       {12, "Knuckle Curve", "knuckle curve"},
                       {13, "-", "-"}});
}

// Covers the flag pairs the table above leaves out. The third argument changes the long form of 0
// but not of 14, and neither short form shows more than "-".
TEST(LabelTexts, PositionZeroAndAllBatters)
{
    EXPECT_STREQ(position_text(0, true, false), "----");
    EXPECT_STREQ(position_text(0, true, true), "All Players");
    EXPECT_STREQ(position_text(0, false, true), "-");
    EXPECT_STREQ(position_text(14, true, false), "All Batters");
    EXPECT_STREQ(position_text(14, false, false), "-");
    EXPECT_STREQ(position_text(7), "LF");  // the short form without flags
}

TEST(LabelTexts, HandsWeekdaysAndSplits)
{
    EXPECT_STREQ(handedness_abbreviation(true, true), "RHP");
    EXPECT_STREQ(handedness_abbreviation(false, true), "LHP");
    EXPECT_STREQ(handedness_abbreviation(true, false), "RHB");
    EXPECT_STREQ(handedness_abbreviation(false, false), "LHB");

    const char* const full[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const char* const brief[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // The arguments of set_date run month, year, day. With the 1st on a Sunday, day - 1 is also
    // the index into both arrays, and seven days in a row reach each weekday once.
    for (int day = 1; day <= 7; ++day) {  // 1 January 2012 was a Sunday
        CALENDAR_DATE date;
        date.set_date(1, 2012, day);
        EXPECT_STREQ(weekday_text(date, true), full[day - 1]) << day;
        EXPECT_STREQ(weekday_text(date, false), brief[day - 1]) << day;
    }
    // A default-constructed date stands for one without a weekday.
    EXPECT_STREQ(weekday_text(CALENDAR_DATE(), true), "-");

    // The names of splits 18 to 74 in order, 57 of them; a split's index is its number less 18, so
    // 25 is later[7], "Home". A name put in or left out shifts all those behind it.
    const char* const later[] = {
        "All-Star Game", "Spring Training", "Exhibition", "Playoffs", "Last Year", "2 Years Ago", "Career", "Home",
        "Road", "Grass", "Turf", "Day", "Night", "As Starter", "As Reliever / Substitution", "Pinch Hitting",
        "Close/Late", "Inning 1-3", "Inning 4-6", "Inning 7-9", "Extra Innings", "0 Outs", "1 Outs", "2 Outs",
        "Scoring Position", "Bases Empty", "Runner on 1st", "Runner on 2nd", "Runner on 3rd",
        "Runner on 1st & 2nd", "Runner on 1st & 3rd", "Runner on 2nd & 3rd", "Bases Loaded", "Two Strikes",
        "First Pitch", "Count 0-1", "Count 0-2", "Count 1-0", "Count 1-1", "Count 1-2", "Count 2-0", "Count 2-1",
        "Count 2-2", "Count 3-0", "Count 3-1", "Full Count", "Behind in Count", "Ahead in Count",
        "Batting Leadoff", "Batting 2nd", "Batting 3rd", "Batting 4th", "Batting 5th", "Batting 6th",
        "Batting 7th", "Batting 8th", "Batting 9th",
    };
    for (int split = 18; split <= 74; ++split)
        EXPECT_STREQ(split_name_text(uint8_t(split)), later[split - 18]) << split;
    // The keys below 18 and past the end. Months start at 6, so month m is split m + 5: 10 is May
    // and 17 is December. 0 and 1 share "Overall" with everything above 74.
    const ROW first[] = {{0, "Overall"},      {1, "Overall"},      {2, "Versus Left"}, {3, "Versus Right"},
                         {4, "This Week"},    {5, "Last Week"},    {6, "January"},     {10, "May"},
                         {17, "December"},    {75, "Overall"},     {255, "Overall"}};
    for (const ROW& row : first)
        EXPECT_STREQ(split_name_text(uint8_t(row.key)), row.text) << row.key;
}

TEST(LabelTexts, GamePositionsAppendToTheSharedText)
{
    // A std::string copy, not the pointer: the buffer is shared by the whole program, and the set
    // below overwrites the letters a kept pointer would show.
    const std::string before = shared_text_work_buffer.c_str();
    shared_text_work_buffer.set("PH");
    shared_text_work_buffer.append(", ");
    append_game_position_abbreviation(7);
    shared_text_work_buffer.append(", ");
    // A position outside the table still appends "-", so a list keeps one entry for each position.
    // The separators come from the caller.
    append_game_position_abbreviation(40);
    EXPECT_STREQ(shared_text_work_buffer.c_str(), "PH, LF, -");
    // Puts the buffer back for whoever uses it next. The check above is an EXPECT, which lets the
    // test run on after a failure, so this line is reached either way.
    shared_text_work_buffer.set(before.c_str());
}

// Keeps the first pointer of a run and watches its text change. The rings live on between tests,
// so a run may begin at any slot; only the number of calls after the first one counts.
TEST(LabelTexts, RingsComeRoundAfterTheirSize)
{
    // Five position texts stay; the sixth takes the first one's slot.
    const char* first_position = position_text(1);
    // Calls two to five fill the other four slots; the results aren't needed, only the slots they
    // use up.
    for (int32_t p = 2; p <= 5; ++p)
        position_text(p);
    EXPECT_STREQ(first_position, "P");
    position_text(6);
    EXPECT_STREQ(first_position, "SS");

    // The coach roles have a ring of three: two more calls leave the first text alone and the
    // fourth call replaces it.
    const char* first_role = coach_role_text(1, true);
    coach_role_text(2, true);
    coach_role_text(3, true);
    EXPECT_STREQ(first_role, "Manager");
    coach_role_text(4, true);
    EXPECT_STREQ(first_role, "Pitching Coach");

    const char* first_month = month_text(1, true);
    month_text(2, true);
    month_text(3, true);
    month_text(4, true);
    EXPECT_STREQ(first_month, "April");

    // Each function has a ring of its own: months do not move positions.
    const char* position = position_text(2);
    // Twelve calls go round the month ring of three four times, enough to have overwritten the
    // position's slot if the two functions shared one ring of five.
    for (int m = 1; m <= 12; ++m)
        month_text(uint8_t(m), false);
    EXPECT_STREQ(position, "C");

    // velocity_text writes into the range ring of five.
    const char* range = velocity_range_text(1);
    // The first slot comes from velocity_range_text and the rest from velocity_text, so the sixth
    // call can only reach it if both use one ring. Band 0 would not do here, as velocity_text
    // gives a fixed text for it.
    for (int32_t band = 2; band <= 5; ++band)
        velocity_text(band);
    EXPECT_STREQ(range, "75-80");
    velocity_text(6);
    EXPECT_STREQ(range, "85-87 Mph");
}

// A ring's copy of a text: whole while it fits its slot, cut to the slot
// (its end kept for the terminator) when longer, and the empty text for no
// text at all. Each copy lands in a fresh slot over the one it had before.
TEST(LabelTexts, RingCopiesCutToTheirSlot)
{
    // Two slots of eight characters, seven letters and the terminator: "Pitcher" just fits, while
    // "Pitchers" loses its last letter.
    static LABEL_TEXT_RING<2, 8> ring;
    const struct {
        const char* text;
        const char* copy;
    } cases[] = {
        {nullptr, ""},          {"", ""},           {"C", "C"},
        {"Pitcher", "Pitcher"}, {"Pitchers", "Pitcher"}, {"Designated Hitter", "Designa"},
    };
    for (const auto& c : cases) {
        // The slot it lands in held a longer text before: nothing of it stays.
        ring.next("XXXXXXXXXXXX");
        // As many filling calls as there are slots, so both hold seven X's and the next copy lands
        // on one of them. A copy without its own terminator would show leftover X's after "C".
        ring.next("XXXXXXXXXXXX");
        const char* copy = ring.next(c.text);
        EXPECT_STREQ(copy, c.copy) << (c.text ? c.text : "(none)");
        // Compares addresses, not letters: the result has to be the ring's own storage, even when
        // the text would have fitted as it was.
        EXPECT_NE(copy, c.text);
    }
}

}  // namespace
