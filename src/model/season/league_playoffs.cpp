/*
 * Opens a league's playoffs, carries them from round to round and settles the title, then hands
 * over to the offseason or to the association's own playoffs. Starting takes the standard or the
 * custom path to pick qualifiers and create the first round's series; advancing waits for the
 * current round, gathers its winners in list order and pairs neighbours for the next. The order of
 * the league's series list therefore is the bracket, and a null team holds the place of an empty
 * slot. Sort keys and wild-card flags live on the teams, so they must be reset before a new start;
 * the wild-card flags still decide home field rounds later.
 */
#include "model/league/league.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/mail/news.h"
#include "model/mail/owner_letters.h"
#include "model/player/player.h"
#include "model/season/league_offseason.h"
#include "model/season/playoff_series.h"
#include "model/season/playoffs.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/playoff_roster.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/list_order.h"

namespace {

using TEAM_LIST = std::vector<TEAM*>;  // null stands for a round's placeholder

constexpr int32_t MORALE_MISSED_PLAYOFFS = 7;
constexpr int32_t MORALE_REACHED_PLAYOFFS = 8;
constexpr int32_t MORALE_NEXT_ROUND = 9;
constexpr int32_t MORALE_ELIMINATED = 10;
constexpr int32_t MORALE_TITLE = 11;
// Lifts a division winner above the wild cards when both are keyed by pct in thousandths: a winner
// at .500 gets 500 + 1000 = 1500 and is seeded before a wild card at .600 with 600.
constexpr int32_t DIVISION_WINNER_BONUS = 1000;
// A custom bracket keeps no ranking in playoff_sort_key. The value just has to differ from the 0
// set by start_playoffs, which is how custom_start tells who missed out.
constexpr int32_t CUSTOM_PLACED = 1;

TEAM_LIST teams_of(const LEAGUE* league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    TEAM_LIST list;
    for (int32_t i = 0; i < teams.count; ++i)
        list.push_back(static_cast<TEAM*>(teams.get(i)));
    return list;
}

TEAM* find_team(int32_t team_id)
{
    // Id 0 is the empty side of a bye or the winner of an empty slot, so it gives null without a
    // lookup.
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

ASSOCIATION* association_of(const LEAGUE* league)
{
    // Null means the league stands alone; finish_playoffs then goes straight to the league's own
    // offseason.
    if (league->association_id <= 0 || !current_database)
        return nullptr;
    return current_database->get_association(league->association_id);
}

// The winner of the last series of the highest round once every series is
// decided; 0 while one is open or there is none.
int32_t decided_champion(const LEAGUE* league)
{
    const PLAYOFF_SERIES* final_series = nullptr;
    for (int32_t i = 0; i < league->playoff_series.count; ++i) {
        auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        if (!series)
            continue;
        // One open series is enough to leave the title undecided, even one of an early round.
        if (!series->finished)
            return 0;
        // With >= the later of two series in the same round wins: rounds 0, 0, 1 give the third
        // series, rounds 0, 0 the second.
        if (!final_series || series->round >= final_series->round)
            final_series = series;
    }
    return final_series ? final_series->winner : 0;
}

// Every member league has played its regular season out and knows its
// champion, unless it holds no playoffs of its own.
bool members_ready_for_playoffs(const ASSOCIATION* association, WORLD* world)
{
    PTRARRAY leagues;
    association->get_leagues(&leagues);
    for (int32_t i = 0; i < leagues.count; ++i) {
        const LEAGUE* member = static_cast<const LEAGUE*>(leagues.get(i));
        // The state is compared by order, so a league at or past the regular season passes the
        // first test and the schedule decides the second.
        if (member->league_state < LEAGUE_STATE_REGULAR_SEASON || !world->regular_season_over(member->league_id))
            return false;
        if (member->champion_team_id <= 0 && !member->playoffs_disabled)
            return false;
    }
    return true;
}

int32_t current_round(const LEAGUE* league)
{
    // The result indexes round_best_of and round_names, so it is held below LEAGUE_PLAYOFF_ROUNDS.
    return std::min<int32_t>(league->playoff_round, LEAGUE_PLAYOFF_ROUNDS - 1);
}

// A finished series of the current round: a bye for the team, or an empty
// slot of the bracket without one.
void add_bye_series(LEAGUE* league, TEAM* team)
{
    const int32_t round = current_round(league);
    auto* series = new PLAYOFF_SERIES;
    series->round = static_cast<uint8_t>(round);
    series->best_of = static_cast<uint8_t>(league->round_best_of[round] & 0xFF);
    // Being finished from the start, the series does not hold up round_goes_on, and
    // advance_playoffs collects it with the played ones. Without a team its winner stays 0 and
    // comes back as a null place.
    series->finished = 1;
    if (team) {
        series->team_id0 = team->team_id;
        series->winner = team->team_id;
        // Credits the wins that take a series, so a bye reads like a won one: best of 5 gives 5 /
        // 2 + 1 = 3.
        series->result0 = static_cast<uint8_t>(series->best_of / 2 + 1);
        team->apply_morale_event_to_roster(MORALE_REACHED_PLAYOFFS);
        team->playoff_sort_key = CUSTOM_PLACED;
    }
    // The list takes the series over when add succeeds; on failure it still belongs to this
    // function and has to be freed here.
    if (!league->playoff_series.add(series))
        delete series;
}

// P hosts by the record: the better pct, else the fewer games behind; a
// dead heat goes to a coin.
bool first_hosts_by_record(const TEAM* p, const TEAM* q)
{
    // The tie has to be caught first: with pct and gb both equal, the comparisons below would hand
    // home field to q without a coin.
    if (p->standing.pct == q->standing.pct && p->standing.gb == q->standing.gb)
        return percent_chance(50);
    if (p->standing.pct > q->standing.pct)
        return true;
    return q->standing.gb > p->standing.gb;
}

// The series with the home team passed second.
void create_series(LEAGUE* league, TEAM* p, TEAM* q, bool p_hosts)
{
    if (p_hosts)
        league->create_playoff_series(q->team_id, p->team_id);
    else
        league->create_playoff_series(p->team_id, q->team_id);
}

// ---- Standard start ------------------------------------------------------------

void qualify_division_winners(LEAGUE* league, int32_t s, TEAM_LIST* qualifiers)
{
    const SUB_LEAGUE* sub_league = league->get_sub_league(s);
    for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
        TEAM_LIST order = division_in_standings_order(league, s, d);
        if (order.empty())
            continue;
        // Groups the teams by division and orders them by wins inside it: 95 wins in division 1
        // give 1095. Fewer than 1000 wins keep the divisions apart.
        for (TEAM* team : order)
            team->division_sort_key = 1000LL * d + team->standing.w;
        if (!league->split_season) {
            order[0]->playoff_sort_key = pct_thousandths(order[0]->standing.pct) + DIVISION_WINNER_BONUS;
            qualifiers->push_back(order[0]);
            continue;
        }
        // The order of the two searches matters because each leaves its half's value in
        // playoff_sort_key. Swapped, the replacement for a double winner would be seeded by its
        // first half.
        TEAM* first_half = league->get_half_season_winner(s, d, 1);
        TEAM* second_half = league->get_half_season_winner(s, d, 2);
        if (!first_half || !second_half)
            continue;
        // The second search leaves every team's second-half value behind;
        // the half winners are keyed by their whole-season pct.
        first_half->playoff_sort_key = pct_thousandths(first_half->standing.pct) + DIVISION_WINNER_BONUS;
        qualifiers->push_back(first_half);
        if (second_half != first_half) {
            second_half->playoff_sort_key = pct_thousandths(second_half->standing.pct) + DIVISION_WINNER_BONUS;
            qualifiers->push_back(second_half);
            continue;
        }
        // The same team won both halves: the next team takes the place and
        // keeps its half value, so it is seeded after the half winners.
        for (TEAM* team : order) {
            // With a standings order of 1, 2, 3 and team 1 winning both halves, team 2 goes in. A
            // division of one team adds nobody.
            if (team != first_half) {
                qualifiers->push_back(team);
                break;
            }
        }
    }
}

// Pools the teams behind each division's leader, sorts them by the playoff standings and takes the
// first playoff_wildcards of them. It must run after qualify_division_winners, whose entries it
// checks to avoid adding a team twice.
void qualify_wild_cards(LEAGUE* league, int32_t s, TEAM_LIST* qualifiers)
{
    if (league->playoff_wildcards == 0)
        return;
    TEAM_LIST pool;
    const SUB_LEAGUE* sub_league = league->get_sub_league(s);
    for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
        TEAM_LIST order = division_in_standings_order(league, s, d);
        // An empty division has no leader to skip; moving begin() one on would then run past
        // end().
        pool.insert(pool.end(), order.begin() + (order.empty() ? 0 : 1), order.end());
    }
    std::stable_sort(pool.begin(), pool.end(), playoff_standings_before);
    // The loop counts places in the pool, not teams added: with two wild cards and the first
    // already qualified, one team is added.
    for (size_t k = 0; k < pool.size() && k < league->playoff_wildcards; ++k) {
        // A second-half qualifier of a split season is already in.
        if (std::find(qualifiers->begin(), qualifiers->end(), pool[k]) != qualifiers->end())
            continue;
        pool[k]->playoff_sort_key = pct_thousandths(pool[k]->standing.pct);
        pool[k]->is_wild_card = 1;
        qualifiers->push_back(pool[k]);
    }
}

