// A team's pitching staff: the rotation and its next starter, the bullpen
// groups and roles, the forecast of probable starters and the computer's
// staff setup.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_historical_lineup.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/real_season_lines.h"
#include "model/team/record_marks.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {


// First slot and size of each staff group (group 2 is the paired slots).
struct GROUP_RANGE {
    int first;
    int size;
};
GROUP_RANGE group_range(int32_t group)
{
    switch (group) {
    case 1: return {0, 6};
    case 3: return {6, 2};
    case 4: return {8, 4};
    case 5: return {12, 4};
    case 6: return {16, 2};
    case 7: return {18, 1};
    default: return {0, 0};
    }
}

PLAYER* find_player(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

const LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

int32_t days_of_rest(const PLAYER* p)
{
    int32_t zeros = 0;
    for (int i = PLAYER_FATIGUE_DAYS - 1; i >= 0 && p->fatigue_pitches[i] == 0; --i)
        ++zeros;
    return zeros - 1;
}

// How ready he is to start. A pitcher with no pitches in his window is
// wholly ready whatever his stamina, his pitches and his league's settings:
// a starter's capacity is at least 80 pitches, and with nothing thrown and
// five days' rest nothing is taken from it. Most starters a pick asks
// about are such (all of them out of season), so the reckoning is left to
// the others.
double readiness(const PLAYER* p)
{
    static_assert(sizeof(PLAYER::fatigue_pitches) == sizeof(uint64_t) + sizeof(uint32_t));
    uint64_t first_four;
    uint32_t last_two;
    std::memcpy(&first_four, p->fatigue_pitches, sizeof first_four);
    std::memcpy(&last_two, p->fatigue_pitches + 4, sizeof last_two);
    if (p->position == 1 && (first_four | last_two) == 0)
        return 100.0;
    FATIGUE_STATE state;
    p->calc_fatigue_state(&state, true);
    return state.percent_ready;
}

// The days from the day of his newest pitching appearance to today, 1000
// when none is known. His six daily counts reach back less than a week; the
// game log reaches back to whenever he last pitched. A line whose game the
// schedule no longer holds, or holds on a later day (an id of a schedule
// since renewed), tells nothing, and the line before it is asked.
int32_t days_since_last_game(const PLAYER* p, const WORLD* world)
{
    constexpr int32_t NO_KNOWN_GAME = 1000;
    if (!world)
        return NO_KNOWN_GAME;
    const CALENDAR_DATE& today = world->current_date;
    const PTRARRAY& logs = p->pitching_game_logs;
    for (int32_t i = logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(logs.get(i));
        if (!line || line->game_id < 1 || line->game_id > world->scheduled_games.count)
            continue;
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(line->game_id - 1));
        if (!game)
            continue;
        const CALENDAR_DATE played = game->get_date();
        if (!played.is_set() || !played.is_on_or_before_day(today))
            continue;
        return today.days_since(played);
    }
    return NO_KNOWN_GAME;
}

bool usable(const PLAYER* p)
{
    return p && !p->suspended;
}

bool healthy_or_day_to_day(const PLAYER* p)
{
    return !p->injury_is_injured || p->injury_dtd_injury;
}

// ---- The computer's setup works on copies of the value blocks -----------------

// The values the staff is ordered by, as worked out for this setup: the
// entries move at every sort, so only these are kept.
struct STAFF_WORK {
    int16_t overall_value = 0;
    int16_t talent_value = 0;
    int16_t pitching_value = 0;
    int16_t pitching_value_talent = 0;
    int16_t pitching_value_vsl = 0;
    int16_t pitching_value_vsr = 0;
    int16_t relief_value = 0;
    int16_t relief_value_talent = 0;
};

struct STAFF_ENTRY {
    PLAYER* player = nullptr;
    STAFF_WORK work;
    int32_t grade = 0;
    // His id finds him in the database: his staff group is read from him
    // without the look-up, asked of every entry at every place given.
    bool listed = false;
    // A listed pitcher's id was written to a rotation slot. The slots start
    // empty and a slot is only refilled when it holds no listed id, so the
    // mark never has to be taken back.
    bool in_rotation = false;
    // How much his pitching values are weighed up for the order by them: 0
    // not, 1 by 1 % (a starter), 2 by 2 % (a proven closer). They are
    // weighed only where that order is read.
    uint8_t pitching_weight = 0;
    // Of his real line of the season a historical league replays: his
    // games, and whether he pitched more than 100 innings.
    bool real_innings_over_100 = false;
    int32_t real_games = 0;
};

