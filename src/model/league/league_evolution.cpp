// League evolution: once or twice a year a league may expand, see a club
// relocate or take a new nickname, and change its season length, roster
// sizes and rules, each kind of change with its own odds and cooldown.

#include <cmath>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/breaking_news.h"
#include "model/newgame/random_logos.h"
#include "model/newgame/team_identity.h"
#include "model/season/schedule_importer.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// The numbers are indexes into RULES, evolution_kinds and evolution_last_year, and they are handed
// to the breaking news as the kind, so they cannot be reordered alone. KINDS_WITH_EFFECT is the
// count of the kinds before it, not a kind itself.
enum EVOLUTION_KIND : int32_t {
    KIND_EXPANSION = 0,
    KIND_RELOCATION = 1,
    KIND_NICKNAME = 2,
    KIND_SEASON_LENGTH = 3,
    KIND_ACTIVE_ROSTER = 4,
    KIND_EXPANDED_ROSTER = 5,
    KIND_SECONDARY_ROSTER = 6,
    KIND_DL_STAY = 7,
    KIND_DESIGNATED_HITTER = 8,
    KIND_REFUSE_ASSIGNMENT = 9,
    KIND_OPTIONS = 10,
    KIND_DFA_PERIOD = 11,
    KIND_WAIVER_PERIOD = 12,
    KIND_FA_YEARS = 13,
    KIND_ARBITRATION_YEARS = 14,
    KIND_MOUND_LOWERED = 15,
    KIND_MOUND_RAISED = 16,
    KINDS_WITH_EFFECT = 17,
};

constexpr int32_t ANY_STATE = -1;

// The state a kind is tried in, its cooldown in years and its 1-in-n odds.
struct KIND_RULE {
    int32_t state;
    int32_t cooldown;
    int32_t odds;
};

// Rows stand in the order of EVOLUTION_KIND. The first one reads: expansion is tried in the
// offseason, at least 10 years after the last one, with a chance of 1 in 22 at each try. A new
// kind needs its row at the position of its number.
constexpr KIND_RULE RULES[KINDS_WITH_EFFECT] = {
    {LEAGUE_STATE_OFFSEASON, 10, 22}, {LEAGUE_STATE_PRESEASON, 5, 20},  {LEAGUE_STATE_PRESEASON, 3, 20},
    {LEAGUE_STATE_OFFSEASON, 25, 50}, {LEAGUE_STATE_OFFSEASON, 15, 30}, {LEAGUE_STATE_OFFSEASON, 15, 30},
    {LEAGUE_STATE_OFFSEASON, 15, 30}, {LEAGUE_STATE_OFFSEASON, 5, 15},  {LEAGUE_STATE_OFFSEASON, 15, 30},
    {LEAGUE_STATE_PRESEASON, 15, 30}, {LEAGUE_STATE_PRESEASON, 15, 30}, {LEAGUE_STATE_PRESEASON, 5, 20},
    {ANY_STATE, 5, 20},               {LEAGUE_STATE_PRESEASON, 15, 30}, {LEAGUE_STATE_PRESEASON, 15, 30},
    {LEAGUE_STATE_OFFSEASON, 15, 30}, {LEAGUE_STATE_PRESEASON, 15, 30},
};

constexpr int16_t REALIGNMENT_SEASON = 2013;
constexpr int32_t REALIGNMENT_TEAMS = 30;
constexpr const char* REALIGNMENT_SCHEDULE = "major_league_ml_c_2013.lsdl";


constexpr int32_t ROSTER_MANAGEMENT_MODE = 1;

// +1, or -1 on a coin.
int32_t step_one() { return rand_coin_flip() ? -1 : 1; }

// 1, or 2 on a coin; negated on a coin.
int32_t step_one_or_two()
{
    const int32_t d = rand_coin_flip() ? 2 : 1;
    return rand_coin_flip() ? -d : d;
}

// Returns -1 when there is no batting line or no at bats, so that a season without data can be
// told from one with a very low average.
double season_batting_average(const LEAGUE& league)
{
    const BATTING_STATS* line = league.season_batting[0];
    return line && line->ab > 0 ? static_cast<double>(line->h) / line->ab : -1.0;
}