// Four qualifiers with one wild card: 1-4 and 2-3, unless a pair would
// meet inside its division.
void pair_four_with_wild_card(LEAGUE* league, int32_t s, TEAM_LIST seeds)
{
    std::stable_sort(seeds.begin(), seeds.end(), playoff_standings_before);
    // Replaces the division-and-wins key from qualify_division_winners with the bare division
    // index, which is what same_division compares.
    for (TEAM* team : seeds)
        team->division_sort_key = league->get_division_of_team(s, team->team_id);
    auto same_division = [](const TEAM* a, const TEAM* b) { return a->division_sort_key == b->division_sort_key; };
    std::pair<int, int> pairs[2] = {{0, 3}, {1, 2}};
    // One clash changes both pairs. In the order 1, 3, 4, 2 with teams 1 and 2 from one division,
    // 1-2 and 3-4 become 1-4 and 3-2.
    if (same_division(seeds[0], seeds[3]) || same_division(seeds[1], seeds[2])) {
        pairs[0] = {0, 2};
        pairs[1] = {1, 3};
    }
    for (const auto& [upper, lower] : pairs) {
        TEAM* p = seeds[upper];
        TEAM* q = seeds[lower];
        // Equal keys: the lower-placed team of the pair hosts.
        create_series(league, p, q, p->playoff_sort_key > q->playoff_sort_key);
    }
}

