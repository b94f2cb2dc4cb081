// The editor's rating writes: a table of where each rating lives, its range
// and what it recomputes, walked by one setter and one getter.

#include "model/player/rating_edits.h"

#include <cmath>

#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"

namespace {

// Where a rating is kept: a byte or a 16-bit word, and for a potential the
// true-potential copy that follows it.
struct RATING_SLOT {
    // The slot functions below each set either byte or word. The getter takes the byte when there
    // is one and otherwise reads the word unchecked, so a new slot function must fill one of the
    // two.
    uint8_t* byte = nullptr;
    // Only power is kept this wide, which is why it has slot functions of its own.
    int16_t* word = nullptr;
    // Null for a rating without a true-potential copy; the setter then skips the second write.
    uint8_t* copy_byte = nullptr;
    int16_t* copy_word = nullptr;
};
using SLOT_OF = RATING_SLOT (*)(PLAYER& player, int32_t index);

// Group and field are template arguments, so each instantiation is a plain function whose address
// fits SLOT_OF and can stand in the constexpr table. The index goes unused because the rows using
// it cover one rating.
template <BATTING_RATINGS PLAYER::*GROUP, uint8_t BATTING_RATINGS::*FIELD>
RATING_SLOT batting_byte(PLAYER& p, int32_t)
{
    return {.byte = &(p.*GROUP.*FIELD)};
}

// batting_byte takes only uint8_t members, so the 16-bit power needs its own function.
template <BATTING_RATINGS PLAYER::*GROUP>
RATING_SLOT batting_power(PLAYER& p, int32_t)
{
    return {.word = &(p.*GROUP).power};
}

// One member pointer picks the field in both groups, so a potential and its copy cannot end up on
// different ratings.
template <uint8_t BATTING_RATINGS::*FIELD>
RATING_SLOT batting_potential(PLAYER& p, int32_t)
{
    return {.byte = &(p.internal_batting_ratings_talent.*FIELD), .copy_byte = &(p.true_potential_batting.*FIELD)};
}

RATING_SLOT batting_potential_power(PLAYER& p, int32_t)
{
    return {.word = &p.internal_batting_ratings_talent.power, .copy_word = &p.true_potential_batting.power};
}

template <PITCHING_RATINGS PLAYER::*GROUP, uint8_t PITCHING_RATINGS::*FIELD>
RATING_SLOT pitching_byte(PLAYER& p, int32_t)
{
    return {.byte = &(p.*GROUP.*FIELD)};
}

template <uint8_t PITCHING_RATINGS::*FIELD>
RATING_SLOT pitching_potential(PLAYER& p, int32_t)
{
    return {.byte = &(p.internal_pitching_ratings_talent.*FIELD), .copy_byte = &(p.true_potential_pitching.*FIELD)};
}

template <uint8_t BATTING_MISC_RATINGS::*FIELD>
RATING_SLOT batting_misc(PLAYER& p, int32_t)
{
    return {.byte = &(p.internal_batting_ratings_misc.*FIELD)};
}

template <uint8_t RUNNING_RATINGS::*FIELD>
RATING_SLOT running(PLAYER& p, int32_t)
{
    return {.byte = &(p.internal_running_ratings.*FIELD)};
}

template <uint8_t PITCHING_MISC_RATINGS::*FIELD>
RATING_SLOT pitching_misc(PLAYER& p, int32_t)
{
    return {.byte = &(p.internal_pitching_ratings_misc.*FIELD)};
}

template <uint8_t FIELDING_RATINGS::*FIELD>
RATING_SLOT fielding(PLAYER& p, int32_t)
{
    return {.byte = &(p.internal_fielding_ratings.*FIELD)};
}

// Row indexes start at 0 and kinds at PITCH_FASTBALL, so the sum turns the place in the row into a
// kind: index 0 is the fastball.
RATING_SLOT current_pitch(PLAYER& p, int32_t index)
{
    return {.byte = &pitch_rating_of(p.internal_pitching_ratings_pitches, PITCH_FASTBALL + index)};
}

RATING_SLOT potential_pitch(PLAYER& p, int32_t index)
{
    const int32_t kind = PITCH_FASTBALL + index;
    return {.byte = &pitch_rating_of(p.internal_pitching_ratings_pitches_talent, kind),
            .copy_byte = &pitch_rating_of(p.true_potential_pitches, kind)};
}

RATING_SLOT experience(PLAYER& p, int32_t index)
{
    // Positions count from 1, so index 0 (the pitcher) is element 1 and index 8 is element 9.
    // Element 0 is never handed out.
    return {.byte = &p.fielding_experience[1 + index]};
}

// A row covers `count` ratings from `first` on; the slot function gets the
// index within the row.
struct RATING_ROW {
    // The row answers for the enum values first to first + count - 1, so ratings sharing a row
    // must stay consecutive in PLAYER_RATING.
    PLAYER_RATING first;
    int32_t count;
    // Checked before the value is narrowed to the slot's width, so a range must fit the byte or
    // word it guards.
    PLAYER_RATING_RANGE range;
    RATING_FOLLOW_UP follow_up;
    SLOT_OF slot;
};

// Power uses this range too although its word could hold more: an edit to 256 is refused there as
// well.
constexpr PLAYER_RATING_RANGE BYTE = {0, 255};
constexpr RATING_FOLLOW_UP MODIFIERS = RATING_FOLLOW_MODIFIERS;
using P = PLAYER;
using B = BATTING_RATINGS;
using PR = PITCHING_RATINGS;

// Each enumerator below RATING_COUNT needs one row. Without one its range reads {0, 0}, the getter
// gives 0 and the setter refuses every value. Row order does not matter to the lookup as long as
// no two rows overlap, since the first match wins.
constexpr RATING_ROW RATING_ROWS[] = {
    {RATING_VSL_BABIP, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsl, &B::babip>},
    {RATING_VSL_AVOID_K, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsl, &B::strikeouts>},
    {RATING_VSL_GAP, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsl, &B::gap>},
    {RATING_VSL_POWER, 1, BYTE, MODIFIERS, batting_power<&P::internal_batting_ratings_vsl>},
    {RATING_VSL_EYE, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsl, &B::eye>},
    {RATING_VSR_BABIP, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsr, &B::babip>},
    {RATING_VSR_AVOID_K, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsr, &B::strikeouts>},
    {RATING_VSR_GAP, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsr, &B::gap>},
    {RATING_VSR_POWER, 1, BYTE, MODIFIERS, batting_power<&P::internal_batting_ratings_vsr>},
    {RATING_VSR_EYE, 1, BYTE, MODIFIERS, batting_byte<&P::internal_batting_ratings_vsr, &B::eye>},
    {RATING_POTENTIAL_BABIP, 1, BYTE, MODIFIERS, batting_potential<&B::babip>},
    {RATING_POTENTIAL_AVOID_K, 1, BYTE, MODIFIERS, batting_potential<&B::strikeouts>},
    {RATING_POTENTIAL_GAP, 1, BYTE, MODIFIERS, batting_potential<&B::gap>},
    {RATING_POTENTIAL_POWER, 1, BYTE, MODIFIERS, batting_potential_power},
    {RATING_POTENTIAL_EYE, 1, BYTE, MODIFIERS, batting_potential<&B::eye>},
    // The counts per 550 are read as they are: the byte's width is their range.
    {RATING_HIT_BY_PITCH, 1, BYTE, RATING_FOLLOW_NONE, batting_byte<&P::internal_batting_ratings_overall, &B::hp>},
    {RATING_HITTER_TYPE, 1, {0, 2}, RATING_FOLLOW_NONE, batting_misc<&BATTING_MISC_RATINGS::hitter_type>},
    {RATING_SACRIFICE_BUNT, 1, BYTE, MODIFIERS, batting_misc<&BATTING_MISC_RATINGS::bunt>},
    {RATING_BUNT_FOR_HIT, 1, BYTE, MODIFIERS, batting_misc<&BATTING_MISC_RATINGS::bunt_for_hit>},
    {RATING_SPEED, 1, BYTE, MODIFIERS, running<&RUNNING_RATINGS::speed>},
    {RATING_STEALING, 1, BYTE, MODIFIERS, running<&RUNNING_RATINGS::stealing>},
    {RATING_BASERUNNING, 1, BYTE, MODIFIERS, running<&RUNNING_RATINGS::baserunning>},
    {RATING_PITCH_FIRST, PITCH_KINDS, BYTE, RATING_FOLLOW_CURRENT_PITCH, current_pitch},
    {RATING_PITCH_POTENTIAL_FIRST, PITCH_KINDS, BYTE, RATING_FOLLOW_STUFF, potential_pitch},
    {RATING_VELOCITY, 1, {0, 20}, RATING_FOLLOW_STUFF, pitching_misc<&PITCHING_MISC_RATINGS::velocity>},
    {RATING_VSR_STUFF, 1, BYTE, MODIFIERS, pitching_byte<&P::internal_pitching_ratings_vsr, &PR::stuff>},
    {RATING_POTENTIAL_STUFF, 1, BYTE, MODIFIERS, pitching_potential<&PR::stuff>},
    {RATING_VSR_CONTROL, 1, BYTE, MODIFIERS, pitching_byte<&P::internal_pitching_ratings_vsr, &PR::control>},
    {RATING_VSR_MOVEMENT, 1, BYTE, MODIFIERS, pitching_byte<&P::internal_pitching_ratings_vsr, &PR::movement>},
    {RATING_VSL_CONTROL, 1, BYTE, MODIFIERS, pitching_byte<&P::internal_pitching_ratings_vsl, &PR::control>},
    {RATING_VSL_MOVEMENT, 1, BYTE, MODIFIERS, pitching_byte<&P::internal_pitching_ratings_vsl, &PR::movement>},
    {RATING_POTENTIAL_CONTROL, 1, BYTE, MODIFIERS, pitching_potential<&PR::control>},
    {RATING_POTENTIAL_MOVEMENT, 1, BYTE, MODIFIERS, pitching_potential<&PR::movement>},
    {RATING_BALKS, 1, BYTE, RATING_FOLLOW_NONE, pitching_byte<&P::internal_pitching_ratings_overall, &PR::balk>},
    {RATING_HIT_BATSMEN, 1, BYTE, RATING_FOLLOW_NONE, pitching_byte<&P::internal_pitching_ratings_overall, &PR::hp>},
    {RATING_WILD_PITCHES, 1, BYTE, RATING_FOLLOW_NONE,
     pitching_byte<&P::internal_pitching_ratings_overall, &PR::wild_pitch>},
    {RATING_GROUND_BALL_PCT, 1, {1, 100}, MODIFIERS, pitching_misc<&PITCHING_MISC_RATINGS::ground_fly>},
    {RATING_STAMINA, 1, BYTE, MODIFIERS, pitching_misc<&PITCHING_MISC_RATINGS::stamina>},
    {RATING_HOLD, 1, {1, 255}, MODIFIERS, pitching_misc<&PITCHING_MISC_RATINGS::hold>},
    // The position ratings top out below the byte's end.
    {RATING_INFIELD_RANGE, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::infield_range>},
    {RATING_INFIELD_ARM, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::infield_arm>},
    {RATING_INFIELD_ERROR, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::infield_error>},
    {RATING_TURN_DOUBLE_PLAY, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::turn_doubleplay>},
    {RATING_OUTFIELD_RANGE, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::outfield_range>},
    {RATING_OUTFIELD_ARM, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::outfield_arm>},
    {RATING_OUTFIELD_ERROR, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::outfield_error>},
    {RATING_CATCHER_ARM, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::catcher_arm>},
    {RATING_CATCHER_ABILITY, 1, {0, 250}, RATING_FOLLOW_VALUES, fielding<&FIELDING_RATINGS::catcher_ability>},
    {RATING_EXPERIENCE_FIRST, 9, {0, 200}, RATING_FOLLOW_VALUES, experience},
};

// Walks the rows and writes the index only on a match. RATING_PITCH_FIRST + 6 finds the
// current-pitch row with index 6; RATING_COUNT lies past the last row and gives null.
const RATING_ROW* find_row(PLAYER_RATING rating, int32_t* index)
{
    for (const RATING_ROW& row : RATING_ROWS) {
        // Signed arithmetic makes a rating that comes before the row negative, which the next test
        // rejects.
        const int32_t i = int32_t(rating) - int32_t(row.first);
        if (i >= 0 && i < row.count) {
            *index = i;
            return &row;
        }
    }
    return nullptr;
}

void run_follow_up(PLAYER& player, RATING_FOLLOW_UP follow_up)
{
    switch (follow_up) {
    case RATING_FOLLOW_NONE:
    // Nothing on the player is recomputed here for either kind. They stay apart so that a caller
    // of player_rating_follow_up can tell a rating that moves the shown values from one that does
    // not.
    case RATING_FOLLOW_VALUES: break;
    case RATING_FOLLOW_MODIFIERS:
        // The ratios have to be derived from the edited groups first; applying before that would
        // spread the old ratios over the new ratings.
        player.derive_platoon_splits(false);
        player.apply_platoon_splits();
        break;
    case RATING_FOLLOW_STUFF: player.calc_stuff_from_pitches(); break;
    case RATING_FOLLOW_CURRENT_PITCH:
        // A new pitch moves the arsenal factor, which the ratios of the
        // split groups are stored without.
        player.calc_stuff_from_pitches();
        // The stored ratios are applied as they are, not derived again as for MODIFIERS. The
        // overall groups come last because they are computed from the split groups this call has
        // just rewritten.
        player.apply_platoon_splits();
        player.calc_overall_ratings_from_splits();
        break;
    }
}

}  // namespace

