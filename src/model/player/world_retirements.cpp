// The yearly retirements of players and coaches: when a league's offseason
// starts and on 1 January.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/creation/random_coaches.h"
#include "model/mail/award_news.h"
#include "model/mail/message_frame.h"
#include "model/mail/retirement_messages.h"
#include "model/player/position_label.h"
#include "model/player/retirement_rules.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/txt_file_cache.h"

namespace {

// Coaches age out from 61 on; nobody stays past 75.
bool coach_retires_by_age(int32_t age)
{
    // The draws below add up with age. Taking them as even, a coach of 61 to 65 leaves one time in
    // four, one of 66 to 70 gets a second draw and leaves half the time (1 - 3/4 * 2/3), and one
    // of 71 to 75 leaves three times in four (1 - 3/4 * 2/3 * 1/2). From 76 on no draw is made.
    if (age >= 76)
        return true;
    if (age >= 61 && rand_1_to_n(4) == 1)
        return true;
    if (age >= 66 && rand_1_to_n(3) == 1)
        return true;
    return age >= 71 && percent_chance(50);
}

// True for the league itself and for a league directly below it; a league two steps down does not
// count. A person without a league, id 0, gets no parent lookup.
bool in_league(const WORLD& world, const PERSON& person, const LEAGUE& league)
{
    if (person.league_id == league.league_id)
        return true;
    LEAGUE* own = person.league_id > 0 ? const_cast<WORLD&>(world).get_league(person.league_id) : nullptr;
    return own && own->parent_league_id == league.league_id;
}

// A coach who never held a job worth remembering leaves the game.
bool has_job_history(const COACH& coach)
{
    for (int32_t i = 0; i < coach.team_histories.count; ++i) {
        const TEAM_HISTORY* entry = coach.get_team_history(i);
        if (entry && (entry->person_role == 0 || entry->person_role == 2))
            return true;
    }
    return false;
}

constexpr uint8_t LEAGUE_TRANSACTION_RETIREMENT = 6;

LEAGUE* league_with_id(WORLD& world, int32_t id)
{
    return id > 0 ? world.get_league(id) : nullptr;
}

// A parent id that leads to no league falls back to the league itself, so the result is null only
// for a null league.
LEAGUE* parent_or_self(WORLD& world, LEAGUE* league)
{
    if (league && league->parent_league_id > 0)
        if (LEAGUE* parent = league_with_id(world, league->parent_league_id))
            return parent;
    return league;
}

TEAM* team_with_id(DATABASE* database, int32_t id)
{
    return id > 0 ? database->get_team(id) : nullptr;
}

// A league's batting average and ERA of one season, from the regular-season
// lines of its players; worked out once per league and pass.
struct SEASON_AVERAGES {
    int32_t league_id = 0;
    double average = 0.0;
    double era = 0.0;
};

SEASON_AVERAGES season_averages(const DATABASE& database, const LEAGUE& league)
{
    // Innings are summed in thirds to stay whole: 201 innings and 2 thirds are 605. Retired
    // players still count, deleted ones do not.
    int64_t ab = 0, h = 0, er = 0, thirds = 0;
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database.players.get(i));
        if (player == nullptr || player->deleted)
            continue;
        for (int32_t k = 0; k < player->batting_lines.count; ++k) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_lines.get(k));
            if (line && line->league_id == league.league_id && line->year == league.season_year
                && line->split_id == SPLIT_REGULAR_SEASON) {
                ab += line->ab;
                h += line->h;
            }
        }
        for (int32_t k = 0; k < player->pitching_lines.count; ++k) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_lines.get(k));
            if (line && line->league_id == league.league_id && line->year == league.season_year
                && line->split_id == SPLIT_REGULAR_SEASON) {
                er += line->er;
                thirds += line->ip * 3 + line->ipf;
            }
        }
    }
    SEASON_AVERAGES out;
    out.league_id = league.league_id;
    out.average = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0.0;
    // Nine innings are 27 thirds, so 70 earned runs in 605 thirds give 1890 / 605, about 3.12.
    // With no outs recorded the result is 0.0 rather than a division by zero.
    out.era = thirds > 0 ? static_cast<double>(er) * 27.0 / static_cast<double>(thirds) : 0.0;
    return out;
}

