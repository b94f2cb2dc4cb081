/*
 * Holds the behaviour of one scheduled game: saving and loading, dates and start times, clearing a
 * result, export to a table and ordering. Loading and saving go through the same fields in the
 * same order, with the numbers of each side in a block of their own. The date built from day,
 * month and year feeds the start time draw, the export and the sort. Work that needs the home team
 * looks it up in the current database and falls back to a plain answer when it isn't there.
 */
#include "model/season/scheduled_game.h"

#include <cstring>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"

namespace {

// low + the integer part of r / 32767 x (high - low + 1), kept in low..high.
int32_t draw_in_range(int32_t low, int32_t high)
{
    // For 1 to 3, a draw of 16384 gives 1 + 1 = 2. The top draw of 32767 gives 1 + 3 = 4, one too
    // high, which is why the result is capped.
    auto value = low + static_cast<int32_t>(duva_rand() / static_cast<double>(DUVA_RAND_MAX) * (high - low + 1));
    return value > high ? high : value;
}

// Reads the block that write_side() writes, so the order of fields must be the same in both. It
// stops at the first failed read, and the fields read before that keep their new values.
bool read_side(DATA_DEVICE* device, SCHEDULED_GAME& game, int side)
{
    if (!read_long(device, &game.starter[side]) || !read_char(device, &game.runs[side])
        || !read_char(device, &game.hits[side]) || !read_char(device, &game.errors[side])
        || !read_char(device, &game.side_count_a[side]) || !read_char(device, &game.side_count_b[side]))
        return false;
    for (uint8_t& runs : game.line_score[side]) {
        if (!read_char(device, &runs))
            return false;
    }
    return true;
}

bool write_side(DATA_DEVICE* device, const SCHEDULED_GAME& game, int side)
{
    if (!write_long(device, game.starter[side]) || !write_char(device, game.runs[side])
        || !write_char(device, game.hits[side]) || !write_char(device, game.errors[side])
        || !write_char(device, game.side_count_a[side]) || !write_char(device, game.side_count_b[side]))
        return false;
    for (uint8_t runs : game.line_score[side]) {
        if (!write_char(device, runs))
            return false;
    }
    return true;
}

}  // namespace

// The order of the reads is the saved format. A field added, moved or given another width here
// needs the same change in put_to_data_device(), or all that follows is read from the wrong place.
// After a false return the game is only partly filled.
bool SCHEDULED_GAME::get_from_data_device(DATA_DEVICE* device)
{
    if (!read_long(device, &game_id) || !read_long(device, &attendance) || !read_long(device, &league_id)
        || !read_long(device, &away_team) || !read_long(device, &home_team) || !read_char(device, &day)
        || !read_char(device, &month) || !read_short(device, &year) || !read_ushort(device, &time)
        || !read_long(device, &winning_pitcher) || !read_long(device, &losing_pitcher)
        || !read_long(device, &save_pitcher) || !read_short(device, &game_type) || !read_char(device, &innings)
        || !read_char(device, &flag_a) || !read_char(device, &flag_b) || !read_char(device, &played)
        || !read_char(device, &dh) || !read_char(device, &deleted) || !read_char(device, &extra_game))
        return false;
    if (!read_side(device, *this, 0) || !read_side(device, *this, 1))
        return false;
    // The writer ends each record with a zero; it is read and dropped so that the device stands at
    // the start of the next record.
    int32_t reserved = 0;
    if (!recap_text.get_from_data_device(device) || !read_char(device, &box_score_saved)
        || !read_char(device, &in_progress) || !read_long(device, &reserved))
        return false;
    // A game that lost a team cannot be played or counted.
    if (home_team == 0 || away_team == 0)
        deleted = 1;
    return true;
}

bool SCHEDULED_GAME::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, game_id) && write_long(device, attendance) && write_long(device, league_id)
        && write_long(device, away_team) && write_long(device, home_team) && write_char(device, day)
        && write_char(device, month) && write_short(device, year) && write_ushort(device, time)
        && write_long(device, winning_pitcher) && write_long(device, losing_pitcher)
        && write_long(device, save_pitcher) && write_short(device, game_type) && write_char(device, innings)
        && write_char(device, flag_a) && write_char(device, flag_b) && write_char(device, played)
        && write_char(device, dh) && write_char(device, deleted) && write_char(device, extra_game)
        && write_side(device, *this, 0) && write_side(device, *this, 1)
        && recap_text.put_to_data_device(device) && write_char(device, box_score_saved)
        && write_char(device, in_progress) && write_long(device, 0);
}

CALENDAR_DATE SCHEDULED_GAME::get_date() const
{
    CALENDAR_DATE date;
    // One zero part is enough to leave the date unset, and callers test for that with is_set().
    if (day != 0 && month != 0 && year != 0)
        date.set_date(month, year, day);
    return date;
}

// Times are hours times 100 plus minutes. On weekday 7 three games in four start at 1305, and half
// of the rest at 1405, 1505 or 1605. On weekday 1 half start at 1305, 1405 or 1505. Whatever is
// left falls through to the common draw: one in seven at 1305 or 1405, the others at 1905. The
// date has to be set before the call.
void SCHEDULED_GAME::set_random_start_time()
{
    CALENDAR_DATE date = get_date();
    // A game without a date gets weekday 0, which matches neither special day and goes straight to
    // the common draw.
    int weekday = date.is_set() ? date.get_weekday() : 0;
    if (weekday == 7) {
        if (random_1_to_n(4) != 1) {
            time = 1305;
            return;
        }
        if (percent_chance(50)) {
            time = static_cast<uint16_t>(1305 + 100 * draw_in_range(1, 3));
            return;
        }
    } else if (weekday == 1) {
        if (percent_chance(50)) {
            time = static_cast<uint16_t>(1205 + 100 * draw_in_range(1, 3));
            return;
        }
    }
    if (random_1_to_n(7) == 1)
        time = static_cast<uint16_t>(1205 + 100 * draw_in_range(1, 2));
    else
        time = 1905;
}

