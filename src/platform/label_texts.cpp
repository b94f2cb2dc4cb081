/*
 * Turns numeric codes of players, staff, teams, dates and statistics into fixed English labels. A
 * function typically picks an entry from a constant table through lookup(), which answers codes
 * outside the table with a fallback, and copies it into a ring of static slots. The returned
 * pointer is therefore good only until that ring comes round again, and the rings are shared by
 * all callers without locking. The order of the rows is the meaning of the codes, so a row added
 * or moved in the middle renames all codes after it.
 */
#include "platform/label_texts.h"

#include <cstdio>
#include <iterator>

#include "platform/calendar_date.h"
#include "platform/label_text_ring.h"
#include "platform/plain_letters.h"

namespace {

// Two forms of one label, chosen by a flag. For pitches and wind directions the second form is the
// lower-case spelling instead of an abbreviation.
struct LONG_AND_SHORT {
    const char* full;
    const char* short_form;
};

// The text of the key in a table that starts at key `first`, or the
// fallback outside it.
template <size_t N>
const char* lookup(const char* const (&table)[N], int32_t key, int32_t first, const char* fallback)
{
    // The table's size is deduced from the array, so an added row widens the accepted range by
    // itself. For game positions, which start at 1, key 3 gives index 2, "1B", and key 0 gives -1
    // and so the fallback.
    const int32_t index = key - first;
    return index >= 0 && index < int32_t(N) ? table[index] : fallback;
}

// Chosen by overload for tables with two forms. The fallback is returned as it is, whatever `full`
// says.
template <size_t N>
const char* lookup(const LONG_AND_SHORT (&table)[N], int32_t key, int32_t first, bool full, const char* fallback)
{
    const int32_t index = key - first;
    if (index < 0 || index >= int32_t(N))
        return fallback;
    return full ? table[index].full : table[index].short_form;
}

// Codes 1 to 3; 0 and anything else show "-".
const LONG_AND_SHORT HANDS[] = {{"Right", "R"}, {"Left", "L"}, {"Switch", "S"}};
// Looked up from key 11, so 11, 12 and 13 are the starter, reliever and closer, the same codes as
// in POSITION_GROUPS.
const LONG_AND_SHORT PITCHER_ROLES[] = {{"Starter", "SP"}, {"Reliever", "MR"}, {"Closer", "CL"}};
const char* const HITTER_TYPES[] = {"Normal", "Spray Hitter", "Pull Hitter"};

// Starts at 0, unlike the staff table below, which starts at 1 and has another order and partly
// other abbreviations. A code for one must not be used with the other.
const LONG_AND_SHORT COACH_ROLES[] = {
    {"All Coaches", "All"},   {"Manager", "MA"},       {"Bench Coach", "BC"},
    {"General Manager", "GM"}, {"Pitching Coach", "PC"}, {"Hitting Coach", "HC"},
    {"Scouting Director", "SD"}, {"Scout", "SC"},      {"Team Trainer", "DO"},
    {"Owner", "OW"},
};
// The five scouts' jobs share the scouting director's abbreviation.
const LONG_AND_SHORT STAFF_POSITIONS[] = {
    {"General Manager", "GM"}, {"Manager", "MAN"},        {"Bench Coach", "BC"}, {"Pitching Coach", "PC"},
    {"Hitting Coach", "HC"},   {"Scouting Director", "SD"}, {"Scout", "SD"},     {"Scout", "SD"},
    {"Scout", "SD"},           {"Scout", "SD"},           {"Scout", "SD"},       {"Team Trainer", "TRA"},
    {"Owner", "OWN"},
};
const char* const SCOUTING_PREFERENCES[] = {"Highly Favor Ability", "Favor Ability", "Neutral", "Favor Tools",
                                            "Highly Favor Tools"};

// Five steps of 40 points each, indexed directly by personality_level_text, which relies on there
// being five.
const char* const PERSONALITY_LEVELS[] = {"Very Low", "Low", "Normal", "High", "Very High"};
const char* const MANAGER_REPUTATIONS[] = {"Greenhorn",  "Very inexperienced", "Still inexperienced", "Bad GM",
                                           "Below Average GM", "Average GM", "Solid GM", "Good GM",
                                           "Very Good GM", "Great GM", "Living Legend"};
const char* const NEGOTIATION_DIFFICULTIES[] = {"Extremely Hard", "Hard", "Normal", "Easy", "Very Easy"};

// Each mood word holds from its lower bound up to the next row's.
const struct {
    // The rows must stay in falling order, because mood_text takes the first one whose bound is
    // met.
    int32_t from;
    const char* text;
} MOODS[] = {
    {91, "Ecstatic"}, {83, "Delighted"}, {76, "Very Happy"}, {60, "Happy"},  {50, "Good"},
    {45, "Normal"},   {41, "Undecided"}, {36, "Worried"},    {31, "Unhappy"}, {23, "Upset"},
    {16, "Angry"},    {8, "Mad"},
};
// Exactly five words, as the array parameter of owner_step_text demands; another count would not
// compile.
const char* const OWNER_PATIENCE[] = {"Unmerciful", "Demanding", "Tolerant", "Lenient", "Understanding"};
const char* const OWNER_FISCAL_PERSONALITIES[] = {"Penny-pincher", "Controlling", "Economizer", "Charitable",
                                                  "Generous"};
// Not a plain scale: the last entry, 7, is the negative one.
const char* const POPULARITIES[] = {"Unknown", "Insignificant", "Fair", "Well Known", "Popular", "Very Popular",
                                    "Extremely Popular", "Disliked"};

// Sizes 0 to 10; market_size_text has its own word for anything larger.
const char* const MARKET_SIZES[] = {"Nonexistent", "Minimal", "Tiny", "Small",    "Below Avg.", "Average",
                                    "Above Avg.",  "Rather Big", "Big", "Very Big", "HUGE"};
const char* const FAN_LOYALTIES[] = {"Nonexistent", "Minimal",      "Pathetic",  "Poor",  "Below Avg.", "Average",
                                     "Above Avg.",  "Good Loyalty", "Very Good", "Great", "EXTREME"};

struct POSITION_GROUP {
    const char* singular;
    const char* plural;
    const char* singular_lower;
    const char* plural_lower;
};
// Positions 1 to 13. From 11 on these codes differ from GAME_POSITIONS, where 11 is "PH" and 12 is
// "PR".
const POSITION_GROUP POSITION_GROUPS[] = {
    {"Pitcher", "Pitchers", "pitcher", "pitchers"},
    {"Catcher", "Catchers", "catcher", "catchers"},
    {"First Baseman", "First Basemen", "first baseman", "first basemen"},
    {"Second Baseman", "Second Basemen", "second baseman", "second basemen"},
    {"Third Baseman", "Third Basemen", "third baseman", "third basemen"},
    {"Shortstop", "Shortstops", "shortstop", "shortstops"},
    {"Left Fielder", "Left Fielders", "left fielder", "left fielders"},
    {"Center Fielder", "Center Fielders", "center fielder", "center fielders"},
    {"Right Fielder", "Right Fielders", "right fielder", "right fielders"},
    {"Designated Hitter", "Designated Hitters", "designated hitter", "designated hitters"},
    {"Starting Pitcher", "Starting Pitchers", "starting pitcher", "starting pitchers"},
    {"Reliever", "Relievers", "reliever", "relievers"},
    {"Closer", "Closers", "closer", "closers"},
};
const char* const GAME_POSITIONS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};