// His regular-season line of the league's season: games, ERA, average.
void season_line(const PLAYER& player, const LEAGUE& league, RETIREMENT_FACTS& f)
{
    if (f.pitcher) {
        for (int32_t k = 0; k < player.pitching_lines.count; ++k) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(k));
            if (line && line->league_id == league.league_id && line->year == league.season_year
                && line->split_id == SPLIT_REGULAR_SEASON) {
                f.season_games += line->g;
                const int32_t thirds = line->ip * 3 + line->ipf;
                f.season_era = thirds > 0 ? line->er * 27.0 / thirds : 0.0;
            }
        }
        return;
    }
    for (int32_t k = 0; k < player.batting_lines.count; ++k) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.batting_lines.get(k));
        if (line && line->league_id == league.league_id && line->year == league.season_year
            && line->split_id == SPLIT_REGULAR_SEASON) {
            f.season_games += line->g;
            f.season_average = line->ab > 0 ? static_cast<double>(line->h) / line->ab : 0.0;
        }
    }
}

// Whether the pass looks at him at all.
bool is_candidate(WORLD& world, const PLAYER& p, const LEAGUE* league)
{
    // The rules run in a fixed order: who belongs to this pass, then the exceptions that take him
    // out, then the historical rule that puts him back. A career-ending injury brings a player in
    // at the start and is exempt from each exception.
    bool candidate = p.injury_career_ending != 0;
    if (league) {
        const LEAGUE* own = league_with_id(world, p.league_id);
        candidate = candidate || p.league_id == league->league_id
            || (own && own->parent_league_id == league->league_id);
    } else {
        candidate = candidate || p.free_agent || (p.hidden && p.age >= 19);
    }
    // A career-ended player retires wherever he stands, the draft pool
    // included.
    if (p.draft_eligible && !p.injury_career_ending)
        candidate = false;
    // A major extension of a year or more keeps him out of the pass up to the age of 44. At 45 it
    // no longer shields him.
    if (p.age < 45 && p.contract_extension.is_major && p.contract_extension.years >= 1 && !p.injury_career_ending)
        candidate = false;
    // Newcomers are spared: an experience of 1 at age 39 keeps him out, an experience of 2 or the
    // age of 40 does not. Hidden players get no such grace.
    if (p.experience < 2 && !p.hidden && !p.injury_career_ending && p.age < 40)
        candidate = false;
    // Comes last because it overrides the exceptions above, for players of other leagues as well;
    // gather_facts reports through in_league whether he belongs to this one. 2013 is the first
    // season in which the rule is off.
    if (league && league->historical_league && league->retire_by_history && league->season_year < 2013)
        candidate = true;
    return candidate;
}