// Teams, date, start time and game type stay, so what remains is the same pairing, not yet played.
void SCHEDULED_GAME::clear_result()
{
    recap_text.empty();
    innings = 0;
    played = 0;
    flag_a = 0;
    flag_b = 0;
    winning_pitcher = 0;
    losing_pitcher = 0;
    save_pitcher = 0;
    for (int side = 0; side < 2; ++side) {
        starter[side] = 0;
        runs[side] = 0;
        hits[side] = 0;
        errors[side] = 0;
        side_count_a[side] = 0;
        side_count_b[side] = 0;
        // The size is that of the whole row, since line_score[side] is an array and not a pointer.
        std::memset(line_score[side], 0, sizeof line_score[side]);
    }
}

bool SCHEDULED_GAME::sqldb_copy_values_into_table_object(SQLDB_TABLE* table, int32_t table_type) const
{
    if (!table) {
        error_msgbox("SCHEDULED_GAME::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("game_id", game_id);
    // Type 0 is the only one known. The id is already in the table when another type is turned
    // down.
    if (table_type != 0) {
        error_msgbox("SCHEDULED_GAME::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    table->set_long("league_id", league_id);
    table->set_long("home_team", home_team);
    table->set_long("away_team", away_team);
    table->set_long("attendance", attendance);
    table->set_date("date", get_date());
    table->set_ushort("time", time);
    table->set_short("game_type", game_type);
    table->set_byte("played", played);
    table->set_byte("dh", dh);
    table->set_byte("innings", innings);
    table->set_byte("runs0", runs[0]);
    table->set_byte("runs1", runs[1]);
    table->set_byte("hits0", hits[0]);
    table->set_byte("hits1", hits[1]);
    table->set_byte("errors0", errors[0]);
    table->set_byte("errors1", errors[1]);
    table->set_long("winning_pitcher", winning_pitcher);
    table->set_long("losing_pitcher", losing_pitcher);
    table->set_long("save_pitcher", save_pitcher);
    table->set_long("starter0", starter[0]);
    table->set_long("starter1", starter[1]);
    return true;
}

// Gives the start time shifted from the home team's zone to zone_offset, in the same hour and
// minute form as time. For 1905 in zone -5 and offset 0: 1145 minutes, plus 300 is 1445, which
// returns as 2405. Results past midnight are not wrapped, so they still sort after the earlier
// games of that date. If neither city nor nation is found, the local time comes back and the
// offset is not used.
int32_t SCHEDULED_GAME::get_universal_start_time(float zone_offset) const
{
    int32_t r = time % 100 + 60 * (time / 100);
    const TEAM* team = current_database ? current_database->get_team(home_team) : nullptr;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (team && world) {
        double zone = 0.0;
        bool known = false;
        if (const CITY* city = world->get_city(team->nation_id, team->city_id)) {
            zone = city->get_time_zone();
            known = true;
        } else if (const NATION* nation = world->get_nation(team->nation_id)) {
            // The nation stands in when the city is unknown; a zone outside -14 to 14 counts as 0.
            zone = nation->time_zone < -14.0f || nation->time_zone > 14.0f ? 0.0 : nation->time_zone;
            known = true;
        }
        if (known) {
            int32_t universal = static_cast<int32_t>(r - zone * 60.0);
            r = static_cast<int32_t>(universal + zone_offset * 60.0);
            // A shift to before midnight adds one day of minutes, so -475 becomes 965, or 1605.
            if (r < 0)
                r += 1440;
        }
    }
    // Each full hour has 60 minutes but takes up 100 in the result, hence 40 more per hour.
    return r + 40 * (r / 60);
}

int compare_games_by_start_time(const void* a, const void* b, void* flag)
{
    const auto* first = static_cast<const SCHEDULED_GAME*>(a);
    const auto* second = static_cast<const SCHEDULED_GAME*>(b);
    if (!first || !second)
        return 0;
    const CALENDAR_DATE day_a = first->get_date();
    const CALENDAR_DATE day_b = second->get_date();
    // A null or undated game compares as equal, whichever way the list is sorted.
    if (!day_a.is_set() || !day_b.is_set())
        return 0;
    int result = 0;
    if (day_a.is_earlier_than(day_b))
        result = -1;
    else if (day_b.is_earlier_than(day_a))
        result = 1;
    else {
        // Both times are brought to offset 0, so games in different zones share one clock. A 1305
        // start in zone -5 becomes 1805 and a 1205 start in zone -8 becomes 2005, so the second
        // sorts later although its local time is earlier.
        const int32_t time_a = first->get_universal_start_time(0);
        const int32_t time_b = second->get_universal_start_time(0);
        result = time_a < time_b ? -1 : (time_a > time_b ? 1 : 0);
    }
    // The lists sort ascending with the flag set, descending without it.
    return flag ? result : -result;
}

// Sub-league ids start at 0, so -1 marks a game with no home team, no open database or an unknown
// team.
int32_t SCHEDULED_GAME::home_sub_league() const
{
    const TEAM* home = home_team > 0 && current_database ? current_database->get_team(home_team) : nullptr;
    return home ? home->sub_league_id : -1;
}