void standard_start(LEAGUE* league)
{
    const int32_t sub_leagues = league->sub_leagues.count;
    std::vector<TEAM_LIST> seeds(static_cast<size_t>(sub_leagues));
    for (int32_t s = 0; s < sub_leagues; ++s) {
        qualify_division_winners(league, s, &seeds[s]);
        qualify_wild_cards(league, s, &seeds[s]);
        // The best seed has to come first, since the pairing below matches the front of the list
        // with its back.
        sort_list(&seeds[s], compare_teams_by_playoff_sort_key, 0);
    }
    // Qualifiers are told apart by playoff_marker, cleared here first because tiebreaker games
    // mark teams too. The sort key would not do: a split-season replacement can qualify with 0,
    // and the half-season search leaves values on teams that did not.
    TEAM_LIST teams = teams_of(league);
    for (TEAM* team : teams)
        team->playoff_marker = 0;
    for (const TEAM_LIST& list : seeds) {
        for (TEAM* team : list) {
            team->apply_morale_event_to_roster(MORALE_REACHED_PLAYOFFS);
            team->playoff_marker = 1;
        }
    }
    for (TEAM* team : teams)
        if (team->playoff_marker == 0)
            team->apply_morale_event_to_roster(MORALE_MISSED_PLAYOFFS);

    // Two sub-leagues with one qualifier each need a path of their own: the general pairing works
    // inside a sub-league, where 1 / 2 = 0 pairs would leave both without a series.
    if (sub_leagues == 2 && seeds[0].size() == 1 && seeds[1].size() == 1) {
        league->playoff_rounds = 1;
        TEAM* first = seeds[0][0];
        TEAM* second = seeds[1][0];
        bool first_hosts = first->standing.pct > second->standing.pct;
        if (first->standing.pct == second->standing.pct)
            first_hosts = percent_chance(50);
        create_series(league, first, second, first_hosts);
        return;
    }
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const TEAM_LIST& list = seeds[s];
        if (league->playoff_wildcards == 1 && list.size() == 4) {
            pair_four_with_wild_card(league, s, list);
            continue;
        }
        const size_t n = list.size();
        // Folds the list, the upper seed at home: four seeds give 1-4 and 2-3. With three, 3 / 2 =
        // 1 pair is made, 1-3, and the middle seed gets no series.
        for (size_t i = 0; i < n / 2; ++i)
            create_series(league, list[i], list[n - 1 - i], true);
    }
}

