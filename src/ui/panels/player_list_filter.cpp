// The player list's shown players: the source list filtered by position,
// the draft pool's show mode and the table's filter, then sorted by the
// view's first sort column.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/rating_scale.h"
#include "model/player/stat_compare.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table_filter.h"
#include "ui/tables/table_filter_evaluate.h"

namespace {

// Null without a loaded database or world; callers must test it before reading settings.
const WORLD* game_world() { return current_database ? current_database->world : nullptr; }

// A listed rating by its column id, on the display scale of its kind; false
// for an id that is no rating field of the filter.
bool scaled_rating(const PLAYER& p, int16_t id, int32_t* value)
{
    // The order of both arrays follows the column ids: overall, against left, against right,
    // talent. Reordering an entry would silently show another set's ratings under the same ids.
    const BATTING_RATINGS* batting[4] = {&p.batting_ratings_overall, &p.batting_ratings_vsl,
                                         &p.batting_ratings_vsr, &p.batting_ratings_talent};
    const PITCHING_RATINGS* pitching[4] = {&p.pitching_ratings_overall, &p.pitching_ratings_vsl,
                                           &p.pitching_ratings_vsr, &p.pitching_ratings_talent};
    // Four blocks of five ids. For 113 the offset is 12: 12 / 5 = 2 picks the set against
    // right-handers and 12 % 5 = 2 picks power. Ids up to 115 use the actual scale; the talent
    // block 116-120 uses the potential scale.
    if (id >= 101 && id <= 120) {
        const BATTING_RATINGS& r = *batting[(id - 101) / 5];
        const int16_t raws[5] = {r.contact, r.gap, r.power, r.eye, r.strikeouts};
        const int16_t raw = raws[(id - 101) % 5];
        *value = id <= 115 ? rating_on_actual_scale(raw) : rating_on_potential_scale(raw);
        return true;
    }
    // The same scheme with three ids to a block. For 211 the offset is 10: 10 / 3 = 3 picks talent
    // and 10 % 3 = 1 picks movement, on the potential scale because 211 is above 209.
    if (id >= 201 && id <= 212) {
        const PITCHING_RATINGS& r = *pitching[(id - 201) / 3];
        const int16_t raws[3] = {r.stuff, r.movement, r.control};
        const int16_t raw = raws[(id - 201) % 3];
        *value = id <= 209 ? rating_on_actual_scale(raw) : rating_on_potential_scale(raw);
        return true;
    }
    // The remaining ratings are single fields with no split or talent version, so they share one
    // raw value and one scaling step at the end.
    int16_t other = 0;
    const FIELDING_RATINGS& f = p.fielding_ratings;
    switch (id) {
    case 121: other = p.batting_ratings_misc.bunt; break;
    case 122: other = p.batting_ratings_misc.bunt_for_hit; break;
    case 214: other = p.pitching_ratings_misc.stamina; break;
    case 217: other = p.pitching_ratings_misc.hold; break;
    case 301: other = f.infield_range; break;
    case 302: other = f.infield_arm; break;
    case 303: other = f.turn_doubleplay; break;
    case 304: other = f.infield_error; break;
    case 305: other = f.outfield_range; break;
    case 306: other = f.outfield_arm; break;
    case 307: other = f.outfield_error; break;
    case 308: other = f.catcher_arm; break;
    case 309: other = f.catcher_ability; break;
    case 401: other = p.running_ratings.speed; break;
    case 402: other = p.running_ratings.stealing; break;
    case 403: other = p.running_ratings.baserunning; break;
    default:
        // Ids 311-319 stand for positions 1-9, so 316 asks for the rating at position 6. An id
        // outside that range returns false and leaves *value untouched.
        if (id < 311 || id > 319)
            return false;
        other = p.calc_listed_position_rating(true, id - 310);
        break;
    }
    *value = rating_on_other_scale(other);
    return true;
}

// A whitelist: an id listed here is read through get_player_cached_stat_value, and a batting id
// left out ends as an unknown field in read_player_list_field.
bool filterable_batting_code(int16_t id)
{
    switch (id) {
    case 503: case 504: case 511: case 512: case 514: case 526: case 527: case 528: case 533: case 536:
        return true;
    default:
        return false;
    }
}

// The pitching counterpart of the batting whitelist, tested in the same place and with the same
// result for ids left out.
bool filterable_pitching_code(int16_t id)
{
    switch (id) {
    case 601: case 602: case 603: case 604: case 607: case 612: case 624: case 625: case 634: case 648:
    case 651:
        return true;
    default:
        return false;
    }
}

// -1 means no team and 0 a team without a league, so a level condition can tell a player without a
// team from one whose team has no league.
int32_t team_level(const PLAYER& p)
{
    const TEAM* team = current_database && p.team_id > 0 ? current_database->get_team(p.team_id) : nullptr;
    const LEAGUE* league = team && team->league_id > 0 ? current_database->get_league(team->league_id) : nullptr;
    if (team == nullptr)
        return -1;
    return league ? league->league_level : 0;
}

// Writes the value and returns the matching kind, so a case in the field reader can do both in one
// return statement. The text output stays unset.
int32_t number_field(double* number, double value)
{
    *number = value;
    return TABLE_FIELD_NUMBER;
}

// A null value becomes an empty string, so a field reported as text comes with a non-null pointer.
int32_t text_field(const char** text, const char* value)
{
    *text = value ? value : "";
    return TABLE_FIELD_TEXT;
}

}  // namespace

