/*
 * Computes a league's standings in place: sorted lists are temporary, and the results go into
 * fields of the TEAM objects. calculate_standings fills the division figures;
 * calculate_wildcard_standings starts from them and overwrites games behind, place and magic
 * number for the teams in the race; mark_playoff_teams turns the marks into clinch states and ends
 * by computing the division figures again. Spring training, past dates and predictions go through
 * rank_division and leave the ordinary standing alone. Because the fields are shared, the order of
 * calls decides which figures a reader finds.
 */
#include "model/league/standings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

using TEAM_LIST = std::vector<TEAM*>;

// Games out are kept in eight bits; without the limits 300 would wrap to 44 and -1 to 255.
uint8_t clamp_games_out(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

int32_t games_per_team(const LEAGUE* league)
{
    return league->rules_schedule_games_per_team;
}

// The division's listed teams: ids that resolve, less the teams without games
// in the offseason (those get pct 0 and gb = G). Every team of the division
// loses its standings mark.
TEAM_LIST build_division_list(const LEAGUE* league, const DIVISION* division)
{
    TEAM_LIST list;
    if (!current_database)
        return list;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        TEAM* team = current_database->get_team(division->get_team_id(i));
        if (!team)
            continue;
        team->standings_mark = 0;
        TEAM_STANDING& s = team->standing;
        if (s.g == 0 && league->league_state == LEAGUE_STATE_OFFSEASON) {
            s.pct = 0.0;
            s.gb = games_per_team(league);
            continue;
        }
        // A team that has not played gets 0 here, as 0 / 0 would give a NaN and upset the sort
        // order.
        s.pct = s.g > 0 ? static_cast<double>(s.w) / s.g : 0.0;
        list.push_back(team);
    }
    return list;
}

void sort_by_pct(TEAM_LIST& list)
{
    std::sort(list.begin(), list.end(), standings_before_by_pct);
}

void sort_by_gb(TEAM_LIST& list)
{
    std::sort(list.begin(), list.end(), standings_before_by_gb);
}

// The number of further wins by the team or losses by the chaser that put the team out of reach.
// With 162 games, 90 wins and a chaser with 70 losses it is 162 - 70 - 90 + 1 = 3; zero or less
// means it is already decided.
int16_t magic_against(const LEAGUE* league, const TEAM* team, const TEAM* chaser)
{
    return static_cast<int16_t>(games_per_team(league) - chaser->standing.l - team->standing.w + 1);
}

// The staff's and the human manager's season entries follow the standings.
void record_standing_in_histories(const LEAGUE* league, TEAM* team)
{
    team->update_staff_histories(nullptr);
    // current_database needs no test here: without it build_division_list returns an empty list
    // and calculate_division stops before this call.
    HUMAN_MANAGER* manager = team->human_team ? current_database->get_human_manager(team->human_id) : nullptr;
    if (TEAM_HISTORY* entry = manager ? manager->get_team_history(team->team_id, league->season_year, true) : nullptr) {
        entry->gb = team->standing.gb;
        entry->pos = team->standing.pos;
    }
}

// Works in two orders: by percentage to find a reference team, then by games behind to give out
// places, because the two can disagree when teams have played unequal numbers of games.
void calculate_division(LEAGUE* league, const DIVISION* division)
{
    TEAM_LIST list = build_division_list(league, division);
    // A lone team has nobody to stand against: its old values stay.
    if (list.size() < 2)
        return;
    sort_by_pct(list);
    list[0]->standing.gb = 0.0;
    for (size_t k = 1; k < list.size(); ++k)
        list[k]->standing.gb = games_behind(list[k], list[0]);
    sort_by_gb(list);
    // The percentage leader can trail in games. At 3-1 (.750) against 10-4 (.714), the second team
    // is (3 - 10) + (14 - 4) / 2 = -2 behind; taking the shift off makes it 0 and the leader 2
    // behind.
    double shift = list[0]->standing.gb;
    if (shift < 0.0) {
        for (TEAM* team : list)
            team->standing.gb -= shift;
    }
    for (size_t k = 0; k < list.size(); ++k) {
        TEAM* team = list[k];
        TEAM_STANDING& s = team->standing;
        // The exact comparison holds because games behind are whole or half numbers, which
        // floating point stores without rounding.
        if (s.gb == 0.0) {
            team->standings_mark = 1;
            s.magic_number = magic_against(league, team, list[1]);
        } else {
            s.magic_number = NO_MAGIC_NUMBER;
        }
        // Teams level at the top share place 1, the others take their index plus one: games behind
        // of 0, 0, 2, 2 give places 1, 1, 3, 4.
        s.pos = static_cast<int16_t>(s.gb > 0.0 ? k + 1 : 1);
    }
    if (league->league_state != LEAGUE_STATE_OFFSEASON)
        for (TEAM* team : list)
            record_standing_in_histories(league, team);
}