double season_era(const PITCHING_STATS* line)
{
    // Whole innings count three outs and ipf adds the single ones: 100 innings and 1 out are 301
    // outs. With 50 earned runs that gives 50 * 27 / 301, about 4.49, where 27 is the outs of nine
    // innings.
    const int32_t outs = line ? line->ip * 3 + line->ipf : 0;
    return outs > 0 ? line->er * 27.0 / outs : -1.0;
}

void manage_rosters()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world)
        world->auto_manage_all_rosters(ROSTER_MANAGEMENT_MODE);
}

// The clubs of the league that are losing, in a small market and short of
// fans.
std::vector<TEAM*> struggling_clubs(const LEAGUE& league, double below_pct, int32_t below_interest)
{
    std::vector<TEAM*> found;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // All three conditions must hold. The winning percentage and the fan interest have to lie
        // strictly below the caller's limits, while a market of exactly 5 still counts as small.
        if (team->standing.pct < below_pct && team->finances.market <= 5 && team->get_fan_interest() < below_interest)
            found.push_back(team);
    }
    return found;
}

TEAM* pick(const std::vector<TEAM*>& clubs)
{
    // The draw below needs at least one club to choose from; callers take the null as nothing to
    // do.
    if (clubs.empty())
        return nullptr;
    // The draw runs from 1 to the number of clubs, the vector from 0, hence the minus one.
    return clubs[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(clubs.size())) - 1)];
}

}  // namespace

void LEAGUE::enable_league_evolution()
{
    // Only the switches are set. The years in evolution_last_year stay as they are, so cooldowns
    // already running go on running.
    evolution_enabled = 1;
    for (uint8_t& kind : evolution_kinds)
        kind = 1;
}

namespace {

// The realignment of 2013: Houston moves from the second sub-league's
// second division to the first sub-league's third, and the season takes the
// schedule made for it.
void realign_houston(LEAGUE* league)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    TEAM* houston = DATABASE::find_team_by_fixed_name();
    DIVISION* from = league->get_division(1, 1);
    DIVISION* to = league->get_division(0, 2);
    // Everything the move needs is checked before the first change, so a league of another shape,
    // or one without exactly 30 clubs, is left as it was.
    if (!world || !houston || !from || !to || league->count_teams(-1) != REALIGNMENT_TEAMS)
        return;
    int32_t at = -1;
    for (int32_t i = 0; i < from->team_ids.count && at < 0; ++i)
        if (from->get_team_id(i) == houston->team_id)
            at = i;
    // A club that is not in the expected division ends the realignment. This also makes a second
    // call in the same season harmless: after the first one the club is no longer in that
    // division's list.
    if (at < 0)
        return;
    from->team_ids.remove_at(at);
    to->add_team_id(houston->team_id);
    // The club records its sub-league itself, apart from the division's list of ids, so both have
    // to be changed together.
    houston->sub_league_id = 0;

    FOLDER folder;
    bool imported = false;
    // A missing schedules folder is treated like a failed import: the flag stays false and a
    // schedule is generated instead.
    if (folder.set_path("$MYCUSTDATA") && folder.enter_sub_folder("schedules")) {
        auto* importer = new SCHEDULE_IMPORTER(league->league_id, -1, &folder, REALIGNMENT_SCHEDULE);
        imported = importer->import();
        delete importer;
    }
    if (imported) {
        // The league keeps the name of the imported file, the second file name is emptied, and the
        // season's events are created again to go with the new schedule.
        league->schedule_file_1.set(REALIGNMENT_SCHEDULE);
        league->schedule_file_2.set("");
        create_season_events(league, true);
    } else {
        world->generate_league_schedule(league->league_id, league->rules_schedule_games_per_team, league->start_date,
                                        league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                        league->rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false);
    }
    // The realignment is not one of the numbered kinds, so its news goes out under -1.
    send_breaking_news(-1, league, true, 0);
}