const LONG_AND_SHORT PITCH_NAMES[] = {
    {"Fastball", "fastball"},     {"Slider", "slider"},       {"Curveball", "curveball"},
    {"Screwball", "screwball"},   {"Forkball", "forkball"},   {"Changeup", "changeup"},
    {"Sinker", "sinker"},         {"Splitter", "splitter"},   {"Knuckleball", "knuckleball"},
    {"Cutter", "cutter"},         {"Circle Change", "circle change"}, {"Knuckle Curve", "knuckle curve"},
};
// The ranges overlap and are not evenly spaced: that is how scouts call them.
const char* const VELOCITY_RANGES[] = {"-",     "75-80", "80-83", "82-84", "83-85", "84-86",  "85-87",
                                       "86-88", "87-89", "89-90", "90-92", "91-93", "92-94",  "93-95",
                                       "94-96", "95-97", "96-98", "97-99", "98-100", "99-101"};
// Top speeds; band 10 skips 91.
const int32_t VELOCITY_SORT_KEYS[] = {75, 80, 83, 84, 85, 86, 87, 88, 89, 90,
                                      92, 93, 94, 95, 96, 97, 98, 99, 100, 101};

const LONG_AND_SHORT MONTHS[] = {
    {"January", "Jan"}, {"February", "Feb"}, {"March", "Mar"},     {"April", "Apr"},
    {"May", "May"},     {"June", "Jun"},     {"July", "Jul"},      {"August", "Aug"},
    {"September", "Sep"}, {"October", "Oct"}, {"November", "Nov"}, {"December", "Dec"},
};
// The week starts with Sunday as day 1.
const LONG_AND_SHORT WEEKDAYS[] = {
    {"Sunday", "Sun"},   {"Monday", "Mon"}, {"Tuesday", "Tue"},  {"Wednesday", "Wed"},
    {"Thursday", "Thu"}, {"Friday", "Fri"}, {"Saturday", "Sat"},
};
const LONG_AND_SHORT WIND_DIRECTIONS[] = {
    {"Out to Left", "out to left"},   {"Out to Center", "out to center"}, {"Out to Right", "out to right"},
    {"Left to Right", "left to right"}, {"In from Left", "in from left"}, {"In from Center", "in from center"},
    {"In from Right", "in from right"}, {"Right to Left", "right to left"},
};
const LONG_AND_SHORT LEAGUE_LEVELS[] = {
    {"Major League Level", "ML"}, {"Triple A", "AAA"},     {"Double A", "AA"},       {"Single A", "A"},
    {"Short Season A", "S A"},    {"Rookie League", "R"},  {"International", "INT"}, {"Winter League", "WL"},
    {"College", "COL"},           {"High School", "HS"},
};
// Splits 2 to 5; 6 to 17 are the months; then 18 to 74.
const char* const FIRST_SPLITS[] = {"Versus Left", "Versus Right", "This Week", "Last Week"};
const char* const LATER_SPLITS[] = {
    "All-Star Game", "Spring Training", "Exhibition", "Playoffs", "Last Year", "2 Years Ago", "Career", "Home",
    "Road", "Grass", "Turf", "Day", "Night", "As Starter", "As Reliever / Substitution", "Pinch Hitting",
    "Close/Late", "Inning 1-3", "Inning 4-6", "Inning 7-9", "Extra Innings", "0 Outs", "1 Outs", "2 Outs",
    "Scoring Position", "Bases Empty", "Runner on 1st", "Runner on 2nd", "Runner on 3rd", "Runner on 1st & 2nd",
    "Runner on 1st & 3rd", "Runner on 2nd & 3rd", "Bases Loaded", "Two Strikes", "First Pitch", "Count 0-1",
    "Count 0-2", "Count 1-0", "Count 1-1", "Count 1-2", "Count 2-0", "Count 2-1", "Count 2-2", "Count 3-0",
    "Count 3-1", "Full Count", "Behind in Count", "Ahead in Count", "Batting Leadoff", "Batting 2nd",
    "Batting 3rd", "Batting 4th", "Batting 5th", "Batting 6th", "Batting 7th", "Batting 8th", "Batting 9th",
};
// Splits 18 to 74 make 57 names. A forgotten or doubled entry would shift all the names after it,
// and this stops the build instead.
static_assert(std::size(LATER_SPLITS) == 74 - 18 + 1);