// Callback for the table filter: the return value says which output was filled, and the other one
// must not be read. Ids are tried in order: the fields of the switch, then ratings, then the
// whitelisted statistics; whatever is left is unknown. The record is cast without a check, so the
// filter must be run on PLAYER records.
int32_t read_player_list_field(const void* record, int16_t id, uint8_t operator_code, const char** text,
                               double* number, void*)
{
    const PLAYER& p = *static_cast<const PLAYER*>(record);
    switch (id) {
    case 1: return text_field(text, p.get_first_name().c_str());
    case 2: return text_field(text, p.get_last_name().c_str());
    case 3: return text_field(text, p.get_nick_name().c_str());
    case 4: return text_field(text, p.get_full_name(false).c_str());
    // The date of birth is neither a text nor a number to the filter.
    case 6: return TABLE_FIELD_NO_KIND;
    case 7: return number_field(number, p.age);
    case 8: return text_field(text, p.get_birth_place_text(true));
    // The kind of this field depends on the operator: "is" and "is not" compare nation ids, while
    // the other operators work on the nation's name. Without a world or a known nation the name is
    // empty.
    case 9: {
        if (operator_code == TABLE_OPERATOR_IS || operator_code == TABLE_OPERATOR_IS_NOT)
            return number_field(number, p.nation_id);
        const WORLD* world = game_world();
        const NATION* nation = world ? world->get_nation(p.nation_id) : nullptr;
        return text_field(text, nation ? nation->name.c_str() : "");
    }
    case 10: return number_field(number, p.height);
    case 11: return number_field(number, p.weight);
    case 12: return number_field(number, p.bats);
    case 13: return number_field(number, p.throws);
    case 16: return number_field(number, p.position);
    case 17: return number_field(number, p.role);
    case 23: return number_field(number, team_level(p));
    case 29:
    case 30: {
        const WORLD* world = game_world();
        // From display setting 2 upwards both grades read as 0 for each player, so a condition
        // cannot sort players by a grade through this field.
        if (world && world->settings.overall_rating_display >= 2)
            return number_field(number, 0);
        return number_field(number, id == 29 ? p.listed_overall_grade : p.listed_potential_grade);
    }
    // The band code counts speeds of 5 mph and less; the user compares mph.
    case 213: return number_field(number, velocity_sort_key(p.pitching_ratings_misc.velocity));
    case 216: return number_field(number, p.pitching_ratings_misc.ground_fly);
    default: break;
    }
    int32_t rating = 0;
    if (scaled_rating(p, id, &rating))
        return number_field(number, rating);
    // Reached only for ids that neither the switch nor scaled_rating took. The whitelists decide
    // which statistics may be asked of the cache.
    if (filterable_batting_code(id) || filterable_pitching_code(id))
        return number_field(number, get_player_cached_stat_value(&p, id));
    return TABLE_FIELD_UNKNOWN;
}