STAFF_WORK staff_work_of(const PLAYER_VALUES& v)
{
    STAFF_WORK w;
    w.overall_value = v.overall_value;
    w.talent_value = v.talent_value;
    w.pitching_value = v.pitching_value;
    w.pitching_value_talent = v.pitching_value_talent;
    w.pitching_value_vsl = v.pitching_value_vsl;
    w.pitching_value_vsr = v.pitching_value_vsr;
    w.relief_value = v.relief_value;
    w.relief_value_talent = v.relief_value_talent;
    return w;
}

// A stable sort by straight insertion: a staff is a dozen or so pitchers,
// most sorts find it nearly in order already, and no buffer is allocated.
template <class T, class BEFORE>
void stable_insertion_sort(std::vector<T>& items, BEFORE before)
{
    for (size_t i = 1; i < items.size(); ++i) {
        if (!before(items[i], items[i - 1]))
            continue;
        T moving = items[i];
        size_t j = i;
        do {
            items[j] = items[j - 1];
            --j;
        } while (j > 0 && before(moving, items[j - 1]));
        items[j] = moving;
    }
}

[[gnu::always_inline]] inline int16_t scaled(int16_t value, double factor)
{
    return int16_t(std::clamp<int32_t>(round_to_int(value * factor), INT16_MIN, INT16_MAX));
}

template <class KEY>
void sort_staff(std::vector<STAFF_ENTRY>& staff, KEY key)
{
    stable_insertion_sort(staff, [&](const STAFF_ENTRY& a, const STAFF_ENTRY& b) {
        const int32_t ka = key(a), kb = key(b);
        if (ka != kb)
            return ka > kb;
        return a.player->id < b.player->id;
    });
}

}  // namespace

// ---- Placing and removing -------------------------------------------------------

void TEAM::clear_pitching_staff()
{
    for (int32_t& slot : pitching_slots)
        slot = 0;
    for (PAIRED_RELIEF_SLOT& slot : paired_relief_slots)
        slot = PAIRED_RELIEF_SLOT();
    allow_sp_in_relief = 0;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(player_list.get(i)))
            clear_pitching_roles(p);
}

void TEAM::remove_from_pitching_roles(int32_t player_id)
{
    if (player_id == 0)
        return;
    for (int32_t& slot : pitching_slots)
        if (slot == player_id)
            slot = 0;
    for (PAIRED_RELIEF_SLOT& slot : paired_relief_slots)
        if (slot.player_id == player_id)
            slot = PAIRED_RELIEF_SLOT();
    if (PLAYER* p = find_player(player_id))
        clear_pitching_roles(p);
}

void TEAM::clear_staff_group(int32_t group, int32_t player_id)
{
    if (player_id == 0)
        return;
    if (group == 2) {
        for (PAIRED_RELIEF_SLOT& slot : paired_relief_slots)
            if (slot.player_id == player_id)
                slot = PAIRED_RELIEF_SLOT();
        return;
    }
    const GROUP_RANGE range = group_range(group);
    for (int i = range.first; i < range.first + range.size; ++i)
        if (pitching_slots[i] == player_id)
            pitching_slots[i] = 0;
    if (group == 1)
        if (PLAYER* p = find_player(player_id))
            clear_pitching_roles(p);
}

void TEAM::place_in_staff_group(int32_t group, int32_t player_id, int32_t index)
{
    remove_from_pitching_roles(player_id);
    clear_staff_group(group, player_id);
    clear_staff_group(1, player_id);
    if (group == 2) {
        if (index >= 0 && index < TEAM_PAIRED_RELIEF_SLOTS)
            paired_relief_slots[index].player_id = player_id;
        return;
    }
    const GROUP_RANGE range = group_range(group);
    if (range.size == 1)
        index = 0;
    if (index >= 0 && index < range.size)
        pitching_slots[range.first + index] = player_id;
}

void TEAM::swap_staff_slots(int32_t from_group, int32_t from_index, int32_t to_group, int32_t to_index,
                            int32_t player_id)
{
    if (from_group == to_group && from_index == to_index)
        return;
    auto slot_of = [&](int32_t group, int32_t index) -> int32_t* {
        if (group == 2)
            return index >= 0 && index < TEAM_PAIRED_RELIEF_SLOTS ? &paired_relief_slots[index].player_id : nullptr;
        const GROUP_RANGE range = group_range(group);
        if (range.size == 1)
            index = 0;
        return index >= 0 && index < range.size ? &pitching_slots[range.first + index] : nullptr;
    };
    int32_t* first = slot_of(from_group, from_index);
    int32_t* second = slot_of(to_group, to_index);
    if (!first || !second)
        return;
    const int32_t former = *first;
    *first = player_id;
    *second = former;
}

