/*
 * Reads and writes the two trade records field by field and holds the simple edits and queries on
 * a trade's two sides. Both records share one layout for team, cash, picks and player slots, so a
 * change to the side helpers alters both at once. Reading follows trades_file_version while
 * writing knows a single layout, so that variable has to be right before a record is read. The
 * readers compare the bytes left with the least a record needs, and a failed step ends the read
 * with the fields before it already filled. The log can also renumber its ids and fill a database
 * row.
 */
#include "model/contracts/trade.h"

#include <cstdio>

#include "model/codes.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/exchange/sqldb_table.h"
#include "platform/log_file.h"

// Starts at the current version, so a record read before a header has set it is taken as version
// 4.
int32_t trades_file_version = TRADES_FILE_VERSION;

namespace {

// Team and cash, five pick slots and all ten player slots, four bytes each: 8 + 20 + 40 = 68
// bytes. The player slots that are never filled are stored too, so TRADE_PLAYER_SLOTS is part of
// the file layout.
constexpr int32_t STORED_SIDE_SIZE = 4 + 4 + 4 * TRADE_PICK_SLOTS + 4 * TRADE_PLAYER_SLOTS;
// The id, four one-byte flags, the date, the pending days, both sides and two closing flags: 150
// bytes plus the date. It has to change together with the fields written, because the reader's
// length check rests on it.
constexpr int32_t STORED_TRADE_SIZE = 4 + 4 + STORED_DATE_SIZE + 4 + 2 * STORED_SIDE_SIZE + 2;
// Records of the versions before 4 end in bytes no reader uses.
constexpr int32_t OLD_TRADE_TAIL = 9;
// Four shorts, two doubles and two shorts: 28 bytes, in the order read_standings takes them.
constexpr int32_t STORED_STANDINGS_SIZE = 4 * 2 + 2 * 8 + 2 * 2;

// Marks the device as failed and returns false, so a reader can report a short record in a single
// return.
bool fail(DATA_DEVICE* device)
{
    device->error = 1;
    return false;
}

bool valid_side(int side) { return side == 0 || side == 1; }

// Team, cash, picks and player slots of one side: the same layout in both
// records.
bool read_side(DATA_DEVICE* device, int32_t* team, int32_t* cash, int32_t* rounds, int32_t* players)
{
    if (!read_long(device, team) || !read_long(device, cash))
        return false;
    for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
        if (!read_long(device, &rounds[i]))
            return false;
    for (int i = 0; i < TRADE_PLAYER_SLOTS; ++i)
        if (!read_long(device, &players[i]))
            return false;
    return true;
}

bool write_side(DATA_DEVICE* device, int32_t team, int32_t cash, const int32_t* rounds, const int32_t* players)
{
    if (!write_long(device, team) || !write_long(device, cash))
        return false;
    for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
        if (!write_long(device, rounds[i]))
            return false;
    for (int i = 0; i < TRADE_PLAYER_SLOTS; ++i)
        if (!write_long(device, players[i]))
            return false;
    return true;
}

bool read_standings(DATA_DEVICE* device, TRADE_LOG_STANDINGS* s)
{
    // The chain runs left to right and stops at the first failure, so its order is the file order
    // and must stay the same as in write_standings.
    return read_ushort(device, &s->g) && read_ushort(device, &s->w) && read_ushort(device, &s->l) &&
           read_ushort(device, &s->pos) && read_double(device, &s->pct) && read_double(device, &s->gb) &&
           read_ushort(device, &s->streak) && read_ushort(device, &s->magic_number);
}

bool write_standings(DATA_DEVICE* device, const TRADE_LOG_STANDINGS& s)
{
    return write_ushort(device, s.g) && write_ushort(device, s.w) && write_ushort(device, s.l) &&
           write_ushort(device, s.pos) && write_double(device, s.pct) && write_double(device, s.gb) &&
           write_ushort(device, s.streak) && write_ushort(device, s.magic_number);
}

// The stored size of an empty statistics line: the least a stored one takes.
template <typename LINE>
int32_t stored_line_size()
{
    // Measured once per line type by writing a default line into memory, then kept for later
    // calls; -1 means not measured yet.
    static int32_t size = -1;
    if (size < 0) {
        LINE line;
        MEMORY_DEVICE device;
        line.put_to_data_device(&device);
        size = device.size();
    }
    return size;
}

int32_t least_log_side_size()
{
    // The first ten bytes are the prospect rank, salary, service days and age that precede the two
    // statistics lines of a slot.
    const int32_t slot = 2 + 4 + 2 + 2 + stored_line_size<BATTING_STATS>() + stored_line_size<PITCHING_STATS>();
    // Comes to 68 + 28 + 4 = 100 bytes, the last four being the team focus, plus five player
    // slots.
    return STORED_SIDE_SIZE + STORED_STANDINGS_SIZE + 4 + TRADE_PLAYERS_USED * slot;
}

void set_indexed(SQLDB_TABLE* table, const char* format, int i, int32_t value)
{
    // The longest names built here, such as draft_round_1_4, take 15 characters; snprintf would
    // cut a longer one off at 47.
    char column[48];
    std::snprintf(column, sizeof column, format, i);
    table->set_long(column, value);
}

void set_indexed(SQLDB_TABLE* table, const char* format, int i, int j, int32_t value)
{
    char column[48];
    std::snprintf(column, sizeof column, format, i, j);
    table->set_long(column, value);
}

}  // namespace

