/*
 * Maps the shared spreadsheet columns to a player's members and reads a row into them. A table of
 * accessors gives each rating column its place, so reading and writing follow one order. The
 * expected line is worked out from the player's overall ratings, and the cells of a row that are
 * filled in then replace single figures of it. The stuff ratings against each side are worked back
 * from the overall one.
 */
#include "model/exchange/player_rating_columns.h"

#include <algorithm>

#include "model/exchange/csv_rows.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "platform/number_texts.h"

// Each macro fills exactly one of the two pointers and leaves the other null; get() and
// read_player_ratings() choose the width by testing byte. The lambdas capture nothing, which is
// what lets them become plain function pointers.
#define BYTE_FIELD(member) PLAYER_RATING_COLUMN{[](PLAYER& p) -> uint8_t* { return &p.member; }, nullptr}
#define WORD_FIELD(member) PLAYER_RATING_COLUMN{nullptr, [](PLAYER& p) -> int16_t* { return &p.member; }}
#define BATTING_FIELDS(group)                                                                           \
    BYTE_FIELD(group.contact), BYTE_FIELD(group.gap), WORD_FIELD(group.power), BYTE_FIELD(group.eye),   \
        BYTE_FIELD(group.strikeouts), BYTE_FIELD(group.babip)

// The order is the file format: entry i belongs to column 25 + i, so fielding_experience[1], entry
// 47, is column 72. An entry added or moved in the middle shifts all later columns. With fewer
// entries than the count, the rest would have two null pointers and get() would call through null.
const PLAYER_RATING_COLUMN PLAYER_RATING_COLUMNS[PLAYER_RATING_COLUMN_COUNT] = {
    BATTING_FIELDS(internal_batting_ratings_vsl),
    BATTING_FIELDS(internal_batting_ratings_vsr),
    BATTING_FIELDS(internal_batting_ratings_talent),
    BYTE_FIELD(internal_batting_ratings_overall.hp),
    BYTE_FIELD(internal_batting_ratings_misc.hitter_type),
    BYTE_FIELD(internal_running_ratings.speed),
    BYTE_FIELD(internal_running_ratings.stealing),
    BYTE_FIELD(internal_running_ratings.baserunning),
    BYTE_FIELD(internal_batting_ratings_misc.bunt),
    BYTE_FIELD(internal_batting_ratings_misc.bunt_for_hit),
    BYTE_FIELD(internal_pitching_ratings_vsl.movement),
    BYTE_FIELD(internal_pitching_ratings_vsl.control),
    BYTE_FIELD(internal_pitching_ratings_vsr.movement),
    BYTE_FIELD(internal_pitching_ratings_vsr.control),
    BYTE_FIELD(internal_pitching_ratings_talent.movement),
    BYTE_FIELD(internal_pitching_ratings_talent.control),
    BYTE_FIELD(internal_pitching_ratings_overall.hp),
    BYTE_FIELD(internal_pitching_ratings_overall.wild_pitch),
    BYTE_FIELD(internal_pitching_ratings_overall.balk),
    BYTE_FIELD(internal_pitching_ratings_misc.stamina),
    BYTE_FIELD(internal_pitching_ratings_misc.hold),
    BYTE_FIELD(internal_pitching_ratings_misc.ground_fly),
    BYTE_FIELD(internal_pitching_ratings_misc.velocity),
    BYTE_FIELD(internal_fielding_ratings.infield_range),
    BYTE_FIELD(internal_fielding_ratings.infield_error),
    BYTE_FIELD(internal_fielding_ratings.infield_arm),
    BYTE_FIELD(internal_fielding_ratings.turn_doubleplay),
    BYTE_FIELD(internal_fielding_ratings.catcher_ability),
    BYTE_FIELD(internal_fielding_ratings.catcher_arm),
    BYTE_FIELD(internal_fielding_ratings.outfield_range),
    BYTE_FIELD(internal_fielding_ratings.outfield_error),
    BYTE_FIELD(internal_fielding_ratings.outfield_arm),
    BYTE_FIELD(fielding_experience[1]),
    BYTE_FIELD(fielding_experience[2]),
    BYTE_FIELD(fielding_experience[3]),
    BYTE_FIELD(fielding_experience[4]),
    BYTE_FIELD(fielding_experience[5]),
    BYTE_FIELD(fielding_experience[6]),
    BYTE_FIELD(fielding_experience[7]),
    BYTE_FIELD(fielding_experience[8]),
    BYTE_FIELD(fielding_experience[9]),
};
#undef BATTING_FIELDS
#undef WORD_FIELD
#undef BYTE_FIELD