// The wild-card race of one sub-league. False when a division lists no team,
// which ends the whole computation.
bool calculate_sub_league_wildcards(LEAGUE* league, const SUB_LEAGUE* sub_league, size_t wildcards)
{
    TEAM_LIST race;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;
        // This clears the marks and renews pct but leaves gb as it was, so calculate_standings
        // must have run just before: the tests below read its division figures.
        TEAM_LIST list = build_division_list(league, division);
        if (list.empty())
            return false;
        sort_by_gb(list);
        TEAM* first = list[0];
        // The mark is provisional: if the next team is level, there is no clear winner, and the
        // first team loses the mark and joins the race too.
        first->standings_mark = 1;
        for (size_t k = 1; k < list.size(); ++k) {
            TEAM* team = list[k];
            if (team->standing.gb == first->standing.gb) {
                if (k == 1) {
                    first->standings_mark = 0;
                    race.push_back(first);
                }
                team->standings_mark = 0;
                race.push_back(team);
            } else if (team->standing.gb > first->standing.gb) {
                // A clear division winner stands outside the race.
                if (k == 1)
                    first->standing.pos = 0;
                team->standings_mark = 0;
                race.push_back(team);
            }
        }
    }
    sort_by_pct(race);
    // With fewer than two teams there is no race, and gb, place and magic number keep their
    // division values.
    if (race.size() < 2) {
        sort_by_gb(race);
        return true;
    }
    // The caller returns early when there are no wild cards, and the race has at least two teams
    // here, so holders is at least 1 and holders - 1 is a valid index.
    size_t holders = std::min(wildcards, race.size());
    for (size_t k = 0; k < holders; ++k) {
        // Teams holding a wild card all count as 0 behind, whatever the gaps between them; the
        // rest are measured from the last holder.
        race[k]->standing.gb = 0.0;
        race[k]->standings_mark = 2;
    }
    const TEAM* reference = race[holders - 1];
    for (size_t k = holders; k < race.size(); ++k)
        race[k]->standing.gb = games_behind(race[k], reference);
    sort_by_gb(race);
    for (size_t k = 0; k < race.size(); ++k) {
        TEAM_STANDING& s = race[k]->standing;
        // The chaser is the team just after the wild-card places in the new order. When there are
        // places for the whole race, that index does not exist and there is nobody to count
        // against.
        if (s.gb == 0.0 && race.size() > wildcards)
            s.magic_number = magic_against(league, race[k], race[wildcards]);
        else
            s.magic_number = NO_MAGIC_NUMBER;
        s.pos = static_cast<int16_t>(s.gb > 0.0 ? k + 1 : 1);
    }
    return true;
}

void mark_custom_bracket(LEAGUE* league, int32_t qualifiers)
{
    calculate_standings(league);
    // Byes count as opponents, so they fill the round up to a power of two: 6 qualifiers and 2
    // byes make 4 matchups, and 8 qualifiers without byes also make 4.
    int32_t matchups = (qualifiers + count_first_round_byes(qualifiers)) / 2;
    // Keeps m inside the bracket array however many qualifiers are counted.
    matchups = std::min(matchups, LEAGUE_BRACKET_ENTRIES);
    bool by_seeding = league->round_matchup[0] == 1;
    for (int32_t m = 0; m < matchups; ++m) {
        for (int side = 0; side < LEAGUE_BRACKET_SIDES; ++side) {
            const PLAYOFF_SLOT& slot = league->playoff_bracket[m][0][side];
            // Seeding is settled ahead of the bye test, so a seeded slot is looked up whether or
            // not it carries a bye.
            if (by_seeding) {
                if (TEAM* team = league->get_custom_seed_team(slot.sub_league, slot.seed))
                    team->clinch_state = 1;
                continue;
            }
            if (slot.bye)
                continue;
            if (slot.wildcard > 0) {
                if (TEAM* team = league->get_custom_wildcard_team(slot.sub_league, slot.wildcard))
                    team->clinch_state = 2;
            } else if (TEAM* team = league->get_team_at_division_place(slot.sub_league,
                                                               slot.division, slot.position)) {
                team->clinch_state = 1;
            }
        }
    }
}