bool TRADE::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = trades_file_version;
    const int32_t size = STORED_TRADE_SIZE + (version < 4 ? OLD_TRADE_TAIL : 0);
    // Checked before the first read, so a record that is too short leaves the trade's fields
    // untouched.
    if (device->remaining() < size)
        return fail(device);
    if (!read_long(device, &trade_id) || !read_char(device, &closed) || !read_char(device, &proposed) ||
        !read_char(device, &answered) || !read_char(device, &accepted) || !date.get_from_data_device(device) ||
        !read_long(device, &days_pending))
        return false;
    for (int side = 0; side < 2; ++side)
        if (!read_side(device, &team_id[side], &cash[side], draft_round[side], player_id[side]))
            return false;
    if (!read_char(device, &waiting_for_waivers) || !read_char(device, &ai_offer))
        return false;
    // The old tail has to be consumed although it is dropped; otherwise the next record would be
    // read from nine bytes too early.
    if (version < 4) {
        uint8_t tail[OLD_TRADE_TAIL];
        if (device->read(tail, OLD_TRADE_TAIL) != OLD_TRADE_TAIL)
            return fail(device);
    }
    return true;
}

bool TRADE::put_to_data_device(DATA_DEVICE* device)
{
    // The flags are stored as closed, proposed, answered, accepted, which is not the order the
    // class declares them in. The reader relies on this order.
    if (!write_long(device, trade_id) || !write_char(device, closed) || !write_char(device, proposed) ||
        !write_char(device, answered) || !write_char(device, accepted) || !date.put_to_data_device(device) ||
        !write_long(device, days_pending))
        return false;
    for (int side = 0; side < 2; ++side)
        if (!write_side(device, team_id[side], cash[side], draft_round[side], player_id[side]))
            return false;
    return write_char(device, waiting_for_waivers) && write_char(device, ai_offer);
}

void TRADE::clear()
{
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
            player_id[side][i] = 0;
        for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
            draft_round[side][i] = 0;
        cash[side] = 0;
    }
}

bool TRADE::add_player(int side, int32_t id)
{
    if (!valid_side(side))
        return false;
    // Duplicates are not looked for: the same id added twice takes two slots, and has_player can
    // tell beforehand.
    for (int i = 0; i < TRADE_PLAYERS_USED; ++i) {
        if (player_id[side][i] == 0) {
            player_id[side][i] = id;
            return true;
        }
    }
    return false;
}

bool TRADE::set_cash(int side, int32_t amount)
{
    if (!valid_side(side))
        return false;
    // An amount of -500 is stored as 0 and still returns true.
    cash[side] = amount > 0 ? amount : 0;
    return true;
}

bool TRADE::set_draft_pick(int side, int slot, int32_t round)
{
    // The round has no upper limit here; only negative values are turned away.
    if (!valid_side(side) || slot < 0 || slot >= TRADE_PICK_SLOTS || round < 0)
        return false;
    draft_round[side][slot] = round;
    return true;
}

bool TRADE::has_player(int32_t id) const
{
    // Empty slots hold 0, so asking for id 0 answers true while any used slot is free.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
            if (player_id[side][i] == id)
                return true;
    return false;
}

void TRADE::remove_player(int32_t id)
{
    // The other players do not move up, so a gap can remain between filled slots. That is why
    // counting goes through all the used slots, and add_player fills the gap first.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
            if (player_id[side][i] == id)
                player_id[side][i] = 0;
}

int TRADE::get_player_count(int side) const
{
    if (!valid_side(side))
        return 0;
    int n = 0;
    for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
        if (player_id[side][i] != 0)
            ++n;
    return n;
}

bool TRADE::has_content() const
{
    for (int side = 0; side < 2; ++side) {
        if (get_player_count(side) > 0 || cash[side] != 0)
            return true;
        for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
            if (draft_round[side][i] != 0)
                return true;
    }
    return false;
}

