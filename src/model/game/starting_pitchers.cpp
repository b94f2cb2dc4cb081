// Choosing each side's starting pitcher, the search for the best free player
// at any position, and putting pitchers and batters into the game.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/creation/creation_context.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/game_sides.h"
#include "model/league/league.h"
#include "model/league/league_historical_lineup.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

constexpr int DEPTH_CHART_SEARCHED = 3;  // "Utility 1", "Utility 2", "Defense Sub."

// Every search ranks by its own key: pitching value, that value times stamina, stamina alone, or
// overall value. Keys from different searches are therefore not comparable.
struct CANDIDATE {
    PLAYER* player;
    double key;
    int index;  // place in the roster: the last tie-break keeps the search stable
};

// Reused by every search so that a game start allocates nothing once warm.
std::vector<CANDIDATE>& candidates()
{
    // One list per thread, shared by all the searches here. Each search clears it before filling
    // it, and a second search started while the first still reads its list would overwrite that
    // list.
    static thread_local std::vector<CANDIDATE> buffer;
    return buffer;
}

void sort_highest_first(std::vector<CANDIDATE>& list)
{
    // std::sort does not keep equal elements in order, so the roster index decides ties: with
    // equal keys at places 2 and 4, place 2 comes first on every run.
    std::sort(list.begin(), list.end(), [](const CANDIDATE& a, const CANDIDATE& b) {
        return a.key != b.key ? a.key > b.key : a.index < b.index;
    });
}

double percent_ready(const PLAYER* player)
{
    FATIGUE_STATE state;
    player->calc_fatigue_state(&state, true);
    return state.percent_ready;
}

// A record may name a club by its name, its historical id or its franchise id, and one match is
// enough. An empty key is turned down first, since it would otherwise equal an id the team has
// left unset.
bool team_key_matches(const TEAM* team, const KELM_STRING& key)
{
    if (!team || key.is_empty())
        return false;
    return key.equals(team->name.c_str()) || key.equals(team->historical_id.c_str())
           || key.equals(team->historical_franchise_id.c_str());
}

bool same_day(const CALENDAR_DATE& a, const SCHEDULED_GAME* game)
{
    return a.day == game->day && a.month == game->month && a.year == game->year;
}

}  // namespace

// A null player counts as unavailable, so the result of a roster lookup can be passed in
// unchecked. With check_tired false, tiredness alone does not rule a player out.
bool player_is_available(const PLAYER* player, bool check_tired)
{
    return player && player->is_available(check_tired);
}

// Looks only in this team's game roster, so an id left over from a player now elsewhere gives null
// instead of another club's man. Ids of 0 and below stand for nobody.
PLAYER* side_player(const TEAM* team, int32_t player_id)
{
    if (!team || player_id <= 0)
        return nullptr;
    for (int i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.data[i]);
        if (player && player->id == player_id)
            return player;
    }
    return nullptr;
}

// The first player in roster order wins if two share the same historical id.
PLAYER* side_player_by_historical_id(const TEAM* team, const KELM_STRING& key)
{
    if (!team || key.is_empty())
        return nullptr;
    for (int i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.data[i]);
        if (player && player->historical_id.equals_string(key))
            return player;
    }
    return nullptr;
}

// Turns a weekday counted from 1 into an index from 0, so weekday 4 gives 3. The clamp keeps the
// result usable as an array index even for a date without a proper weekday: 0 also gives index 0.
int day_index(const CALENDAR_DATE& date)
{
    return std::clamp(date.get_weekday(), 1, TEAM_SEVEN_DAYS) - 1;
}

void report_game_error(const GAME* game, const char* text)
{
    // A game nobody watches must never wait for a user.
    if (game->auto_play)
        add_to_log_file("error_msgbox", text, true);
    else
        error_msgbox(text);
}

// Without an options record both sides count as run by the computer.
bool side_is_human(const GAME* game, int side)
{
    return game->options && game->options->human_control[side];
}