RETIREMENT_FACTS gather_facts(WORLD& world, PLAYER& p, LEAGUE* league, LEAGUE* main,
                              std::vector<SEASON_AVERAGES>& averages)
{
    DATABASE* database = world.database;
    // The facts are gathered in stages, from plain fields to walks over the whole database, with
    // early returns between them. A fact not reached keeps its starting value, and the has_ flags
    // record which groups were filled.
    RETIREMENT_FACTS f;
    f.age = p.age;
    f.current_year = world.current_date.year;
    f.hidden = p.hidden != 0;
    f.free_agent = p.free_agent != 0;
    f.injured = p.injury_is_injured != 0;
    f.career_ended = p.injury_career_ending != 0;
    f.announced = p.retirement_announced != 0;
    f.experience = p.experience;
    f.last_line_year = p.get_last_year_at_position(0);
    f.pitcher = p.position == 1;
    f.seed1 = p.seed1;
    f.mlb_service_years = p.mlb_service_years;
    f.overall_value = p.values.overall_value;
    if (league) {
        f.league_historical = league->historical_league != 0;
        f.history_mode = league->historical_league && league->retire_by_history;
        f.history_year = league->season_year;
        f.in_league = p.league_id == league->league_id;
        if (f.history_mode)
            f.line_after_history_year = p.has_line_after_year(league->season_year);
    }
    if (f.hidden || f.career_ended)
        return f;
    f.has_main_league = main != nullptr;
    if (main && f.free_agent)
        f.main_rating = p.get_rating_20_80(main->league_id, true);

    // A player without an organization is measured by his last one, and likewise by his last
    // league and last team below, so a free agent can still be compared with the place he came
    // from.
    const TEAM* organization = team_with_id(database, p.organization_id > 0 ? p.organization_id : p.last_organization_id);
    LEAGUE* o = organization ? league_with_id(world, organization->league_id) : nullptr;
    LEAGUE* c = league_with_id(world, p.league_id > 0 ? p.league_id : p.last_league_id);
    const TEAM* team = team_with_id(database, p.team_id > 0 ? p.team_id : p.last_team_id);
    if (const LEAGUE* team_league = team ? league_with_id(world, team->league_id) : nullptr) {
        // An old last team says nothing about his present level. It counts if it plays in the
        // league of this pass or he played for it this year; with no league given, the second test
        // decides alone.
        if (team_league == league || p.played_for_team_in_year(f.current_year, team->team_id))
            f.level = team_league->league_level;
    }
    if (c) {
        f.has_own_league = true;
        f.own_league_year = c->season_year;
        f.own_league_historical = c->historical_league != 0;
    }
    if (o == nullptr) {
        if (main && !f.free_agent)
            f.main_rating = p.get_rating_20_80(main->league_id, true);
        return f;
    }
    f.has_organization = true;
    f.season_performance = p.calc_season_performance(o->season_year, 0);
    f.current_salary = p.get_current_salary();
    // One table serves both kinds: entries 0 to 10 go by fielding position, 11 to 13 by pitching
    // role. A pitcher with a role outside 11 to 13 is compared as 11, and the clamp keeps a
    // strange position inside the hitters' range.
    f.reference_value = o->position_value_avg[f.pitcher ? (p.role >= 11 && p.role <= 13 ? p.role : 11)
                                                        : std::clamp<int32_t>(p.position, 0, 10)];
    if (f.age >= 35) {
        f.meets_hall_of_fame = o->meets_hall_of_fame_standards(&p);
        season_line(p, *o, f);
        SEASON_AVERAGES* found = nullptr;
        for (SEASON_AVERAGES& entry : averages)
            if (entry.league_id == o->league_id)
                found = &entry;
        if (found == nullptr) {
            averages.push_back(season_averages(*database, *o));
            // Taken after the push, because growing the vector may move its entries. For the same
            // reason the pointer must not be kept beyond this call.
            found = &averages.back();
        }
        f.league_average = found->average;
        f.league_era = found->era;
        if (f.pitcher) {
            p.calc_career_pitching_stats(o->league_id, SPLIT_REGULAR_SEASON, 0, 0);
            f.career_wins = p.pitching_totals.w;
        } else {
            p.calc_career_batting_stats(o->league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
            f.career_hits = p.batting_totals.h;
            f.career_home_runs = p.batting_totals.hr;
        }
    }
    return f;
}

void drop_from_scouting_sets(DATABASE* database, int32_t player_id)
{
    for (int32_t i = 0; i < database->scouting_sets.count; ++i) {
        auto* set = static_cast<SCOUTING_SET*>(database->scouting_sets.get(i));
        if (set == nullptr)
            continue;
        // Backwards, so that removing an entry does not shift one that is still to be looked at.
        // The walk goes on after a hit, since a set may hold several reports on him.
        for (int32_t k = set->reports.count - 1; k >= 0; --k) {
            const auto* report = static_cast<const SCOUTING_REPORT*>(set->reports.get(k));
            if (report && report->player_id == player_id)
                set->reports.remove_at(k);
        }
    }
}

void induct(PLAYER& p, LEAGUE* league, int32_t year)
{
    send_hall_of_fame_message(&p, league);
    p.induct_into_hall_of_fame(year);
    p.add_history_line("Was inducted to the Hall of Fame!", HISTORY_GENERAL);
}

// A league without a waiting period takes a worthy retiree at once. When the
// pass's league cannot (a farm league has no Hall of Fame), every league of
// the world may.
void induct_at_retirement(WORLD& world, PLAYER& p, LEAGUE* league)
{
    const int32_t year = world.current_date.year;
    if (league && league->hof_waiting_years == 0 && league->meets_hall_of_fame_standards(&p)) {
        induct(p, league, year);
        return;
    }
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        auto* other = static_cast<LEAGUE*>(world.leagues.get(i));
        if (other && other->hof_waiting_years == 0 && !other->deleted && other->meets_hall_of_fame_standards(&p))
            induct(p, other, year);
    }
}

