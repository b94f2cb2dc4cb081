// Recording a game into the player's lines: the openers the game core calls
// when he enters the game or changes position, the per-play recording calls
// of play resolution, and the relinking of a loaded game in progress.
//
// The record calls run once per plate appearance for every batter and
// pitcher of every simulated game, so once the openers have linked the lines
// they only add counters: no lookup, no allocation, no text.

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_helpers.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

using stat_helpers::add_saturating;

namespace {

// This is tested before any gain is added, not applied to the sum, so a spring-training game that
// starts at 199 can add 1 and then 2 and leave 202.
constexpr int32_t MAX_FIELDING_EXPERIENCE = 200;

// Gives null while no database is current, so callers test the result before reading a league
// field.
const LEAGUE* league_of(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

int32_t level_of(int32_t league_id)
{
    return DATABASE::get_league_level(current_database, league_id);
}

// Split of the season line the game type writes; 0 for none.
int32_t season_split_of(const SCHEDULED_GAME* game)
{
    if (game->game_type == GAME_TYPE_REGULAR_SEASON)
        return SPLIT_REGULAR_SEASON;
    if (game->game_type == GAME_TYPE_PLAYOFF)
        return SPLIT_PLAYOFFS;
    // Spring training and exhibitions end up here. Callers use the 0 as "touch no season line", so
    // such a game is written to the game log alone.
    return 0;
}

void count_batting_game(BASIC_BATTING_STATS* line, bool started)
{
    add_saturating(line->g, 1);
    if (started)
        add_saturating(line->gs, 1);
}

// An appearance that is not a start goes to ra instead of gs, so every game counted here raises g
// and exactly one of the two: a reliever's first game gives g 1, gs 0, ra 1.
void count_pitching_game(BASIC_PITCHING_STATS* line, bool started)
{
    add_saturating(line->g, 1);
    add_saturating(started ? line->gs : line->ra, 1);
}

// All five keys must match, so a player who changes team, league or level during a year gets a
// separate line for each. The walk runs from the end because new lines are appended there, which
// puts the current season's among the first looked at. Null entries are skipped, and null is
// returned when nothing matches.
template <typename LINE>
LINE* find_season_line(const PTRARRAY& lines, int32_t year, int32_t league_id, int32_t level_id, int32_t team_id,
                       int32_t split_id)
{
    for (int32_t i = lines.count - 1; i >= 0; i--) {
        auto* line = static_cast<LINE*>(lines.get(i));
        if (line && line->year == year && line->league_id == league_id && line->level_id == level_id &&
            line->team_id == team_id && line->split_id == split_id)
            return line;
    }
    return nullptr;
}

// Returns -1 when no line matches, which lets next_stint number the first stint 0 by adding 1. A
// league_id of 0 takes lines of every league.
template <typename LINE>
int32_t highest_stint(const PTRARRAY& lines, int32_t year, int32_t split_id, int32_t league_id)
{
    int32_t highest = -1;
    for (int32_t i = 0; i < lines.count; i++) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (!line || line->year != year || line->split_id != split_id)
            continue;
        if (league_id != 0 && line->league_id != league_id)
            continue;
        highest = std::max(highest, int32_t(line->stint));
    }
    return highest;
}

// Searches backwards so that, if two lines carry the same game id, the one added last is returned.
template <typename LINE>
LINE* newest_game_line(const PTRARRAY& lines, int32_t game_id)
{
    for (int32_t i = lines.count - 1; i >= 0; i--) {
        auto* line = static_cast<LINE*>(lines.get(i));
        if (line && line->game_id == game_id)
            return line;
    }
    return nullptr;
}

}  // namespace

// ---- Finding and making lines ---------------------------------------------------------

BASIC_BATTING_STATS* PLAYER::find_batting_line(int32_t league_id, int32_t level_id, int32_t team_id,
                                               int32_t split_id) const
{
    // The year is the league's current season year, so a line of an earlier season is never
    // returned even when league, level, team and split agree.
    return find_season_line<BASIC_BATTING_STATS>(batting_lines, get_league_season_year(league_id), league_id,
                                                 level_id, team_id, split_id);
}

