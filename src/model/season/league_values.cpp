// The league's measure of its talent: the most valuable players position
// by position, their values kept as the league's value samples, and the
// league's average ratings, age and values per position group that single
// players are compared with.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_value.h"
#include "model/player/player.h"
#include "model/season/league_values.h"
#include "model/world/world.h"

namespace {

// Group numbers index the quota and sum arrays of the pass below and are stored as each sample's
// position class. The starter, reliever and closer groups equal the role codes, so a role can be
// compared with a group directly. No player is put in group 10 itself, since a designated hitter
// is moved to 3; that slot gathers positions 2 to 9 together.
constexpr int32_t GROUP_NONE = 0;
constexpr int32_t GROUP_PITCHERS = POSITION_PITCHER;
constexpr int32_t GROUP_FIRST_BASE = POSITION_FIRST_BASE;
constexpr int32_t GROUP_POSITION_PLAYERS = 10;
constexpr int32_t GROUP_STARTERS = ROLE_STARTER;
constexpr int32_t GROUP_RELIEVERS = ROLE_RELIEVER;
constexpr int32_t GROUP_CLOSERS = ROLE_CLOSER;
constexpr int32_t RELIEVER_BASE = 5;

// Running totals for one group. The pass averages overall into position_value_avg, stats into
// position_potential_avg and ratings into position_potential_ref; pitching is summed for each
// group but read only for the relievers.
struct GROUP_SUMS {
    int32_t count = 0;
    int64_t overall = 0;
    int64_t stats = 0;
    int64_t ratings = 0;
    int64_t pitching = 0;

    void add(const PLAYER& player)
    {
        ++count;
        overall += player.values.overall_value;
        stats += player.values.stats_value;
        ratings += player.values.ratings_value;
        pitching += player.values.pitching_value;
    }
};

// Sums of the listed ratings, current and potential.
struct RATING_SUMS {
    // Hitters fill the slots in the order contact, gap, power, eye, avoid-K; pitchers use the
    // first three for stuff, movement, control. The adding and averaging code address them by bare
    // index, so both must keep this order.
    int32_t count = 0;
    int64_t now[5] = {};
    int64_t talent[5] = {};
    int64_t hbp = 0;
    int64_t babip = 0;
};

// Halves round away from zero: 101 over 2 players is 50.5 and gives 51. The count must not be 0,
// so callers check it first.
int32_t rounded_mean(int64_t sum, int32_t count)
{
    return static_cast<int32_t>(std::lround(static_cast<double>(sum) / count));
}

// With nobody counted the field is left alone, so the average of an earlier pass stays in force
// rather than dropping to 0.
void set_mean(int32_t* field, int64_t sum, int32_t count)
{
    if (count > 0)
        *field = rounded_mean(sum, count);
}

// Any one of the three links is enough, so a player now in another league still counts here if he
// was drafted by or last played in this one, and he can be counted by more than one league.
bool belongs_to(const PLAYER& player, int32_t league_id)
{
    return player.draft_league_id == league_id || player.league_id == league_id || player.last_league_id == league_id;
}

void add_value(PTRARRAY& list, int32_t group, int32_t value)
{
    auto* entry = new LEAGUE_VALUE;
    entry->position_class = static_cast<uint8_t>(group);
    entry->value = value;
    list.add(entry);
}

// Listed ratings cleared for want of a scouting report (the organisation
// knows nothing of him) are all 0: they are no reading of his ability, and
// counted as one they would pull the league's averages off the rating scale
// by the share of players its scouts have not seen.
bool listed_batting_unknown(const BATTING_RATINGS& r)
{
    // All five must be 0; a single 0 among real ratings still counts as a reading.
    return r.contact == 0 && r.gap == 0 && r.power == 0 && r.eye == 0 && r.strikeouts == 0;
}

bool listed_pitching_unknown(const PITCHING_RATINGS& r)
{
    return r.stuff == 0 && r.movement == 0 && r.control == 0;
}

// His age in years and the part of the year since his birthday.
double exact_age(const PLAYER& player, const CALENDAR_DATE* today)
{
    double age = player.age;
    // Without today's date or a birth date only the whole years are used.
    if (!today || !player.date_of_birth.is_set())
        return age;
    int32_t days = today->get_day_of_year() - player.date_of_birth.get_day_of_year();
    // A negative difference means this year's birthday is still to come, so the days run from last
    // year's. Born on day 300 and seen on day 100: -200 + 365 = 165, and a player of 30 counts as
    // about 30.45.
    if (days < 0)
        days += 365;
    return age + days / 365.0;
}

}  // namespace

