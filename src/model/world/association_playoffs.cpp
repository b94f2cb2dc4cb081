/*
 * Runs an association's playoffs from the first pairing to the title. start_playoffs turns each
 * pair of slots into a series or a bye; a series gets all its games on the calendar at once, and
 * those left over are cancelled when one side has its majority. record_title_winners then collects
 * the winners of a finished round and pairs them for the next, until one is left and is crowned.
 * The series list keeps the records of every round, and their order within a round decides who
 * meets next, so records must be appended in bracket order.
 */
#include "model/world/association.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/league/standings.h"
#include "model/mail/news.h"
#include "model/mail/owner_letters.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/transactions/playoff_roster.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t MORALE_REACHED_PLAYOFFS = 8;
constexpr int32_t MORALE_ELIMINATED = 10;
constexpr int32_t MORALE_TITLE = 11;

// Each entry is the number of days after the day the series is created, and whether the home side
// hosts: A(3) is a game three days on at the other side's park. The row index in the tables below
// is the format number.
#define H(d) {d, true}
#define A(d) {d, false}
const SERIES_DAY one_game[] = {H(1)};
const SERIES_DAY three_games[][3] = {
    {H(1), H(2), H(3)},
    {A(1), H(3), H(4)},
    {H(1), A(3), H(5)},
};
const SERIES_DAY five_games[][5] = {
    {H(1), H(2), H(3), H(5), H(6)},
    {A(1), H(3), H(4), H(6), H(7)},
    {A(1), A(2), H(4), H(5), H(6)},
    {H(1), H(2), A(4), A(5), H(7)},
    {H(1), A(3), A(4), H(6), H(7)},
};
const SERIES_DAY seven_games[][7] = {
    {H(1), H(2), H(3), H(5), H(6), H(7), H(9)},
    {A(1), A(2), H(4), H(5), H(6), H(8), H(9)},
    {A(1), A(2), A(3), H(5), H(6), H(7), H(9)},
    {H(1), H(2), A(4), A(5), A(6), H(8), H(9)},
    {H(1), A(3), A(4), A(5), H(7), H(8), H(9)},
    {H(1), H(2), H(3), A(5), A(6), A(7), H(9)},
    {H(1), H(2), A(4), A(5), H(7), A(8), H(10)},
};
// Row 7 is no format of its own but the fallback for numbers outside 0 to 6. It differs from row 5
// only in the last game, which the other side hosts.
const SERIES_DAY nine_games[][9] = {
    {H(1), H(2), H(3), H(5), H(6), H(7), H(9), H(10), H(11)},
    {A(1), A(2), H(4), H(5), H(6), H(8), H(9), H(10), H(12)},
    {A(1), A(2), A(3), A(4), H(6), H(7), H(8), H(9), H(11)},
    {H(1), H(2), H(3), A(5), A(6), A(7), A(8), H(10), H(11)},
    {H(1), H(2), H(3), H(4), A(6), A(7), A(8), A(9), H(11)},
    {H(1), H(2), A(4), A(5), A(6), H(8), H(9), A(11), H(12)},
    {H(1), H(2), A(4), A(5), H(7), H(8), A(10), A(11), H(13)},
    // Any other format.
    {H(1), H(2), A(4), A(5), A(6), H(8), H(9), A(11), A(12)},
};
#undef H
#undef A

// Records use 0 for an empty side, so ids of 0 and below give null without a lookup.
TEAM* find_team(int32_t team_id)
{
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = get_game_world();
    return world ? world->get_league(league_id) : nullptr;
}

// A winner of a round, or a placeholder (null) that stands for no team: id
// -1, pct 0, gb 0.
double pct_of(const TEAM* team) { return team ? team->standing.pct : 0.0; }
double gb_of(const TEAM* team) { return team ? team->standing.gb : 0.0; }
int32_t id_of(const TEAM* team) { return team ? team->team_id : -1; }
bool is_wildcard(const TEAM* team) { return team && team->association_wildcard; }