// His line in his team's list for the manager's mail, and the transaction
// lines of his team and of its parent team.
void tell_team(WORLD& world, PLAYER& p, TEAM& team)
{
    DATABASE* database = world.database;
    const std::string label = player_position_text(p);
    TEAM* parent = team_with_id(database, team.parent_team_id);
    std::string line = label + " " + p.get_link_tag(true).c_str();
    if (p.hall_of_fame)
        line += " (Hall of Fame Inductee)";
    // A team without a parent gets the career summary under the name, a farm team just the name.
    // The inner newline is added only after a summary, so with or without one a single blank line
    // follows.
    if (parent == nullptr) {
        const std::string summary = player_career_phrase(&p, league_with_id(world, team.league_id));
        line += "\n" + summary;
        if (!summary.empty())
            line += "\n";
    }
    line += "\n";
    // Appended, since several players of one team may retire in a pass. process_retirements
    // empties the lists before the pass and mails them after it.
    team.retirement_list.append(line.c_str());

    const std::string link = p.get_html_link();
    p.remove_from_team(&team);
    team.add_transaction_line((label + " " + link + " retires.").c_str(), true, true);
    if (parent) {
        parent->remove_player_from_roster_lists(true, &p, true);
        const std::string text = label + " " + link + " (" + league_level_text(team.level, true) + " "
            + team.get_html_link(false) + ") retires.";
        parent->add_transaction_line(text.c_str(), false, true);
    }
}

// Deleted much as the database deletes a player, and forgotten by every
// team. Hidden players, thousands in some worlds, never stood on a team's
// lists unless they once had a team.
void delete_retiree(DATABASE* database, PLAYER& p)
{
    // The player is still read after this call and the caller's loop runs on over the same array,
    // so this depends on delete_player leaving the object in memory and its place in the list.
    DATABASE::delete_player(&p);
    if (p.hidden && p.team_id == 0 && p.last_team_id == 0 && p.organization_id == 0 && p.last_organization_id == 0)
        return;
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.get(i)))
            team->remove_id_from_roster_lists(p.id);
}