BASIC_PITCHING_STATS* PLAYER::find_pitching_line(int32_t league_id, int32_t level_id, int32_t team_id,
                                                 int32_t split_id) const
{
    return find_season_line<BASIC_PITCHING_STATS>(pitching_lines, get_league_season_year(league_id), league_id,
                                                  level_id, team_id, split_id);
}

// Fielding lines are told apart by position where batting and pitching lines use a split: one
// season with one team can hold up to nine of them through open_game_fielding_line.
BASIC_FIELDING_STATS* PLAYER::find_fielding_line(int32_t league_id, int32_t level_id, int32_t team_id,
                                                 int32_t position) const
{
    const int32_t year = get_league_season_year(league_id);
    for (int32_t i = fielding_lines.count - 1; i >= 0; i--) {
        auto* line = static_cast<BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        if (line && line->year == year && line->league_id == league_id && line->level_id == level_id &&
            line->team_id == team_id && line->position == position)
            return line;
    }
    return nullptr;
}

// Stints are numbered from 0 within one year, split and league: with stints 0 and 1 on file the
// result is 2.
int32_t PLAYER::next_stint(int32_t league_id, int32_t year, int32_t split_id) const
{
    // A league of 0 is replaced by the league of his current team. If he has no team, or the team
    // is not found, it stays 0 and highest_stint looks across all leagues.
    if (league_id == 0 && team_id != 0 && current_database) {
        const TEAM* team = current_database->get_team(team_id);
        league_id = team ? team->league_id : 0;
    }
    // A pitcher's stints follow his pitching lines, also for his batting.
    const int32_t highest = position == 1
                                ? highest_stint<BASIC_PITCHING_STATS>(pitching_lines, year, split_id, league_id)
                                : highest_stint<BASIC_BATTING_STATS>(batting_lines, year, split_id, league_id);
    return highest + 1;
}

namespace {

// Appends a line for his current team without looking for an existing one, so callers search
// first; otherwise one season would be split over two lines with the same keys.
template <typename LINE>
LINE* make_season_line(PLAYER* player, PTRARRAY& lines, int32_t league_id, int32_t level_id, int32_t split_id)
{
    auto* line = new LINE;
    line->league_id = league_id;
    line->level_id = static_cast<uint8_t>(level_id);
    line->team_id = player->team_id;
    line->split_id = static_cast<uint8_t>(split_id);
    line->year = static_cast<int16_t>(get_league_season_year(league_id));
    // The year has to be set before this call, which reads it, and the line must not be in the
    // list yet: next_stint would then include the unfinished line in its search for the highest
    // stint.
    line->stint = static_cast<uint8_t>(player->next_stint(league_id, line->year, split_id));
    lines.add(line);
    return line;
}

// Finds the line or makes it, so repeated calls for the same league, split and team return one
// line. The player's team_id is part of the key, so the first call after a move starts a new line
// with the next stint.
BASIC_BATTING_STATS* season_batting_line(PLAYER* player, int32_t league_id, int32_t split_id)
{
    const int32_t level_id = level_of(league_id);
    BASIC_BATTING_STATS* line = player->find_batting_line(league_id, level_id, player->team_id, split_id);
    return line ? line
                : make_season_line<BASIC_BATTING_STATS>(player, player->batting_lines, league_id, level_id, split_id);
}

BASIC_PITCHING_STATS* season_pitching_line(PLAYER* player, int32_t league_id, int32_t split_id)
{
    const int32_t level_id = level_of(league_id);
    BASIC_PITCHING_STATS* line = player->find_pitching_line(league_id, level_id, player->team_id, split_id);
    return line ? line
                : make_season_line<BASIC_PITCHING_STATS>(player, player->pitching_lines, league_id, level_id,
                                                         split_id);
}

// The game id stored here is what newest_game_line looks for when a saved game in progress is
// relinked. Split and stint are left as the constructor sets them.
template <typename LINE>
LINE* make_game_line(PLAYER* player, PTRARRAY& logs, const SCHEDULED_GAME* game)
{
    auto* line = new LINE;
    line->league_id = game->league_id;
    line->level_id = static_cast<uint8_t>(level_of(game->league_id));
    line->team_id = player->team_id;
    line->game_id = game->game_id;
    line->year = static_cast<int16_t>(get_league_season_year(game->league_id));
    logs.add(line);
    return line;
}

}  // namespace