void enter_round(TEAM* team)
{
    team->apply_morale_event_to_roster(MORALE_REACHED_PLAYOFFS);
    team->playoff_sort_key = 1;
}

// A record that stands for a matchup without an opponent; with a team, the
// team has already won it.
void add_bye_record(PTRARRAY* series, int32_t round, int32_t length, TEAM* team)
{
    auto* record = new PLAYOFF_SERIES;
    record->round = static_cast<uint8_t>(round);
    record->best_of = static_cast<uint8_t>(length);
    record->finished = 1;
    if (team) {
        record->team_id0 = team->team_id;
        record->winner = team->team_id;
        record->result0 = static_cast<uint8_t>(length / 2 + 1);
        enter_round(team);
    }
    series->add(record);
}

// h hosts when it has the better record; a coin decides a dead heat.
bool first_is_home_by_record(const TEAM* h, const TEAM* g)
{
    // The coin is thrown only when both figures are equal, so in other cases no random number is
    // used up.
    if (pct_of(h) == pct_of(g) && gb_of(h) == gb_of(g))
        return percent_chance(50);
    return pct_of(h) > pct_of(g) || gb_of(g) > gb_of(h);
}

// The round's only winner takes the title: its players' history lines, the
// playoff history, and the offseason for every league.
void crown_champion(ASSOCIATION* association, TEAM* champion)
{
    WORLD* world = get_game_world();
    association->champion_id = champion->team_id;
    // The loop over player_list below depends on this call, which fills the list from the team's
    // roster.
    champion->build_roster_list();
    champion->apply_morale_event_to_roster(MORALE_TITLE);
    // The round doubles as an index into round_names, so it is held to the last valid entry.
    const int32_t round = std::min<int32_t>(association->current_round, ASSOCIATION_PLAYOFF_ROUNDS - 1);
    const int32_t year = world ? world->current_date.year : 0;
    KELM_STRING line("[A]Won the ");
    line.append_int(year);
    line.append(" ");
    line.append(association->name.c_str());
    line.append(" ");
    line.append(association->round_names[round].c_str());
    line.append(" with the ");
    line.append(champion->get_html_link(1));
    line.append("!");
    for (int32_t i = 0; i < champion->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(champion->player_list.get(i));
        if (!player || player->no_history)
            continue;
        player->is_changed = 1;
        if (gs_txt_file_cache && world)
            gs_txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_PLAYER_HISTORY, player->id,
                                                    &world->current_date);
    }
    // The last record appended is the final. The history gets a copy of its own, because the
    // series list is emptied when the next playoffs start. In that copy the winner field holds the
    // year instead of a team id; the two results still tell who won.
    const PTRARRAY& series = association->series;
    if (auto* last = static_cast<const PLAYOFF_SERIES*>(series.count > 0 ? series.get(series.count - 1) : nullptr)) {
        auto* copy = new PLAYOFF_SERIES(*last);
        copy->winner = year;
        association->playoff_history.add(copy);
    }
    association->start_league_offseasons();
    association->playoffs_running = 0;
}

}  // namespace

// ---- Series and their games ----------------------------------------------------

const SERIES_DAY* series_days(int32_t length, int32_t format)
{
    switch (length) {
    case 1:
        return one_game;
    case 3:
        return three_games[format >= 0 && format <= 2 ? format : 1];
    case 5:
        return five_games[format >= 0 && format <= 4 ? format : 3];
    case 7:
        return seven_games[format >= 0 && format <= 6 ? format : 3];
    case 9:
        return nine_games[format >= 0 && format <= 6 ? format : 7];
    default:
        return nullptr;
    }
}

// Makes the length odd and between 1 and 9, so that a majority exists and series_days has a row
// for it: 0 becomes 1, 4 becomes 5, 8 becomes 9 and 12 becomes 9.
uint16_t coerce_series_length(uint16_t length)
{
    if (length == 0)
        return 1;
    if (length > 9)
        return 9;
    return length % 2 ? length : static_cast<uint16_t>(length + 1);
}

