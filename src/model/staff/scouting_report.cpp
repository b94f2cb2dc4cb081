/*
 * Scouts players and stores the results: a report holds one scout's view of one player, made by
 * copying the player's true ratings and adding errors worked out from seeds. scout_player does
 * that work; update_report, make_general_report and quick_scout_player choose the report to fill
 * and decide whether a dated copy joins the player's history. The errors come from group_error,
 * which draws nothing at random, so the same seeds and inputs give the same error again. Reading
 * follows the global scouting_file_version, while writing puts out the full layout whatever that
 * version is.
 */
#include "model/staff/scouting_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/database/load_switches.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/log_file.h"

// The readers below take their layout from this global, so it must hold the version of the data
// being loaded before any of them runs. The writers do not consult it.
int32_t scouting_file_version = SCOUTING_FILE_VERSION;

namespace {

constexpr int32_t GROUND_FLY_OF_OLD_RECORDS = 54;

// Pitches in their stored order; the cutter, added later, follows the rest.
constexpr int STORED_PITCH_ORDER[] = {
    SCOUTED_RATINGS::FASTBALL,  SCOUTED_RATINGS::SLIDER,   SCOUTED_RATINGS::CURVEBALL,
    SCOUTED_RATINGS::SCREWBALL, SCOUTED_RATINGS::FORKBALL, SCOUTED_RATINGS::CHANGEUP,
    SCOUTED_RATINGS::SINKER,    SCOUTED_RATINGS::SPLITTER, SCOUTED_RATINGS::KNUCKLEBALL,
    SCOUTED_RATINGS::CIRCLE_CHANGEUP, SCOUTED_RATINGS::KNUCKLE_CURVE,
};

// Bytes of a report record under a version. Every record is fixed-size, so
// a reader checks the whole record against what is left before it starts
// and a cut record changes no field.
int32_t stored_report_size(int32_t version, bool template_import)
{
    // These sums must stay in step with the reads in get_from_data_device. Leaving out the date, a
    // record of version 6 or later takes 145 bytes, one of version 2 takes 4 + 113 = 117, and a
    // template import of version 5 or later stops at 105.
    int32_t size = 0;
    if (version < 5)
        size += 4;
    size += 4 + 4 + 1 + 4 + STORED_DATE_SIZE + 1;  // ids, flag, reserved, date, discarded
    size += 5 * 4;                                  // league, position, grades
    size += 4 * 7;                                  // batting groups
    size += 4;                                      // batting misc
    size += 3 * 6 + 5;                              // pitching groups
    size += 4 + 9 + 3;                              // stamina, fielding, running
    if (template_import)
        return size;
    size += 4 + 4;  // times scouted, team
    // Two blocks of eleven pitches, current and potential; the cutter is not among them and comes
    // with version 4, together with the velocity.
    if (version >= 3)
        size += 2 * 11;
    if (version >= 4)
        size += 1 + 1 + 4;
    if (version >= 6)
        size += 4;
    return size;
}

bool read_batting_group(DATA_DEVICE* device, SCOUTED_RATINGS::BATTING_GROUP* group)
{
    // babip has no place in the record, so it is set here instead of being read. The chain below
    // is the byte order on the device, and && stops it at the first failed read.
    group->babip = 0;
    return read_char(device, &group->contact) && read_char(device, &group->gap) &&
           read_short(device, &group->power) && read_char(device, &group->eye) &&
           read_char(device, &group->strikeouts) && read_char(device, &group->hp);
}

bool write_batting_group(DATA_DEVICE* device, const SCOUTED_RATINGS::BATTING_GROUP& group)
{
    return write_char(device, group.contact) && write_char(device, group.gap) && write_short(device, group.power) &&
           write_char(device, group.eye) && write_char(device, group.strikeouts) && write_char(device, group.hp);
}

// The potential group is stored one byte shorter than the other three, without the wild pitch.
// Callers must pass the same flag for a group when reading and when writing, or every later field
// shifts by a byte.
bool read_pitching_group(DATA_DEVICE* device, SCOUTED_RATINGS::PITCHING_GROUP* group, bool with_wild_pitch)
{
    group->wild_pitch = 0;
    return read_char(device, &group->stuff) && read_char(device, &group->control) &&
           read_char(device, &group->movement) && read_char(device, &group->balk) && read_char(device, &group->hp) &&
           (!with_wild_pitch || read_char(device, &group->wild_pitch));
}

bool write_pitching_group(DATA_DEVICE* device, const SCOUTED_RATINGS::PITCHING_GROUP& group, bool with_wild_pitch)
{
    return write_char(device, group.stuff) && write_char(device, group.control) &&
           write_char(device, group.movement) && write_char(device, group.balk) && write_char(device, group.hp) &&
           (!with_wild_pitch || write_char(device, group.wild_pitch));
}

// The fielding, running and misc groups are plain byte runs.
bool read_bytes(DATA_DEVICE* device, uint8_t* const* bytes, int n)
{
    // The pointers fix the stored order. A failed read leaves the earlier members filled, so a
    // caller has to give up the whole record.
    for (int i = 0; i < n; ++i)
        if (!read_char(device, bytes[i]))
            return false;
    return true;
}

bool write_bytes(DATA_DEVICE* device, uint8_t* const* bytes, int n)
{
    for (int i = 0; i < n; ++i)
        if (!write_char(device, *bytes[i]))
            return false;
    return true;
}

bool transfer_fielding(DATA_DEVICE* device, SCOUTED_RATINGS::FIELDING_GROUP* f, bool reading)
{
    // One list serves both directions, so reading and writing cannot drift apart. Its order is the
    // stored order, and its length is the 9 counted in stored_report_size.
    uint8_t* const bytes[] = {&f->infield_range, &f->infield_arm,     &f->turn_doubleplay,
                              &f->outfield_range, &f->outfield_arm,   &f->catcher_arm,
                              &f->catcher_ability, &f->infield_error, &f->outfield_error};
    return reading ? read_bytes(device, bytes, 9) : write_bytes(device, bytes, 9);
}

bool transfer_running(DATA_DEVICE* device, SCOUTED_RATINGS::RUNNING_GROUP* r, bool reading)
{
    uint8_t* const bytes[] = {&r->speed, &r->stealing, &r->baserunning};
    return reading ? read_bytes(device, bytes, 3) : write_bytes(device, bytes, 3);
}

bool transfer_batting_misc(DATA_DEVICE* device, SCOUTED_RATINGS::BATTING_MISC* m, bool reading)
{
    uint8_t* const bytes[] = {&m->bunt, &m->bunt_for_hit, &m->hitter_type, &m->groundball_pct};
    return reading ? read_bytes(device, bytes, 4) : write_bytes(device, bytes, 4);
}

bool transfer_pitch_block(DATA_DEVICE* device, uint8_t* pitches, bool reading)
{
    // Walks the stored order, not the index order of the array, so renumbering the pitch constants
    // does not change the file. Eleven bytes pass for each block.
    for (int kind : STORED_PITCH_ORDER) {
        bool ok = reading ? read_char(device, &pitches[kind]) : write_char(device, pitches[kind]);
        if (!ok)
            return false;
    }
    return true;
}

bool fail(DATA_DEVICE* device)
{
    // Marks the device itself as failed, for cases where no read has failed but the content cannot
    // be right, such as a record longer than what is left.
    device->error = 1;
    return false;
}

}  // namespace

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = scouting_file_version;
    const bool template_import = world_template_import != 0;
    if (device->remaining() < stored_report_size(version, template_import))
        return fail(device);

    *this = SCOUTING_REPORT();
    // Records before version 5 begin with an extra number that nothing uses; it must still be read
    // so that the player id is taken from the right place.
    if (version < 5) {
        int32_t dropped = 0;
        if (!read_long(device, &dropped))
            return false;
    }
    if (!read_long(device, &player_id) || !read_long(device, &scout_id) || !read_char(device, &quick_scout) ||
        !read_long(device, &reserved_1) || !date.get_from_data_device(device) || !read_char(device, &discarded))
        return false;
    if (!read_long(device, &league_id) || !read_long(device, &position) || !read_long(device, &rating_20_80) ||
        !read_long(device, &reserved_2) || !read_long(device, &potential_20_80))
        return false;
    if (!read_batting_group(device, &ratings.batting_overall) || !read_batting_group(device, &ratings.batting_vsr) ||
        !read_batting_group(device, &ratings.batting_vsl) || !read_batting_group(device, &ratings.batting_talent) ||
        !transfer_batting_misc(device, &ratings.batting_misc, true))
        return false;
    if (!read_pitching_group(device, &ratings.pitching_overall, true) ||
        !read_pitching_group(device, &ratings.pitching_vsr, true) ||
        !read_pitching_group(device, &ratings.pitching_vsl, true) ||
        !read_pitching_group(device, &ratings.pitching_talent, false))
        return false;
    if (!read_long(device, &ratings.stamina) || !transfer_fielding(device, &ratings.fielding, true) ||
        !transfer_running(device, &ratings.running, true))
        return false;
    // Set before the optional parts, because a template import returns next and records below
    // version 6 never reach the read of this field. Version 6 and later overwrite it.
    ratings.ground_fly = GROUND_FLY_OF_OLD_RECORDS;
    if (template_import)
        return true;
    if (!read_long(device, &times_scouted) || !read_long(device, &team_id))
        return false;
    if (version >= 3 && (!transfer_pitch_block(device, ratings.pitches, true) ||
                         !transfer_pitch_block(device, ratings.pitches_talent, true)))
        return false;
    // The cutter's two ratings and the velocity arrived together, after both pitch blocks. They
    // stay separate from the blocks so that version 3 records keep their length.
    if (version >= 4 &&
        (!read_char(device, &ratings.pitches[SCOUTED_RATINGS::CUTTER]) ||
         !read_char(device, &ratings.pitches_talent[SCOUTED_RATINGS::CUTTER]) || !read_long(device, &ratings.velocity)))
        return false;
    if (version >= 6 && !read_long(device, &ratings.ground_fly))
        return false;
    return true;
}