// A rating beyond the list gives {0, 0}, which reads as if 0 were accepted although the setter
// refuses it; the setter's result is what tells whether a value went in.
PLAYER_RATING_RANGE player_rating_range(PLAYER_RATING rating)
{
    int32_t index = 0;
    const RATING_ROW* row = find_row(rating, &index);
    return row ? row->range : PLAYER_RATING_RANGE{};
}

// A rating beyond the list gives RATING_FOLLOW_NONE, the same answer as a listed rating on which
// nothing depends.
RATING_FOLLOW_UP player_rating_follow_up(PLAYER_RATING rating)
{
    int32_t index = 0;
    const RATING_ROW* row = find_row(rating, &index);
    return row ? row->follow_up : RATING_FOLLOW_NONE;
}

int32_t get_player_rating(const PLAYER& player, PLAYER_RATING rating)
{
    int32_t index = 0;
    const RATING_ROW* row = find_row(rating, &index);
    if (!row)
        return 0;
    // The slot functions hand out writable places; reading through them
    // changes nothing.
    const RATING_SLOT slot = row->slot(const_cast<PLAYER&>(player), index);
    // The byte is unsigned, so 200 reads as 200 and never as a negative number.
    return slot.byte ? *slot.byte : *slot.word;
}

// The value comes in 64 bits so that a huge typed number is still compared whole; narrowed first,
// 256 would turn into 0 in a byte and pass.
bool set_player_rating(PLAYER& player, PLAYER_RATING rating, int64_t value)
{
    int32_t index = 0;
    const RATING_ROW* row = find_row(rating, &index);
    if (!row)
        return false;
    const bool stored = value >= row->range.low && value <= row->range.high;
    if (stored) {
        const RATING_SLOT slot = row->slot(player, index);
        if (slot.byte)
            *slot.byte = uint8_t(value);
        if (slot.word)
            *slot.word = int16_t(value);
        // The copy gets the same number as the talent group, so an edited potential and its true
        // potential agree until something else changes one of them.
        if (slot.copy_byte)
            *slot.copy_byte = uint8_t(value);
        if (slot.copy_word)
            *slot.copy_word = int16_t(value);
    }
    // Runs after the write so that the recomputation sees the new value. It may also touch the
    // rating just written, so a stored value can read back slightly different.
    run_follow_up(player, row->follow_up);
    return stored;
}

// Makes the same recomputation as a refused write, without needing a value. A rating beyond the
// list is passed over silently.
void run_player_rating_follow_up(PLAYER& player, PLAYER_RATING rating)
{
    int32_t index = 0;
    if (const RATING_ROW* row = find_row(rating, &index))
        run_follow_up(player, row->follow_up);
}

bool set_player_triple_ratio(PLAYER& player, double ratio)
{
    // Both tests are needed before the cap: NaN compares false with everything and would slip past
    // ratio < 0, and infinity would otherwise be stored as 0.75.
    if (!std::isfinite(ratio) || ratio < 0)
        return false;
    // 0.9 is kept as 0.75, while 0.3 and 0 are kept as typed.
    player.triples_share = ratio > 0.75 ? 0.75 : ratio;
    return true;
}

bool set_player_stuff_split(PLAYER& player, double split)
{
    // NaN fails both comparisons and is refused without a test of its own. 4.99999 is stored, 5 is
    // not.
    const bool stored = split >= 0 && split < 5;
    if (stored)
        player.split_stuff = split;
    // Follows the assignment so that a new split is already in place for the rebuild. A refused
    // one rebuilds from the split the player had, which overwrites stale split groups.
    player.derive_split_ratings_from_overall();
    return stored;
}