int64_t PLAYER_RATING_COLUMN::get(const PLAYER& player) const
{
    // The accessors hand out the member for writing too; reading changes
    // nothing.
    PLAYER& p = const_cast<PLAYER&>(player);
    return byte ? int64_t(*byte(p)) : int64_t(*word(p));
}

// Pointers to members rather than values, so the same order serves any PITCH_RATINGS record,
// current pitches or talents alike.
const PLAYER_PITCH_FIELD CSV_PITCH_ORDER[12] = {
    &PITCH_RATINGS::fastball,     &PITCH_RATINGS::slider,       &PITCH_RATINGS::curveball,
    &PITCH_RATINGS::changeup,     &PITCH_RATINGS::cutter,       &PITCH_RATINGS::sinker,
    &PITCH_RATINGS::splitter,     &PITCH_RATINGS::forkball,     &PITCH_RATINGS::screwball,
    &PITCH_RATINGS::circlechange, &PITCH_RATINGS::knucklecurve, &PITCH_RATINGS::knuckleball};

EXPECTED_LINE expected_line_from_rates(const PITCHING_RATES& rates)
{
    EXPECTED_LINE line;
    // The average against is worked out here from hits and at bats; a record without at bats gives
    // 0 instead of a division by zero. Doubles and triples keep their default of 0.
    line.avg = rates.at_bats > 0 ? rates.hits / rates.at_bats : 0.0;
    line.home_runs = rates.home_runs;
    line.walks = rates.walks;
    line.strikeouts = rates.strikeouts;
    line.hit_by_pitch = rates.hit_batsmen;
    return line;
}

EXPECTED_LINE expected_line_from_rates(const BATTING_RATES& rates)
{
    EXPECTED_LINE line;
    line.avg = rates.avg;
    line.doubles = rates.doubles;
    line.triples = rates.triples;
    line.home_runs = rates.home_runs;
    line.walks = rates.walks;
    line.strikeouts = rates.strikeouts;
    line.hit_by_pitch = rates.hit_by_pitch;
    return line;
}

EXPECTED_LINE expected_line(const PLAYER& player)
{
    // The position alone decides which ratings are used: a pitcher's line comes from his pitching
    // ratings, even if he has batting ratings too.
    if (player.position == 1) {
        PITCHING_RATES rates;
        pitching_ratings_to_rates(player.internal_pitching_ratings_overall, rates, player, EXPECTED_AT_BATS, false,
                                  false, EXPECTED_LEAGUE_BABIP);
        return expected_line_from_rates(rates);
    }
    BATTING_RATES rates;
    // A copy is handed to the conversion, so the const player stays as he is.
    BATTING_RATINGS group = player.internal_batting_ratings_overall;
    batting_ratings_to_rates(player, rates, group, EXPECTED_AT_BATS, false);
    return expected_line_from_rates(rates);
}

// A cell of 11 makes a pitcher with role 11, while 15 makes a pitcher whose role is first 0 and
// then 12. Values up to 10 are stored as positions, negative ones as 0. An empty cell keeps the
// position the player had, but his role is still brought into line with it.
void read_player_hand_and_position(const CSV_ROW& row, PLAYER* player)
{
    const int32_t bats = row.number(18);
    player->bats = static_cast<uint8_t>(bats >= 1 && bats <= 3 ? bats : 1);
    const int32_t throws = row.number(19);
    player->throws = static_cast<uint8_t>(throws >= 1 && throws <= 2 ? throws : 1);
    if (!row.empty(20)) {
        const int32_t position = row.number(20);
        if (position > 10) {
            // Roles are 11 to 13; a larger number is a pitcher without one.
            player->role = static_cast<uint8_t>(position <= 13 ? position : 0);
            player->position = 1;
        } else {
            player->position = static_cast<uint8_t>(std::max(position, 0));
        }
    }
    // A pitcher given by position 1 rather than by a role keeps the role he already had; 12 is
    // filled in only for role 0. Anyone else loses his role, so a role other than 0 is left only
    // on pitchers.
    if (player->position == 1) {
        if (player->role == 0)
            player->role = 12;
    } else {
        player->role = 0;
    }
}