// Writes each part that the reader knows, in the reader's order and without a version test. Such a
// record can be read back only under version 6 or later and not as a template import, since either
// would make the reader stop early or expect other bytes.
bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, player_id) || !write_long(device, scout_id) || !write_char(device, quick_scout) ||
        !write_long(device, reserved_1) || !date.put_to_data_device(device) || !write_char(device, discarded))
        return false;
    if (!write_long(device, league_id) || !write_long(device, position) || !write_long(device, rating_20_80) ||
        !write_long(device, reserved_2) || !write_long(device, potential_20_80))
        return false;
    if (!write_batting_group(device, ratings.batting_overall) || !write_batting_group(device, ratings.batting_vsr) ||
        !write_batting_group(device, ratings.batting_vsl) || !write_batting_group(device, ratings.batting_talent) ||
        !transfer_batting_misc(device, &ratings.batting_misc, false))
        return false;
    if (!write_pitching_group(device, ratings.pitching_overall, true) ||
        !write_pitching_group(device, ratings.pitching_vsr, true) ||
        !write_pitching_group(device, ratings.pitching_vsl, true) ||
        !write_pitching_group(device, ratings.pitching_talent, false))
        return false;
    if (!write_long(device, ratings.stamina) || !transfer_fielding(device, &ratings.fielding, false) ||
        !transfer_running(device, &ratings.running, false))
        return false;
    if (!write_long(device, times_scouted) || !write_long(device, team_id))
        return false;
    if (!transfer_pitch_block(device, ratings.pitches, false) ||
        !transfer_pitch_block(device, ratings.pitches_talent, false))
        return false;
    return write_char(device, ratings.pitches[SCOUTED_RATINGS::CUTTER]) &&
           write_char(device, ratings.pitches_talent[SCOUTED_RATINGS::CUTTER]) &&
           write_long(device, ratings.velocity) && write_long(device, ratings.ground_fly);
}