// Closes the record once a side has more than half of best_of, which is 4 wins in a best of 7, and
// otherwise changes nothing. Side 0 is asked first. The calendar is left alone here; check_decided
// is the variant that also clears it.
bool PLAYOFF_SERIES::mark_decided()
{
    const int32_t needed = best_of / 2 + 1;
    int32_t side_winner = 0;
    if (result0 >= needed)
        side_winner = team_id0;
    else if (result1 >= needed)
        side_winner = team_id1;
    else
        return false;
    finished = 1;
    winner = side_winner;
    return true;
}

bool PLAYOFF_SERIES::check_decided()
{
    if (!mark_decided())
        return false;
    cancel_remaining_series_games(team_id0, team_id1);
    return true;
}

void schedule_playoff_game(const CALENDAR_DATE& date, int32_t home_team_id, int32_t away_team_id)
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    auto* game = new SCHEDULED_GAME;
    const TEAM* home = find_team(home_team_id);
    // A playoff game can cross leagues, so it is filed under the home team's league, or under 0
    // when that team is not found.
    game->league_id = home ? home->league_id : 0;
    game->home_team = home_team_id;
    game->away_team = away_team_id;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<int16_t>(date.year);
    game->time = SCHEDULED_GAME_EXTRA_TIME;
    game->game_type = GAME_TYPE_PLAYOFF;
    game->extra_game = 1;
    world->add_scheduled_game(game);
}

// Marks the games as deleted instead of taking them out, so the list keeps its length and order.
// Games are matched by the pair of teams, whoever hosts, and not by series: every unplayed playoff
// game between the two goes. Played games stay.
void cancel_remaining_series_games(int32_t team_id_a, int32_t team_id_b)
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || game->deleted || game->played || game->game_type != GAME_TYPE_PLAYOFF)
            continue;
        if ((game->home_team == team_id_a && game->away_team == team_id_b)
            || (game->home_team == team_id_b && game->away_team == team_id_a))
            game->deleted = 1;
    }
}

// The standard format by length, used when the association has no custom ones. Other lengths keep
// the format given, as a single game is played the same way under each.
int32_t default_series_format(int32_t length, int32_t format)
{
    switch (length) {
    case 3:
        return 1;
    case 5:
    case 7:
        return 3;
    case 9:
        return 6;
    default:
        return format;
    }
}

void schedule_series_games(int32_t length, int32_t format, int32_t home_side_id, int32_t other_side_id)
{
    WORLD* world = get_game_world();
    const SERIES_DAY* days = series_days(length, format);
    if (!world || !days)
        return;
    for (int32_t game = 0; game < length; ++game) {
        // Every game starts again from today's date, because the table's days count from the start
        // of the series and not from the game before.
        CALENDAR_DATE date = world->current_date;
        date.add_days(days[game].day);
        if (days[game].home_side)
            schedule_playoff_game(date, home_side_id, other_side_id);
        else
            schedule_playoff_game(date, other_side_id, home_side_id);
    }
}

// ---- Qualifiers ------------------------------------------------------------------

TEAM* ASSOCIATION::get_slot_qualifier(const PLAYOFF_SLOT* slot, bool* wildcard) const
{
    if (wildcard)
        *wildcard = false;
    if (!slot || slot->bye || !current_database)
        return nullptr;
    const LEAGUE* league = find_league(slot->league_id);
    if (!league)
        return nullptr;
    const bool champion_rule = qualifying_mode == 0 || (qualifying_mode == 1 && slot->position == 1);
    if (champion_rule) {
        // A league without a champion sends the first of its standings instead.
        if (TEAM* champion = find_team(league->champion_team_id))
            return champion;
        return league->get_team_at_league_place(1);
    }
    if (qualifying_mode == 1) {
        // The loser of the league's final.
        if (league->playoff_series.count == 0)
            return league->get_team_at_league_place(2);
        auto* last = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(league->playoff_series.count - 1));
        if (!last)
            return nullptr;
        // The side with fewer wins lost the final: at 4 to 2 for side 0 it is team_id1. Level
        // results give team_id0.
        return find_team(last->result0 > last->result1 ? last->team_id1 : last->team_id0);
    }
    if (slot->wildcard > 0) {
        TEAM* team = league->get_custom_wildcard_team(slot->sub_league, slot->wildcard);
        if (team && wildcard)
            *wildcard = true;
        return team;
    }
    return league->get_team_at_division_place(slot->sub_league, slot->division, slot->position);
}