// Needs two passes because both kinds of standings use the same fields: division results must be
// taken from the teams before the wild-card computation writes over them.
void mark_regular(LEAGUE* league, bool clinched_only, const PTRARRAY& teams)
{
    calculate_standings(league);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        // With clinched_only a leader counts only once its magic number is down to zero or below;
        // otherwise leading the division now is enough.
        if (team->standings_mark == 1 && (!clinched_only || team->standing.magic_number <= 0)) {
            team->clinch_prefix.set("x-");
            team->clinch_state = 1;
        } else {
            // Stores the distance to the division lead, which the second pass compares with the
            // distance to a wild card.
            team->race_games_behind = clamp_games_out(round_to_int(team->standing.gb));
        }
    }
    calculate_wildcard_standings(league);
    int32_t games = games_per_team(league);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (team->standings_mark == 2 && (!clinched_only || team->standing.magic_number <= 0)) {
            team->clinch_state = 2;
            team->clinch_prefix.set("z-");
        }
        // mark_playoff_teams has set the state to 0 beforehand, so any other value means the team
        // was given a place in one of the two passes.
        if (team->clinch_state != 0)
            continue;
        // The shorter of the two ways in counts: 9 games behind in the division but 3 behind a
        // wild card leaves 3.
        int32_t race_out = round_to_int(team->standing.gb);
        if (race_out < team->race_games_behind)
            team->race_games_behind = clamp_games_out(race_out);
        // More games out than games left to play. After 150 of 162 games 12 remain, so a team 13
        // out gets state 3 and a team 12 out does not.
        if (team->race_games_behind > games - team->standing.g)
            team->clinch_state = 3;
    }
}

int64_t half_winner_key(const TEAM* team)
{
    return 1000 + round_to_int(team->standing.pct * 1000.0);
}

void mark_split_season(LEAGUE* league)
{
    // The half winners' keys and the order by percentage read pct: make it
    // current first.
    calculate_standings(league);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (!division || !current_database)
                continue;
            TEAM_LIST list;
            for (int32_t i = 0; i < division->team_ids.count; ++i) {
                if (TEAM* team = current_database->get_team(division->get_team_id(i))) {
                    // Groups the teams by division and then by wins, as long as wins stay below
                    // 1000: 90 wins in the division at index 2 give 2090.
                    team->division_sort_key = team->standing.w + 1000 * static_cast<int64_t>(d);
                    list.push_back(team);
                }
            }
            TEAM* first_half = league->get_half_season_winner(s, d, 1);
            TEAM* second_half = league->get_half_season_winner(s, d, 2);
            // A division without teams has no half winners.
            if (!first_half || !second_half)
                continue;
            first_half->playoff_sort_key = half_winner_key(first_half);
            second_half->playoff_sort_key = half_winner_key(second_half);
            // One team won both halves, so the second place goes to the best other team by
            // percentage; in a division of one team it stays empty.
            if (second_half == first_half) {
                sort_by_pct(list);
                second_half = nullptr;
                for (TEAM* team : list) {
                    if (team != first_half) {
                        second_half = team;
                        break;
                    }
                }
            }
            first_half->clinch_state = 1;
            if (second_half)
                second_half->clinch_state = 1;
        }
    }
}