// The career's end: history line, Hall of Fame, storyline, records trimmed,
// the team told and, for those who never counted, the record deleted.
void retire_player(WORLD& world, PLAYER& p, LEAGUE* league)
{
    DATABASE* database = world.database;
    if (!p.hidden) {
        // Kept aside now, because tell_team takes him off his team further down and the league
        // transaction at the end still needs the organization.
        const int32_t organization_id = p.organization_id > 0 ? p.organization_id : p.last_organization_id;
        p.add_history_line("Retired from professional baseball.", HISTORY_GENERAL);
        p.retirement_year = static_cast<int16_t>(world.current_date.year);
        // Starting at least half of his games, 10 of 20 for instance, sets role 11 before the Hall
        // of Fame check and the notices. If the mound proves his most played position, the role is
        // settled again further down.
        if (p.position == 1 && p.pitching_totals.g > 0 && p.pitching_totals.gs * 2 >= p.pitching_totals.g)
            p.role = 11;
        // The Hall of Fame check and the storyline come before the trimming of statistics, events
        // and reports, so they see him with the record he had.
        induct_at_retirement(world, p, league);
        trigger_storyline_event(TRIGGER_PLAYER_RETIRES, database, league, &p, DATA_OBJECT_PLAYER);
        p.delete_stats_for_league(0);
        p.events.remove_all();
        p.clear_contract_offers();
        p.compress_scouting_reports();
        // Only the value 1 keeps the reports. Otherwise they go from both places, his own
        // compressed ones and the sets held by the database.
        if (world.settings.keep_retired_reports != 1) {
            p.clear_compressed_scouting_reports();
            drop_from_scouting_sets(database, p.id);
        }
        // Pending injuries are cleared along with the present one, so that nothing left waiting
        // stays on a retired player. This block leaves injury_career_ending as it was.
        p.injury_is_injured = 0;
        p.injury_dtd_injury = 0;
        p.injury_dl_left = 0;
        p.injury_left = 0;
        p.dtd_injury_effect = 0;
        p.injury_pending_days = 0;
        p.injury_pending_id = 0;
        p.injury_pending_career_ending = 0;
        p.injury_pending_dtd = 0;
        p.injury_pending_dtd_effect = 0;
        p.prone_overall = p.prone_leg = p.prone_back = p.prone_arm = 0;
        for (uint16_t& pitches : p.fatigue_pitches)
            pitches = 0;
        p.fatigue_points = 0;
        p.suspended = 0;
        ++(league ? database->retirements_with_league : database->retirements_without_league);

        if (TEAM* team = team_with_id(database, p.team_id)) {
            tell_team(world, p, *team);
        } else if (LEAGUE* last = league_with_id(world, p.last_league_id)) {
            const std::string text = std::string(player_position_text(p)) + " " + p.get_html_link() + " retires.";
            last->add_all_transactions_line(text.c_str());
        }
        // He is remembered at the position he played most, and a pitcher
        // in the role of his whole career on the mound.
        p.position = static_cast<uint8_t>(p.find_most_played_position(0, 0, 0));
        // Tests the position just set, not the one he held when the notices were written. A career
        // spent mostly on the mound gives a pitching role even to a man last used in the field.
        if (p.position == 1) {
            p.calc_career_pitching_stats(0, SPLIT_REGULAR_SEASON, 0, 0);
            const PITCHING_STATS& totals = p.pitching_totals;
            // Starts in more than half of the games give 11, saves in more than a fifth 13, the
            // rest 12. With 60 games, 31 starts are needed for the first and 13 saves for the
            // second; 12 saves (12 * 5 = 60) are not enough.
            p.role = totals.gs * 2 > totals.g ? 11 : totals.s * 5 > totals.g ? 13 : 12;
        }
        if (league && p.has_stats_in_league(league->league_id)) {
            const TEAM* organization = team_with_id(database, organization_id);
            if (LEAGUE* own = organization ? league_with_id(world, organization->league_id) : nullptr)
                add_league_transaction(own, p.id, organization_id, LEAGUE_TRANSACTION_RETIREMENT, 0, nullptr);
        }
    }
    p.retired = 1;
    // Comes last, as everything above still uses the player. Hidden players are deleted whatever
    // the setting; the others go if the setting is on and they have no major or international
    // line.
    if (p.hidden || (world.settings.delete_never_majors_retirees && !p.has_major_or_international_line()))
        delete_retiree(database, p);
}
}  // namespace

void WORLD::process_retirements(LEAGUE* league)
{
    if (database == nullptr)
        return;
    LEAGUE* main = DATABASE::get_main_league(database);
    LEAGUE* top = parent_or_self(*this, league);
    // The check needs both the league and its parent to retire by history, so a farm league cannot
    // switch it on alone. A league without a parent is its own top, and the doubled tests then
    // read the same values.
    const bool check_history = league && league->historical_league && league->retire_by_history && top
        && top->retire_by_history && top->historical_league && top->season_year < 2012;
    std::vector<SEASON_AVERAGES> averages;
    // Lists left from an earlier pass would be mailed a second time.
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.get(i)))
            team->retirement_list.set("");
    const PTRARRAY& players = database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* p = static_cast<PLAYER*>(players.get(i));
        if (p == nullptr || p->retired || p->deleted)
            continue;
        if (!is_candidate(*this, *p, league))
            continue;
        // With the top league in 1950, a player who has a line after that year is passed over
        // before any facts are gathered.
        if (check_history && !p->hidden
            && (p->league_id == league->league_id || p->last_league_id == league->league_id)
            && p->has_line_after_year(top->season_year))
            continue;
        if (decide_player_retirement(gather_facts(*this, *p, league, main, averages)))
            retire_player(*this, *p, league);
    }
    // A second walk, after all decisions, lets a team's retirees go out together in one message.
    // Lists are composed just for human teams and the teams whose parent is human.
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (team == nullptr || team->retirement_list.length() == 0)
            continue;
        const TEAM* parent = team_with_id(database, team->parent_team_id);
        if (team->human_team || (parent && parent->human_team))
            compose_players_retiring(team->retirement_list.c_str(), team);
    }
    auto_manage_all_rosters(1);
}
void WORLD::collect_retired_players_for_coaching()
{
    coach_candidates.remove_all();
    if (database == nullptr)
        return;
    const PTRARRAY& players = database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (player == nullptr || !player->retired || player->deleted || player->turned_coach)
            continue;
        // The age is worked out anew from the birth date and stored, so the test below does not
        // rest on what the field held since he retired.
        player->age = static_cast<int16_t>(player->date_of_birth.years_between(current_date));
        if (player->age >= 35 && player->age <= 59)
            coach_candidates.add(player);
    }
}