// ---- Custom start --------------------------------------------------------------

TEAM* custom_slot_team(LEAGUE* league, const PLAYOFF_SLOT& slot)
{
    // In a bracket paired by seeding the seed alone names the team; the slot's bye, wild card and
    // division fields are not read.
    if (league->round_matchup[0] == 1)
        return league->get_custom_seed_team(slot.sub_league, slot.seed);
    if (slot.bye)
        return nullptr;
    if (slot.wildcard > 0) {
        TEAM* team = league->get_custom_wildcard_team(slot.sub_league, slot.wildcard);
        // The flag is kept past this round, because pair_custom_round uses it to choose the home
        // team.
        if (team)
            team->is_wild_card = 1;
        return team;
    }
    return league->get_team_at_division_place(slot.sub_league, slot.division, slot.position);
}

bool custom_start(LEAGUE* league)
{
    // Without qualifiers it returns before creating a series, and start_playoffs reports that no
    // playoffs began.
    const int32_t qualifiers = league->count_custom_qualifiers();
    if (qualifiers == 0)
        return false;
    calculate_standings(league);
    // Byes fill up the bracket and two entries share a slot: three qualifiers with one bye make (3
    // + 1) / 2 = 2 slots. The cap keeps k inside playoff_bracket.
    const int32_t slots =
        std::min((qualifiers + count_first_round_byes(qualifiers)) / 2, LEAGUE_BRACKET_ENTRIES);
    for (int32_t k = 0; k < slots; ++k) {
        TEAM* away = custom_slot_team(league, league->playoff_bracket[k][0][0]);
        TEAM* home = custom_slot_team(league, league->playoff_bracket[k][0][1]);
        // Two empty sides compare equal as well; both stay null and become a finished series
        // without a team.
        if (away == home)
            home = nullptr;  // a team named twice does not meet itself
        if (away && home) {
            league->create_playoff_series(away->team_id, home->team_id);
            for (TEAM* team : {away, home}) {
                team->apply_morale_event_to_roster(MORALE_REACHED_PLAYOFFS);
                team->playoff_sort_key = CUSTOM_PLACED;
            }
        } else {
            add_bye_series(league, away ? away : home);
        }
    }
    // A key of 0 means not placed: start_playoffs zeroed the keys, and placed teams got
    // CUSTOM_PLACED above or in add_bye_series.
    for (TEAM* team : teams_of(league))
        if (team->playoff_sort_key == 0)
            team->apply_morale_event_to_roster(MORALE_MISSED_PLAYOFFS);
    return true;
}

void fill_human_playoff_rosters(LEAGUE* league)
{
    // Needs the first round's series, because membership in that list selects the teams. If a
    // roster cannot be filled, eligibility is marked anew and the fill tried once more; the
    // reminder is composed either way.
    if (!league->postseason_roster_rules)
        return;
    for (TEAM* team : teams_of(league)) {
        if (!team->human_team || !series_list_holds_team(league->playoff_series, team->team_id))
            continue;
        if (!fill_playoff_roster(team)) {
            league->mark_playoff_eligible_players();
            fill_playoff_roster(team);
        }
        compose_playoff_roster_reminder(team, nullptr);
    }
}