// The scratch standings of a division (spring training, a past date, the
// prediction): each team's record comes from `fill`, which also names the
// games-behind field it goes into. alternate_pct orders the teams (higher
// first, ties higher id first); with two teams or more, games behind the
// first, shifted so that the smallest is 0 when some team has a better
// margin than the percentage leader.
struct RANKED_TEAM {
    TEAM* team;
    WIN_LOSS_RECORD record;
    // Points into the team itself, not into this entry, so sorting or copying entries does not
    // disturb where the result goes.
    double* gb;
};

// Uses current_database without a test, so callers check it first. fill runs once for each team
// found.
template <typename FILL>
void rank_division(const DIVISION* division, FILL fill)
{
    std::vector<RANKED_TEAM> list;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        if (TEAM* team = current_database->get_team(division->get_team_id(i))) {
            list.push_back(fill(team));
            // Has to be set before the sort, whose comparison reads it from the team; a lone team
            // gets it too, though its games behind are left alone.
            team->alternate_pct = list.back().record.pct;
        }
    }
    if (list.size() < 2)
        return;
    std::sort(list.begin(), list.end(), [](const RANKED_TEAM& a, const RANKED_TEAM& b) {
        return standings_before_by_alternate_pct(a.team, b.team);
    });
    const WIN_LOSS_RECORD& first = list[0].record;
    // Starts at 0, so the figures are only ever shifted when a team came out ahead of the
    // percentage leader.
    double smallest = 0.0;
    for (RANKED_TEAM& r : list) {
        *r.gb = (first.wins - r.record.wins) + (r.record.games - first.games) / 2.0;
        smallest = std::min(smallest, *r.gb);
    }
    if (smallest < 0.0) {
        for (RANKED_TEAM& r : list)
            *r.gb -= smallest;
    }
}

template <typename FILL>
void rank_divisions(LEAGUE* league, FILL fill)
{
    if (!league || !current_database)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            if (const DIVISION* division = sub_league->get_division(d))
                rank_division(division, fill);
        }
    }
}

// A team's record of the given game type, into alternate_gb.
RANKED_TEAM ranked_by_split(TEAM* team, int16_t game_type, int32_t split_kind, const CALENDAR_DATE* date)
{
    // The record is a local copy while the target is the team's own field, so the entry can be
    // returned by value.
    RANKED_TEAM ranked{team, {}, &team->alternate_gb};
    team->calc_split_record(&ranked.record, game_type, split_kind, 0, date);
    return ranked;
}

void calculate_division_on_date(const DIVISION* division, const CALENDAR_DATE& date)
{
    rank_division(division, [&date](TEAM* team) {
        return ranked_by_split(team, GAME_TYPE_REGULAR_SEASON, SPLIT_UP_TO_DATE, &date);
    });
}

}  // namespace

// A complete order: the final test on the id leaves no ties between different teams, so std::sort
// gives the same result whatever order the teams arrive in.
bool standings_before_by_pct(const TEAM* a, const TEAM* b)
{
    const TEAM_STANDING& x = a->standing;
    const TEAM_STANDING& y = b->standing;
    if (x.pct != y.pct)
        return x.pct > y.pct;
    if (x.w != y.w)
        return x.w > y.w;
    // With pct and wins equal this matters for teams without a win: 0-3 is placed ahead of 0-1.
    if (x.g != y.g)
        return x.g > y.g;
    // strcmp compares as unsigned bytes; the greater name comes first.
    int names = std::strcmp(a->name.c_str(), b->name.c_str());
    if (names != 0)
        return names > 0;
    return a->team_id > b->team_id;
}

bool standings_before_by_gb(const TEAM* a, const TEAM* b)
{
    if (a->standing.gb != b->standing.gb)
        return a->standing.gb < b->standing.gb;
    return standings_before_by_pct(a, b);
}

// Equal teams go by lower id first, the reverse of standings_before_by_alternate_pct.
bool standings_before_by_alternate_gb(const TEAM* a, const TEAM* b)
{
    if (a->alternate_gb != b->alternate_gb)
        return a->alternate_gb < b->alternate_gb;
    return a->team_id < b->team_id;
}

bool standings_before_by_alternate_pct(const TEAM* a, const TEAM* b)
{
    if (a->alternate_pct != b->alternate_pct)
        return a->alternate_pct > b->alternate_pct;
    return a->team_id > b->team_id;
}