// Gives the team with seed n, counted from 1, by ranking all slots afresh on every call. As a side
// effect under modes 2 and up it marks wild cards and sets alternate_pct, and start_playoffs
// relies on those marks when it goes by seed.
TEAM* ASSOCIATION::get_qualifier(int32_t n)
{
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < slots.count; ++i) {
        auto* slot = static_cast<const PLAYOFF_SLOT*>(slots.get(i));
        if (!slot || slot->bye)
            continue;
        // One slot with an unknown league voids the whole seeding, whichever seed was asked for. A
        // known league that merely yields no team is skipped below, and the later seeds move up.
        if (!find_league(slot->league_id))
            return nullptr;
        bool wildcard = false;
        TEAM* team = get_slot_qualifier(slot, &wildcard);
        if (!team)
            continue;
        if (qualifying_mode >= 2) {
            if (wildcard)
                team->association_wildcard = 1;
            // The factor lifts division teams above the wild cards: .520 becomes 520 and passes a
            // wild card's .700. The sorts are stable, so teams that compare level stay in slot
            // order.
            team->alternate_pct = wildcard ? team->standing.pct : team->standing.pct * 1000.0;
        }
        teams.push_back(team);
    }
    if (qualifying_mode >= 2 && wildcards_seeded_lowest) {
        std::stable_sort(teams.begin(), teams.end(), standings_before_by_alternate_pct);
    } else {
        std::stable_sort(teams.begin(), teams.end(), standings_before_by_pct);
    }
    if (n < 1 || n > static_cast<int32_t>(teams.size()))
        return nullptr;
    return teams[n - 1];
}

// ---- The rounds ------------------------------------------------------------------

void ASSOCIATION::create_series(int32_t home_side_id, int32_t other_side_id)
{
    const int32_t round = std::min<int32_t>(current_round, ASSOCIATION_PLAYOFF_ROUNDS - 1);
    auto* record = new PLAYOFF_SERIES;
    record->round = static_cast<uint8_t>(round);
    record->best_of = static_cast<uint8_t>(series_length[round] & 0xFF);
    record->team_id1 = home_side_id;
    record->team_id0 = other_side_id;
    series.add(record);
    // This must come before the games are laid out, since they use the stored format. Without
    // custom formats a best of 9 stored with format 0 is rewritten to 6 and stays so.
    if (!custom_formats)
        series_format[round] = static_cast<uint16_t>(default_series_format(record->best_of, series_format[round]));
    schedule_series_games(record->best_of, series_format[round], home_side_id, other_side_id);
}