namespace {

// The projection of a young player's ratings at maturity, by age 16 to 30:
// what his current rating is divided by (or stretched with) to guess where
// it ends. Columns 0, 1, 2, 3, 5 and 6 are used squared.
constexpr double AGE_PROJECTION[15][8] = {
    {0.48, 1.52, 0.40, 0.82, 0.75, 1.488, 0.722, 1.5},   {0.52, 1.48, 0.50, 0.86, 0.80, 1.455, 0.766, 1.4},
    {0.56, 1.44, 0.55, 0.90, 0.84, 1.433, 0.811, 1.3},   {0.60, 1.40, 0.608, 0.94, 0.88, 1.399, 0.855, 1.2},
    {0.64, 1.36, 0.644, 0.98, 0.91, 1.355, 0.887, 1.1},  {0.66, 1.32, 0.68, 1.00, 0.93, 1.322, 0.956, 1.0},
    {0.70, 1.24, 0.78, 0.98, 0.94, 1.30, 0.993, 1.019},  {0.76, 1.14, 0.88, 0.99, 0.97, 1.299, 0.997, 1.06},
    {0.80, 1.08, 0.91, 0.98, 0.98, 1.297, 0.992, 1.078}, {0.83, 1.05, 0.95, 0.97, 1.00, 1.287, 1.00, 1.1},
    {0.86, 1.03, 0.98, 0.96, 1.00, 1.263, 0.998, 1.1},   {0.88, 1.01, 1.00, 0.95, 1.00, 1.265, 0.978, 1.112},
    {0.90, 1.00, 0.99, 0.93, 1.00, 1.264, 0.96, 1.086},  {0.92, 1.00, 0.98, 0.91, 0.99, 1.229, 0.941, 1.069},
    {0.94, 1.01, 0.96, 0.89, 0.98, 1.233, 0.912, 1.05},
};

// The row must be within 0 to 14, which scout_player ensures by clamping. For age 16, column 2
// gives 0.40 * 0.40 = 0.16, while column 4 gives its 0.75 unchanged.
double projection_column(int32_t a, int column)
{
    const double c = AGE_PROJECTION[a][column];
    return column == 4 || column == 7 ? c : c * c;
}

constexpr int32_t AGENCY_ACCURACY = 80;
constexpr int32_t AGENCY_TIMES_SCOUTED = -15;
constexpr int32_t WORLD_ACCURACY_EXACT = 3;
// The kind scales the noise in group_error by 1.33 - 0.33 * kind: 1.0 for a rating and 0.67 for
// the body. It also widens the divisor of the bias, so body errors are smaller in both parts.
constexpr int32_t ERROR_KIND_RATING = 1;
constexpr int32_t ERROR_KIND_BODY = 2;  // stamina and fielding
constexpr int32_t BLEND_AGE_LIMIT = 30;
// The gap must be greater than this: 13 days after the last copy none is made, after 14 days one
// is.
constexpr int32_t HISTORY_COPY_AFTER_DAYS = 13;

int32_t rating_byte(double x)
{
    // The lower bound is 1, so a rating that goes through here never ends as 0. The upper bound
    // lets the result fit an unsigned byte.
    return std::clamp(round_to_int(x), 1, 255);
}

// What stays the same for every group of one scouting.
struct SCOUTING_PASS {
    const PLAYER* player = nullptr;
    int32_t accuracy = 0;
    int32_t world_accuracy = 0;
    double exact_age = 0;
    // Each slot is a sum of seeds. Slots 0 to 7 serve the batting, pitching, running and fielding
    // errors, slots 8 to 13 the pitches.
    int64_t slots[14] = {};  // a damaged seed may not overflow a sum
    bool blend = false;             // a real scout on a player of 30 or less
    bool batting_blend = false;     // and not a pitcher
    double preference = 0;          // Wp / 200
    int32_t a = 0;                  // age - 16 within 0..14
};

// Adds a steady bias to a noise term. With average 100, bias seed 7, noise seed 75, kind 1,
// accuracy 100, world accuracy 0 and a player of 25 with no service, e is 82 % 5 + 15 = 17 and E
// is 17. T is 100 / 9 = 11, added because 7 % 6 is 1. The noise is 17 * 25 / 50 = 8.5, so the
// error is 19.5.
double group_error(const SCOUTING_PASS& pass, int32_t average, int64_t bias_seed, int64_t noise_seed, int32_t kind)
{
    const PLAYER& p = *pass.player;
    // Errors grow with the league average, but an average under 80 counts as 80, so a weak league
    // does not shrink them further.
    const int32_t A = std::max(average, 80);
    const int32_t y = p.pro_service_years;
    const int32_t r = pass.accuracy;
    // The base width is 15 to 19 points for seeds that are not negative, less one for each year of
    // service. Once it falls under 5, the scout's accuracy sets it instead.
    double e = double((bias_seed + noise_seed) % 5 + 15 - y);
    if (e < 5)
        e = (200 - r) / 200.0 * 3 + 3;  // from 6 for the worst scout down to 3 for the best
    // Youth widens the error. At exactly 18.0 years this adds 2 * 7 = 14. The whole-year age
    // decides whether it applies, the exact age how much, so the addition shrinks day by day.
    if (p.age < 20)
        e += 2 * (25 - pass.exact_age);
    // Comes on top of the addition above: at 17.5 years the two give 15 + 7.5 = 22.5.
    if (p.age < 18)
        e += 3 * (20 - pass.exact_age);
    // Accuracy 100 leaves the width as it is, 200 halves it and 0 makes it half as large again.
    const double E = e * (300 - r) / 200;
    double bias = 0;
    // The bias fades by a tenth with each year of service and is gone after ten. For kinds 1 and 2
    // the divisor stays between 9 and 18 even with negative seeds, so it cannot be zero; another
    // kind would need that checked again.
    if (y < 10) {
        // Only the quotient is cut to its integer part; the service share
        // keeps its fraction.
        const double T = double(A / int32_t(3 * kind + 9 - noise_seed % 4)) * (10 - y) / 10.0;
        // Only a remainder of 1 or 2 out of six gives a bias, up or down, and seeds divisible by
        // 17 give none. The other players are judged with noise alone.
        if (bias_seed % 17 != 0) {
            if (bias_seed % 6 == 1)
                bias = T;
            else if (bias_seed % 6 == 2)
                bias = -T;
        }
    }
    // For seeds that are not negative the last factor runs from -1 to 0.98. World accuracy takes a
    // quarter off the noise for each step but leaves the bias untouched.
    return bias + E * (1 - 0.25 * pass.world_accuracy) * (1.33 - 0.33 * kind) * A / 100.0 *
                      (noise_seed % 100 - 50) / 50.0;
}

double exact_age_of(const PLAYER& player, const CALENDAR_DATE& today)
{
    // Counts the days since the last birthday. Born on day 300 and seen on day 100, the difference
    // is -200 + 365 = 165, which adds about 0.45 to the age.
    int32_t d = today.get_day_of_year() - player.date_of_birth.get_day_of_year();
    if (d < 0)
        d += 365;
    return player.age + d / 365.0;
}

// A potential after its error: the young blend of a real scout mixes in the
// projection of the scouted current value O, and it is never below O.
template <typename T>
void finish_potential(const SCOUTING_PASS& pass, T& potential, int32_t true_potential, double error, int32_t O,
                      bool blend, int column_or_contact, bool stretch)
{
    // In the blend, P is the potential the scout sees and L is where the current rating should
    // lead. Example: age 20 gives a = 4; O = 80 and column 6 give L = 80 / 0.787, rounded to 102.
    // With P = 120 and preference 0.6 the mix is 112.8, and 0.92 * 112.8 + 0.08 * 80 gives 110.
    int32_t P = rating_byte(true_potential + error);
    if (blend) {
        // Contact has no column of its own and uses the ratio of columns 1 and 3, each squared;
        // any negative column number selects this.
        double Q = column_or_contact < 0 ? projection_column(pass.a, 1) / projection_column(pass.a, 3)
                                         : projection_column(pass.a, column_or_contact);
        // Columns of 1 or less divide the rating. Columns of 1 or more stretch it by 2 - 1 / Q,
        // which stays under 2 however large Q gets. Either way the projection does not fall below
        // O, apart from rounding.
        const int32_t L = round_to_int(stretch ? O * (2 - 1 / Q) : O / Q);
        // The two weights add up to 1. The current rating weighs nothing at 16 and 196 / 200 =
        // 0.98 at 30, so the guess closes in on what the player already is.
        const double a2 = double(pass.a) * pass.a;
        P = rating_byte((L * (1 - pass.preference) + P * pass.preference) * (1 - 0.005 * a2) + a2 * O / 200);
    }
    // The floor is the scouted current rating, not the true one, so a report never shows a
    // potential below its own current value.
    potential = T(std::max(P, O));
}

constexpr int CONTACT_PROJECTION = -1;

// The four members of a batting rating: vs left, vs right, overall, then
// the potential.
template <typename M>
void scout_batting_rating(const SCOUTING_PASS& pass, SCOUTED_RATINGS& r, M member, int32_t average, int bias_slot,
                          int noise_slot, int column, bool stretch)
{
    // One error is shared by both splits, the overall and the potential, so the gaps between them
    // survive except where the limits of 1 and 255 or rounding cut in.
    const double error = group_error(pass, average, pass.slots[bias_slot], pass.slots[noise_slot], ERROR_KIND_RATING);
    for (SCOUTED_RATINGS::BATTING_GROUP* g : {&r.batting_vsl, &r.batting_vsr, &r.batting_overall})
        g->*member = std::remove_reference_t<decltype(g->*member)>(rating_byte(g->*member + error));
    // Must come after the loop: the overall rating passed as O has to carry its error already,
    // because it is both the base of the projection and the floor.
    finish_potential(pass, r.batting_talent.*member, r.batting_talent.*member, error, r.batting_overall.*member,
                     pass.batting_blend, column, stretch);
}

template <typename M>
void scout_pitching_rating(const SCOUTING_PASS& pass, SCOUTED_RATINGS& r, M member, int32_t average, int bias_slot,
                           int noise_slot, int column)
{
    const double error = group_error(pass, average, pass.slots[bias_slot], pass.slots[noise_slot], ERROR_KIND_RATING);
    for (SCOUTED_RATINGS::PITCHING_GROUP* g : {&r.pitching_vsl, &r.pitching_vsr, &r.pitching_overall})
        g->*member = uint8_t(rating_byte(g->*member + error));
    // Works as for batting, with two differences: the blend also applies to pitchers, and the
    // projection is always the stretched one.
    finish_potential(pass, r.pitching_talent.*member, r.pitching_talent.*member, error, r.pitching_overall.*member,
                     pass.blend, column, true);
}

void scout_single(const SCOUTING_PASS& pass, uint8_t& rating, int bias_slot, int noise_slot, int32_t kind)
{
    // For ratings without splits or a potential. The average is a flat 100 rather than a league
    // value, and a rating of 0 comes out as at least 1.
    rating = uint8_t(rating_byte(rating + group_error(pass, 100, pass.slots[bias_slot], pass.slots[noise_slot], kind)));
}

PITCH_RATINGS as_pitch_block(const uint8_t* pitches)
{
    PITCH_RATINGS block;
    // The player's pitch functions count kinds from 1, the report's arrays from 0.
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
        pitch_rating_of(block, kind) = pitches[kind - 1];
    return block;
}

// The order in which a scout looks at the pitches.
constexpr int SCOUTING_PITCH_ORDER[SCOUTED_RATINGS::PITCH_KINDS] = {
    SCOUTED_RATINGS::FASTBALL, SCOUTED_RATINGS::SLIDER,   SCOUTED_RATINGS::CURVEBALL,       SCOUTED_RATINGS::CHANGEUP,
    SCOUTED_RATINGS::SINKER,   SCOUTED_RATINGS::SPLITTER, SCOUTED_RATINGS::CUTTER,          SCOUTED_RATINGS::SCREWBALL,
    SCOUTED_RATINGS::FORKBALL, SCOUTED_RATINGS::CIRCLE_CHANGEUP, SCOUTED_RATINGS::KNUCKLE_CURVE,
    SCOUTED_RATINGS::KNUCKLEBALL,
};

// Expects the true ratings in r and adds the errors in place, so it may run only once after each
// copy. The pitches must come before the stuff, which is calculated from them. Speed, velocity,
// ground_fly, hitter_type, groundball_pct and the balk, hp and wild_pitch members get no error
// here.
void apply_errors(const SCOUTING_PASS& pass, const LEAGUE& league, SCOUTED_RATINGS& r)
{
    const PLAYER& p = *pass.player;
    // 1. Pitches: the current ratings are exact, their potentials are not.
    for (int k = 0; k < SCOUTED_RATINGS::PITCH_KINDS; ++k) {
        // k counts positions in the scouting order, including skipped pitches, so a pitch keeps
        // its seeds whichever other pitches the player has.
        const int kind = SCOUTING_PITCH_ORDER[k];
        // A pitch rated 0 keeps both numbers as copied. Without this test the limit in rating_byte
        // would lift its potential to at least 1.
        if (r.pitches[kind] == 0)
            continue;
        // Both slots rotate through 8 to 13, the bias two places ahead: k = 0 takes 10 and 8, k =
        // 5 takes 9 and 13. Pitches six places apart, such as the fastball and the cutter, share
        // their slots and therefore the same error.
        const double error = group_error(pass, league.avg_rating_stuff, pass.slots[8 + (k + 2) % 6],
                                         pass.slots[8 + k % 6], ERROR_KIND_RATING);
        finish_potential(pass, r.pitches_talent[kind], r.pitches_talent[kind], error, r.pitches[kind], pass.blend, 6,
                         false);
    }
    // 2. Stuff follows from the pitches.
    const bool as_reliever = p.role > 11;
    const int32_t stuff = rating_byte(p.calc_pitch_block_stuff(as_pitch_block(r.pitches), as_reliever));
    // The overall stuff gets no error of its own, since the current pitch ratings are exact. The
    // potential stuff carries the errors of the pitch potentials.
    r.pitching_overall.stuff = uint8_t(stuff);
    r.pitching_talent.stuff = uint8_t(rating_byte(p.calc_pitch_block_stuff(as_pitch_block(r.pitches_talent), as_reliever)));
    // s is the ratio of the right split to the left one. The overall is taken as a weighted mean,
    // 55% right for throws == 1 and 75% right otherwise, and solved for the left. With throws ==
    // 1, s = 1.2 and stuff 111, the divisor is 1.11, so left is 100 and right 120.
    const double s = p.split_stuff;
    const double vsl = stuff / (p.throws == 1 ? s * 0.55 + 0.45 : s * 0.75 + 0.25);
    // A divisor of zero or a damaged split would give an infinity or no number at all, which
    // cannot be rounded to a rating; 1 stands in for it.
    const int32_t vsl_rating = std::isfinite(vsl) ? rating_byte(vsl) : 1;
    r.pitching_vsl.stuff = uint8_t(vsl_rating);
    r.pitching_vsr.stuff = uint8_t(std::isfinite(vsl_rating * s) ? rating_byte(vsl_rating * s) : 1);
    // 3.-5. Control, movement, stamina.
    scout_pitching_rating(pass, r, &SCOUTED_RATINGS::PITCHING_GROUP::control, league.avg_rating_control, 1, 0, 5);
    // The slot numbers are part of the result: changing one changes how the same scout judges the
    // same player. Control, stamina and contact share slots 1 and 0, so their errors tend to lean
    // the same way.
    scout_pitching_rating(pass, r, &SCOUTED_RATINGS::PITCHING_GROUP::movement, league.avg_rating_movement, 3, 2, 7);
    r.stamina = rating_byte(r.stamina + group_error(pass, 100, pass.slots[1], pass.slots[0], ERROR_KIND_BODY));
    // 6.-10. Batting.
    using BG = SCOUTED_RATINGS::BATTING_GROUP;
    scout_batting_rating(pass, r, &BG::contact, league.avg_rating_contact, 1, 0, CONTACT_PROJECTION, true);
    scout_batting_rating(pass, r, &BG::gap, league.avg_rating_gap, 3, 2, 4, false);
    scout_batting_rating(pass, r, &BG::power, league.avg_rating_power, 5, 4, 2, false);
    scout_batting_rating(pass, r, &BG::eye, league.avg_rating_contact, 6, 5, 0, false);
    scout_batting_rating(pass, r, &BG::strikeouts, league.avg_rating_strikeouts, 1, 7, 1, true);
    // 11. Running and bunting.
    scout_single(pass, r.running.stealing, 2, 0, ERROR_KIND_RATING);
    scout_single(pass, r.running.baserunning, 3, 1, ERROR_KIND_RATING);
    scout_single(pass, r.batting_misc.bunt, 4, 2, ERROR_KIND_RATING);
    scout_single(pass, r.batting_misc.bunt_for_hit, 5, 3, ERROR_KIND_RATING);
    // 12. Fielding.
    SCOUTED_RATINGS::FIELDING_GROUP& f = r.fielding;
    scout_single(pass, f.infield_range, 7, 0, ERROR_KIND_BODY);
    scout_single(pass, f.infield_error, 6, 1, ERROR_KIND_BODY);
    scout_single(pass, f.infield_arm, 2, 0, ERROR_KIND_BODY);
    scout_single(pass, f.turn_doubleplay, 5, 0, ERROR_KIND_BODY);
    scout_single(pass, f.outfield_range, 1, 2, ERROR_KIND_BODY);
    scout_single(pass, f.outfield_error, 6, 3, ERROR_KIND_BODY);
    scout_single(pass, f.outfield_arm, 1, 7, ERROR_KIND_BODY);
    scout_single(pass, f.catcher_ability, 1, 4, ERROR_KIND_BODY);
    scout_single(pass, f.catcher_arm, 0, 6, ERROR_KIND_BODY);
}

void raise_potentials(SCOUTED_RATINGS& r)
{
    // Used when no errors are added. finish_potential keeps the same rule on the other path, so a
    // potential is not below its current rating either way; members such as hp and balk are left
    // alone.
    for (auto member : {&SCOUTED_RATINGS::BATTING_GROUP::contact, &SCOUTED_RATINGS::BATTING_GROUP::gap,
                        &SCOUTED_RATINGS::BATTING_GROUP::eye, &SCOUTED_RATINGS::BATTING_GROUP::strikeouts})
        r.batting_talent.*member = std::max(r.batting_talent.*member, r.batting_overall.*member);
    r.batting_talent.power = std::max(r.batting_talent.power, r.batting_overall.power);
    for (auto member : {&SCOUTED_RATINGS::PITCHING_GROUP::stuff, &SCOUTED_RATINGS::PITCHING_GROUP::movement,
                        &SCOUTED_RATINGS::PITCHING_GROUP::control})
        r.pitching_talent.*member = std::max(r.pitching_talent.*member, r.pitching_overall.*member);
    for (int k = 0; k < SCOUTED_RATINGS::PITCH_KINDS; ++k)
        r.pitches_talent[k] = std::max(r.pitches_talent[k], r.pitches[k]);
}

void copy_true_ratings(const PLAYER& p, SCOUTING_REPORT* report)
{
    // Overwrites the ratings of the previous scouting. Errors are therefore added to the true
    // values each time and do not pile up from one look to the next.
    SCOUTED_RATINGS& r = report->ratings;
    auto batting = [](SCOUTED_RATINGS::BATTING_GROUP& to, const BATTING_RATINGS& from) { copy_batting_group(to, from); };
    auto pitching = [](SCOUTED_RATINGS::PITCHING_GROUP& to, const PITCHING_RATINGS& from) {
        copy_pitching_group(to, from);
    };
    batting(r.batting_overall, p.internal_batting_ratings_overall);
    batting(r.batting_vsr, p.internal_batting_ratings_vsr);
    batting(r.batting_vsl, p.internal_batting_ratings_vsl);
    batting(r.batting_talent, p.internal_batting_ratings_talent);
    r.batting_misc = p.internal_batting_ratings_misc;
    pitching(r.pitching_overall, p.internal_pitching_ratings_overall);
    pitching(r.pitching_vsr, p.internal_pitching_ratings_vsr);
    pitching(r.pitching_vsl, p.internal_pitching_ratings_vsl);
    pitching(r.pitching_talent, p.internal_pitching_ratings_talent);
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind) {
        r.pitches[kind - 1] = pitch_rating_of(p.internal_pitching_ratings_pitches, kind);
        r.pitches_talent[kind - 1] = pitch_rating_of(p.internal_pitching_ratings_pitches_talent, kind);
    }
    r.fielding = p.internal_fielding_ratings;
    r.running = p.internal_running_ratings;
    r.stamina = p.internal_pitching_ratings_misc.stamina;
    r.velocity = p.internal_pitching_ratings_misc.velocity;
    r.ground_fly = p.internal_pitching_ratings_misc.ground_fly;
}