// ---- Positions and fielding -----------------------------------------------------------

void PLAYER::set_game_position(int32_t new_position)
{
    // A position outside 0..11 is ignored and the previous one stays in force.
    if (new_position < 0 || new_position > 11)
        return;
    game_block.game_position = static_cast<uint8_t>(new_position);
    // The array is a history in order of play, with 0 marking a free slot. A position equal to the
    // last entry is not repeated, so 6, 6, 4, 6 is stored as 6, 4, 6. Once all slots are taken,
    // game_position still changes but the history does not.
    uint8_t* played = game_block.game_positions_played;
    for (int32_t i = 0; i < PLAYER_GAME_POSITIONS; i++) {
        if (played[i] != 0)
            continue;
        if (i == 0 || played[i - 1] != new_position)
            played[i] = static_cast<uint8_t>(new_position);
        return;
    }
}

namespace {

// The caller must have checked that at_position is 1..9, since it indexes the experience array at
// once.
bool fielding_experience_is_frozen(const PLAYER& player, const SCHEDULED_GAME* game, int32_t at_position)
{
    if (player.fielding_experience[at_position] >= MAX_FIELDING_EXPERIENCE)
        return true;
    if (game->game_type == GAME_TYPE_EXHIBITION)
        return true;
    // A position player sent in to pitch gains no experience as a pitcher.
    if (at_position == 1 && player.position != 1)
        return true;
    // A historical league counting rookies by whole careers replays players
    // whose experience the import already set.
    const LEAGUE* league = league_of(game->league_id);
    // A league that is not found does not freeze anything.
    return league && league->historical_league && league->rookie_fielding_base == 2 && league->season_year <= 2008;
}

// The sum is formed in 32 bits and cut at 255, so the byte cannot wrap: 254 plus 2 gives 255, not
// 0.
void raise_experience(uint8_t& experience, int32_t amount)
{
    experience = static_cast<uint8_t>(std::min(255, int32_t(experience) + amount));
}

}  // namespace