// Half the sum of the differences in wins and losses, written with games. For 80 wins in 150 games
// against 85 in 149 it is 5 + 0.5 = 5.5. The result is negative when the team is ahead of the
// reference.
double games_behind(const TEAM* team, const TEAM* reference)
{
    const TEAM_STANDING& t = team->standing;
    const TEAM_STANDING& r = reference->standing;
    return (r.w - t.w) + (t.g - r.g) / 2.0;
}

std::string games_behind_text(double games_behind, GAMES_BEHIND_FORM form)
{
    if (games_behind == 0.0)
        return "-";
    if (form == GAMES_BEHIND_ONE_DECIMAL)
        return average_to_text_1(games_behind);
    // A figure of whole and half games: the sign, the whole games, the half.
    const std::string sign = games_behind < 0.0 ? "-" : "";
    const double size = std::fabs(games_behind);
    const double whole = std::trunc(size);
    // The limit comes before the cast, since converting a double beyond the int32_t range is
    // undefined.
    const std::string whole_text = int_to_text(int32_t(std::min(whole, double(INT32_MAX))));
    if (whole == size)
        return sign + whole_text;
    if (form == GAMES_BEHIND_DECIMAL)
        return sign + decimal_to_text(1, size);
    // A zero is left out before the half sign: 2.5 shows 2 and the sign, 0.5 the sign alone, and
    // -0.5 a minus and the sign.
    return sign + (whole == 0.0 ? "" : whole_text) + "\xBD";
}

void calculate_standings(LEAGUE* league)
{
    if (!league)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            if (const DIVISION* division = sub_league->get_division(d))
                calculate_division(league, division);
        }
    }
}

void calculate_wildcard_standings(LEAGUE* league)
{
    if (!league)
        return;
    // The race reads the division games behind, so they are renewed first; with no wild cards they
    // are also the final result.
    calculate_standings(league);
    size_t wildcards = league->playoff_wildcards;
    if (wildcards == 0)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        // A sub-league that cannot be computed ends the loop, and those after it keep their plain
        // division figures.
        if (sub_league && !calculate_sub_league_wildcards(league, sub_league, wildcards))
            return;
    }
}

namespace {

// The association whose playoffs take this league's qualifiers: the league
// holds none of its own and the association's are on.
ASSOCIATION* association_taking_qualifiers(const LEAGUE* league)
{
    if (!current_database || league->association_id <= 0 || !league->playoffs_disabled)
        return nullptr;
    ASSOCIATION* association = current_database->get_association(league->association_id);
    return association && !association->disable_playoffs ? association : nullptr;
}

// The teams that hold a first-round place of the association: by seed over
// the whole association, otherwise the league's own slots by their rule.
void mark_association_slots(const LEAGUE* league, ASSOCIATION* association)
{
    const bool by_seeding = association->matchup_mode[0] != 0;
    for (int32_t i = 0; i < association->slots.count; ++i) {
        auto* slot = static_cast<const PLAYOFF_SLOT*>(association->slots.get(i));
        if (!slot || slot->bye)
            continue;
        // The league test comes after this branch, so seeding takes each slot whatever league it
        // names.
        if (by_seeding) {
            if (TEAM* team = association->get_qualifier(slot->seed))
                team->clinch_state = 1;
            continue;
        }
        if (slot->league_id != league->league_id)
            continue;
        bool wildcard = false;
        if (TEAM* team = association->get_slot_qualifier(slot, &wildcard))
            team->clinch_state = wildcard ? 2 : 1;
    }
}

}  // namespace

// Resets all clinch fields, then follows one of four routes: custom bracket, association, regular
// or split season. The custom bracket and the split season apply only when clinched_only is off; a
// split season asked for clinched teams therefore ends with none marked.
void mark_playoff_teams(LEAGUE* league, bool clinched_only)
{
    if (!league)
        return;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        team->clinch_prefix.set("");
        team->clinch_state = 0;
        team->race_games_behind = 0;
    }
    int32_t qualifiers = 0;
    if (!clinched_only && !league->playoffs_disabled && league->custom_playoffs)
        qualifiers = league->count_custom_qualifiers();
    ASSOCIATION* association = qualifiers > 0 ? nullptr : association_taking_qualifiers(league);
    if (qualifiers > 0)
        mark_custom_bracket(league, qualifiers);
    else if (association)
        mark_association_slots(league, association);
    else if (!league->split_season)
        mark_regular(league, clinched_only, teams);
    else if (!clinched_only)
        mark_split_season(league);
    // The wild-card pass may have left race figures in the teams; this brings back division games
    // behind, places and marks for later readers.
    calculate_standings(league);
}