// The world's date comes first, then the scheduled game's own. With neither, the result is a
// default date, which day_index still maps into the week.
CALENDAR_DATE GAME::today() const
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world && world->current_date.is_set())
        return world->current_date;
    return scheduled_game ? scheduled_game->get_date() : CALENDAR_DATE();
}

// Builds an index from 0 to 3 for the depth charts: 1 is added when the opposing starter throws
// other than 1, and 2 when this side uses a designated hitter. Both together give 3. An opponent
// without a starter counts like one who throws 1, so the answer can change once the other side has
// chosen.
int GAME::lineup_kind(int side) const
{
    const TEAM* opponent = teams[1 - side];
    const PLAYER* starter = opponent ? side_player(opponent, opponent->position_players[POSITION_PITCHER]) : nullptr;
    return (starter && starter->throws != 1 ? 1 : 0) + (use_dh[side] ? 2 : 0);
}

// Returns true only when this side's starter from the record was found on its roster and put in
// place. The matched record is kept in historical_lineup, so the second side reuses it without a
// search, and it stays set even when a starter is missing; choose_starting_pitcher reads it later.
bool GAME::find_historical_lineup(int side)
{
    if (!league || !league->use_historical_lineups || league->historical_lineups.count == 0 || no_reports)
        return false;
    TEAM* team = teams[side];
    if (!team || !scheduled_game)
        return false;
    if (!historical_lineup) {
        const WORLD* world = current_database ? current_database->world : nullptr;
        // Tells the games of a doubleheader apart: with one game already counted for the home club
        // on this date, this is number 2. Without a world it is number 1.
        const int32_t game_number =
            (world ? world->count_team_games_on_date(scheduled_game->home_team, scheduled_game->get_date()) : 0) + 1;
        for (int i = 0; i < league->historical_lineups.count && !historical_lineup; i++) {
            const auto* record = static_cast<const LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.data[i]);
            // The clubs must match in order, first club with side 0 and second with side 1. A
            // record numbered 0 fits any game of the day, and the first fitting record ends the
            // loop.
            if (record && same_day(record->date, scheduled_game) && team_key_matches(teams[0], record->first_club)
                && team_key_matches(teams[1], record->second_club)
                && (record->game_number == 0 || record->game_number == game_number))
                historical_lineup = record;
        }
    }
    if (!historical_lineup)
        return false;
    const KELM_STRING& key = side == 0 ? historical_lineup->first_starter : historical_lineup->second_starter;
    PLAYER* starter = side_player_by_historical_id(team, key);
    if (!starter)
        return false;
    team->position_players[POSITION_PITCHER] = starter->id;
    team->game_starting_pitcher_id = starter->id;
    return true;
}

// Writes down who is due to start, from the historical record, the seven-day plan or the rotation,
// in that order. If none of them yields a man, the starter stays 0 and choose_starting_pitcher,
// which must run afterwards, searches for one.
void GAME::take_planned_starting_pitcher(int side)
{
    TEAM* team = teams[side];
    if (!team || find_historical_lineup(side))
        return;
    // Cleared before the plan is read, so that the starter of an earlier game cannot remain when
    // today's plan gives nobody.
    team->position_players[POSITION_PITCHER] = 0;
    team->game_starting_pitcher_id = 0;
    const int day = day_index(today());
    // A starter named for today settles the matter alone. If he is off the roster or unavailable,
    // the function still returns without turning to the rotation.
    if (team->use_seven_day_lineups && team->seven_day_starters[day] != 0) {
        PLAYER* planned = side_player(team, team->seven_day_starters[day]);
        if (planned && player_is_available(planned, team->sit_tired_starter)) {
            team->position_players[POSITION_PITCHER] = planned->id;
            team->game_starting_pitcher_id = planned->id;
        }
        return;
    }
    if (team->allow_alternative_lineup) {
        const TEAM* opponent = teams[1 - side];
        const PLAYER* other = opponent ? side_player(opponent, opponent->position_players[POSITION_PITCHER]) : nullptr;
        if (!other || (other->throws == 1) != (team->seven_day_vs_rhp[day] != 0)) {
            if (team->next_starter_slot < 1 || team->next_starter_slot > ROTATION_SLOTS)
                team->next_starter_slot = 1;
        }
    }
    // Slots count from 1 to ROTATION_SLOTS. One outside that range must not reach the array below,
    // so the starter is left at 0.
    if (team->next_starter_slot < 1 || team->next_starter_slot > ROTATION_SLOTS)
        return;
    PLAYER* starter = side_player(team, team->pitching_slots[team->next_starter_slot - 1]);
    // Tiredness is not asked about here; choose_starting_pitcher weighs it, because a human
    // manager may start a tired man.
    if (starter && player_is_available(starter, false)) {
        team->position_players[POSITION_PITCHER] = starter->id;
        team->game_starting_pitcher_id = starter->id;
    }
}