int32_t league_value_group(const PLAYER& player, int32_t league_id)
{
    // Must come before the next test, which would put a designated hitter in no group.
    if (player.position == POSITION_DH)
        return GROUP_FIRST_BASE;
    if (player.position != 1)
        return player.position < POSITION_DH ? player.position : GROUP_NONE;
    // Closers are never given a group of their own: they land with the starters or the relievers
    // by grade, and the pass copies the relievers' figures to the closers' class.
    if (player.role == GROUP_RELIEVERS || player.role == GROUP_CLOSERS)
        return player.rate_as_starting_pitcher(league_id, false) >= STARTER_GRADE ? GROUP_STARTERS
                                                                                 : GROUP_RELIEVERS;
    // A pitcher with none of the three roles has no group.
    return player.role == GROUP_STARTERS ? GROUP_STARTERS : GROUP_NONE;
}

void league_value_quotas(int32_t teams, int32_t rotation_size, int32_t quotas[LEAGUE_POSITION_CLASSES])
{
    for (int32_t g = 0; g < LEAGUE_POSITION_CLASSES; ++g) {
        int32_t base = 1;
        if (g == GROUP_STARTERS)
            base = rotation_size;
        else if (g == GROUP_RELIEVERS)
            base = RELIEVER_BASE;
        // The third is a whole-number division: 16 teams with a rotation of 5 give 85 starters (80
        // + 5) and 21 catchers (16 + 5), while fewer than three teams add nothing. No teams means
        // quotas of 0, and then nobody is counted.
        quotas[g] = teams * base + teams / 3;
    }
}