// ---- Later rounds --------------------------------------------------------------

void pair_standard_round(LEAGUE* league, const TEAM_LIST& winners)
{
    const bool final_round = winners.size() == 2;
    // Neighbours meet, so winners of series 1 to 4 pair as 1-2 and 3-4. An odd last winner has no
    // partner and gets a bye.
    for (size_t i = 0; i < winners.size(); i += 2) {
        TEAM* p = winners[i];
        TEAM* q = i + 1 < winners.size() ? winners[i + 1] : nullptr;
        if (!p || !q) {
            add_bye_series(league, p ? p : q);
            continue;
        }
        p->apply_morale_event_to_roster(MORALE_NEXT_ROUND);
        q->apply_morale_event_to_roster(MORALE_NEXT_ROUND);
        bool p_hosts;
        // In the final p comes from the earlier series, and standard_start adds those of
        // sub-league 0 first; an all-star win by sub-league 0 therefore puts p at home.
        if (final_round && league->asg_home_field)
            p_hosts = league->allstar_winner_sub_league == 0;
        else if ((p->is_wild_card != 0) != (q->is_wild_card != 0))
            p_hosts = q->is_wild_card != 0;
        else
            p_hosts = first_hosts_by_record(p, q);
        create_series(league, p, q, p_hosts);
    }
}

// Seeding order for the later rounds of a bracket paired by seeding.
TEAM_LIST reseed(const LEAGUE* league, const TEAM_LIST& winners)
{
    struct ENTRY {
        TEAM* team;
        double value;
    };
    std::vector<ENTRY> entries;
    for (TEAM* team : winners) {
        // An empty place keeps 0.0 and sorts behind teams that have won a game, so the fold gives
        // the bye to the best record of its group.
        double value = 0.0;
        if (team) {
            const double pct = team->standing.pct;
            // Scaling lifts division winners above wild cards of the same sub-league: a pct of
            // .600 in sub-league 1 becomes 10600, while a wild card at .610 stays at 10000.61. The
            // steps of 10000 keep the sub-leagues apart.
            const bool scaled = league->wildcards_seeded_lowest && !team->is_wild_card;
            value = team->sub_league_id * 10000.0 + (scaled ? pct * 1000.0 : pct);
            team->team_sort_value = value;
        }
        entries.push_back({team, value});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) {
        if (a.value != b.value)
            return a.value > b.value;
        // Equal values fall back to the higher team id, with an empty place last, so the order
        // does not depend on who won first.
        return (a.team ? a.team->team_id : -1) > (b.team ? b.team->team_id : -1);
    });
    TEAM_LIST order;
    const size_t n = entries.size();
    // Writes worst then best, moving inwards: 2, 4, 6, 8 become 8, 2, 6, 4, which the caller pairs
    // as 8-2 and 6-4.
    auto fold = [&](size_t from, size_t count) {
        for (size_t k = 0; k < count / 2; ++k) {
            order.push_back(entries[from + count - 1 - k].team);
            order.push_back(entries[from + k].team);
        }
    };
    // Two teams left are the final and may cross sub-leagues. Before that the list is folded in
    // halves, which keeps two sub-leagues apart when both have the same number of places left.
    if (n < 3 || league->sub_leagues.count < 2) {
        fold(0, n);
    } else {
        fold(0, n / 2);
        fold(n / 2, n - n / 2);
    }
    return order;
}