// The years are whole years, rounded down and kept within a byte: at 200 days per year, 500 days
// make 2. A per_year of 0 or less leaves the years alone, which also avoids dividing by zero.
void read_player_service(const CSV_ROW& row, PLAYER* player, int32_t per_year)
{
    row.read(21, &player->mlb_service_days);
    if (!row.empty(22) && per_year > 0)
        player->mlb_service_years = static_cast<uint8_t>(std::clamp(player->mlb_service_days / per_year, 0, 255));
    note_service_time_changed();
    row.read(22, &player->secondary_service_days);
    if (!row.empty(23) && per_year > 0)
        player->secondary_service_years =
            static_cast<uint8_t>(std::clamp(player->secondary_service_days / per_year, 0, 255));
    row.read(23, &player->pro_service_years);
    row.read(24, &player->options_used);
}

void read_player_ratings(const CSV_ROW& row, PLAYER* player)
{
    for (int32_t i = 0; i < PLAYER_RATING_COLUMN_COUNT; ++i) {
        const PLAYER_RATING_COLUMN& column = PLAYER_RATING_COLUMNS[i];
        // The pointer type must match the member's width, since the power ratings have 16 bits and
        // the other columns 8.
        if (column.byte)
            row.read(25 + i, column.byte(*player));
        else
            row.read(25 + i, column.word(*player));
    }
}

EXPECTED_LINE read_player_expected_line(const CSV_ROW& row, const PLAYER& player)
{
    // Column 83 holds the at bats, 84 the average and 85 to 90 the six counts in the order of the
    // array below.
    constexpr int32_t AT_BATS = 83;
    EXPECTED_LINE line = expected_line(player);
    if (!row.empty(AT_BATS))
        line.at_bats = row.number(AT_BATS);
    if (!row.empty(AT_BATS + 1))
        line.avg = row.decimal(AT_BATS + 1);
    double* counts[6] = {&line.doubles,   &line.triples,    &line.home_runs,
                         &line.walks,     &line.strikeouts, &line.hit_by_pitch};
    // A pitcher starts at index 2, so his home runs are still read from column 87; columns 85 and
    // 86 are passed over even when filled.
    for (int32_t i = player.position == 1 ? 2 : 0; i < 6; ++i)
        if (!row.empty(AT_BATS + 2 + i))
            *counts[i] = row.number(AT_BATS + 2 + i);
    return line;
}

namespace {

// The lower limit is 1, so a split never rounds down to a stuff of 0.
uint8_t stuff_value(double value)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 1, 255));
}

}  // namespace

void split_stuff_from_overall(PLAYER* player)
{
    const double split = player->split_stuff;
    const double stuff = player->internal_pitching_ratings_overall.stuff;
    // Solves overall = right x share + left x (1 - share) with right = left x split; the share of
    // right-handed batters is 0.75 when throws is 2 and 0.55 otherwise. Stuff 100 with split 1.2
    // and throws 1 gives 100 / 1.11 = 90.09, stored as 90, and 108.1 against right, stored as 108;
    // weighed again, 0.45 x 90 + 0.55 x 108 is 99.9.
    const double vs_left = player->throws == 2 ? stuff / (split * 0.75 + 0.25) : stuff / (split * 0.55 + 0.45);
    player->internal_pitching_ratings_vsl.stuff = stuff_value(vs_left);
    // Uses the unrounded value against left, so the rounding error is not multiplied by the split.
    player->internal_pitching_ratings_vsr.stuff = stuff_value(vs_left * split);
}