namespace {

// The staff group of the player of that id, p: 1 in the rotation, else by
// his primary role; 0 for none.
// The bullpen staff group of a pitcher out of the rotation, by his primary
// role; 0 for none.
int32_t bullpen_group_of(const PLAYER* p)
{
    switch (primary_role(p)) {
    case 2: return 2;
    case 4: return 3;
    case 5: return 4;
    case 3:
    case 6: return 5;
    case 7:
    case 8: return 6;
    default: return 0;
    }
}

int32_t pitching_role_of(const int32_t (&slots)[TEAM_PITCHING_SLOTS], int32_t player_id, const PLAYER* p)
{
    for (int i = 0; i < ROTATION_SLOTS; ++i)
        if (slots[i] == player_id)
            return 1;
    return p ? bullpen_group_of(p) : 0;
}

}  // namespace

int32_t TEAM::get_pitching_role(int32_t player_id) const
{
    if (player_id == 0)
        return 0;
    return pitching_role_of(pitching_slots, player_id, find_player(player_id));
}

int32_t TEAM::get_nth_pitcher_of_role(int32_t role, int32_t n)
{
    if (n < 1)
        return 0;
    std::vector<PLAYER*> found;
    for (int32_t id : rosters[uses_playoff_roster() ? ROSTER_PLAYOFF : ROSTER_ACTIVE]) {
        PLAYER* p = find_player(id);
        if (p && p->position == 1 && primary_role(p) == role)
            found.push_back(p);
    }
    std::sort(found.begin(), found.end(), [](const PLAYER* a, const PLAYER* b) {
        if (usage_option(a) != usage_option(b))
            return usage_option(a) > usage_option(b);
        if (a->values.pitching_value != b->values.pitching_value)
            return a->values.pitching_value > b->values.pitching_value;
        return a->id < b->id;
    });
    return n <= int32_t(found.size()) ? found[n - 1]->id : 0;
}

// ---- The day's starter ----------------------------------------------------------

int32_t TEAM::get_pennant_race_level() const
{
    const LEAGUE* league = league_of(*this);
    if (!league)
        return 0;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS)
        return 2;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return 0;
    const int32_t left = int32_t(league->rules_schedule_games_per_team) - standing.g;
    if (left <= 0)
        return 2;
    if (left > league->rules_schedule_games_per_team / 5)
        return 0;
    int32_t level = 0;
    if (standing.pos == 1) {
        const double ratio = double(standing.magic_number) / left;
        level = ratio > 0.9 ? 2 : ratio > 0.6 ? 1 : 0;
    } else if (left > standing.gb) {
        level = standing.gb <= 2 ? 2 : standing.gb <= 5 ? 1 : 0;
    } else if (left == standing.gb && left <= 3) {
        level = 2;
    }
    if (level > 0 && left >= 10)
        --level;
    return level;
}

void TEAM::pick_starting_pitcher(int32_t race_level)
{
    if (rotation_mode == 1)
        return;
    const int32_t size = std::clamp<int32_t>(rotation_size, 1, ROTATION_SLOTS);
    int32_t needed = size == 6 ? 5 : size;
    if (race_level == -1)
        race_level = get_pennant_race_level();
    const LEAGUE* league = league_of(*this);
    const bool playoffs = league && league->league_state == LEAGUE_STATE_PLAYOFFS;
    PLAYER* pitchers[ROTATION_SLOTS] = {};
    for (int i = 0; i < size; ++i)
        pitchers[i] = find_player(pitching_slots[i]);

    int32_t chosen = -1;
    if (rotation_mode == 0 || race_level > 1) {
        if (race_level == 2 && needed > 4)
            --needed;
        // Every test reads the pitcher alone: his days of rest, a walk over
        // his last days, are asked before his readiness, the whole fatigue
        // reckoning, which most pitchers short of rest never need.
        for (int i = 0; i < size && chosen < 0; ++i) {
            const PLAYER* p = pitchers[i];
            if (!usable(p) || !healthy_or_day_to_day(p))
                continue;
            const int32_t rest = days_of_rest(p);
            if (!(rest >= needed - 1 || (needed > 4 && playoffs && rest >= needed - 2)))
                continue;
            if (!(readiness(p) < 85 - 0.025 * race_level))
                chosen = i;
        }
    } else {
        const WORLD* world = current_database ? current_database->world : nullptr;
        const int32_t today = world ? world->current_date.day : 0;
        for (int i = 0; i < size && chosen < 0; ++i) {
            const PLAYER* p = pitchers[i];
            if (!usable(p) || p->injury_is_injured)
                continue;
            const int32_t rest = days_of_rest(p);
            if (!(rest >= needed || (rest >= needed - 1 && ((today + p->seed1) % 2 == 0 || race_level > 0)) ||
                  (rest >= 3 && playoffs)))
                continue;
            if (!(readiness(p) < 100))
                chosen = i;
        }
        if (chosen < 0) {
            int32_t most = 0;
            for (int i = 0; i < size; ++i) {
                const PLAYER* p = pitchers[i];
                if (!usable(p) || p->injury_is_injured)
                    continue;
                const int32_t days = days_since_last_game(p, world);
                if (days > 0 && days > most && !(readiness(p) < 100)) {
                    most = days;
                    chosen = i;
                }
            }
        }
    }
    if (chosen < 0) {
        double best = 0.0;
        for (int i = 0; i < size; ++i) {
            const PLAYER* p = pitchers[i];
            if (!usable(p) || !healthy_or_day_to_day(p))
                continue;
            const double ready = readiness(p);
            if (ready > best) {
                best = ready;
                chosen = i;
            }
        }
    }
    next_starter_slot = uint8_t(chosen < 0 ? 1 : chosen + 1);
}