// One ring per function, as each function's results are kept apart.
LABEL_TEXT_RING<3> bats_ring, throws_ring, pitcher_role_ring, hitter_type_ring, coach_role_ring,
    staff_position_ring, scouting_preference_ring, personality_ring, reputation_ring, negotiation_ring, mood_ring,
    patience_ring, fiscal_ring, popularity_ring, market_ring, loyalty_ring, position_group_ring,
    game_position_ring, pitch_name_ring, month_ring, weekday_ring, wind_ring, league_level_ring, split_ring;
// velocity_range_text and velocity_text both draw from this ring, so calls to either use up its
// five slots.
LABEL_TEXT_RING<5> velocity_ring;

// owner_patience_text's steps: value / 2 + 1 (truncated toward zero), at
// most 5; 0 or less has no word.
const char* owner_step_text(const char* const (&words)[5], int32_t value)
{
    // Values 0 and 1 give step 1, 2 and 3 give step 2, and 8 or more give step 5. -1 still gives
    // step 1, because -1 / 2 is 0; from -2 down the step is 0 or less and the result is a single
    // space.
    int32_t step = value / 2 + 1;
    if (step > 5)
        step = 5;
    return lookup(words, step, 1, " ");
}

}  // namespace

// With three slots the fourth call overwrites the text returned by the first, so at most three
// results can be used in one expression.
const char* bats_text(int32_t code, bool full)
{
    return bats_ring.next(lookup(HANDS, code, 1, full, "-"));
}