// set_game_position has to run first, because both the current position and the history of
// positions are read here. It is called again on a change of position, and then keeps the game's
// fielding record and only moves the season link.
void PLAYER::open_game_fielding_line(SCHEDULED_GAME* game, bool started)
{
    is_changed = 1;
    if (!game_block.game_fielding_record) {
        // The spare record is reset before use so that nothing of an earlier game remains in it.
        // The spare pointer is then cleared, which leaves the game block as the one holder of the
        // record.
        if (spare_fielding_record) {
            *spare_fielding_record = BASIC_FIELDING_STATS();
            game_block.game_fielding_record = spare_fielding_record;
            spare_fielding_record = nullptr;
        } else {
            game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        }
    }
    // Positions 0, 10 and 11 have no fielding line and earn no experience. The game's fielding
    // record above is set up for them all the same, and also when there is no game.
    const int32_t at = game_block.game_position;
    if (!game || at < 1 || at > 9)
        return;

    // The history already includes the current stay at this position. With 6, 4, 6 stored, the
    // return to 6 counts 2 and adds no second game below.
    int32_t times_played = 0;
    for (uint8_t played : game_block.game_positions_played)
        times_played += played == at ? 1 : 0;

    // Only the regular season has fielding season lines; a playoff game goes straight on to the
    // experience part.
    if (game->game_type == GAME_TYPE_REGULAR_SEASON) {
        const int32_t level_id = level_of(game->league_id);
        BASIC_FIELDING_STATS* line = find_fielding_line(game->league_id, level_id, team_id, at);
        if (!line) {
            line = new BASIC_FIELDING_STATS;
            line->year = static_cast<int16_t>(get_league_season_year(game->league_id));
            line->team_id = team_id;
            line->league_id = game->league_id;
            line->level_id = static_cast<uint8_t>(level_id);
            line->position = static_cast<int16_t>(at);
            fielding_lines.add(line);
        }
        // The link is set on a return as well, because it still points to the line of the position
        // he has just left.
        game_block.game_season_fielding_line = line;
        // A return to a position already held in this game is no new game there.
        if (times_played < 2) {
            add_saturating(line->g, 1);
            if (started)
                add_saturating(line->gs, 1);
        }
    }

    // Unlike the game count above, experience is not limited to the first stay: a return to a
    // position can raise it again.
    if (fielding_experience_is_frozen(*this, game, at))
        return;
    // The larger the range, the smaller the chance to learn. From 19 up it is 600, at 18 it is (20
    // - 18) * 600 = 1200, at 17 it is 1800.
    const int32_t draws_to = age > 18 ? 600 : (20 - age) * 600;
    // Position 2 is harder to learn: a rating below 10 there ends it without a draw, and otherwise
    // two of three tries end here.
    if (at == 2) {
        if (calc_position_rating(false, false, 2) < 10)
            return;
        if (rand_1_to_n(3) != 1)
            return;
    }
    // With 100 for each trait the sum is 400, which a draw up to 600 stays below about two times
    // in three and a draw up to 1200 about one in three.
    const int32_t learning = personality_work_ethic + personality_intelligence + 200;
    uint8_t& experience = fielding_experience[at];
    // Below 50 every call adds 1 and no random number is drawn; from 50 on the gain depends on the
    // draw.
    if (experience < 50)
        raise_experience(experience, 1);
    else if (rand_1_to_n(draws_to) < learning)
        raise_experience(experience, 1);
    // This is a second, independent draw, so one spring-training call can add up to 3 in all.
    if (game->game_type == GAME_TYPE_SPRING_TRAINING && rand_1_to_n(draws_to) < learning)
        raise_experience(experience, 2);
}

// ---- Opening the lines ----------------------------------------------------------------

void PLAYER::open_game_batting_lines(SCHEDULED_GAME* game, bool started)
{
    is_changed = 1;
    if (!game)
        return;
    // The season line counts a game at every call, while the game line is counted only when it is
    // made here. A second call for the same player and game would therefore add a season game he
    // did not play.
    if (const int32_t split = season_split_of(game)) {
        game_block.game_season_batting_line = season_batting_line(this, game->league_id, split);
        count_batting_game(game_block.game_season_batting_line, started);
    }
    if (!game_block.game_batting_line) {
        auto* line = make_game_line<BASIC_BATTING_STATS>(this, batting_game_logs, game);
        // Position 11 is not written, so a line opened for it keeps the position the constructor
        // gave it.
        if (game_block.game_position <= 10)
            line->position = game_block.game_position;
        game_block.game_batting_line = line;
        count_batting_game(line, started);
    }
}

void PLAYER::open_game_pitching_lines(SCHEDULED_GAME* game, bool started)
{
    is_changed = 1;
    // Built ahead of the check for a game, so his pitches are ready even when no lines are opened.
    build_game_pitch_list();
    if (!game)
        return;
    if (const int32_t split = season_split_of(game)) {
        game_block.game_season_pitching_line = season_pitching_line(this, game->league_id, split);
        count_pitching_game(game_block.game_season_pitching_line, started);
    }
    // A line already linked is kept and not counted again.
    if (!game_block.game_pitching_line) {
        game_block.game_pitching_line = make_game_line<BASIC_PITCHING_STATS>(this, pitching_game_logs, game);
        count_pitching_game(game_block.game_pitching_line, started);
    }
}

// ---- Recording the plays --------------------------------------------------------------