int32_t TEAM::get_probable_starter(int32_t days_ahead)
{
    build_active_list(false);
    const int32_t size = std::clamp<int32_t>(rotation_size, 1, ROTATION_SLOTS);
    auto slot_pitcher = [&](int32_t slot) {
        return slot >= 1 && slot <= ROTATION_SLOTS ? pitching_slots[slot - 1] : 0;
    };
    if (days_ahead <= 0)
        return slot_pitcher(next_starter_slot);
    WORLD* world = current_database ? current_database->world : nullptr;
    CALENDAR_DATE day = world ? world->current_date : CALENDAR_DATE();
    auto plays = [&](const CALENDAR_DATE& date) { return world && world->team_has_game_on_date(date, team_id); };

    if (rotation_mode != 0) {
        int32_t slot = next_starter_slot;
        for (int32_t d = 0; d < days_ahead; ++d, day.add_days(1))
            if (plays(day))
                slot = slot >= size ? 1 : slot + 1;
        return slot_pitcher(slot);
    }

    uint16_t counts[ROTATION_SLOTS][PLAYER_FATIGUE_DAYS] = {};
    bool available[ROTATION_SLOTS] = {};
    int32_t unavailable = 0;
    for (int i = 0; i < ROTATION_SLOTS; ++i) {
        const PLAYER* p = i < size ? find_player(pitching_slots[i]) : nullptr;
        available[i] = p && !(p->injury_is_injured && !p->injury_dtd_injury && p->injury_left > days_ahead);
        if (!available[i]) {
            if (i < size)
                ++unavailable;
            continue;
        }
        std::copy(std::begin(p->fatigue_pitches), std::end(p->fatigue_pitches), counts[i]);
    }
    if (unavailable > 5)
        return slot_pitcher(next_starter_slot);
    int32_t gap = size >= 5 ? 1 : 6 - size;
    const LEAGUE* league = league_of(*this);
    if (league && league->rotation_size > size + 1)
        --gap;
    gap += unavailable;
    int32_t slot = std::clamp<int32_t>(next_starter_slot, 1, size) - 1;
    for (int32_t d = 0; d < days_ahead; ++d, day.add_days(1)) {
        if (plays(day) && available[slot])
            counts[slot][PLAYER_FATIGUE_DAYS - 1] = 100;
        for (int i = 0; i < size; ++i) {
            if (!available[i])
                continue;
            std::copy(counts[i] + 1, counts[i] + PLAYER_FATIGUE_DAYS, counts[i]);
            counts[i][PLAYER_FATIGUE_DAYS - 1] = 0;
        }
        for (int k = 1; k <= size; ++k) {
            const int i = (slot + k) % size;
            if (!available[i])
                continue;
            bool rested = true;
            for (int c = std::max(0, gap); c <= 4 && gap < 5; ++c)
                rested = rested && counts[i][c] == 0;
            if (rested) {
                slot = i;
                break;
            }
        }
    }
    return slot_pitcher(slot + 1);
}

// ---- The computer's staff setup ---------------------------------------------------

namespace {

// A listed closer who has held the job this season: more than two saves in
// his regular-season line of the league, and at least twice as many saves
// as blown ones.
bool is_proven_closer(PLAYER& player, int32_t league_id)
{
    player.calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    const PITCHING_STATS& line = player.pitching_totals;
    return line.s > 2 && line.s >= 2 * line.bs;
}

// A side of a historical game record names its club as the game engine
// reads it: by name, historical id or franchise id.
bool names_team(const KELM_STRING& key, const TEAM& team)
{
    return !key.is_empty() && (key.equals(team.name.c_str()) || key.equals(team.historical_id.c_str()) ||
                               key.equals(team.historical_franchise_id.c_str()));
}

// The last real season whose middle relievers are known by their games
// pitched; later seasons go by their relief values.
constexpr int32_t LAST_SEASON_OF_MIDDLE_RELIEF_BY_GAMES = 2012;

}  // namespace