void WORLD::process_coach_retirements(LEAGUE* league)
{
    collect_retired_players_for_coaching();
    if (database == nullptr)
        return;
    PTRARRAY& coaches = database->coaches;
    // Replacements are stored as the pass goes; they are young enough not
    // to be looked at again, and the count taken here keeps them out.
    const int32_t count = coaches.count;
    KELM_STRING text;
    for (int32_t i = 0; i < count; ++i) {
        auto* coach = static_cast<COACH*>(coaches.get(i));
        if (coach == nullptr || coach->retired || coach->deleted || coach->position == COACH_ROLE_OWNER)
            continue;
        // Two kinds of pass share the loop: with a league, its coaches and those of the leagues
        // directly below, except those in a league who have an extension salary; without one, the
        // free agents.
        if (league) {
            if (!in_league(*this, *coach, *league)
                || (coach->league_id > 0 && coach->contract_extension_salary > 0))
                continue;
        } else if (!coach->free_agent) {
            continue;
        }
        // Comes after the tests above, so random numbers are drawn just for coaches this pass
        // concerns.
        if (!coach_retires_by_age(coach->age))
            continue;

        coach->retired = 1;
        coach->clear_task_list();
        // Read before he is taken off the team and made a free agent, because the successor is
        // created for this job.
        const int32_t job = coach->position;
        const bool tell = job == COACH_ROLE_SCOUT ? settings.complete_scouting != 0 : settings.complete_coaching != 0;
        // A job outside the staff's (0 is the list's "All Coaches") gives no title.
        text.set(job >= 1 && job <= 9 ? coach_role_text(job) : "");
        text.append(" ");
        text.append(coach->get_full_name(false).c_str());
        text.append(" retires.");
        if (TEAM* team = coach->team_id > 0 ? database->get_team(coach->team_id) : nullptr) {
            const TEAM* parent = team_with_id(database, team->parent_team_id);
            if (settings.complete_coaching && (team->human_team || (parent && parent->human_team)))
                compose_staff_retires(team, coach);
            coach->remove_from_team(team, false);
            coach->make_free_agent();
            if (tell)
                team->add_transaction_line(text.c_str(), false, false);
        } else if (tell && coach->last_league_id > 0 && get_league(coach->last_league_id) && gs_txt_file_cache) {
            gs_txt_file_cache->add_line_to_txt_file(text.c_str(), TXT_LEAGUE_NEWS, coach->last_league_id,
                                                    &current_date);
        }

        // The successor's league is searched in steps: the league of the pass or else the coach's
        // last league, then the main league, then the first in the list. The later steps are tried
        // only while the id is still 0 or below.
        int32_t league_id = league ? league->league_id : coach->last_league_id;
        if (league_id <= 0)
            if (LEAGUE* main = DATABASE::get_main_league(database))
                league_id = main->league_id;
        if (league_id <= 0)
            if (auto* first = static_cast<LEAGUE*>(leagues.get(0)))
                league_id = first->league_id;
        if (!has_job_history(*coach)) {
            coach->deleted = 1;
            coach->release_picture();
        }
        // The new coach may take the slot of the one just deleted: the old
        // one is not touched after this.
        if (COACH* successor = create_random_coach(database, job, league_id, job != COACH_ROLE_TRAINER, false))
            database->set_coach(successor);
    }
    // The list holds pointers to players of the database, so it is emptied once the successors are
    // made rather than left to go stale.
    coach_candidates.remove_all();
}