// The league a scout judges by: its parent when it has one.
LEAGUE* top_league(WORLD* world, int32_t league_id)
{
    // Climbs one level only. If the parent cannot be found the league itself is kept, and null
    // comes back only for id 0 or an unknown league.
    LEAGUE* league = league_id != 0 ? world->get_league(league_id) : nullptr;
    if (league && league->parent_league_id != 0)
        if (LEAGUE* parent = world->get_league(league->parent_league_id))
            league = parent;
    return league;
}

// Budget factor of a scout's team for one area of scouting.
int32_t budget_factor(const LEAGUE& league, const TEAM& team, int32_t ability, int32_t percentage, double share,
                      bool major)
{
    if (!league.rules_financials)
        return major ? 0 : ability;
    // Checked before the league average, so a team that spends nothing gets 0 even where the
    // average is 0 too.
    if (team.finances.scouting_budget == 0 || percentage == 0)
        return 0;
    const double x = double(team.finances.scouting_budget) * percentage / 100;
    // The share is the part of the average budget expected for this area. A budget of 10,000,000
    // with 35 percent is 3,500,000; against an average of 5,000,000 and a share of 0.35, or
    // 1,750,000, r is 2 and the factor 120.
    const int32_t y = round_to_int(double(league.average_scouting_budget) * share);
    if (y == 0)
        return 180;
    const double r = x / y;
    if (r <= 1)
        return round_to_int(r * 100);
    // Beyond the average, money counts for less: each further multiple adds 20 points, up to 180
    // at five times. The steps meet at 100 and 180, so there is no jump between them.
    if (r <= 5)
        return round_to_int(100 + (r - 1) * 20);
    return 180;
}