namespace {

// Searches in stages and returns the first fit: the rotation, spot starters, other pitchers by
// value and stamina, then the whole roster with ever looser demands. The result is -1 only if the
// roster holds no player. The excluded id is passed over until the last two steps, where he may
// come back as better than nobody; 0 excludes no one.
int32_t find_starting_pitcher(GAME* game, TEAM* team, int32_t excluded)
{
    const PTRARRAY& roster = team->game_roster_list;
    if (roster.count == 0)
        return -1;
    const int day = day_index(game->today());
    const bool day_starter_set = team->use_seven_day_lineups && team->seven_day_starters[day] != 0;
    // The rotation is tried in slot order, not by value, and a pitcher at exactly 80 percent is
    // not ready enough. A starter named for today bypasses this stage, as does rotation mode 1.
    if (team->rotation_mode != 1 && !day_starter_set) {
        for (int slot = 0; slot < ROTATION_SLOTS; slot++) {
            PLAYER* player = side_player(team, team->pitching_slots[slot]);
            if (player && player->id != excluded && percent_ready(player) > 80 && player_is_available(player, false))
                return player->id;
        }
    }
    std::vector<CANDIDATE>& list = candidates();
    auto collect_spot_starters = [&](double least_ready, bool inclusive) {
        list.clear();
        for (int i = 0; i < roster.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(roster.data[i]);
            if (!player || player->id == excluded)
                continue;
            const double ready = percent_ready(player);
            // The first pass asks for 100 percent and accepts exactly that; the second asks for
            // more than 80, so 80 fails and 80.5 passes.
            const bool rested = inclusive ? ready >= least_ready : ready > least_ready;
            if (rested && player_is_available(player, false)
                && (primary_role(player) == 2 || player->pitching_role_values[1] == 2))
                list.push_back({player, double(player->values.pitching_value), i});
        }
        sort_highest_first(list);
    };
    collect_spot_starters(100.0, true);
    // Partly rested men are considered only when no fully rested one exists, so a better pitcher
    // at 95 percent loses to a weaker one at 100.
    if (list.empty())
        collect_spot_starters(80.0, false);
    if (list.empty()) {
        for (int i = 0; i < roster.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(roster.data[i]);
            // A pitcher without a role on this team is left out of this stage, though the
            // roster-wide stage below can still find him.
            if (!player || player->id == excluded || player->position != POSITION_PITCHER
                || team->get_pitching_role(player->id) == 0)
                continue;
            const int32_t role = primary_role(player);
            const int32_t stamina = player->internal_pitching_ratings_misc.stamina;
            // Value times stamina favors men who can last: value 60 with stamina 70 scores 4200
            // and beats value 75 with stamina 52 at 3900.
            if (role >= 1 && role <= 7 && stamina > 50 && percent_ready(player) > 90)
                list.push_back({player, double(player->values.pitching_value) * stamina, i});
        }
        sort_highest_first(list);
    }
    // The lists were gathered without the tiredness check, so it is applied here, best candidate
    // first. If all of them fail, the search goes straight on to the whole roster.
    for (const CANDIDATE& candidate : list)
        if (player_is_available(candidate.player, true))
            return candidate.player->id;

    // Starts over with everyone, the excluded man included; the passes below test his id
    // themselves.
    list.clear();
    for (int i = 0; i < roster.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(roster.data[i]);
        if (player)
            list.push_back({player, double(player->internal_pitching_ratings_misc.stamina), i});
    }
    if (list.empty())
        return -1;
    // Equal stamina is settled by the higher position number, then overall value, then roster
    // order. The position matters only for the last return, since the passes before it take
    // pitchers alone.
    std::sort(list.begin(), list.end(), [](const CANDIDATE& a, const CANDIDATE& b) {
        if (a.key != b.key)
            return a.key > b.key;
        if (a.player->position != b.player->position)
            return a.player->position > b.player->position;
        if (a.player->values.overall_value != b.player->values.overall_value)
            return a.player->values.overall_value > b.player->values.overall_value;
        return a.index < b.index;
    });
    // Four passes over the same order, each asking less: a rested pitcher with a suitable role,
    // any rested pitcher, a tired but available one, and finally any pitcher at all, even
    // unavailable or excluded.
    for (const CANDIDATE& c : list)
        if (c.player->id != excluded && c.player->position == POSITION_PITCHER && primary_role(c.player) != 8
            && team->get_pitching_role(c.player->id) >= 2 && player_is_available(c.player, true))
            return c.player->id;
    for (const CANDIDATE& c : list)
        if (c.player->id != excluded && c.player->position == POSITION_PITCHER && player_is_available(c.player, true))
            return c.player->id;
    for (const CANDIDATE& c : list)
        if (c.player->id != excluded && c.player->position == POSITION_PITCHER
            && player_is_available(c.player, false))
            return c.player->id;
    for (const CANDIDATE& c : list)
        if (c.player->position == POSITION_PITCHER)
            return c.player->id;
    // Reached only when the roster has no pitcher: the man with the most stamina starts, whatever
    // his position and condition.
    return list.front().player->id;
}

}  // namespace