// Fixes the quotas from the league's teams, values and sorts the candidates, then walks them best
// first, filling the sample lists and sums, and last turns the sums into averages. The lists are
// rebuilt on each run, but an average is overwritten only when somebody was counted for it.
void LEAGUE::calculate_league_values()
{
    PTRARRAY teams;
    get_teams(&teams, true);
    int32_t quota[LEAGUE_POSITION_CLASSES];
    league_value_quotas(teams.count, rotation_size, quota);

    // Emptied before the database check, so the lists end up empty even when the pass stops there.
    clear_league_values();
    if (!current_database)
        return;

    std::vector<PLAYER*> candidates;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->retired || !belongs_to(*player, league_id))
            continue;
        // Values must be fresh before the sort, which ranks by overall_value and so decides who
        // gets a place in the quotas.
        player->calc_values();
        candidates.push_back(player);
    }
    // Stable, so players of equal value keep their database order and the last place in a quota
    // goes to the same man on each run.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PLAYER* a, const PLAYER* b) {
                         return a->values.overall_value > b->values.overall_value;
                     });

    const WORLD* world = current_database->world;
    const CALENDAR_DATE* today = world ? &world->current_date : nullptr;
    GROUP_SUMS groups[LEAGUE_POSITION_CLASSES];
    RATING_SUMS hitters;
    RATING_SUMS pitchers;
    int64_t fielding[LEAGUE_FIELDING_LINES] = {};
    int32_t fielders[LEAGUE_FIELDING_LINES] = {};
    double age_sum = 0.0;
    int32_t aged = 0;

    for (PLAYER* player : candidates) {
        const int32_t group = league_value_group(*player, league_id);
        // A full group skips the player but does not end the walk, as weaker players of other
        // groups may still find room.
        if (quota[group] <= 0)
            continue;
        --quota[group];
        groups[group].add(*player);
        add_value(league_values_current, group, player->values.overall_value);
        add_value(league_values_potential, group, player->values.ratings_value);
        // Each reliever counted is entered a second time as a closer sample; this takes nothing
        // from the closers' own quota.
        if (group == GROUP_RELIEVERS) {
            add_value(league_values_current, GROUP_CLOSERS, player->values.overall_value);
            add_value(league_values_potential, GROUP_CLOSERS, player->values.ratings_value);
        }
        groups[GROUP_NONE].add(*player);
        // Includes designated hitters, who arrive here as group 3.
        if (group >= 2 && group <= 9)
            groups[GROUP_POSITION_PLAYERS].add(*player);
        // The pitchers' class holds pitching values rather than overall values, so its samples do
        // not arrive in descending order as those of the other classes do.
        if (group == GROUP_STARTERS || group == GROUP_RELIEVERS) {
            add_value(league_values_current, GROUP_PITCHERS, player->values.pitching_value);
            add_value(league_values_potential, GROUP_PITCHERS, player->values.pitching_value_ratings);
        }
        // Age is taken before the listed ratings are looked at, so players without a scouting
        // report count here too.
        age_sum += exact_age(*player, today);
        ++aged;
        // Split by position, not group, so a pitcher without a role still adds to the pitchers'
        // ratings.
        if (player->position == 1) {
            const PITCHING_RATINGS& now = player->pitching_ratings_overall;
            const PITCHING_RATINGS& talent = player->pitching_ratings_talent;
            // Current ratings alone decide; the talent ratings are taken or left with them, so
            // both means share one count.
            if (!listed_pitching_unknown(now)) {
                ++pitchers.count;
                pitchers.now[0] += now.stuff;
                pitchers.now[1] += now.movement;
                pitchers.now[2] += now.control;
                pitchers.talent[0] += talent.stuff;
                pitchers.talent[1] += talent.movement;
                pitchers.talent[2] += talent.control;
                pitchers.hbp += now.hp;
            }
        } else {
            const BATTING_RATINGS& now = player->batting_ratings_overall;
            const BATTING_RATINGS& talent = player->batting_ratings_talent;
            if (!listed_batting_unknown(now)) {
                ++hitters.count;
                hitters.now[0] += now.contact;
                hitters.now[1] += now.gap;
                hitters.now[2] += now.power;
                hitters.now[3] += now.eye;
                hitters.now[4] += now.strikeouts;
                hitters.talent[0] += talent.contact;
                hitters.talent[1] += talent.gap;
                hitters.talent[2] += talent.power;
                hitters.talent[3] += talent.eye;
                hitters.talent[4] += talent.strikeouts;
                hitters.hbp += now.hp;
                hitters.babip += now.babip;
            }
        }
        // Indexed by his own position, not his group: a designated hitter valued at first base
        // adds nothing to the first basemen's fielding. The arrays need a slot for each position
        // below the designated hitter.
        if (player->position < POSITION_DH) {
            ++fielders[player->position];
            fielding[player->position] += player->calc_position_rating(false, false, player->position);
        }
    }

    for (int32_t p = 0; p < LEAGUE_FIELDING_LINES; ++p)
        set_mean(&avg_rating_fielding[p], fielding[p], fielders[p]);
    // Stops short of the closers, whose sums are never filled; their averages are copied from the
    // relievers below.
    for (int32_t g = 0; g < GROUP_CLOSERS; ++g) {
        const GROUP_SUMS& sums = groups[g];
        // An empty group keeps its earlier averages. The pitchers' class is always empty here and
        // is set separately.
        if (sums.count == 0)
            continue;
        position_value_avg[g] = static_cast<int16_t>(rounded_mean(sums.overall, sums.count));
        position_potential_avg[g] = static_cast<int16_t>(rounded_mean(sums.stats, sums.count));
        position_potential_ref[g] = static_cast<int16_t>(rounded_mean(sums.ratings, sums.count));
    }
    // Copied after the loop so that the closers get this pass's figure, or the earlier one if no
    // reliever was counted.
    position_value_avg[GROUP_CLOSERS] = position_value_avg[GROUP_RELIEVERS];
    // No pitcher is counted under the pitchers' own class: its place holds
    // the relievers' reference, the pitching value of the relievers counted,
    // which the closer and bullpen grades and the left-handed specialist
    // weigh pitching values against (a starter is judged against the
    // starters' class).
    if (groups[GROUP_RELIEVERS].count > 0)
        position_value_avg[GROUP_PITCHERS] =
            static_cast<int16_t>(rounded_mean(groups[GROUP_RELIEVERS].pitching, groups[GROUP_RELIEVERS].count));
    position_potential_avg[GROUP_CLOSERS] = position_potential_avg[GROUP_RELIEVERS];
    position_potential_ref[GROUP_CLOSERS] = position_potential_ref[GROUP_RELIEVERS];

    // set_mean checks the count itself, but the direct means and divisions in this block rely on
    // this test to avoid dividing by 0.
    if (hitters.count > 0) {
        set_mean(&avg_rating_contact, hitters.now[0], hitters.count);
        set_mean(&avg_rating_gap, hitters.now[1], hitters.count);
        set_mean(&avg_rating_power, hitters.now[2], hitters.count);
        set_mean(&avg_rating_eye, hitters.now[3], hitters.count);
        set_mean(&avg_rating_strikeouts, hitters.now[4], hitters.count);
        set_mean(&avg_talent_contact, hitters.talent[0], hitters.count);
        set_mean(&avg_talent_gap, hitters.talent[1], hitters.count);
        set_mean(&avg_talent_power, hitters.talent[2], hitters.count);
        set_mean(&avg_talent_eye, hitters.talent[3], hitters.count);
        set_mean(&avg_talent_strikeouts, hitters.talent[4], hitters.count);
        avg_rating_babip = static_cast<uint8_t>(rounded_mean(hitters.babip, hitters.count));
        avg_rating_hbp_batters = static_cast<double>(hitters.hbp) / hitters.count;
        // Power, like movement below, is also kept unrounded: where the whole-number field says
        // 51, this one can hold 50.5.
        avg_rating_power_exact = static_cast<double>(hitters.now[2]) / hitters.count;
    }
    if (pitchers.count > 0) {
        set_mean(&avg_rating_stuff, pitchers.now[0], pitchers.count);
        set_mean(&avg_rating_movement, pitchers.now[1], pitchers.count);
        set_mean(&avg_rating_control, pitchers.now[2], pitchers.count);
        set_mean(&avg_talent_stuff, pitchers.talent[0], pitchers.count);
        set_mean(&avg_talent_movement, pitchers.talent[1], pitchers.count);
        set_mean(&avg_talent_control, pitchers.talent[2], pitchers.count);
        avg_rating_hbp_pitchers = static_cast<double>(pitchers.hbp) / pitchers.count;
        avg_rating_movement_exact = static_cast<double>(pitchers.now[1]) / pitchers.count;
    }
    if (aged > 0)
        avg_rating_age = age_sum / aged;
    // Built from the league's rounded fields, not from the sums: if only hitters were read in this
    // pass, the pitching terms are those kept from before. Dividing by 7 drops the remainder, so a
    // total of 370 gives 52.
    if (hitters.count + pitchers.count > 0) {
        // Avoid-K is left out of the overall mean.
        avg_rating_overall = (avg_rating_contact + avg_rating_gap + avg_rating_power + avg_rating_eye +
                              avg_rating_stuff + avg_rating_movement + avg_rating_control) / 7;
        avg_talent_overall = (avg_talent_contact + avg_talent_gap + avg_talent_power + avg_talent_eye +
                              avg_talent_stuff + avg_talent_movement + avg_talent_control) / 7;
    }
}