// The first case that fits decides which ability and which budget count, so the order matters: a
// player in the international complex is judged there even if he has no experience. The caller
// must have checked current_database.
int32_t scout_accuracy(const PLAYER& player, const COACH& scout, const TEAM& team, const LEAGUE& league)
{
    int32_t A = 0;
    int32_t B = 0;
    const TEAM* players_team = player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
    if (player.is_in_international_complex()) {
        A = scout.scout_international;
        B = budget_factor(league, team, A, team.finances.scouting_international, 0.2, false);
    } else if (player.experience == 0 && !player.hidden) {
        A = scout.scout_amateur;
        B = budget_factor(league, team, A, team.finances.scouting_amateur, 0.35, false);
    } else if ((players_team && players_team->parent_team_id == 0) ||
               (player.free_agent && player.has_major_or_international_line())) {
        A = scout.scout_major;
        B = budget_factor(league, team, A, team.finances.scouting_major, 0.35, true);
    } else if (players_team && players_team->parent_team_id != 0) {
        A = scout.scout_minor;
        B = budget_factor(league, team, A, team.finances.scouting_minor, 0.2, false);
    } else {
        A = B = scout.scout_international;
    }
    // The budget factor weighs 2.5 parts and the ability 1.5. Ability 100 with factor 180 gives
    // (450 + 150) / 4 = 150. The cap of 200 is the accuracy at which group_error reaches its
    // narrowest service width of 3.
    return std::min(round_to_int((2.5 * B + 1.5 * A) / 4), 200);
}

}  // namespace