// Confirms the starter already in place or puts another in his stead. Call it after
// take_planned_starting_pitcher; a planned starter of 0 goes directly to the search.
void GAME::choose_starting_pitcher(int side)
{
    TEAM* team = teams[side];
    if (!team)
        return;
    PLAYER* starter = side_player(team, team->position_players[POSITION_PITCHER]);
    bool keep = false;
    // A game replayed from a historical record keeps its starter even if he is tired or hurt.
    if (starter && historical_lineup) {
        keep = true;
    } else if (starter) {
        const int day = day_index(today());
        // The starter named for today pitches tired when the club does not sit tired starters, so
        // fatigue is never looked at on this path.
        if (team->use_seven_day_lineups && starter->id == team->seven_day_starters[day] && !team->sit_tired_starter
            && player_is_available(starter, false)) {
            keep = true;
        } else {
            FATIGUE_STATE fatigue;
            starter->calc_fatigue_state(&fatigue, true);
            // Schedule length and season state come from the team's own league, which may differ
            // from the league of the game.
            const LEAGUE* own = current_database ? current_database->get_league(team->league_id) : nullptr;
            if (!own)
                own = league;
            const bool top_of_rotation = team->pitching_slots[0] == starter->id || team->pitching_slots[1] == starter->id;
            // With 162 scheduled games and 159 played, 3 are left; a rotation of 5 rests its top
            // two below 4 games, so they sit. After 158 games 4 are left and they still pitch.
            const int32_t games_left = own ? own->rules_schedule_games_per_team - team->standing.g : 0;
            // A clinched club rests its two best starters for the playoffs.
            const bool rest_for_playoffs = top_of_rotation && own && own->league_state == LEAGUE_STATE_REGULAR_SEASON
                                           && team->standing.magic_number <= 0
                                           && games_left < team->rotation_size - 1;
            const bool injured = starter->injury_is_injured || starter->injury_dtd_injury;
            // Only an injury without the day-to-day mark overrides a human manager. He keeps a
            // starter who is tired, hurt day-to-day or due for a rest, where the computer replaces
            // him.
            const bool seriously_injured = starter->injury_is_injured && !starter->injury_dtd_injury;
            if (!injured && !fatigue.is_tired && !rest_for_playoffs)
                keep = true;
            else if (side_is_human(this, side) && !seriously_injured)
                keep = true;
        }
    }
    if (keep)
        return;
    // The starter turned down is not searched for again while anyone else can go.
    const int32_t replacement = find_starting_pitcher(this, team, starter ? starter->id : 0);
    // The search reports failure as -1, which must not be stored as a player id.
    if (replacement > 0) {
        team->position_players[POSITION_PITCHER] = replacement;
        team->game_starting_pitcher_id = replacement;
        return;
    }
    team->position_players[POSITION_PITCHER] = 0;
    team->game_starting_pitcher_id = 0;
    std::string text = team->get_team_name(false);
    text += ": No starting pitcher found! Roster is empty";
    report_game_error(this, text.c_str());
}