const char* throws_text(uint8_t code, bool full)
{
    return throws_ring.next(lookup(HANDS, code, 1, full, "-"));
}

// Returns string literals, not ring slots, so these pointers never expire. There is no form for a
// switch hitter: the caller has to settle on a side first.
const char* handedness_abbreviation(bool right_handed, bool pitcher)
{
    if (pitcher)
        return right_handed ? "RHP" : "LHP";
    return right_handed ? "RHB" : "LHB";
}

const char* pitcher_role_text(uint8_t position, bool full)
{
    return pitcher_role_ring.next(lookup(PITCHER_ROLES, position, 11, full, "-"));
}

const char* hitter_type_text(int32_t kind)
{
    return hitter_type_ring.next(lookup(HITTER_TYPES, kind, 0, "-"));
}

const char* coach_role_text(int32_t role, bool full)
{
    return coach_role_ring.next(lookup(COACH_ROLES, role, 0, full, "-"));
}

// Jobs 7 to 11 all read "Scout" in full but "SD" when short, so the short form cannot tell them
// from the director, job 6.
const char* staff_position_text(int32_t job, bool full)
{
    return staff_position_ring.next(lookup(STAFF_POSITIONS, job, 1, full, "-"));
}

const char* scouting_preference_text(uint8_t preference)
{
    return scouting_preference_ring.next(lookup(SCOUTING_PREFERENCES, preference, 0, "-"));
}

const char* personality_level_text(uint8_t value)
{
    // 0 to 39 is step 1 and 160 to 199 step 5. A byte can reach 255, which gives step 7, so the
    // cap keeps the index inside the table; no lower check is needed as the value is unsigned.
    const int32_t step = value / 40 + 1;
    return personality_ring.next(PERSONALITY_LEVELS[(step > 5 ? 5 : step) - 1]);
}

const char* manager_reputation_text(int32_t level)
{
    // An unknown level gives an empty text here, not the "-" used by many of the others.
    return reputation_ring.next(lookup(MANAGER_REPUTATIONS, level, 0, ""));
}

const char* negotiation_difficulty_text(int32_t level)
{
    return negotiation_ring.next(lookup(NEGOTIATION_DIFFICULTIES, level, 1, ""));
}

const char* mood_text(int32_t mood)
{
    // Zero stands apart from the scale and shows "-". It must be tested first, or it would fall
    // through to "Furious" like 1 to 7 and the negative values.
    if (mood == 0)
        return mood_ring.next("-");
    // A mood of 59 fails the bounds down to 60 and stops at 50, "Good"; 60 itself is already
    // "Happy".
    for (const auto& row : MOODS)
        if (mood >= row.from)
            return mood_ring.next(row.text);
    return mood_ring.next("Furious");
}

const char* owner_patience_text(int32_t value)
{
    return patience_ring.next(owner_step_text(OWNER_PATIENCE, value));
}

const char* owner_fiscal_personality_text(int32_t value)
{
    return fiscal_ring.next(owner_step_text(OWNER_FISCAL_PERSONALITIES, value));
}

const char* popularity_text(int32_t level)
{
    return popularity_ring.next(lookup(POPULARITIES, level, 0, " "));
}

const char* market_size_text(int32_t size)
{
    // 11 and above get the extra word, so only negative sizes reach the empty fallback.
    return market_ring.next(size > 10 ? "ASTRONOMICAL" : lookup(MARKET_SIZES, size, 0, ""));
}

const char* fan_loyalty_text(int32_t level)
{
    return loyalty_ring.next(lookup(FAN_LOYALTIES, level, 0, ""));
}