double get_scouting_error(int32_t average, int32_t bias_seed, int32_t noise_seed, const PLAYER* player,
                          int32_t accuracy, int32_t kind)
{
    // Without a player there is no error. Without a world, the accuracy setting counts as 0 and
    // the age as whole years.
    if (!player)
        return 0;
    SCOUTING_PASS pass;
    pass.player = player;
    pass.accuracy = accuracy;
    const WORLD* world = current_database ? current_database->world : nullptr;
    pass.world_accuracy = world ? world->settings.scouting_accuracy : 0;
    pass.exact_age = world ? exact_age_of(*player, world->current_date) : player->age;
    return group_error(pass, average, bias_seed, noise_seed, kind);
}

void SCOUTING_REPORT::scout_player(int32_t player_id, SCOUTING_REPORT* report, int32_t scout_id, bool quick)
{
    if (!report)
        return;
    // 1.
    report->scout_id = scout_id;
    // The ids and the date are set before the checks further down, so a scouting that stops early
    // still changes them while the ratings stay as they were.
    report->player_id = player_id;
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    WORLD* world = database->world;
    report->date = world->current_date;
    PLAYER* player = database->get_player(player_id);
    COACH* scout = scout_id > 0 ? database->get_coach(scout_id) : nullptr;
    if (scout)
        report->team_id = scout->team_id;
    // 2.
    LEAGUE* league = scout ? top_league(world, scout->league_id) : nullptr;
    // The league supplies the averages, the budget comparison and the final grades. The scout's
    // league comes first, then the player's, then his last one, then the main league.
    if (!league && player)
        league = top_league(world, player->league_id);
    if (!league && player)
        league = top_league(world, player->last_league_id);
    if (!league)
        league = DATABASE::get_main_league(database);
    if (!league)
        return;
    // 3.
    if (quick && scout)
        --scout->quick_left;
    // 4.
    const bool agency = scout_id == SCOUT_ID_AGENCY;
    const TEAM* team = scout && scout->team_id > 0 ? database->get_team(scout->team_id) : nullptr;
    // From here on there is a player, and either the agency or a scout with a team. The branches
    // below rely on it when they dereference scout and team.
    if (!player || (!scout && !agency) || (scout && !team))
        return;
    // 5.
    SCOUTING_PASS pass;
    pass.player = player;
    const int32_t* P = player->seed_list;
    if (agency) {
        // The agency has a fixed accuracy and uses the player's own seeds, with no scout mixed in.
        // Its count is set to the same number each time instead of growing.
        pass.accuracy = AGENCY_ACCURACY;
        report->times_scouted = AGENCY_TIMES_SCOUTED;
        for (int i = 0; i < 10; ++i)
            pass.slots[i] = P[i];
        pass.slots[10] = int64_t(P[1]) + player->seed2;
        pass.slots[11] = int64_t(P[2]) + player->seed1;
        pass.slots[12] = P[5];
        pass.slots[13] = P[6];
    } else {
        ++report->times_scouted;
        // The weight of the seen potential against the projection in finish_potential: a
        // preference of 0 gives 6 * 20 / 200 = 0.6, and 4 gives 1, which leaves the projection
        // out.
        pass.preference = (scout->scout_amateur_preference + 6) * 20 / 200.0;
        const int32_t* C = scout->coach_random_values;
        static_assert(COACH_RANDOM_VALUES >= 9 && PLAYER_SEED_LIST >= 10, "the scouting slots take nine and ten seeds");
        // Adding the coach's values to the player's seeds makes two scouts err differently on one
        // player, while the same scout repeats his own leaning. The sums are made in 64 bits
        // because two 32-bit seeds could overflow.
        for (int i = 0; i < 8; ++i)
            pass.slots[i] = int64_t(P[i]) + C[i];
        // Only ten player seeds are used for fourteen slots, so the last four take player seeds 1
        // to 4 again with other values of the coach.
        pass.slots[8] = int64_t(P[8]) + C[0];
        pass.slots[9] = int64_t(P[9]) + C[1];
        pass.slots[10] = int64_t(P[1]) + C[5];
        pass.slots[11] = int64_t(P[2]) + C[6];
        pass.slots[12] = int64_t(P[3]) + C[7];
        pass.slots[13] = int64_t(P[4]) + C[8];
        pass.accuracy = scout_accuracy(*player, *scout, *team, *league);
    }
    // 6.
    copy_true_ratings(*player, report);
    // 7.-9.
    pass.world_accuracy = world->settings.scouting_accuracy;
    // With scouting switched off, or accuracy at its exact setting, the report keeps the true
    // ratings and only the potentials are raised to the current values.
    if (!world->settings.complete_scouting || pass.world_accuracy == WORLD_ACCURACY_EXACT) {
        raise_potentials(report->ratings);
    } else {
        // Keeps the row of the projection table in range for players under 16. Above 30 the blend
        // is off and the row is not used.
        pass.a = std::clamp<int32_t>(player->age - 16, 0, 14);
        pass.exact_age = exact_age_of(*player, world->current_date);
        pass.blend = !agency && player->age <= BLEND_AGE_LIMIT;
        // Position 1 is the pitcher: his batting potentials get the error but are not drawn
        // towards the projection.
        pass.batting_blend = pass.blend && player->position != 1;
        apply_errors(pass, *league, report->ratings);
    }
    // 10.
    report->quick_scout = quick ? 1 : 0;
    // The player's own league and not the judging one chosen above, falling back to his last and
    // then his draft league.
    report->league_id = player->league_id != 0        ? player->league_id
                        : player->last_league_id != 0 ? player->last_league_id
                                                      : player->draft_league_id;
    report->apply_to_player();
    // 11.
    report->position = player->position;
    // A pitcher is stored under his role, but as 11 when he rates 3 or more as a starter in the
    // judging league, whatever his role is.
    if (player->position == 1) {
        report->position = player->role;
        if (player->rate_as_starting_pitcher(league->league_id, false) >= 3)
            report->position = 11;
    }
    // The grades are asked of the player, not worked out from the report's ratings, and only after
    // apply_to_player has run.
    report->rating_20_80 = player->get_rating_20_80(league->league_id, true);
    report->potential_20_80 = player->get_rating_20_80(league->league_id, false);
}