// Returns the id of the best free player, or -1 for a bad side or position. Pitchers go through
// the starter search, which can fail on an empty roster; for other positions a new player is
// created when nobody is left.
int32_t GAME::find_player_for_position(int side, int position)
{
    if (side < 0 || side > 1 || !teams[side])
        return -1;
    TEAM* team = teams[side];
    if (position == POSITION_PITCHER)
        return find_starting_pitcher(this, team, 0);
    if (position < 2 || position > POSITION_DH)
        return -1;

    // With a designated hitter the starter has no place in the batting order, so the lineup check
    // alone would call him free.
    const int32_t starter_id = team->position_players[POSITION_PITCHER];
    auto is_free = [&](const PLAYER* player) {
        return player->id != starter_id && !team->is_in_game_lineup(player->id);
    };
    const int kind = lineup_kind(side);
    // The chart is indexed by position, so positions beyond its size skip it. A backup listed here
    // wins by his place on the chart, without a look at his rating.
    if (position < TEAM_DEPTH_CHART_POSITIONS) {
        const DEPTH_CHART_ENTRY& chart = team->depth_charts[kind][position];
        for (int i = 0; i < DEPTH_CHART_SEARCHED; i++) {
            PLAYER* backup = side_player(team, chart.backups[i].player_id);
            if (backup && backup->position != POSITION_PITCHER && is_free(backup) && player_is_available(backup, true))
                return backup->id;
        }
    }

    const PTRARRAY& roster = team->game_roster_list;
    std::vector<CANDIDATE>& list = candidates();
    // The designated hitter fields nowhere: his search goes by value alone.
    const bool rated = position <= 9;
    // Refills the shared list with the free players one test accepts and reports whether there are
    // any, which lets the passes be chained.
    auto collect = [&](auto&& takes) {
        list.clear();
        for (int i = 0; i < roster.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(roster.data[i]);
            if (player && is_free(player) && takes(player))
                list.push_back({player, double(player->values.overall_value), i});
        }
        return !list.empty();
    };
    auto rated_at = [&](const PLAYER* player, bool scaled) {
        // For the designated hitter this is always false, so the four rated passes come up empty
        // and the first unrated one decides.
        return rated && player->calc_position_rating(false, scaled, position) > 0;
    };
    const bool lenient_suspension = scheduled_game && (scheduled_game->game_type == GAME_TYPE_EXHIBITION
                                                       || scheduled_game->game_type == GAME_TYPE_SPRING_TRAINING);
    // The chain stops at the first pass that finds someone, leaving only that pass's players in
    // the list. A tired man rated at the position is preferred to a rested one who is not.
    // Pitchers come in at the seventh pass, and the eighth drops the availability check but still
    // bars suspended players outside exhibition and spring games.
    const bool found =
        collect([&](const PLAYER* p) {
            return p->position != POSITION_PITCHER && player_is_available(p, true) && rated_at(p, true);
        })
        || collect([&](const PLAYER* p) {
               return p->position != POSITION_PITCHER && player_is_available(p, true) && rated_at(p, false);
           })
        || collect([&](const PLAYER* p) {
               return p->position != POSITION_PITCHER && player_is_available(p, false) && rated_at(p, true);
           })
        || collect([&](const PLAYER* p) {
               return p->position != POSITION_PITCHER && player_is_available(p, false) && rated_at(p, false);
           })
        || collect([&](const PLAYER* p) { return p->position != POSITION_PITCHER && player_is_available(p, true); })
        || collect([&](const PLAYER* p) { return p->position != POSITION_PITCHER && player_is_available(p, false); })
        || collect([&](const PLAYER* p) { return player_is_available(p, false); })
        || collect([&](const PLAYER* p) { return lenient_suspension || !p->suspended; });
    if (found) {
        sort_highest_first(list);
        return list.front().player->id;
    }

    // Nobody at all: a new player is made so that the game can be played.
    DATABASE* database = current_database;
    if (!database)
        return -1;
    PLAYER* created = create_random_player(position, database, league, CREATED_DEFAULT, 0, 0, QUALITY_ORDINARY,
                                           false, false);
    if (!created)
        return -1;
    database->add_player(created);
    // Added to the game roster too, because side_player looks nowhere else for an id.
    team->game_roster_list.add(created);
    // He is made for this team's game: on its active roster, never sent down
    // to an affiliate nor left waiting as a designated player.
    team->sign_player(created, nullptr, 0, true, true);
    return created->id;
}