bool ASSOCIATION::start_playoffs()
{
    if (disable_playoffs)
        return false;
    current_round = 0;
    reset_series();
    PTRARRAY teams;
    get_teams(&teams);
    // Marks from earlier playoffs are cleared before any qualifier is looked up, because that
    // lookup sets the wild card marks anew.
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        team->playoff_sort_key = 0;
        team->association_wildcard = 0;
    }
    if (slots.count == 0)
        return false;
    const bool by_position = matchup_mode[0] == 0;
    const int32_t length = series_length[0] & 0xFF;
    bool any_team = false;
    // Slots 2i and 2i + 1 form a matchup, and the first of them gets the home side. An odd slot at
    // the end is left out.
    for (int32_t i = 0; i < slots.count / 2; ++i) {
        TEAM* sides[2] = {nullptr, nullptr};
        for (int side = 0; side < 2; ++side) {
            auto* slot = static_cast<const PLAYOFF_SLOT*>(slots.get(2 * i + side));
            if (!slot || slot->bye)
                continue;
            if (by_position) {
                bool wildcard = false;
                sides[side] = get_slot_qualifier(slot, &wildcard);
                // By position a slot without a team stops the playoffs. By seed the side merely
                // stays null and the opponent gets a bye. Stopping here keeps the records already
                // made but takes their games off the calendar.
                if (!sides[side]) {
                    // The playoffs do not run: the games of the matchups made
                    // so far must not be played.
                    for (int32_t k = 0; k < series.count; ++k) {
                        auto* made = static_cast<const PLAYOFF_SERIES*>(series.get(k));
                        if (made && made->team_id0 > 0 && made->team_id1 > 0)
                            cancel_remaining_series_games(made->team_id0, made->team_id1);
                    }
                    return false;
                }
                if (wildcard)
                    sides[side]->association_wildcard = 1;
            } else {
                sides[side] = get_qualifier(slot->seed);
            }
        }
        // A team cannot meet itself; it goes through as if unopposed.
        if (sides[0] && sides[0] == sides[1])
            sides[1] = nullptr;
        if (sides[0] && sides[1]) {
            create_series(sides[0]->team_id, sides[1]->team_id);
            enter_round(sides[0]);
            enter_round(sides[1]);
        } else {
            add_bye_record(&series, current_round, length, sides[0] ? sides[0] : sides[1]);
        }
        any_team = any_team || sides[0] || sides[1];
    }
    // A bracket without a single real team would crown nobody.
    if (!any_team) {
        reset_series();
        return false;
    }
    // This has to follow the pairing, since team_in_playoffs searches the series made above.
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        LEAGUE* league = find_league(team->league_id);
        if (!team->human_team || !league || !league->postseason_roster_rules || !team_in_playoffs(team->team_id))
            continue;
        // Without marks to fill from (a game saved before they were kept),
        // the league marks its players anew, as its own playoffs do.
        if (!fill_playoff_roster(team)) {
            league->mark_playoff_eligible_players();
            fill_playoff_roster(team);
        }
        compose_playoff_roster_reminder(team, name.c_str());
    }
    playoffs_running = 1;
    return true;
}