void SCOUTING_REPORT::update_report(SCOUTING_REPORT* report, bool quick)
{
    DATABASE* database = current_database;
    if (!report || !database || !database->world)
        return;
    const CALENDAR_DATE& today = database->world->current_date;
    PLAYER* player = database->get_player(report->player_id);
    // 1. The player's own list of full reports is emptied by every packing,
    // so a copy is nearly always due; packing thins the history.
    bool copy_due = true;
    // Goes backwards from the end of the list and lets the first report of the same team decide.
    // This has to happen before the new scouting, which changes the date and may change the team
    // of the report.
    for (int32_t i = player ? player->scouting_reports.count - 1 : -1; i >= 0; --i) {
        const auto* earlier = static_cast<const SCOUTING_REPORT*>(player->scouting_reports.get(i));
        if (earlier && earlier->team_id == report->team_id) {
            copy_due = today.days_since(earlier->date) > HISTORY_COPY_AFTER_DAYS;
            break;
        }
    }
    // 2.
    if (report->scout_id != SCOUT_ID_AGENCY) {
        // The team's present director takes over a report begun by another scout. If the team is
        // not found, the old scout stays.
        if (const TEAM* team = report->team_id > 0 ? database->get_team(report->team_id) : nullptr)
            report->scout_id = team->get_scouting_director();
    }
    // 3.
    scout_player(report->player_id, report, report->scout_id, quick);
    // 4. Without a director nothing was looked at: no copy of stale ratings.
    if (!copy_due || !player || report->scout_id == 0)
        return;
    // The history gets an object of its own, so the next scouting can overwrite the report without
    // altering the past. Fields not named here, such as times_scouted and quick_scout, keep their
    // starting values.
    auto* copy = new SCOUTING_REPORT();
    copy->scout_id = report->scout_id;
    copy->player_id = report->player_id;
    copy->position = report->position;
    copy->team_id = report->team_id;
    copy->ratings = report->ratings;
    copy->rating_20_80 = report->rating_20_80;
    copy->potential_20_80 = report->potential_20_80;
    copy->reserved_2 = report->reserved_2;
    copy->league_id = report->league_id;
    copy->date = report->date;
    player->scouting_reports.add(copy);
    player->compress_scouting_reports();
}

void SCOUTING_REPORT::make_general_report(int32_t player_id)
{
    if (!current_database)
        return;
    SCOUTING_REPORT* report = current_database->find_scouting_report(SCOUT_ID_AGENCY, player_id);
    if (report) {
        update_report(report, false);
        return;
    }
    report = new SCOUTING_REPORT();
    report->player_id = player_id;
    report->scout_id = SCOUT_ID_AGENCY;
    // A first report goes straight to scout_player, so no copy enters the player's history; that
    // begins with the first update.
    current_database->add_scouting_report(report);
    scout_player(player_id, report, SCOUT_ID_AGENCY, false);
}