// Writes only alternate_pct and alternate_gb, so the current standings survive a look at an
// earlier day.
void calculate_standings_on_date(LEAGUE* league, const CALENDAR_DATE& date)
{
    if (!league || !current_database)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            if (const DIVISION* division = sub_league->get_division(d))
                calculate_division_on_date(division, date);
        }
    }
}

int32_t get_season_progress(const LEAGUE* league)
{
    // Also keeps the division at the end from dividing by zero.
    if (!league || games_per_team(league) == 0)
        return 0;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    // The team with the most games sets the progress: 81 of 162 gives 50. The result is not
    // capped, so extra games can take it past 100.
    int32_t most = 0;
    for (int32_t i = 0; i < teams.count; ++i)
        most = std::max<int32_t>(most, static_cast<const TEAM*>(teams.get(i))->standing.g);
    return round_to_int(static_cast<double>(most) / games_per_team(league) * 100.0);
}

int32_t count_first_round_byes(int32_t qualifiers)
{
    // A power of two shares no bit with the number below it (8 & 7 is 0), and such a field needs
    // no byes. The test for a positive count keeps 0, which would also pass, out of this case.
    if (qualifiers > 0 && (qualifiers & (qualifiers - 1)) == 0)
        return 0;
    // Finds the next power of two, at least 4: 5 qualifiers need 8 - 5 = 3 byes, 12 need 16 - 12 =
    // 4, and 3 need 1.
    int32_t power = 4;
    while (power <= qualifiers)
        power *= 2;
    return power - qualifiers;
}

void calculate_spring_training_standings(LEAGUE* league)
{
    rank_divisions(league, [](TEAM* team) {
        return ranked_by_split(team, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL, nullptr);
    });
}

void calculate_predicted_standings(LEAGUE* league)
{
    rank_divisions(league, [](TEAM* team) {
        // The record is copied for the ranking, but the pointer leads to the team's own
        // predicted_record, where the games behind must end up.
        return RANKED_TEAM{team, team->predicted_record, &team->predicted_record.gb};
    });
}

void calculate_half_season_record(const TEAM* team, int32_t league_id, int32_t half, int32_t games_per_team,
                                  WIN_LOSS_RECORD* record)
{
    if (!record)
        return;
    *record = WIN_LOSS_RECORD{};
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The record has been reset by now, so a missing team or world, or a half other than 1 or 2,
    // gives an empty record and not the caller's old values.
    if (!team || !world || (half != 1 && half != 2))
        return;
    // Rounds down, so with 161 games the first half has 80 and the second gets the odd one.
    const int32_t first_half_games = std::max(games_per_team, 0) / 2;
    // Counts this team's played games in the order of the world's list, which is what splits the
    // halves; dates are not compared.
    int32_t number = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || !game->played || game->deleted || game->game_type != GAME_TYPE_REGULAR_SEASON ||
            game->league_id != league_id)
            continue;
        // The value doubles as the index into runs: 1 for the home team, 0 for the visitors, and
        // -1 for a game of other teams.
        const int32_t side = game->home_team == team->team_id ? 1 : game->away_team == team->team_id ? 0 : -1;
        if (side < 0)
            continue;
        ++number;
        if (half == 1 && number > first_half_games)
            break;
        // Games of the first half still have to be counted before being skipped, or the second
        // half would never begin.
        if (half == 2 && number <= first_half_games)
            continue;
        if (game->runs[side] > game->runs[1 - side])
            ++record->wins;
        else
            ++record->losses;
    }
    const int32_t decisions = record->wins + record->losses;
    if (decisions > 0)
        record->pct = double(record->wins) / double(decisions);
}