void PLAYER::record_batting_event(SCHEDULED_GAME* game, const BASIC_BATTING_STATS& increments)
{
    if (!game)
        return;
    const bool started = game_block.game_started != 0;
    // Worked out once here and handed to each of the up to three add calls below, instead of being
    // tested again for every line.
    const bool rare = increments.has_rare_counts();
    if (const int32_t split = season_split_of(game)) {
        // A reference to the pointer in the game block, so a line looked up here stays linked for
        // the next plate appearance. If the link was empty, no opener has counted the game, and it
        // is counted here; with the link set it is left alone.
        BASIC_BATTING_STATS*& season = game_block.game_season_batting_line;
        const bool looked_up = season == nullptr;
        if (looked_up)
            season = season_batting_line(this, game->league_id, split);
        season->add(increments, rare);
        if (looked_up)
            count_batting_game(season, started);
    }
    const PLAYER* pitcher = game_block.game_opposing_pitcher;
    // The opposing pitcher must be set before the play is recorded. Without one, or with a throws
    // value other than 1 or 2, the play is in the season and game lines but in neither split.
    if (game->game_type == GAME_TYPE_REGULAR_SEASON && pitcher && (pitcher->throws == 1 || pitcher->throws == 2)) {
        const bool left = pitcher->throws == 2;
        BASIC_BATTING_STATS*& split_line = left ? game_block.game_vs_left_batting_line
                                                : game_block.game_vs_right_batting_line;
        // No opener links the split lines, so the first play against each side finds or makes the
        // line and counts the game. A batter who faces a left-hander and then a right-hander in
        // one game gets one game in both splits.
        const bool first_use = split_line == nullptr;
        if (first_use)
            split_line =
                season_batting_line(this, game->league_id, left ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT);
        split_line->add(increments, rare);
        if (first_use)
            count_batting_game(split_line, started);
    }
    // This call never makes the game line; that is left to open_game_batting_lines.
    if (game_block.game_batting_line)
        game_block.game_batting_line->add(increments, rare);
}

namespace {

constexpr int32_t MISSED_IN_INDEX = -2;

// The slot the index gives for the pitcher when its record still carries
// his id; MISSED_IN_INDEX when the index has no such pitcher, -1 when the
// index points at a record that no longer matches.
int32_t indexed_vs_slot(const PLAYER& player, int32_t opponent_id)
{
    const auto& index = player.vs_pitcher_index;
    // upper_bound gives the first entry with a larger id, so the entry before it is the last one
    // with this id. With (7,0), (7,3), (9,1) and id 7 it stops at (9,1), and slot 3, the newer
    // record of 7, is taken.
    auto end = std::upper_bound(index.begin(), index.end(), opponent_id,
                                [](int32_t id, const auto& entry) { return id < entry.first; });
    if (end == index.begin() || (end - 1)->first != opponent_id)
        return MISSED_IN_INDEX;
    auto* record = static_cast<const INDIVIDUAL_BATTING_STATS*>(player.batting_vs_pitchers.get((end - 1)->second));
    return record && record->opponent_id == opponent_id ? (end - 1)->second : -1;
}

}  // namespace