// A new nickname, look and park name for a struggling club.
void rename_club(LEAGUE* league, TEAM* team)
{
    // The old nickname is copied first because the next call writes the new one into the same
    // field, and the park's name is searched for the old one further down.
    const std::string old_nickname = team->nickname.c_str();
    current_database->assign_team_nick_names(league->league_id, &team->nickname);
    team->choose_colors_from_name();
    create_random_team_logo(current_database, team);
    team->finances.fan_modifier = static_cast<int16_t>(team->finances.fan_modifier + 10);
    team->build_roster_list();
    PARK* park = current_database->get_park(team->park_id);
    // An empty nickname has to be kept out: searching for an empty string succeeds at position 0,
    // and the new nickname would be put in front of the park's name.
    if (park && !old_nickname.empty()) {
        std::string name = park->name.c_str();
        const size_t at = name.find(old_nickname);
        if (at != std::string::npos) {
            // Only the first occurrence is replaced. When the nickname changes from Bears to
            // Wolves, "Bears Field" becomes "Wolves Field"; a park not named after the nickname
            // keeps its name.
            name.replace(at, old_nickname.size(), team->nickname.c_str());
            park->name.set(name.c_str());
        }
    }
}

}  // namespace

// Goes through the kinds in number order; each must be switched on, fit the league's state, be
// past its cooldown and win its draw. A successful expansion, relocation or new nickname ends the
// call at once, while the later kinds only set fired and let the loop go on, so several rule
// changes can come in one call.
void LEAGUE::evolve_league()
{
    // A league with a parent or a feeding league id does not evolve by itself, and neither does
    // one without a season in its histories.
    if (!evolution_enabled || parent_league_id != 0 || feeding_league_id != 0 || histories.count < 1)
        return;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind) {
        // RULES has no row for numbers from KINDS_WITH_EFFECT on, so they must be skipped before
        // the table is indexed, even when they are switched on.
        if (!evolution_kinds[kind] || kind >= KINDS_WITH_EFFECT)
            continue;
        const KIND_RULE& rule = RULES[kind];
        if (rule.state != ANY_STATE && league_state != rule.state)
            continue;
        if (kind == KIND_NICKNAME && season_year == REALIGNMENT_SEASON)
            continue;
        // Runs ahead of the cooldown and the draw, so neither can hold the realignment back; it
        // still needs the relocation kind switched on and the preseason. An ordinary relocation
        // may follow in the same pass.
        if (kind == KIND_RELOCATION && season_year == REALIGNMENT_SEASON)
            realign_houston(this);
        // An expansion in 2010 with a cooldown of 10 is due again from 2020 on. No random number
        // is drawn for a kind that is not due.
        const bool due = season_year - evolution_last_year[kind] >= rule.cooldown;
        if (!due || random_1_to_n(rule.odds) != 1)
            continue;
        bool fired = false;
        switch (kind) {
        case KIND_EXPANSION:
            if (expand_league_by_two_teams()) {
                send_breaking_news(kind, this, true, 0);
                trigger_storyline_event(TRIGGER_LEAGUE_ANNOUNCES_EXPANSION, current_database, this);
                // The year is noted here because the return skips the common update at the end of
                // the loop.
                evolution_last_year[kind] = season_year;
                return;
            }
            break;
        case KIND_RELOCATION: {
            TEAM* team = pick(struggling_clubs(*this, 0.46, 50));
            // With no struggling club, or when the relocation fails, the year is not noted and the
            // loop goes on to the next kind.
            if (team && relocate_team(league_id, team)) {
                send_breaking_news(kind, this, true, team->team_id);
                trigger_storyline_event(TRIGGER_TEAM_RELOCATES, current_database, this, team, DATA_OBJECT_TEAM);
                evolution_last_year[kind] = season_year;
                return;
            }
            break;
        }
        case KIND_NICKNAME: {
            TEAM* team = pick(struggling_clubs(*this, 0.48, 40));
            if (team) {
                rename_club(this, team);
                send_breaking_news(kind, this, true, team->team_id);
                evolution_last_year[kind] = season_year;
                trigger_storyline_event(TRIGGER_TEAM_CHANGES_NAME, current_database, this, team, DATA_OBJECT_TEAM);
                return;
            }
            break;
        }
        case KIND_SEASON_LENGTH:
            if (rules_schedule_games_per_team >= 41) {
                // About 2% of the season, at least 2 games. For 162 games this is 3, which the
                // first coin may double to 6; a 3 left alone is raised to 4 below, so the change
                // is 4 or 6 games up or down.
                int32_t d = std::max(2, round_to_int(rules_schedule_games_per_team * 0.02));
                if (rand_coin_flip())
                    d *= 2;
                // An even step keeps an even number of games per team even.
                if (d % 2 == 1)
                    ++d;
                if (rand_coin_flip())
                    d = -d;
                // A shorter season raises the average ticket price by a tenth; a longer one leaves
                // it alone.
                if (d < 0)
                    rules_average_ticket_price *= 1.1;
                rules_schedule_games_per_team = static_cast<uint16_t>(rules_schedule_games_per_team + d);
                schedule_length_changed = 1;
                send_breaking_news(kind, this, d > 0, d);
                fired = true;
            }
            break;
        case KIND_ACTIVE_ROSTER:
            // Starting from 21 or more, a step of one cannot take the limit below 20.
            if (rules_active_roster_limit >= 21) {
                const int32_t d = step_one();
                rules_active_roster_limit = static_cast<uint16_t>(rules_active_roster_limit + d);
                send_breaking_news(kind, this, d > 0, d);
                manage_rosters();
                fired = true;
            }
            break;
        case KIND_EXPANDED_ROSTER:
            // Applies only while there is no secondary roster limit; otherwise the next kind moves
            // both limits together. The gap to the active roster is at least 11 before the step of
            // 2, so at least 9 remains after it.
            if (rules_expanded_roster_limit >= 31 && rules_secondary_roster_limit == 0
                && rules_expanded_roster_limit > rules_active_roster_limit + 10) {
                const int32_t d = 2 * step_one();
                rules_expanded_roster_limit = static_cast<uint16_t>(rules_expanded_roster_limit + d);
                send_breaking_news(kind, this, d > 0, d);
                manage_rosters();
                fired = true;
            }
            break;
        case KIND_SECONDARY_ROSTER:
            if (rules_secondary_roster_limit >= 31 && rules_secondary_roster_limit > rules_active_roster_limit + 10) {
                const int32_t d = 2 * step_one();
                rules_secondary_roster_limit = static_cast<uint16_t>(rules_secondary_roster_limit + d);
                // The expanded limit is set to the secondary one, so the two are equal after the
                // change.
                rules_expanded_roster_limit = rules_secondary_roster_limit;
                send_breaking_news(kind, this, d > 0, d);
                manage_rosters();
                fired = true;
            }
            break;
        case KIND_DL_STAY:
            if (dl_minimum_days >= 7) {
                // Half the time the step is 4 days, otherwise 7 or 2 with a quarter each; a
                // further coin decides the direction.
                int32_t d = rand_coin_flip() ? 4 : (rand_coin_flip() ? 7 : 2);
                if (rand_coin_flip())
                    d = -d;
                const int32_t stay = dl_minimum_days + d;
                // A result outside 7 to 30 days drops the change without news and without starting
                // the cooldown. From 10 days, a step of -4 gives 6 and is dropped, while -2 gives
                // 8 and is kept.
                if (stay >= 7 && stay <= 30) {
                    dl_minimum_days = static_cast<uint8_t>(stay);
                    send_breaking_news(kind, this, d > 0, d);
                    manage_rosters();
                    fired = true;
                }
            }
            break;
        case KIND_DESIGNATED_HITTER: {
            // Without sub-leagues the index is -1, for which the lookup finds nothing, and no draw
            // is made from an empty range.
            const int32_t index = sub_leagues.count > 0 ? random_1_to_n(sub_leagues.count) - 1 : -1;
            SUB_LEAGUE* sub_league = get_sub_league(index);
            if (sub_league) {
                // One sub-league drawn at random has its rule switched over; the others keep
                // theirs, so the sub-leagues may come to differ.
                sub_league->designated_hitter = sub_league->designated_hitter ? 0 : 1;
                send_breaking_news(kind, this, sub_league->designated_hitter != 0, index);
                manage_rosters();
                fired = true;
            }
            break;
        }
        case KIND_REFUSE_ASSIGNMENT:
            if (has_minor_leagues()) {
                refuse_assignment_disabled = refuse_assignment_disabled ? 0 : 1;
                send_breaking_news(kind, this, true, 0);
                manage_rosters();
                fired = true;
            }
            break;
        case KIND_OPTIONS:
            if (has_minor_leagues() && rules_waiver_period_length > 0) {
                rules_minor_league_options = rules_minor_league_options ? 0 : 1;
                send_breaking_news(kind, this, true, 0);
                manage_rosters();
                fired = true;
            }
            break;
        case KIND_DFA_PERIOD:
            if (has_minor_leagues() && rules_dfa_period_length > rules_waiver_period_length) {
                const int32_t d = step_one_or_two();
                // The period must stay longer than the waiver period. With waivers at 3 days and
                // this period at 5, a step of -1 gives 4 and passes, while -2 gives 3 and is
                // dropped.
                if (rules_dfa_period_length + d > rules_waiver_period_length) {
                    rules_dfa_period_length = static_cast<uint16_t>(rules_dfa_period_length + d);
                    send_breaking_news(kind, this, d > 0, d);
                    fired = true;
                }
            }
            break;
        case KIND_WAIVER_PERIOD:
            if (has_minor_leagues() && rules_waiver_period_length >= 3) {
                const int32_t d = step_one_or_two();
                const int32_t period = rules_waiver_period_length + d;
                // The counterpart of the check above: the waiver period stays at 2 days or more
                // and below the other period. From 3 days, -1 gives 2 and passes, while -2 gives 1
                // and is dropped.
                if (period > 1 && period < rules_dfa_period_length) {
                    rules_waiver_period_length = static_cast<uint16_t>(period);
                    send_breaking_news(kind, this, d > 0, d);
                    fired = true;
                }
            }
            break;
        case KIND_FA_YEARS:
            if (rules_financials && rules_fa_minimum_years >= 3) {
                const int32_t d = step_one();
                const int32_t years = rules_fa_minimum_years + d;
                // Free agency must come later than arbitration and after 10 years at the latest.
                // With arbitration at 3 years, a change from 4 to 3 is dropped.
                if (years > rules_salary_arbitration_minimum_years && years < 11) {
                    rules_fa_minimum_years = static_cast<uint16_t>(years);
                    send_breaking_news(kind, this, d > 0, d);
                    fired = true;
                }
            }
            break;
        case KIND_ARBITRATION_YEARS:
            if (rules_financials && rules_salary_arbitration_minimum_years >= 1) {
                const int32_t d = step_one();
                const int32_t years = rules_salary_arbitration_minimum_years + d;
                // Keeps the same order from the other side: arbitration needs at least 1 year and
                // must stay below the free agency years, so a step from 1 to 0 is dropped.
                if (years >= 1 && years < rules_fa_minimum_years) {
                    rules_salary_arbitration_minimum_years = static_cast<uint16_t>(years);
                    send_breaking_news(kind, this, d > 0, d);
                    fired = true;
                }
            }
            break;
        case KIND_MOUND_LOWERED: {
            const double average = season_batting_average(*this);
            // The lower bound shuts out the -1 of a season without at bats, which would otherwise
            // pass as a weak year for hitters.
            if (average >= 0.0 && average < 0.260) {
                league_totals_mod_k -= 0.05;
                league_totals_mod_h += 0.02;
                league_totals_mod_hr += 0.05;
                send_breaking_news(kind, this, true, 0);
                // Lowering the mound also starts the cooldown of raising it, so the opposite
                // change cannot follow within the next 15 years.
                evolution_last_year[KIND_MOUND_RAISED] = season_year;
                fired = true;
            }
            break;
        }
        case KIND_MOUND_RAISED: {
            // Tried at the new season, after the reset emptied the running
            // line: the season just played is the one the reset kept.
            const double era = season_era(last_season_pitching);
            // A missing or empty line gives -1, which fails this test by itself, so no separate
            // check is needed.
            if (era > 4.50) {
                league_totals_mod_k += 0.1;
                league_totals_mod_h -= 0.05;
                league_totals_mod_hr -= 0.1;
                send_breaking_news(kind, this, true, 0);
                // Works the other way round as well: after the mound is raised, lowering it has to
                // wait out its own cooldown.
                evolution_last_year[KIND_MOUND_LOWERED] = season_year;
                fired = true;
            }
            break;
        }
        default: break;
        }
        // Only a change that was really made starts the cooldown. A kind that won its draw but
        // failed its conditions stays due and can be tried again at the next call.
        if (fired)
            evolution_last_year[kind] = season_year;
    }
}