QUICK_SCOUT_RESULT SCOUTING_REPORT::quick_scout_player(int32_t scout_id, int32_t player_id)
{
    DATABASE* database = current_database;
    const COACH* scout = database && scout_id > 0 ? database->get_coach(scout_id) : nullptr;
    const PLAYER* player = database ? database->get_player(player_id) : nullptr;
    if (!scout || !player || player->deleted || !database->world)
        return QUICK_SCOUT_REFUSED;
    SCOUTING_REPORT* report = database->find_scouting_report(scout_id, player_id);
    // Any scouting on the current day counts, not just a quick one, because scout_player sets the
    // date either way.
    if (report && report->date.equals(database->world->current_date))
        return QUICK_SCOUT_ALREADY_TODAY;
    if (report) {
        // update_report may pass the report to the team's present director, and scout_player then
        // takes the quick look from that coach's quick_left rather than from the scout asked for
        // here.
        update_report(report, true);
        return QUICK_SCOUT_DONE;
    }
    report = new SCOUTING_REPORT();
    report->player_id = player_id;
    report->scout_id = scout_id;
    database->add_scouting_report(report);
    scout_player(player_id, report, scout_id, true);
    return QUICK_SCOUT_DONE;
}

// The callback is set before any report can be added, so clearing and destruction both dispose of
// the reports through the list.
SCOUTING_SET::SCOUTING_SET() { reports.delete_callback = delete_client; }

SCOUTING_SET::~SCOUTING_SET() { reports.clear(); }

void SCOUTING_SET::clear_reports() { reports.clear(); }

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE* device)
{
    // The set is emptied first, so loading replaces rather than adds. If a later record fails, the
    // reports read before it remain in the set and the caller sees false.
    clear_reports();
    int32_t count = 0;
    if (!read_long(device, &scout_id) || !read_char(device, &is_free))
        return false;
    if (device->remaining() < 4 || !read_long(device, &count))
        return fail(device);
    const int32_t smallest = stored_report_size(scouting_file_version, world_template_import != 0);
    // The count is checked against what the remaining bytes can hold before anything is allocated.
    // With 1000 bytes left and records of 150, more than 6 is refused. Dividing also avoids the
    // overflow that multiplying a damaged count could cause.
    if (count < 0 || count > device->remaining() / smallest)
        return fail(device);
    for (int32_t i = 0; i < count; ++i) {
        auto* report = new SCOUTING_REPORT;
        if (!report->get_from_data_device(device)) {
            delete report;
            return false;
        }
        // Such a record is read in full and then dropped, because the next one starts only after
        // it. The count in the log is the stored one and includes these.
        if (report->scout_id == 0 || report->discarded) {
            delete report;
            continue;
        }
        // Until the list accepts the report it still belongs to this method, which must delete it
        // on failure.
        if (!reports.add(report)) {
            delete report;
            return fail(device);
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "Coach ID=%d, scouting reports=%d", scout_id, count);
    add_to_log_file("load scouting set", text);
    return true;
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE* device)
{
    // The count stands before the records, so the reports to keep are counted first. Both loops
    // must skip the same reports, or a reader would take the number of records wrongly.
    int32_t kept = 0;
    for (int32_t i = 0; i < reports.count; ++i)
        if (!static_cast<SCOUTING_REPORT*>(reports.get(i))->discarded)
            ++kept;
    if (!write_long(device, scout_id) || !write_char(device, is_free) || !write_long(device, kept))
        return false;
    for (int32_t i = 0; i < reports.count; ++i) {
        auto* report = static_cast<SCOUTING_REPORT*>(reports.get(i));
        if (!report->discarded && !report->put_to_data_device(device))
            return false;
    }
    return true;
}

namespace {

constexpr int32_t COMPRESSED_BYTES = 21;

void compressed_bytes(COMPRESSED_SCOUTING_REPORT* r, uint8_t** bytes)
{
    // The single definition of the stored order, used by both reading and writing. Moving an entry
    // changes the file layout, and adding one also changes COMPRESSED_BYTES and the size check.
    uint8_t* const order[COMPRESSED_BYTES] = {
        &r->rating_20_80,   &r->potential_20_80, &r->position,        &r->speed,        &r->defense,
        &r->contact,        &r->power,           &r->eye,             &r->contact_talent, &r->power_talent,
        &r->eye_talent,     &r->stuff,           &r->movement,        &r->control,      &r->stuff_talent,
        &r->movement_talent, &r->control_talent, &r->stamina,         &r->velocity,     &r->pitch_count,
        &r->newest_pitch,
    };
    for (int i = 0; i < COMPRESSED_BYTES; ++i)
        bytes[i] = order[i];
}

}  // namespace

bool COMPRESSED_SCOUTING_REPORT::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = scouting_file_version;
    // Version 7 added the level as a last byte. For older records it keeps the value of a fresh
    // object.
    const int32_t size = 3 * 4 + STORED_DATE_SIZE + COMPRESSED_BYTES + (version >= 7 ? 1 : 0);
    if (device->remaining() < size)
        return fail(device);
    *this = COMPRESSED_SCOUTING_REPORT();
    uint8_t* bytes[COMPRESSED_BYTES];
    compressed_bytes(this, bytes);
    if (!read_long(device, &scout_id) || !read_long(device, &team_id) || !read_long(device, &league_id) ||
        !date.get_from_data_device(device) || !read_bytes(device, bytes, COMPRESSED_BYTES))
        return false;
    return version < 7 || read_char(device, &level);
}

bool COMPRESSED_SCOUTING_REPORT::put_to_data_device(DATA_DEVICE* device)
{
    uint8_t* bytes[COMPRESSED_BYTES];
    compressed_bytes(this, bytes);
    // The level is always written, so these bytes match the reader only under version 7 or later.
    return write_long(device, scout_id) && write_long(device, team_id) && write_long(device, league_id) &&
           date.put_to_data_device(device) && write_bytes(device, bytes, COMPRESSED_BYTES) &&
           write_char(device, level);
}

void SCOUTING_REPORT::remap_ids(const ID_CHANGE_MAP* map)
{
    player_id = map_changed_id(player_id, ID_KIND_PLAYER, map);
    // The agency's id is a marker and not a coach, so it must not be looked up among the changed
    // coach ids.
    if (scout_id != SCOUT_ID_AGENCY)
        scout_id = map_changed_id(scout_id, ID_KIND_COACH, map);
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
}

void COMPRESSED_SCOUTING_REPORT::remap_ids(const ID_CHANGE_MAP* map)
{
    // The compressed form has no player id to map; the scout, team and league follow the same
    // rules as in the full report.
    if (scout_id != SCOUT_ID_AGENCY)
        scout_id = map_changed_id(scout_id, ID_KIND_COACH, map);
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
}
