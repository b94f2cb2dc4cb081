/*
 * Stores and reloads a draft's position and its pick list, and answers whose turn it is. Reader
 * and writer walk the same fields in the same order, so a change to one must be made in the other.
 * The turn is not stored as a team: current_round and current_pick are looked up among the picks,
 * and the team id found there is resolved through the current database. The list owns its picks,
 * which is why loading empties it before adding new ones.
 */
#include "model/transactions/rule5_draft.h"

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"

namespace {

void delete_pick(void* item) { delete static_cast<RULE5_PICK*>(item); }

// Three 32-bit numbers per pick: round, place in the round, team id. It must follow any change to
// the pick fields read and written below.
constexpr int32_t STORED_PICK_SIZE = 12;

}  // namespace

RULE5_DRAFT::RULE5_DRAFT() { picks.delete_callback = delete_pick; }

RULE5_DRAFT::~RULE5_DRAFT() = default;

void RULE5_DRAFT::clear_picks() { picks.remove_all(); }

bool RULE5_DRAFT::get_from_data_device(DATA_DEVICE* device)
{
    // Outside a world file's load (a copy through memory) the data is in the
    // layout this program writes.
    int32_t data_version = loaded_data_version >= 0 ? loaded_data_version : RULE5_DRAFT_WRITTEN_DATA_VERSION;
    return get_from_data_device(device, data_version);
}

bool RULE5_DRAFT::get_from_data_device(DATA_DEVICE* device, int32_t data_version)
{
    clear_picks();
    if (!name.get_from_data_device(device) || !read_short(device, &current_round) ||
        !read_short(device, &rounds) || !read_ushort(device, &reserved_1) || !read_ushort(device, &reserved_2) ||
        !read_char(device, &pick_made_in_round) || !read_short(device, &current_pick) ||
        !read_char(device, &started) || !read_char(device, &finished) || !read_long(device, &league_id))
        return false;

    int32_t count = 0;
    // The size test runs after the count is read, so it measures only what lies behind it.
    // Dividing avoids the overflow a huge count times 12 could cause: with 30 bytes left, 30 / 12
    // allows 2 picks and a count of 3 is refused.
    if (device->remaining() < 4 || !read_long(device, &count) || count < 0 ||
        count > device->remaining() / STORED_PICK_SIZE)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        RULE5_PICK pick;
        if (!read_long(device, &pick.round) || !read_long(device, &pick.pick_in_round) ||
            !read_long(device, &pick.team_id))
            return false;
        RULE5_PICK* copy = new RULE5_PICK(pick);
        // The list owns a pick only once add succeeds; until then it must be deleted here.
        if (!picks.add(copy)) {
            delete copy;
            return false;
        }
    }

    if (!reserved.get_from_data_device(device, DRAFT_RESERVED_TABLES::B_ROWS))
        return false;
    // Data older than the association id leaves it at 0, so an object loaded a second time does
    // not keep its former association.
    association_id = 0;
    if (data_version >= RULE5_DRAFT_ASSOCIATION_DATA_VERSION && !read_long(device, &association_id))
        return false;
    return true;
}

bool RULE5_DRAFT::put_to_data_device(DATA_DEVICE* device)
{
    if (!name.put_to_data_device(device) || !write_short(device, current_round) || !write_short(device, rounds) ||
        !write_ushort(device, reserved_1) || !write_ushort(device, reserved_2) ||
        !write_char(device, pick_made_in_round) || !write_short(device, current_pick) ||
        !write_char(device, started) || !write_char(device, finished) || !write_long(device, league_id))
        return false;
    if (!write_long(device, picks.count))
        return false;
    for (int32_t i = 0; i < picks.count; ++i) {
        const RULE5_PICK* pick = static_cast<RULE5_PICK*>(picks.get(i));
        if (!write_long(device, pick->round) || !write_long(device, pick->pick_in_round) ||
            !write_long(device, pick->team_id))
            return false;
    }
    if (!reserved.put_to_data_device(device, DRAFT_RESERVED_TABLES::B_ROWS))
        return false;
    // Written last, so that a reader of an older layout simply stops before it.
    return write_long(device, association_id);
}

RULE5_PICK* RULE5_DRAFT::find_pick(int32_t pick_in_round, int32_t round) const
{
    for (int32_t i = 0; i < picks.count; ++i) {
        RULE5_PICK* pick = static_cast<RULE5_PICK*>(picks.get(i));
        if (pick->round == round && pick->pick_in_round == pick_in_round)
            return pick;
    }
    return nullptr;
}

int32_t RULE5_DRAFT::get_current_team_id() const
{
    const RULE5_PICK* pick = find_pick(current_pick, current_round);
    // Team id 0 stands for no pick, which get_current_team turns into null without asking the
    // database.
    return pick ? pick->team_id : 0;
}

TEAM* RULE5_DRAFT::get_current_team() const
{
    int32_t team_id = get_current_team_id();
    if (team_id == 0 || !current_database)
        return nullptr;
    return current_database->get_team(team_id);
}

void RULE5_DRAFT::remap_ids(const ID_CHANGE_MAP* map)
{
    if (!map)
        return;
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
    for (int32_t i = 0; i < picks.count; ++i) {
        RULE5_PICK* pick = static_cast<RULE5_PICK*>(picks.get(i));
        pick->team_id = map_changed_id(pick->team_id, ID_KIND_TEAM, map);
    }
}