void TEAM::auto_set_pitching_staff()
{
    // Clears every listed player's pitching roles too: the pitchers' need
    // not be cleared again below.
    clear_pitching_staff();
    static std::vector<STAFF_ENTRY> staff;
    staff.clear();
    // The main league is the same for every pitcher rated here.
    const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    const LEAGUE* league = league_of(*this);
    const bool real_lines = reads_real_season_lines(league);
    const int32_t real_year = real_lines ? real_season_year(*league) : 0;
    bool every_listed = true;
    // Whether a player's record stands in the staff twice, found by the
    // marks of the records met before.
    uint64_t staff_marks = 0;
    bool record_twice = false;
    for (int32_t i = 0; i < player_list.count; ++i) {
        PLAYER* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || p->position != 1)
            continue;
        const uint64_t mark = address_mark(p);
        if (staff_marks & mark)
            for (const STAFF_ENTRY& met : staff)
                record_twice = record_twice || met.player == p;
        staff_marks |= mark;
        STAFF_ENTRY entry;
        entry.player = p;
        entry.listed = p->id != 0 && find_player(p->id) == p;
        entry.work = staff_work_of(p->values);
        entry.grade = p->rate_as_starting_pitcher(league_id, false, main);
        if (entry.grade < 4) {
            const double factor = 1.0 - 0.1 * (4 - entry.grade);
            entry.work.overall_value = scaled(entry.work.overall_value, factor);
            entry.work.talent_value = scaled(entry.work.talent_value, factor);
        }
        every_listed = every_listed && entry.listed;
        if (real_lines) {
            // A league replaying a real season weighs the arms by what they
            // did in it for this club: a reliever by the games he finished
            // and saved, a starter by his starts.
            const REAL_PITCHING_SEASON season = real_pitching_season(*p, real_year, *this);
            entry.real_games = season.games;
            entry.real_innings_over_100 = season.outs > 300;
            if (season.outs > 0 && entry.grade < 3) {
                const double factor = 1.0 + 0.008 * (season.games_finished + 2 * season.saves);
                entry.work.pitching_value = scaled(entry.work.pitching_value, factor);
                entry.work.pitching_value_talent = scaled(entry.work.pitching_value_talent, factor);
                entry.work.relief_value = scaled(entry.work.relief_value, factor);
                entry.work.relief_value_talent = scaled(entry.work.relief_value_talent, factor);
            } else if (season.outs > 0) {
                const double factor = 0.6 + 0.02 * season.games_started;
                entry.work.overall_value = scaled(entry.work.overall_value, factor);
                entry.work.talent_value = scaled(entry.work.talent_value, factor);
            }
        } else if (p->role == 11) {
            entry.pitching_weight = 1;
        } else if (p->role == 13 && is_proven_closer(*p, league_id)) {
            entry.pitching_weight = 2;
            entry.work.relief_value = scaled(entry.work.relief_value, 1.02);
            entry.work.relief_value_talent = scaled(entry.work.relief_value_talent, 1.02);
        }
        staff.push_back(entry);
    }
    if (staff.empty())
        return;
    const TEAM* parent = parent_team_id > 0 && current_database ? current_database->get_team(parent_team_id) : nullptr;
    const bool talent = parent || (league && league->feeding_league_id);
    auto overall = [talent](const STAFF_ENTRY& e) -> int32_t { return talent ? e.work.talent_value : e.work.overall_value; };
    auto pitching = [talent](const STAFF_ENTRY& e) -> int32_t {
        return talent ? e.work.pitching_value_talent : e.work.pitching_value;
    };
    auto relief = [talent](const STAFF_ENTRY& e) -> int32_t {
        return talent ? e.work.relief_value_talent : e.work.relief_value;
    };
    const int32_t state = league ? league->league_state : 0;
    const bool spring = state == LEAGUE_STATE_SPRING_TRAINING;

    bool changed = false;
    // The keys of the overall order never change after the entries are made,
    // so once the staff is in that order a further sort by it moves nobody.
    bool in_overall_order = false;
    const bool computer_may = !human_team || computer_may_set_lineups(*this);
    if (computer_may && league) {
        rotation_size = uint8_t(std::clamp<int32_t>(league->rotation_size, 0, 255));
        if (state == LEAGUE_STATE_PLAYOFFS && league->team_in_playoffs(team_id)) {
            const int32_t round = std::clamp<int32_t>(league->playoff_round, 0, LEAGUE_PLAYOFF_ROUNDS - 1);
            const int32_t best_of = league->round_best_of[round];
            if (best_of <= 5) {
                rotation_size = 3;
                changed = true;
            } else if (best_of <= 7) {
                rotation_size = 4;
                changed = true;
            }
        }
        if (spring) {
            if (rotation_size < 6)
                ++rotation_size;
            rotation_mode = 1;
            changed = true;
        }
    }
    if (rotation_size == 0 || rotation_size > 6)
        rotation_size = 5;
    if (next_starter_slot == 0)
        next_starter_slot = 1;

    // The staff is sorted by its overall value, by the key and then the id,
    // before anything reads its order: the order by pitching value before
    // it is seen only where two entries share an id and that value, an id
    // a listed entry has and an unlisted one borrows (two listed entries of
    // one id are one player), so it is worked out only then.
    if (!every_listed) {
        for (STAFF_ENTRY& e : staff) {
            if (e.pitching_weight == 0)
                continue;
            const double factor = e.pitching_weight == 1 ? 1.01 : 1.02;
            e.work.pitching_value = scaled(e.work.pitching_value, factor);
            e.work.pitching_value_talent = scaled(e.work.pitching_value_talent, factor);
        }
        sort_staff(staff, pitching);
    }
    const bool human_org = human_team || (parent && parent->human_team);
    const int32_t closers = league ? league->strategy_closers : 0;
    const int32_t relievers = league ? league->strategy_relievers : 0;
    if (!human_team && !allstar_team && !prevent_any_moves) {
        const int32_t mode = league ? league->rotation_mode : 0;
        if (spring)
            rotation_mode = 1;
        else if (mode != 0)
            rotation_mode = uint8_t(mode - 1);
        else
            rotation_mode = rotation_size < 5 ? 1 : (league && league->season_year >= 2005 ? 2 : 0);
        allow_sp_in_relief = uint8_t(league ? league->starters_in_relief != 0 : 0);
        sort_staff(staff, overall);
        in_overall_order = true;
        int32_t starters = 0;
        // Sized for the whole staff and cut to those it holds: the list is
        // written in place rather than grown one by one.
        static std::vector<STAFF_ENTRY*> others;
        others.resize(staff.size());
        size_t count = 0;
        for (STAFF_ENTRY& e : staff) {
            if (starters < rotation_size && e.grade > 2) {
                e.player->role = 11;
                ++starters;
            } else {
                others[count++] = &e;
            }
        }
        others.resize(count);
        stable_insertion_sort(others, [&](const STAFF_ENTRY* a, const STAFF_ENTRY* b) {
            if (relief(*a) != relief(*b))
                return relief(*a) > relief(*b);
            return a->player->id < b->player->id;
        });
        for (size_t i = 0; i < others.size(); ++i)
            others[i]->player->role = uint8_t(i == 0 && closers >= 0 ? 13 : 12);
        if (human_org)
            for (STAFF_ENTRY& e : staff)
                if (assigned_position(e.player) > 10)
                    e.player->role = assigned_position(e.player);
    }

    if (!in_overall_order)
        sort_staff(staff, overall);
    auto unplaced = [this](const STAFF_ENTRY& e) __attribute__((always_inline)) {
        if (e.listed)
            return !e.in_rotation && bullpen_group_of(e.player) == 0;
        return get_pitching_role(e.player->id) == 0;
    };
    // The slot taken was empty or held an id nobody listed has, so only the
    // listed entry of the new id changes its mark. A listed entry's id finds
    // his own record, so the listed entries of it are those of his record:
    // without a record twice in the staff, he is the only one.
    auto place = [&](int slot, STAFF_ENTRY& placed) {
        const int32_t player_id = placed.player->id;
        pitching_slots[slot] = player_id;
        if (placed.listed && !record_twice) {
            placed.in_rotation = true;
            return;
        }
        for (STAFF_ENTRY& e : staff)
            if (e.listed && e.player->id == player_id)
                e.in_rotation = true;
    };
    auto relief_assigned = [&](const STAFF_ENTRY& e) { return human_org && assigned_position(e.player) > 11; };
    // The first slot empty or of an id nobody has. Only a slot it gave is
    // written, so the slots before the one it gave last stand as it found
    // them, and its next walk starts there.
    int32_t open_from = 0;
    auto empty_slot = [&]() {
        for (int i = open_from; i < rotation_size; ++i)
            if (pitching_slots[i] == 0 || !find_player(pitching_slots[i]))
                return open_from = i;
        open_from = rotation_size;
        return -1;
    };
    // A league replaying the real games puts in its rotation the arms who
    // started them: the records of this club's games from today on, each
    // game the slot after the one before, from the next starter's slot on,
    // for as many games as the rotation has slots. An arm placed already
    // leaves the slot of his second start to the others.
    const WORLD* world = current_database ? current_database->world : nullptr;
    bool rotation_from_history = false;
    if (league && league->use_historical_lineups && state == LEAGUE_STATE_REGULAR_SEASON && world) {
        const CALENDAR_DATE& today = world->current_date;
        const PTRARRAY& records = league->historical_lineups;
        int32_t slot = std::clamp<int32_t>(next_starter_slot, 1, rotation_size) - 1;
        for (int32_t i = 0, games = 0; i < records.count && games < rotation_size; ++i) {
            const auto* record = static_cast<const LEAGUE_HISTORICAL_LINEUP*>(records.get(i));
            if (!record || !today.is_on_or_before_day(record->date))
                continue;
            const KELM_STRING* key = names_team(record->first_club, *this)    ? &record->first_starter
                                     : names_team(record->second_club, *this) ? &record->second_starter
                                                                               : nullptr;
            if (!key)
                continue;
            const int32_t at = slot;
            slot = (slot + 1) % rotation_size;
            ++games;
            const PLAYER* starter = key->is_empty() ? nullptr : find_player_by_hist_id(key->c_str());
            auto it = std::find_if(staff.begin(), staff.end(), [&](const STAFF_ENTRY& e) { return e.player == starter; });
            if (!starter || it == staff.end() || !unplaced(*it))
                continue;
            place(at, *it);
            rotation_from_history = true;
        }
    }
    if (rotation_from_history) {
        rotation_mode = 1;
        for (int slot; (slot = empty_slot()) >= 0;) {
            auto it = std::find_if(staff.begin(), staff.end(),
                                   [&](const STAFF_ENTRY& e) { return unplaced(e) && e.grade > 2; });
            if (it == staff.end())
                break;
            place(slot, *it);
        }
    }
    const bool fill_rotation = !rotation_from_history;
    if (human_org && fill_rotation) {
        for (int slot; (slot = empty_slot()) >= 0;) {
            auto it = std::find_if(staff.begin(), staff.end(),
                                   [&](const STAFF_ENTRY& e) { return unplaced(e) && assigned_position(e.player) == 11; });
            if (it == staff.end())
                break;
            place(slot, *it);
        }
    }
    // With every entry listed, a placing only marks entries placed, so an
    // entry a walk passed over is passed over again, and the next walk goes
    // on behind the one taken. An unlisted entry may be unplaced again when
    // the slot of an id nobody has is given anew, so then each walk starts
    // from the first.
    auto walk_from = staff.begin();
    for (int slot; fill_rotation && (slot = empty_slot()) >= 0;) {
        auto it = std::find_if(every_listed ? walk_from : staff.begin(), staff.end(),
                               [&](const STAFF_ENTRY& e) { return unplaced(e) && e.grade >= 3 && !relief_assigned(e); });
        if (it == staff.end())
            break;
        place(slot, *it);
        walk_from = it + 1;
    }
    const LEAGUE* rules = get_rules_league();
    const bool stop_filling = parent && rules && rules->allow_ghost_players;
    if (!stop_filling && fill_rotation) {
        for (int pass = 0; pass < 100 && empty_slot() >= 0; ++pass) {
            if (pass == 1)
                continue;
            const int32_t stamina_floor = pass == 0 ? 80 : 90 - 10 * pass;
            auto it = std::find_if(staff.begin(), staff.end(), [&](const STAFF_ENTRY& e) {
                return unplaced(e) && !relief_assigned(e) && (e.player->role != 13 || pass >= 11) &&
                       e.player->internal_pitching_ratings_misc.stamina > stamina_floor;
            });
            if (it != staff.end())
                place(empty_slot(), *it);
        }
    }
    if (changed && fill_rotation) {
        if (!spring)
            rotation_mode = 0;
        pick_starting_pitcher(-1);
    }

    // The bullpen roles, in relief-value order.
    auto prefers = [&](int32_t role) {
        STAFF_ENTRY* choice = nullptr;
        for (STAFF_ENTRY& e : staff) {
            if (!unplaced(e))
                continue;
            if (!choice)
                choice = &e;
            if (human_org && assigned_position(e.player) == role)
                return &e;
        }
        return choice;
    };
    sort_staff(staff, relief);
    // While every entry is listed, a bullpen role given places its arm for
    // good, so the walk for the next role goes on behind the arm the last
    // one gave. An unlisted entry is read through the record his id finds,
    // which the role given need not be written to, so then each walk starts
    // from the first.
    auto role_from = staff.begin();
    auto next_unplaced = [&]() {
        auto it = std::find_if(every_listed ? role_from : staff.begin(), staff.end(), unplaced);
        if (it != staff.end())
            role_from = it + 1;
        return it;
    };
    if (closers >= 0) {
        if (STAFF_ENTRY* e = prefers(13)) {
            primary_role(e->player) = 8;
            usage_option(e->player) = int16_t(closers);
            // A closer who pitched a starter's innings that season can take
            // the middle innings too.
            if (e->real_innings_over_100)
                secondary_role(e->player) = 5;
        }
    }
    if (closers == -1) {
        if (STAFF_ENTRY* e = prefers(13)) {
            const int32_t stamina = e->player->internal_pitching_ratings_misc.stamina;
            primary_role(e->player) = 7;
            usage_option(e->player) = int16_t(stamina > 120 ? 0 : stamina > 80 ? 1 : 2);
            if (e->real_innings_over_100)
                secondary_role(e->player) = 5;
        }
    }
    if (closers >= -1) {
        const int32_t setups = relievers > 0 ? 2 : 1;
        for (int32_t j = 0; j < setups; ++j) {
            auto it = next_unplaced();
            if (it == staff.end())
                break;
            int32_t usage = (closers == -1 ? 1 : 2) - j;
            if (closers == 0)
                usage = std::max(0, usage - 1);
            primary_role(it->player) = 6;
            usage_option(it->player) = int16_t(std::max(0, usage));
            if (j == 0 && closers >= 0)
                secondary_role(it->player) = 8;
        }
    }
    bool specialist = false;
    if (relievers > 1) {
        static std::vector<STAFF_ENTRY*> by_vsl;
        by_vsl.resize(staff.size());
        for (size_t i = 0; i < staff.size(); ++i)
            by_vsl[i] = &staff[i];
        // By the values against left-handers the entries copied: nothing
        // here writes a player's values.
        stable_insertion_sort(by_vsl, [](const STAFF_ENTRY* a, const STAFF_ENTRY* b) {
            if (a->work.pitching_value_vsl != b->work.pitching_value_vsl)
                return a->work.pitching_value_vsl > b->work.pitching_value_vsl;
            return a->player->id < b->player->id;
        });
        for (STAFF_ENTRY* e : by_vsl) {
            if (unplaced(*e) && e->player->throws == 2 && e->work.pitching_value_vsl > 100 &&
                e->work.pitching_value_vsl > round_to_int(e->work.pitching_value_vsr * 1.3)) {
                primary_role(e->player) = 3;
                specialist = true;
                break;
            }
        }
    }
    const int32_t lefty_level = league ? league->position_value_avg[1] : 0;
    // The middle relievers of a real season up to the last known by their
    // games are those who pitched in most games, then by name.
    const bool middle_by_games = real_lines && real_year <= LAST_SEASON_OF_MIDDLE_RELIEF_BY_GAMES;
    static std::vector<STAFF_ENTRY*> by_games;
    size_t games_from = 0;
    if (middle_by_games) {
        by_games.resize(staff.size());
        for (size_t i = 0; i < staff.size(); ++i)
            by_games[i] = &staff[i];
        stable_insertion_sort(by_games, [](const STAFF_ENTRY* a, const STAFF_ENTRY* b) {
            if (a->real_games != b->real_games)
                return a->real_games > b->real_games;
            const int by_name = compare_persons_by_name(a->player, b->player, 0);
            return by_name != 0 ? by_name < 0 : a->player->id < b->player->id;
        });
    }
    // As the walk in relief order: on behind the last arm taken while every
    // entry is listed, else from the first.
    auto next_middle = [&]() -> STAFF_ENTRY* {
        if (!middle_by_games) {
            auto it = next_unplaced();
            return it == staff.end() ? nullptr : &*it;
        }
        for (size_t i = every_listed ? games_from : 0; i < by_games.size(); ++i)
            if (unplaced(*by_games[i])) {
                games_from = i + 1;
                return by_games[i];
            }
        return nullptr;
    };
    for (int32_t k = 0; k < 4; ++k) {
        STAFF_ENTRY* it = next_middle();
        if (!it)
            break;
        primary_role(it->player) = 5;
        usage_option(it->player) = int16_t(k == 0 ? 2 : 1);
        if (k > 0 && !specialist && relievers > 1 && it->player->throws == 2 &&
            it->work.pitching_value_vsl > round_to_int(lefty_level * 1.1)) {
            secondary_role(it->player) = 3;
            specialist = true;
        }
    }
    for (STAFF_ENTRY& e : staff)
        if (unplaced(e))
            primary_role(e.player) = 4;
}