void pair_custom_round(LEAGUE* league, const TEAM_LIST& winners)
{
    const bool by_seeding = league->round_matchup[0] == 1;
    // Reseeding applies just to brackets paired by seeding; otherwise the winners keep their
    // bracket order.
    const TEAM_LIST order = league->later_rounds_reseed == 1 && by_seeding ? reseed(league, winners) : winners;
    const bool final_round = order.size() == 2;
    for (size_t i = 0; i < order.size(); i += 2) {
        TEAM* p = order[i];
        TEAM* q = i + 1 < order.size() ? order[i + 1] : nullptr;
        if (!p || !q) {
            add_bye_series(league, p ? p : q);
            continue;
        }
        const bool one_wild_card = (p->is_wild_card != 0) != (q->is_wild_card != 0);
        // The first rule that fits decides: the all-star winner in the final, then the record in a
        // seeded bracket or in a final without exactly one wild card, then the team that is no
        // wild card. Before the final, q hosts unless it alone is the wild card.
        bool p_hosts;
        if (final_round && league->asg_home_field)
            p_hosts = league->allstar_winner_sub_league != q->sub_league_id;
        else if (by_seeding || (final_round && !one_wild_card))
            p_hosts = first_hosts_by_record(p, q);
        else if (final_round)
            p_hosts = q->is_wild_card != 0;
        else
            p_hosts = q->is_wild_card && !p->is_wild_card;
        create_series(league, p, q, p_hosts);
    }
}

// True while the current round has an open series and games left to
// decide it.
bool round_goes_on(const LEAGUE* league, bool* stuck)
{
    *stuck = false;
    bool open = false;
    for (int32_t i = 0; i < league->playoff_series.count; ++i) {
        auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        if (series && series->round == current_round(league) && !series->finished)
            open = true;
    }
    if (!open)
        return false;
    // Open series with games ahead keep the round going. With the schedule played out, or no world
    // to ask, the round is stuck, and the caller ends the playoffs instead of waiting for results
    // that cannot come.
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world && !world->playoffs_over(league->league_id))
        return true;
    *stuck = true;
    return false;
}

void crown_champion(LEAGUE* league, TEAM* champion)
{
    league->champion_team_id = champion->team_id;
    // The history loop below walks player_list, so the list is built from the roster first.
    champion->build_roster_list();
    champion->apply_morale_event_to_roster(MORALE_TITLE);
    KELM_STRING line("Won the ");
    line.append_int(league->season_year);
    line.append(" ");
    line.append(league->name.c_str());
    line.append(" ");
    // The round counter is not moved past the last round played, so it still names the one that
    // was won.
    line.append(league->round_names[current_round(league)].c_str());
    line.append(" with the ");
    line.append(champion->get_html_link(true));
    line.append("!");
    for (int32_t i = 0; i < champion->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(champion->player_list.get(i));
        if (player && !player->no_history)
            player->add_history_line(line.c_str(), 1);
    }
    trigger_storyline_event(TRIGGER_PLAYOFF_ENDS, current_database, league, champion, DATA_OBJECT_TEAM);
}

// The league's title is settled: its offseason, or the association's
// playoffs run from the association's first league.
void finish_playoffs(LEAGUE* league)
{
    WORLD* world = get_game_world();
    ASSOCIATION* association = association_of(league);
    if (!association || !world || association->disable_playoffs) {
        league->start_offseason();
        return;
    }
    // Member leagues get here one by one; acting for the first alone keeps the association's step
    // from running once per member.
    if (association->get_first_league() != league)
        return;
    // Recording can set champion_id, which the next test reads again, so a decided final starts
    // the offseasons in this same call.
    if (association->playoffs_running && association->champion_id == 0)
        association->record_title_winners();
    if (association->playoffs_running && association->champion_id > 0) {
        association->start_league_offseasons();
        association->playoffs_running = 0;
        return;
    }
    // Waits while the association's playoffs are undecided. The event checks stop them from
    // starting again after the title, when playoffs_running is back to 0 but the offseason has not
    // begun.
    if (association->playoffs_running || world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, league->league_id, 0) ||
        world->is_event_today(true, league->league_id, LEAGUE_EVENT_OFFSEASON_STARTS))
        return;
    // A false from start_playoffs means the association could not open its playoffs, for example
    // without slots; the member leagues then go straight to their offseasons.
    if (members_ready_for_playoffs(association, world) && !association->start_playoffs())
        association->start_league_offseasons();
}

}  // namespace