// Set game_started before calling this for a starter: the fielding and pitching lines are opened
// with that flag, and a reliever leaves it at 0.
void GAME::enter_pitcher(PLAYER* player)
{
    if (!player)
        return;
    PLAYER_GAME_BLOCK& block = player->game_block;
    player->set_game_position(POSITION_PITCHER);
    block.game_has_played = 1;
    player->open_game_fielding_line(scheduled_game, block.game_started != 0);
    // The pitcher is told as the pitcher, never again as a new fielder.
    block.fielder_introduced = 1;
    block.fielder_logged = 1;
    player->open_game_pitching_lines(scheduled_game, block.game_started != 0);
    block.game_warmed_up = 1;
    FATIGUE_STATE fatigue;
    player->calc_fatigue_state(&fatigue, true);
    // The budget starts from the pitches his fatigue leaves him, scaled by the league's modifier,
    // 1.0 without a league, and by the temperature.
    block.game_stamina = game_stamina(league ? league->mod_sp_stamina : 1.0, fatigue.pitches_left, temperature);
}

void GAME::enter_batter(PLAYER* player)
{
    if (!player)
        return;
    // The mask keeps the side at 0 or 1. The loop does not stop at a match, so a man listed in
    // several slots ends with the highest one.
    if (const TEAM* team = teams[batting_side & 1])
        for (int slot = 1; slot < TEAM_POSITION_SLOTS; slot++)
            if (team->position_players[slot] == player->id)
                player->set_game_position(slot);
    PLAYER_GAME_BLOCK& block = player->game_block;
    block.game_has_played = 1;
    // The pitcher's fielding line is opened by enter_pitcher, so coming to bat does not open it
    // here.
    if (block.game_position != POSITION_PITCHER)
        player->open_game_fielding_line(scheduled_game, false);
    block.fielder_introduced = 1;
    block.fielder_logged = 1;
    player->open_game_batting_lines(scheduled_game, false);
}

// Puts both chosen starters on the mound, so the starters must be settled before it runs. A side
// without one is reported and skipped, and the other side still gets its pitcher.
void GAME::check_starting_pitcher()
{
    for (int side = 0; side < 2; side++) {
        TEAM* team = teams[side];
        PLAYER* starter = team ? side_player(team, team->position_players[POSITION_PITCHER]) : nullptr;
        if (!starter) {
            report_game_error(this, "NO STARTING PITCHER!");
            continue;
        }
        side_pitcher[side] = starter;
        side_starting_pitcher[side] = starter;
        // He heads the side's pitchers from the first pitch: a side whose
        // list still holds him alone at the end had a complete game.
        side_pitchers[side][0] = starter;
        pitchers_used[side] = 1;
        if (scheduled_game)
            scheduled_game->starter[side] = starter->id;
        // Must come before enter_pitcher, which reads this mark to open his lines as those of a
        // starter.
        starter->game_block.game_started = 1;
        enter_pitcher(starter);
    }
}