bool TRADE::second_side_has_items() const
{
    if (get_player_count(1) > 0 || cash[1] != 0)
        return true;
    for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
        if (draft_round[1][i] != 0)
            return true;
    return false;
}

bool TRADE_LOG::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = trades_file_version;
    // The summary varies in length, so only the date and four more bytes can be demanded before it
    // is read.
    if (device->remaining() < STORED_DATE_SIZE + 4)
        return fail(device);
    // Records before version 4 store no message id; the zero keeps an earlier value from surviving
    // in a reused object.
    message_id = 0;
    if (!date.get_from_data_device(device) || !summary.get_from_data_device(device))
        return false;
    // From here the record is fixed-size apart from the texts of the
    // statistics lines: check the least it can take before reading on.
    const int32_t rest = (version >= 4 ? 4 : 0) + 2 * least_log_side_size();
    if (device->remaining() < rest)
        return fail(device);
    if (version >= 4 && !read_long(device, &message_id))
        return false;
    for (int side = 0; side < 2; ++side) {
        if (!read_side(device, &team_id[side], &cash[side], draft_round[side], player_id[side]) ||
            !read_standings(device, &standings[side]) || !read_long(device, &team_focus[side]))
            return false;
        // Rank, salary, service days, age, batting, pitching: the order is the one
        // put_to_data_device writes, and the statistics lines vary in length, so a swap would
        // misplace everything after it.
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
            if (!read_ushort(device, &prospect_rank[side][i]) || !read_long(device, &salary[side][i]) ||
                !read_ushort(device, &service_days[side][i]) || !read_ushort(device, &age[side][i]) ||
                !batting_stats[side][i].get_from_data_device(device) ||
                !pitching_stats[side][i].get_from_data_device(device))
                return false;
    }
    return true;
}

bool TRADE_LOG::put_to_data_device(DATA_DEVICE* device)
{
    // The message id is written unconditionally, since the output is in the current layout
    // whatever version was read.
    if (!date.put_to_data_device(device) || !summary.put_to_data_device(device) ||
        !write_long(device, message_id))
        return false;
    for (int side = 0; side < 2; ++side) {
        if (!write_side(device, team_id[side], cash[side], draft_round[side], player_id[side]) ||
            !write_standings(device, standings[side]) || !write_long(device, team_focus[side]))
            return false;
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i)
            if (!write_ushort(device, prospect_rank[side][i]) || !write_long(device, salary[side][i]) ||
                !write_ushort(device, service_days[side][i]) || !write_ushort(device, age[side][i]) ||
                !batting_stats[side][i].put_to_data_device(device) ||
                !pitching_stats[side][i].put_to_data_device(device))
                return false;
    }
    return true;
}

void TRADE_LOG::remap_ids(const ID_CHANGE_MAP* map)
{
    if (!map)
        return;
    // Picks are stored as round numbers and cash as amounts, so neither holds an id to map.
    for (int side = 0; side < 2; ++side) {
        team_id[side] = map_changed_id(team_id[side], ID_KIND_TEAM, map);
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i) {
            player_id[side][i] = map_changed_id(player_id[side][i], ID_KIND_PLAYER, map);
            BATTING_STATS& batting = batting_stats[side][i];
            batting.team_id = map_changed_id(batting.team_id, ID_KIND_TEAM, map);
            batting.league_id = map_changed_id(batting.league_id, ID_KIND_LEAGUE, map);
            PITCHING_STATS& pitching = pitching_stats[side][i];
            pitching.team_id = map_changed_id(pitching.team_id, ID_KIND_TEAM, map);
            pitching.league_id = map_changed_id(pitching.league_id, ID_KIND_LEAGUE, map);
        }
    }
}

bool TRADE_LOG::sqldb_copy_values_into_table_object(SQLDB_TABLE* table) const
{
    if (!table) {
        visible_error_msg("TRADE_LOG::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_date("date", date);
    table->set_text("summary", summary.c_str());
    table->set_long("message_id", message_id);
    for (int side = 0; side < 2; ++side) {
        // Sides and slots count from 0 in the column names: the fifth player of the second side
        // goes to player_id_1_4.
        set_indexed(table, "team_id_%d", side, team_id[side]);
        for (int j = 0; j < TRADE_PLAYERS_USED; ++j)
            set_indexed(table, "player_id_%d_%d", side, j, player_id[side][j]);
        for (int j = 0; j < TRADE_PICK_SLOTS; ++j)
            set_indexed(table, "draft_round_%d_%d", side, j, draft_round[side][j]);
        set_indexed(table, "cash_%d", side, cash[side]);
    }
    return true;
}