// Closes the current round and sets up the next. It returns false only while a series of the round
// is open, and true otherwise, also when there was nothing to do. Winners are taken in list order,
// so neighbours in one round meet in the next; a null among them keeps the place of an empty
// matchup and hands its neighbour a bye.
bool ASSOCIATION::record_title_winners()
{
    for (int32_t i = 0; i < series.count; ++i) {
        auto* record = static_cast<const PLAYOFF_SERIES*>(series.get(i));
        if (record && record->round == current_round && !record->finished)
            return false;
    }
    // The round's winners; null stands for a matchup that had no team.
    std::vector<TEAM*> winners;
    for (int32_t i = 0; i < series.count; ++i) {
        auto* record = static_cast<const PLAYOFF_SERIES*>(series.get(i));
        if (!record || record->round != current_round || !record->finished)
            continue;
        if (record->winner == 0) {
            winners.push_back(nullptr);
            continue;
        }
        winners.push_back(find_team(record->winner));
        TEAM* team_b = find_team(record->team_id1);
        TEAM* team_a = find_team(record->team_id0);
        if (record->winner == record->team_id0 && team_b)
            team_b->apply_morale_event_to_roster(MORALE_ELIMINATED);
        else if (team_a)
            team_a->apply_morale_event_to_roster(MORALE_ELIMINATED);
    }
    const bool any_team = std::any_of(winners.begin(), winners.end(), [](const TEAM* t) { return t != nullptr; });
    // Nobody is left to play for the title: the playoffs end without a
    // champion, as they would for a round that leads nowhere.
    if (any_team && winners.size() == 1) {
        // A later call finds the same single winner again, so the title is given only while no
        // champion is set.
        if (champion_id == 0)
            crown_champion(this, winners.front());
        return true;
    }
    if (!any_team || current_round + 1 >= ASSOCIATION_PLAYOFF_ROUNDS) {
        // Without this test each later call would send the leagues into their offseason once more.
        if (!playoffs_running)
            return true;
        playoffs_running = 0;
        start_league_offseasons();
        return true;
    }
    ++current_round;
    const int32_t length = series_length[current_round] & 0xFF;
    const bool seeded = matchup_mode[0] != 0;
    if (later_round_matchups == 1 && matchup_mode[0] == 1) {
        struct ENTRY {
            TEAM* team;
            double key;
        };
        std::vector<ENTRY> entries;
        for (TEAM* team : winners) {
            double key = pct_of(team);
            // Only a real wild card keeps its plain pct; the others are scaled by 1000 to rank
            // above it. A placeholder has pct 0 and stays at 0.
            if (wildcards_seeded_lowest && !(id_of(team) > 0 && is_wildcard(team)))
                key *= 1000.0;
            if (team)
                team->alternate_pct = key;
            entries.push_back({team, key});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) {
            if (a.key != b.key)
                return a.key > b.key;
            return id_of(a.team) > id_of(b.team);
        });
        winners.clear();
        const size_t n = entries.size();
        // Pairs last with first: of four, the fourth meets the first and the third meets the
        // second. The lower entry comes first in each pair.
        for (size_t k = 0; k < n / 2; ++k) {
            winners.push_back(entries[n - 1 - k].team);
            winners.push_back(entries[k].team);
        }
    }
    const bool final_round = winners.size() == 2;
    // Three winners give one pair, and the third gets no series.
    for (size_t i = 0; i + 1 < winners.size(); i += 2) {
        TEAM* h = winners[i];
        TEAM* g = winners[i + 1];
        if (h == g)
            g = nullptr;  // a team listed twice does not meet itself
        if (!h || !g) {
            add_bye_record(&series, current_round, length, h ? h : g);
            continue;
        }
        // By seeding the record decides the home side. By position the second team hosts an
        // earlier round unless it alone is a wild card; in the final the team that is not a wild
        // card hosts, and the record decides when both or neither are.
        bool h_home;
        if (seeded)
            h_home = first_is_home_by_record(h, g);
        else if (final_round && is_wildcard(h) != is_wildcard(g))
            h_home = is_wildcard(g);
        else if (final_round)
            h_home = first_is_home_by_record(h, g);
        else
            h_home = is_wildcard(g) && !is_wildcard(h);
        if (h_home)
            create_series(h->team_id, g->team_id);
        else
            create_series(g->team_id, h->team_id);
    }
    return true;
}

PLAYOFF_SERIES* find_series_between(const PTRARRAY& list, int32_t team_id_a, int32_t team_id_b)
{
    for (int32_t i = 0; i < list.count; ++i) {
        auto* record = static_cast<PLAYOFF_SERIES*>(list.get(i));
        if (!record)
            continue;
        if ((record->team_id0 == team_id_a && record->team_id1 == team_id_b)
            || (record->team_id0 == team_id_b && record->team_id1 == team_id_a))
            return record;
    }
    return nullptr;
}

// The list spans all rounds, so a team already knocked out still counts.
bool series_list_holds_team(const PTRARRAY& list, int32_t team_id)
{
    for (int32_t i = 0; i < list.count; ++i) {
        auto* record = static_cast<const PLAYOFF_SERIES*>(list.get(i));
        if (record && (record->team_id0 == team_id || record->team_id1 == team_id))
            return true;
    }
    return false;
}

bool ASSOCIATION::team_in_playoffs(int32_t team_id) const
{
    return series_list_holds_team(series, team_id);
}

PLAYOFF_SERIES* ASSOCIATION::find_playoff_series(int32_t team_id_a, int32_t team_id_b) const
{
    return find_series_between(series, team_id_a, team_id_b);
}

void ASSOCIATION::start_league_offseasons() const
{
    PTRARRAY members;
    get_leagues(&members);
    for (int32_t i = 0; i < members.count; ++i)
        static_cast<LEAGUE*>(members.get(i))->start_offseason();
}