bool LEAGUE::start_playoffs()
{
    // Disabled playoffs are tested first so that no tiebreaker games are scheduled for them. When
    // such games are added, the start is refused before the old series are cleared, and has to be
    // called again once they are played.
    if (playoffs_disabled || schedule_tiebreaker_games())
        return false;
    playoff_round = 0;
    clear_playoff_series();
    trading_deadline = 0;
    // Values left from an earlier start would mislead this one: custom_start reads a key of 0 as
    // not placed, and an old wild-card flag would shift home field.
    for (TEAM* team : teams_of(this)) {
        team->playoff_sort_key = 0;
        team->is_wild_card = 0;
    }
    if (custom_playoffs) {
        if (!custom_start(this))
            return false;
    } else {
        standard_start(this);
    }
    fill_human_playoff_rosters(this);
    draw_random_values();
    return true;
}

// Returns false just while the round is open with games ahead. After the title is set, further
// calls still reach finish_playoffs, which is how the association's playoffs move on.
bool LEAGUE::advance_playoffs()
{
    bool stuck = false;
    if (round_goes_on(this, &stuck))
        return false;
    TEAM_LIST winners;
    for (int32_t i = 0; i < playoff_series.count; ++i) {
        auto* series = static_cast<const PLAYOFF_SERIES*>(playoff_series.get(i));
        if (!series || series->round != current_round(this) || !series->finished)
            continue;
        TEAM* winner = find_team(series->winner);
        // Null winners are pushed too, so an empty slot keeps its place and the pairs behind it do
        // not shift.
        winners.push_back(winner);
        if (!winner)
            continue;
        // A bye has nobody to eliminate.
        const int32_t loser = series->winner == series->team_id0 ? series->team_id1 : series->team_id0;
        if (TEAM* team = find_team(loser))
            team->apply_morale_event_to_roster(MORALE_ELIMINATED);
    }
    const auto real = std::find_if(winners.begin(), winners.end(), [](const TEAM* t) { return t != nullptr; });
    // Places count here, not teams: an empty place beside team 2 still makes a round, in which
    // team 2 gets a bye. One place, or none with a team, ends the playoffs.
    if (winners.size() >= 2 && !stuck && real != winners.end() && playoff_round + 1 < LEAGUE_PLAYOFF_ROUNDS) {
        ++playoff_round;
        if (custom_playoffs)
            pair_custom_round(this, winners);
        else
            pair_standard_round(this, winners);
        return true;
    }
    // The title goes to the round's first winner, also when the round is
    // stuck and cannot be decided.
    if (champion_team_id == 0 && real != winners.end())
        crown_champion(this, *real);
    finish_playoffs(this);
    return true;
}

void LEAGUE::start_offseason()
{
    // Fills in a champion that was not recorded yet when the bracket is decided; a title already
    // set is kept.
    if (champion_team_id <= 0) {
        const int32_t champion = decided_champion(this);
        if (champion > 0)
            champion_team_id = champion;
    }
    // The calendar counts from the day it is laid out: once posted, a second
    // call before the offseason starts must not move it.
    WORLD* world = get_game_world();
    if (!world || world->is_event_upcoming(LEAGUE_EVENT_OFFSEASON_STARTS, league_id, 0))
        return;
    create_offseason_events(this, world);
}

PLAYOFF_SERIES* LEAGUE::find_playoff_series(int32_t team_id_a, int32_t team_id_b) const
{
    // The league's own series come before the association's, and the two ids may be given in
    // either order. Null means the teams meet in neither.
    if (PLAYOFF_SERIES* series = find_series_between(playoff_series, team_id_a, team_id_b))
        return series;
    ASSOCIATION* association = association_of(this);
    return association ? association->find_playoff_series(team_id_a, team_id_b) : nullptr;
}

bool LEAGUE::team_in_playoffs(int32_t team_id) const
{
    if (series_list_holds_team(playoff_series, team_id))
        return true;
    ASSOCIATION* association = association_of(this);
    return association && association->team_in_playoffs(team_id);
}