// Returns a slot counted from 0, or -1. A changed list length shows at once that the index is out
// of date; a change that keeps the length is noticed only when the record's id does not match or
// the id is missing.
int32_t PLAYER::find_batting_vs_slot(int32_t opponent_id)
{
    auto rebuild = [this] {
        vs_pitcher_index.clear();
        for (int32_t i = 0; i < batting_vs_pitchers.count; i++) {
            if (auto* r = static_cast<INDIVIDUAL_BATTING_STATS*>(batting_vs_pitchers.data[i]))
                vs_pitcher_index.emplace_back(r->opponent_id, i);
        }
        // Of two records of one pitcher (only damaged data has them) the
        // newest is the one that counts: it sorts last and wins below.
        std::stable_sort(vs_pitcher_index.begin(), vs_pitcher_index.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        vs_pitcher_index_count = batting_vs_pitchers.count;
    };
    if (vs_pitcher_index_count != batting_vs_pitchers.count)
        rebuild();
    const int32_t indexed = indexed_vs_slot(*this, opponent_id);
    // Both negative results continue to the walk below, so confirming that a pitcher is new to him
    // costs a pass over the whole list.
    if (indexed >= 0)
        return indexed;
    // Ids remapped since the index was built leave it stale: the list
    // decides, from the newest record as always.
    for (int32_t i = batting_vs_pitchers.count - 1; i >= 0; i--) {
        auto* record = static_cast<INDIVIDUAL_BATTING_STATS*>(batting_vs_pitchers.data[i]);
        if (record && record->opponent_id == opponent_id) {
            rebuild();
            return i;
        }
    }
    return -1;
}

void PLAYER::record_batting_vs_opponent(int32_t opponent_id, int32_t result_code, bool sacrifice)
{
    // A batter meets the same pitcher several times a game: the slot of the
    // last one is checked before the search, and is checked again in full
    // because the list may have changed since.
    INDIVIDUAL_BATTING_STATS* record = nullptr;
    // Stored one higher than the real slot, so 0 can mean that no pitcher has been met in this
    // game: the record at slot 0 is kept as 1.
    const int32_t slot = game_block.game_vs_pitcher_slot;
    if (slot > 0 && slot <= batting_vs_pitchers.count) {
        auto* candidate = static_cast<INDIVIDUAL_BATTING_STATS*>(batting_vs_pitchers.get(slot - 1));
        if (candidate && candidate->opponent_id == opponent_id)
            record = candidate;
    }
    if (!record) {
        // Within a game (his slot is set) nothing but this function changes
        // the list: renumbering, clean-ups and loading happen between games
        // and drop the index. So a pitcher the index lacks is new to him,
        // without the walk of his whole list that confirms a miss otherwise.
        int32_t found = -1;
        if (slot > 0 && vs_pitcher_index_count == batting_vs_pitchers.count) {
            found = indexed_vs_slot(*this, opponent_id);
            if (found == MISSED_IN_INDEX)
                found = -1;
            else if (found < 0)
                found = find_batting_vs_slot(opponent_id);
        } else {
            found = find_batting_vs_slot(opponent_id);
        }
        if (found >= 0) {
            record = static_cast<INDIVIDUAL_BATTING_STATS*>(batting_vs_pitchers.data[found]);
            game_block.game_vs_pitcher_slot = found + 1;
        }
    }
    if (!record) {
        record = new INDIVIDUAL_BATTING_STATS;
        record->opponent_id = opponent_id;
        // If the list cannot take the record, it is freed and this plate appearance is left out of
        // his record against the pitcher. The index and the remembered slot stay as they were.
        if (!batting_vs_pitchers.add(record)) {
            delete record;
            return;
        }
        const int32_t added = batting_vs_pitchers.count - 1;
        // The index is extended only if it matched the list before the add: with 5 records
        // indexed, the new one has slot 5 and the index count becomes 6. Otherwise the counts stay
        // different, and the next full search rebuilds it. Inserting at the upper bound keeps the
        // ids sorted and the newest of equal ids last.
        if (vs_pitcher_index_count == added) {
            auto at = std::upper_bound(vs_pitcher_index.begin(), vs_pitcher_index.end(), opponent_id,
                                       [](int32_t id, const auto& entry) { return id < entry.first; });
            vs_pitcher_index.insert(at, {opponent_id, added});
            vs_pitcher_index_count = batting_vs_pitchers.count;
        }
        game_block.game_vs_pitcher_slot = batting_vs_pitchers.count;
    }
    // The record exists by now whatever the result, so a first meeting that ends in code 2, or in
    // any code not listed, leaves a record with nothing added. The sacrifice flag matters only for
    // codes 1, 3, 4 and 5.
    switch (result_code) {
    case 1:
    case 3:
    case 4:
    case 5:
        if (!sacrifice)
            record->add(1, 0, 0);
        break;
    case 6:
    case 7:
    case 8:
        record->add(1, 1, 0);
        break;
    case 9:
        record->add(1, 1, 1);
        break;
    default:
        break;
    }
}

// Follows the same steps as record_batting_event, with one difference: the split is chosen by the
// side the batter hits from, given as a bool, so every regular-season play falls into one of the
// two splits.
void PLAYER::record_pitching_event(SCHEDULED_GAME* game, const BASIC_PITCHING_STATS& increments,
                                   bool batter_bats_left)
{
    if (!game)
        return;
    const bool started = game_block.game_started != 0;
    const bool rare = increments.has_rare_counts();
    if (const int32_t split = season_split_of(game)) {
        BASIC_PITCHING_STATS*& season = game_block.game_season_pitching_line;
        // Tested before the pointer is filled, since afterwards a line found here could not be
        // told from one an opener has linked and counted.
        const bool looked_up = season == nullptr;
        if (looked_up)
            season = season_pitching_line(this, game->league_id, split);
        season->add(increments, rare);
        if (looked_up)
            count_pitching_game(season, started);
    }
    if (game->game_type == GAME_TYPE_REGULAR_SEASON) {
        BASIC_PITCHING_STATS*& split_line = batter_bats_left ? game_block.game_vs_left_pitching_line
                                                             : game_block.game_vs_right_pitching_line;
        const bool first_use = split_line == nullptr;
        if (first_use)
            split_line = season_pitching_line(this, game->league_id,
                                              batter_bats_left ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT);
        split_line->add(increments, rare);
        if (first_use)
            count_pitching_game(split_line, started);
    }
    if (game_block.game_pitching_line)
        game_block.game_pitching_line->add(increments, rare);
}

// ---- Plate-appearance records ---------------------------------------------------------

namespace {

// A season's list of plate appearances grows to several hundred records:
// grown by its own length each time it is full (up to the array's largest
// step), it moves a few times a season instead of every 32 records.
void grow_by_own_length(PTRARRAY& list)
{
    if (list.count < list.capacity)
        return;
    // A full list of 128 with a step of 32 gets a step of 128, if grow_step_max allows it. The
    // step is only ever raised, so a short list keeps the step it already had. This has to run
    // before the add that needs the room.
    const int32_t step = list.capacity < grow_step_max ? list.capacity : grow_step_max;
    if (step > list.grow_step)
        list.grow_step = static_cast<int16_t>(step);
}

}  // namespace

// A kept record is one object in two lists, his season's and the game's; one not kept is in the
// game's list alone. The returned pointer to the latter is valid only until
// clear_game_plate_appearances.
SHORT_BATTING_STATS* PLAYER::add_plate_appearance_record(const SHORT_BATTING_STATS& source, bool keep)
{
    auto* record = new SHORT_BATTING_STATS(source);
    // Set after the copy because the copy brings along the flag of the source. A wrong flag would
    // have the record freed while the season's list still points to it, or not freed at all.
    record->owned_by_game = keep ? 0 : 1;
    if (game_block.game_position == 11)
        record->pinch = 1;
    if (keep) {
        grow_by_own_length(plate_appearances);
        plate_appearances.add(record);
    }
    game_plate_appearances.add(record);
    return record;
}

void PLAYER::clear_game_plate_appearances()
{
    // A kept record (and every record a relinked game found again) belongs
    // to plate_appearances; only the others are the game's to free.
    for (int32_t i = 0; i < game_plate_appearances.count; i++) {
        auto* record = static_cast<SHORT_BATTING_STATS*>(game_plate_appearances.get(i));
        if (record && record->owned_by_game)
            delete record;
    }
    // The block is kept for the player's next game.
    game_plate_appearances.remove_all();
}

// ---- A loaded game in progress --------------------------------------------------------

void PLAYER::relink_game_lines(SCHEDULED_GAME* game)
{
    if (!game)
        return;
    const int32_t level_id = level_of(game->league_id);
    // Every type other than the playoffs looks up the regular-season line here. For spring
    // training or an exhibition the link is not written to, because the record calls ask
    // season_split_of again before they touch a season line.
    const int32_t split = game->game_type == GAME_TYPE_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_REGULAR_SEASON;
    // Relinking only finds lines; it neither makes one nor counts a game. A link left null is
    // filled by the first recorded play, which then counts the game too.
    game_block.game_season_batting_line = find_batting_line(game->league_id, level_id, team_id, split);
    game_block.game_batting_line = newest_game_line<BASIC_BATTING_STATS>(batting_game_logs, game->game_id);
    game_block.game_season_pitching_line = find_pitching_line(game->league_id, level_id, team_id, split);
    game_block.game_pitching_line = newest_game_line<BASIC_PITCHING_STATS>(pitching_game_logs, game->game_id);
    // Only a player with a pitching line in this game has pitched in it, so nobody else needs a
    // pitch list.
    if (game_block.game_pitching_line)
        build_game_pitch_list();

    // A record already in the game's list is not added twice: it would be
    // freed twice at the game's end.
    for (int32_t i = 0; i < plate_appearances.count; i++) {
        auto* record = static_cast<SHORT_BATTING_STATS*>(plate_appearances.get(i));
        if (!record || record->game_id != game->game_id)
            continue;
        bool listed = false;
        for (int32_t k = 0; k < game_plate_appearances.count && !listed; k++)
            listed = game_plate_appearances.get(k) == record;
        if (!listed)
            game_plate_appearances.add(record);
    }

    // The position must already be restored when this runs, as it is part of the key. At a
    // position with no line yet the link becomes null.
    if (game->game_type == GAME_TYPE_REGULAR_SEASON)
        game_block.game_season_fielding_line =
            find_fielding_line(game->league_id, level_id, team_id, game_block.game_position);
}

// ---- The in-game pitch list -----------------------------------------------------------

void PLAYER::build_game_pitch_list()
{
    const PITCH_RATINGS& p = internal_pitching_ratings_pitches;
    const bool sinker_first = internal_pitching_ratings_misc.ground_fly >= 60;
    const bool has_fastball = p.fastball != 0;
    // A pitcher's list of his last game is written over: he enters game
    // after game with the same pitches, and the entries stay in hand.
    int32_t used = 0;
    // A rating of 0 means he does not have the pitch, and it takes no place in the list. Otherwise
    // the entry at the next place is overwritten, and a new one is allocated only where the list
    // has none. An entry that cannot be added is freed and not counted.
    auto offer = [this, &used](int32_t kind, uint8_t rating) {
        if (rating == 0)
            return;
        auto* entry = static_cast<GAME_PITCH_ENTRY*>(game_pitch_list.get(used));
        if (!entry) {
            entry = new GAME_PITCH_ENTRY;
            if (!game_pitch_list.add(entry)) {
                delete entry;
                return;
            }
        }
        entry->pitch_kind = kind;
        entry->rating = rating;
        ++used;
    };
    // The order of these calls is the order of the list. With fastball, slider and sinker, a
    // ground_fly of 65 gives kinds 7, 1, 2 and one of 50 gives 1, 2, 7. The cutter likewise moves
    // ahead when he has no fastball and is near the end when he has one.
    offer(9, p.knuckleball);
    if (sinker_first)
        offer(7, p.sinker);
    if (!has_fastball)
        offer(10, p.cutter);
    offer(1, p.fastball);
    offer(6, p.changeup);
    offer(3, p.curveball);
    offer(2, p.slider);
    offer(8, p.splitter);
    if (!sinker_first)
        offer(7, p.sinker);
    offer(4, p.screwball);
    offer(11, p.circlechange);
    offer(5, p.forkball);
    if (has_fastball)
        offer(10, p.cutter);
    offer(12, p.knucklecurve);
    // Entries beyond the pitches just written are left from a longer list. If 5 are in the list
    // and 3 were used, slots 4 and 3 go, last first, so no other entry has to move. Each is freed
    // before its pointer is removed, because the pointer could not be reached afterwards.
    while (game_pitch_list.count > used) {
        delete static_cast<GAME_PITCH_ENTRY*>(game_pitch_list.get(game_pitch_list.count - 1));
        game_pitch_list.remove_at(game_pitch_list.count - 1);
    }
}

// Frees the entries themselves before emptying the list, which build_game_pitch_list otherwise
// keeps from game to game. Pointers to entries taken earlier are no longer valid after this.
void PLAYER::clear_game_pitch_list()
{
    for (int32_t i = 0; i < game_pitch_list.count; i++)
        delete static_cast<GAME_PITCH_ENTRY*>(game_pitch_list.get(i));
    game_pitch_list.clear();
}