const char* position_group_text(bool capitalised, int32_t position, bool plural)
{
    // Checks the range itself because lookup() has no overload for rows of four forms. Position 6,
    // plural and not capitalised, gives "shortstops".
    const int32_t index = position - 1;
    if (index < 0 || index >= int32_t(std::size(POSITION_GROUPS)))
        return position_group_ring.next("");
    const POSITION_GROUP& group = POSITION_GROUPS[index];
    if (capitalised)
        return position_group_ring.next(plural ? group.plural : group.singular);
    return position_group_ring.next(plural ? group.plural_lower : group.singular_lower);
}

const char* game_position_abbreviation(uint8_t position)
{
    return game_position_ring.next(lookup(GAME_POSITIONS, position, 1, "-"));
}

void append_game_position_abbreviation(uint8_t position)
{
    // Appends straight from the table to the shared work buffer, so no ring slot is used up and
    // the result adds to whatever the buffer already holds.
    shared_text_work_buffer.append(lookup(GAME_POSITIONS, position, 1, "-"));
}

const char* pitch_name_text(int32_t pitch, bool capitalised)
{
    // The capitalised flag takes the place of `full`: the first form of each pair is the
    // capitalised one.
    return pitch_name_ring.next(lookup(PITCH_NAMES, pitch, 1, capitalised, "-"));
}

const char* velocity_range_text(int32_t band)
{
    // Band 0 is "-" from the table, while anything outside 0 to 19, negative bands included, reads
    // "101+".
    return velocity_ring.next(lookup(VELOCITY_RANGES, band, 0, "101+"));
}

const char* velocity_text(int32_t band)
{
    // Needed before the formatting, which would otherwise make "- Mph" of the table's entry for
    // band 0.
    if (band == 0)
        return "-";
    // Takes an empty slot and formats into it directly, which saves building the text elsewhere
    // and copying it. Band 10 gives "90-92 Mph".
    char* text = velocity_ring.take();
    std::snprintf(text, velocity_ring.size(), "%s Mph", lookup(VELOCITY_RANGES, band, 0, "101+"));
    return text;
}

int32_t velocity_sort_key(int32_t band)
{
    // Bands outside the table sort as 102, just above the 101 of band 19, in keeping with their
    // "101+" label. Band 0 sorts lowest, at 75.
    return band >= 0 && band < int32_t(std::size(VELOCITY_SORT_KEYS)) ? VELOCITY_SORT_KEYS[band] : 102;
}

const char* month_text(uint8_t month, bool full)
{
    return month_ring.next(lookup(MONTHS, month, 1, full, "-"));
}

// The date is tested before its weekday is asked for, and the weekday is then looked up from 1.
const char* weekday_text(CALENDAR_DATE date, bool full)
{
    // An unset date has no weekday.
    return weekday_ring.next(date.is_set() ? lookup(WEEKDAYS, date.get_weekday(), 1, full, "-") : "-");
}

const char* wind_direction_text(int32_t direction, bool capitalised)
{
    return wind_ring.next(lookup(WIND_DIRECTIONS, direction, 0, capitalised, ""));
}

const char* league_level_text(int32_t level, bool full)
{
    // lookup() does not choose between two forms of a fallback, so the right one is picked
    // beforehand. It serves level 0 as well as levels above 10.
    const char* fallback = full ? "All Levels" : "All";
    return league_level_ring.next(lookup(LEAGUE_LEVELS, level, 1, full, fallback));
}

const char* split_name_text(uint8_t split)
{
    // Reuses the month names: split 6 becomes month 1, January, and split 17 becomes month 12,
    // December.
    if (split >= 6 && split <= 17)
        return split_ring.next(lookup(MONTHS, split - 5, 1, true, "-"));
    // 18 is the first entry, "All-Star Game", and 74 the last; 75 and above fall back to
    // "Overall".
    if (split >= 18)
        return split_ring.next(lookup(LATER_SPLITS, split, 18, "Overall"));
    // Only splits 0 to 5 arrive here: 2 to 5 have names, and 0 and 1 are "Overall".
    return split_ring.next(lookup(FIRST_SPLITS, split, 2, "Overall"));
}