// The codes mix positions, pitcher roles and groups: 0 lets everyone through, 14 is everyone but
// pitchers, 17 covers positions 3-6, 18 covers 7-9 and 19 covers pitchers with a role above 11.
// Position 2 belongs to neither fielding group. A group that does not match falls through to the
// tests below it.
bool player_passes_position_filter(const PLAYER& player, uint8_t p)
{
    if (p == 0)
        return true;
    if (p == 14)
        return player.position != 1;
    if (p == 17 && player.position >= 3 && player.position <= 6)
        return true;
    if (p == 18 && player.position >= 7 && player.position <= 9)
        return true;
    if (player.position == p)
        return true;
    // A player also passes for a position that is not his listed one if he has a nonzero rating
    // there: a shortstop (6) rated at second base passes for code 4.
    if (p >= 1 && p <= 9 && player.calc_listed_position_rating(true, p) != 0)
        return true;
    // Here the code is compared with a pitcher's role. Role 12 passes for code 12 and also for 19
    // below; role 11 passes for 11 but not for 19.
    if (player.position == 1 && player.role == p)
        return true;
    return p == 19 && player.position == 1 && player.role > 11;
}

// Mode 16 keeps players with a college value, 15 those without; other modes hide nobody.
bool player_passes_show_filter(const PLAYER& player, uint8_t show)
{
    if (show == 16)
        return player.college != 0;
    if (show == 15)
        return player.college == 0;
    return true;
}

// Rebuilds the shown list from scratch out of the source list, which is left unchanged. Both lists
// refer to the same PLAYER objects, and the result is in source order, so sort_players has to run
// after this.
void PLAYER_LIST_PANEL::filter_players(const TABLE_FILTER& filter)
{
    PLAYER_LIST_STATE& state = player_list_state();
    state.shown_players.remove_all();
    // No more players can be shown than the source holds, so room for that many is requested once
    // before the loop.
    if (state.shown_players.capacity < state.source_players.count)
        state.shown_players.set_initial_size(state.source_players.count);
    const uint8_t position = state.list_settings.position;
    // The show mode is looked at only for the draft list; other list kinds ignore a value left in
    // the settings.
    const bool show_applies = kind == PLAYER_LIST_DRAFT && state.list_settings.show != 0;
    const bool with_conditions = filter.count_enabled() > 0;

    // The reader points to this local object through its user field, so the reader must not be
    // kept beyond this call.
    TABLE_FILTER_ERRORS errors("PLAYER_LIST_PANEL::filter_players");
    TABLE_FIELD_READER reader;
    reader.read = &read_player_list_field;
    reader.user = &errors;
    reader.empty_text_matches_nothing = true;
    reader.unknown_field = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_id() ";
    reader.no_kind = "PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set";
    reader.wrong_number_operator = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_numeric";
    reader.wrong_text_operator = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_string";
    reader.report = &report_table_filter_error_once;

    // The filters are joined by "and". The table conditions come last, so their fields are read
    // only for players who passed the position and show tests.
    for (int32_t i = 0; i < state.source_players.count; ++i) {
        auto* player = static_cast<PLAYER*>(state.source_players.get(i));
        if (player == nullptr)
            continue;
        if (!player_passes_position_filter(*player, position))
            continue;
        if (show_applies && !player_passes_show_filter(*player, state.list_settings.show))
            continue;
        if (with_conditions && !table_filter_passes(filter, player, reader))
            continue;
        state.shown_players.add(player);
    }
}

// Sorts the shown list in place and leaves the source order alone, so a later filter_players
// undoes the sort.
void PLAYER_LIST_PANEL::sort_players(int32_t column_id, uint8_t direction)
{
    sort_players_by_column(&player_list_state().shown_players, direction, column_id);
}
