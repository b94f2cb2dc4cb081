/*
 * Moves a team's whole record between memory and a data device, and answers a few questions from
 * the loaded team, such as its name in a past year. Reading and writing share one path: the two
 * device methods call transfer with a direction, and it hands the fields in stored order to a
 * TEAM_RECORD_IO, which does the moving and remembers the first failure. The statement order in
 * transfer is therefore the file format. Reading follows the global teams_file_version, so that
 * must be right before a record is read, while writing uses TEAMS_FILE_VERSION. The lists that own
 * heap items get their delete callbacks in the constructor, before anything can be put in them.
 */
#include "model/team/team.h"

#include <cstring>
#include <initializer_list>

#include "model/contracts/player_involvement_list.h"
#include "model/database/database.h"
#include "model/database/team_picture_caches.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

// Starts at the newest layout. It is consulted for reading only, so setting it to an older number
// does not make put_to_data_device write the older layout.
int32_t teams_file_version = TEAMS_FILE_VERSION;

namespace {

// Stored sizes of the small records, used to bound the counts read.
constexpr int32_t GAME_RESULT_SIZE = 1 + 1 + 4 + 1 + 1 + 1;
// Three int32 values and one byte make 13, the same bytes that transfer_draft_list moves; a field
// added there must be added here too, or the bound on the count no longer fits.
constexpr int32_t DRAFT_LIST_SIZE = 3 * 4 + 1;
// The draft board's slots run 1 to 999; its compaction steps through them.
constexpr int32_t DRAFT_LIST_LAST_SLOT = 999;
constexpr int32_t ID_SIZE = 4;
// Bytes written as 0 after team_file_flag and skipped on reading.
constexpr int32_t TEAM_FILE_FLAG_PADDING = 12;
// The highest seed a team draws.
constexpr int32_t SEED_LIMIT = 10000000;

// The stored order of the 23 settings of a strategy cell.
constexpr int STRATEGY_STORED_ORDER[STRATEGY_SETTINGS] = {10, 9, 7,  20, 17, 11, 12, 16, 6,  5,  18, 15,
                                                          8,  19, 4, 3,  2,  14, 1,  21, 22, 13, 0};

// Pairs with the new int32_t in add_id. A list given this callback must hold only such cells,
// since the cast cannot check what the pointer really is.
void delete_id(void* item) { delete static_cast<int32_t*>(item); }

// Returns false when the list does not take the id; the list is then as the failed add left it and
// no cell is left over.
bool add_id(PTRARRAY* list, int32_t id)
{
    int32_t* cell = new int32_t(id);
    if (list->add(cell))
        return true;
    // The list did not take the pointer, so this is the last place that knows the cell.
    delete cell;
    return false;
}

// Moves the record's items in one direction, in their stored order, so the
// reader and the writer cannot drift apart. Every item after the first
// failure is passed over; the device's error flag stays set.
class TEAM_RECORD_IO {
public:
    // The device is borrowed and has to outlive this object. The direction is fixed for the
    // object's whole life, so one call sequence serves for both reading and writing.
    TEAM_RECORD_IO(DATA_DEVICE* device, bool reading) : device(device), reading(reading) {}

    // True until the first failure and never true again afterwards, so one test at the end of a
    // record covers every item before it.
    bool ok() const { return good; }

    // These take non-const references of exact types, so a field whose type has another width does
    // not compile instead of silently changing the number of bytes stored.
    void byte(uint8_t& value) { whole(value); }
    void int16(int16_t& value) { whole(value); }
    void int32(int32_t& value) { whole(value); }
    void colour(uint32_t& value) { whole(value); }
    void real(double& value) { whole(value); }

    // The string stores itself in its own format, so its length is not known here; only its
    // success is checked.
    void text(KELM_STRING& value)
    {
        if (!good)
            return;
        if (reading ? value.get_from_data_device(device) : value.put_to_data_device(device))
            return;
        fail();
    }

    // The nested object moves its own fields on the same device. A failure inside it ends this
    // record too, because the place where the next field begins is then unknown.
    void record(DATA_DEVICE_CLIENT& value)
    {
        if (!good)
            return;
        if (reading ? value.get_from_data_device(device) : value.put_to_data_device(device))
            return;
        fail();
    }

    // Reading drops n bytes; writing writes n zero bytes.
    void padding(int32_t n)
    {
        // Goes byte by byte through the normal path, so a file that ends inside the padding fails
        // like any other. In reading, the byte that was read lands in the local and is dropped.
        for (int32_t i = 0; i < n && good; ++i) {
            uint8_t zero = 0;
            byte(zero);
        }
    }

    // The count of a list. Reading: a count below 0, or one that the data
    // left cannot hold at element_size bytes each, is a damaged record.
    void count(int32_t& value, int32_t element_size)
    {
        // Works on a copy, so a refused count never reaches the caller's variable.
        int32_t n = value;
        int32(n);
        if (!good)
            return;
        if (reading) {
            const int32_t left = device->remaining();
            // Dividing the bytes left avoids the overflow that n * element_size could have. With
            // 10 bytes left and 4 per element, 10 / 4 gives 2, so a count of 3 is refused before
            // any element is allocated. For elements of varying length the callers pass 1, which
            // still bounds the count by the bytes left.
            if (n < 0 || (element_size > 0 && n > left / element_size)) {
                fail();
                return;
            }
        }
        value = n;
    }

    // A list of heap int32 ids. Reading keeps at most keep_limit (-1: all)
    // and drops the list altogether when the count is above drop_above (-1:
    // never), while always consuming every stored id.
    void id_list(PTRARRAY& list, int32_t keep_limit = -1, int32_t drop_above = -1)
    {
        // In writing, the count comes from the list; in reading, this first value is overwritten
        // by the stored one.
        int32_t n = list.count;
        count(n, ID_SIZE);
        if (!good)
            return;
        if (!reading) {
            for (int32_t i = 0; i < n && good; ++i) {
                const int32_t* cell = static_cast<const int32_t*>(list.get(i));
                // A null cell is written as 0 and not skipped, because the count already stored
                // promises n ids.
                int32_t id = cell ? *cell : 0;
                int32(id);
            }
            return;
        }
        // The old ids go only after the count has been accepted, so a damaged count leaves the
        // list as it was.
        list.remove_all();
        // The decision rests on the stored count, before any id is read. With drop_above 10, a
        // count of 10 is kept whole and a count of 11 gives an empty list.
        const bool keep_none = drop_above >= 0 && n > drop_above;
        for (int32_t i = 0; i < n && good; ++i) {
            int32_t id = 0;
            int32(id);
            // The id has been consumed by now, which keeps the device at the right place for the
            // next field. With keep_limit 2 and five stored ids, all five are read and the first
            // two are kept.
            if (!good || keep_none || (keep_limit >= 0 && i >= keep_limit))
                continue;
            if (!add_id(&list, id))
                fail();
        }
    }

    // A list of owned records; make builds an empty element for reading. An
    // element that fails is not kept; those before it stay in the list.
    template <typename MAKE>
    void record_list(PTRARRAY& list, int32_t element_size, MAKE make)
    {
        int32_t n = list.count;
        count(n, element_size);
        if (!good)
            return;
        if (!reading) {
            for (int32_t i = 0; i < n && good; ++i)
                record(*static_cast<DATA_DEVICE_CLIENT*>(list.get(i)));
            return;
        }
        list.remove_all();
        for (int32_t i = 0; i < n && good; ++i) {
            // Owned here until list.add succeeds; from then on it belongs to the list. The element
            // is read before it is added, so a half-read one never gets into the list.
            DATA_DEVICE_CLIENT* element = make();
            record(*element);
            if (!good || !list.add(element)) {
                delete element;
                fail();
            }
        }
    }

private:
    // The one place where plain values meet the device. The value goes through a byte buffer, so
    // the caller's variable changes only after all its bytes have arrived and been put in order; a
    // failed read leaves it untouched.
    template <typename T>
    void whole(T& value)
    {
        if (!good)
            return;
        uint8_t bytes[sizeof(T)];
        if (!reading)
            std::memcpy(bytes, &value, sizeof(T));
        if (device->swap)
            reverse(bytes);
        // The shared primitives accept a value of which only some bytes
        // moved; a record cut inside a value must fail, so every value moves
        // whole.
        const int32_t n = int32_t(sizeof(T));
        // Anything but the full length counts as a failure, so 3 bytes moved of an int32 fail the
        // record.
        if ((reading ? device->read(bytes, n) : device->write(bytes, n)) != n) {
            fail();
            return;
        }
        if (reading) {
            // Bytes come in as the device stores them and have to be turned before they make up a
            // value in memory: 00 00 00 07 becomes 07 00 00 00, which a little-endian machine
            // reads as 7.
            if (device->swap)
                reverse(bytes);
            std::memcpy(&value, bytes, sizeof(T));
        }
    }

    template <size_t N>
    static void reverse(uint8_t (&bytes)[N])
    {
        // Swaps from both ends towards the middle: 4 swaps for a double, none for a single byte,
        // so byte fields are the same on either kind of device.
        for (size_t i = 0; i < N / 2; ++i) {
            const uint8_t b = bytes[i];
            bytes[i] = bytes[N - 1 - i];
            bytes[N - 1 - i] = b;
        }
    }

    // Sets both flags: good stops the later items of this object, and the device's error tells
    // whoever holds the device, including an outer TEAM_RECORD_IO's caller.
    void fail()
    {
        good = false;
        device->error = 1;
    }

    DATA_DEVICE* device;
    bool reading;
    bool good = true;
};

// Takes the array by reference, so its length is checked by the compiler. Each spot takes 5 bytes,
// an int32 and then a byte, moved field by field so that padding in the struct never reaches the
// file.
void transfer_lineup(TEAM_RECORD_IO& io, LINEUP_SPOT (&spots)[TEAM_LINEUP_SPOTS])
{
    for (LINEUP_SPOT& spot : spots) {
        io.int32(spot.player_id);
        io.byte(spot.position);
    }
}

// The count is separate from the list's size because the 60-day list is stored as a shorter
// prefix; slots from count on are not touched.
void transfer_roster(TEAM_RECORD_IO& io, int32_t* slots, int count)
{
    for (int i = 0; i < count; ++i)
        io.int32(slots[i]);
}

// The twenty finance items stored with both seasons near the start.
void transfer_main_finances(TEAM_RECORD_IO& io, TEAM_FINANCES& f)
{
    // The order and widths are the format: 14 int32, 5 int16 and one double, 74 bytes a season. An
    // item put in between would shift everything stored after it, so newer finance items are moved
    // separately under version tests in transfer.
    io.int32(f.gate_revenue);
    io.int32(f.playoff_revenue);
    io.int32(f.media_revenue);
    io.int32(f.merchandising_revenue);
    io.int32(f.other_revenue);
    io.int32(f.revenue_sharing);
    io.int32(f.cash);
    io.real(f.ticket_price);
    io.int32(f.player_expenses);
    io.int32(f.staff_expenses);
    io.int32(f.stadium_expenses);
    io.int16(f.fan_interest);
    io.int16(f.fan_loyalty);
    io.int16(f.fan_modifier);
    io.int32(f.national_media_contract);
    io.int32(f.national_media_contract_expires);
    io.int16(f.market);
    io.int32(f.budget);
    io.int32(f.attendance);
    io.int16(f.owner_expectation);
}

// Kept apart from the main finances because these five items are stored much later, after the
// scouting reports, again for both seasons in turn.
void transfer_scouting_finances(TEAM_RECORD_IO& io, TEAM_FINANCES& f)
{
    io.int32(f.scouting_budget);
    io.int32(f.scouting_major);
    io.int32(f.scouting_minor);
    io.int32(f.scouting_amateur);
    io.int32(f.scouting_international);
}

// A slot outside the board (a damaged or edited file) would have the
// board's compaction step through it one place at a time: such an entry is
// refused, the rest of the board kept.
void drop_draft_list_entries_outside_slots(int32_t team_id, PTRARRAY& board)
{
    // Walks from the end so that remove_at shifts only entries already looked at.
    for (int32_t i = board.count - 1; i >= 0; --i) {
        const auto* entry = static_cast<const DRAFT_LIST*>(board.get(i));
        // Slots 1 and 999 are both kept; 0, 1000 and negative slots are refused. A null entry has
        // no slot to judge and is left alone.
        if (!entry || (entry->slot >= 1 && entry->slot <= DRAFT_LIST_LAST_SLOT))
            continue;
        KELM_STRING line("Team ");
        line.append_int(team_id);
        line.append(": draft list entry of player ");
        line.append_int(entry->player_id);
        line.append(" with slot ");
        line.append_int(entry->slot);
        line.append(" refused");
        // Logged before the removal, because the line is built from the entry's own fields.
        add_to_log_file("TEAM::get_from_data_device", line.c_str(), true);
        board.remove_at(i);
    }
}

// False when there is no database, so a record read on its own is read to its end.
bool legacy_generation_load()
{
    return current_database != nullptr && current_database->legacy_generation != 0;
}

}  // namespace

// ---- GAME_RESULT and DRAFT_LIST ----------------------------------------------

namespace {

// One field order for reading and writing each record.
bool transfer_game_result(GAME_RESULT& result, DATA_DEVICE* device, bool reading)
{
    // Moves 9 bytes, the sum behind GAME_RESULT_SIZE. The two must change together, since that
    // size bounds the number of results accepted from a file.
    TEAM_RECORD_IO io(device, reading);
    io.byte(result.day);
    io.byte(result.month);
    io.int32(result.opponent_id);
    io.byte(result.runs_for);
    io.byte(result.runs_against);
    io.byte(result.at_home);
    return io.ok();
}

bool transfer_draft_list(DRAFT_LIST& entry, DATA_DEVICE* device, bool reading)
{
    TEAM_RECORD_IO io(device, reading);
    io.int32(entry.player_id);
    io.int32(entry.round);
    io.int32(entry.slot);
    io.byte(entry.flag);
    return io.ok();
}

}  // namespace

bool GAME_RESULT::get_from_data_device(DATA_DEVICE* device)
{
    return transfer_game_result(*this, device, true);
}

bool GAME_RESULT::put_to_data_device(DATA_DEVICE* device)
{
    return transfer_game_result(*this, device, false);
}

bool DRAFT_LIST::get_from_data_device(DATA_DEVICE* device)
{
    return transfer_draft_list(*this, device, true);
}

bool DRAFT_LIST::put_to_data_device(DATA_DEVICE* device)
{
    return transfer_draft_list(*this, device, false);
}

// ---- TEAM ----------------------------------------------------------------------

TEAM::TEAM() : TEAM(nullptr, nullptr, nullptr) {}

// The default constructor comes through here with three nulls, so every new team gets its lists
// set up and its two seeds drawn. Each construction takes two draws from the game's random
// numbers, seed_a first, and so moves the sequence for whatever draws next.
TEAM::TEAM(const char* name_text, const char* abbr_text, const char* nickname_text)
    : name(name_text), abbr(abbr_text), nickname(nickname_text)
{
    set_up_lists();
    seed_a = random_1_to_n(SEED_LIMIT);
    seed_b = random_1_to_n(SEED_LIMIT);
}

TEAM::~TEAM()
{
    delete player_involvement_cache;
    // The record book clears its own lists.
    history.remove_all();
    game_results.remove_all();
    scouting_reports.remove_all();
    nation_list.remove_all();
    draft_list.remove_all();
    unsigned_draft_picks.remove_all();
    clear_not_interested();
    logo_cache.remove_all();
    for (CACHED_PICTURE*& picture : texture_pictures) {
        free_cached_picture(picture, 1);
        picture = nullptr;
    }
}

// The callback has to match what a list holds: delete_client for records, delete_id for the int32
// cells made by add_id. The two player lists get no callback here.
void TEAM::set_up_lists()
{
    history.delete_callback = delete_client;
    game_results.delete_callback = delete_client;
    scouting_reports.delete_callback = delete_client;
    draft_list.delete_callback = delete_client;
    logo_cache.delete_callback = delete_client;
    nation_list.delete_callback = delete_id;
    unsigned_draft_picks.delete_callback = delete_id;
    not_interested_list.delete_callback = delete_id;
    player_list.grow_step = 200;
    game_roster_list.grow_step = 200;
}

void TEAM::delete_history() { history.remove_all(); }
void TEAM::delete_logo_cache() { logo_cache.remove_all(); }
void TEAM::delete_scouting_reports() { scouting_reports.remove_all(); }
void TEAM::delete_draft_list() { draft_list.remove_all(); }
void TEAM::clear_nation_list() { nation_list.remove_all(); }

void TEAM::purge_scouting_reports()
{
    // Without a world there is no current year to compare with, so nothing is dropped.
    const WORLD* world = get_game_world();
    if (!world)
        return;
    const int32_t year = world->current_date.year;
    // The index moves on only when a report is kept, because a removal brings the next report into
    // the same place.
    for (int32_t i = 0; i < scouting_reports.count;) {
        const SCOUTING_REPORT* report = static_cast<const SCOUTING_REPORT*>(scouting_reports.get(i));
        // Reports of the current year stay whatever their month: in 2031 one dated 2030 goes and
        // one dated 2031 goes on to the player test.
        bool drop = !report || report->date.year < year;
        if (!drop && report->player_id != 0) {
            const PLAYER* player = current_database ? current_database->get_player(report->player_id) : nullptr;
            // A player who cannot be found is no reason to drop the report; only one found to be
            // deleted or retired is.
            drop = player && (player->deleted || player->retired);
        }
        if (drop)
            scouting_reports.remove_at(i);
        else
            ++i;
    }
}

PLAYER* TEAM::find_player_by_hist_id(const char* historical_id) const
{
    // strcmp must not be given a null pointer, so a null argument is replaced first.
    const char* wanted = historical_id ? historical_id : "";
    for (int32_t i = 0; i < player_list.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(player_list.get(i));
        // Deleted players are passed over, so a later player with the same id can still be found.
        // With several matches the first in list order wins.
        if (player && !player->deleted && std::strcmp(player->historical_id.c_str(), wanted) == 0)
            return player;
    }
    return nullptr;
}

bool TEAM::get_from_data_device(DATA_DEVICE* device)
{
    return transfer(device, true);
}

bool TEAM::put_to_data_device(DATA_DEVICE* device)
{
    return transfer(device, false);
}

void TEAM::compact_sixty_day_list(int32_t* stored) const
{
    // The list is not kept packed, but the record holds only its first 166
    // slots: a player in a later slot would vanish from the list at the next
    // load. Packed, every player fits unless the list is fuller than the
    // record; those beyond are logged, since they cannot be kept.
    int n = 0;
    for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        const int32_t id = rosters[ROSTER_DL60][i];
        if (id == 0)
            continue;
        if (n >= TEAM_DL60_STORED_SLOTS) {
            KELM_STRING line("Team ");
            line.append_int(team_id);
            line.append(": the 60-day disabled list is full, player id ");
            line.append_int(id);
            line.append(" is not saved on it");
            add_to_log_file("TEAM::put_to_data_device", line.c_str(), true);
        }
        // Ids in slots 0, 5 and 180 come out in 0, 1 and 2, in the same order. The buffer must
        // have TEAM_ROSTER_SLOTS places: ids beyond the stored part are still put in it, and the
        // caller writes only the first TEAM_DL60_STORED_SLOTS. The live list keeps its gaps.
        stored[n++] = id;
    }
    while (n < TEAM_ROSTER_SLOTS)
        stored[n++] = 0;
}

bool TEAM::transfer(DATA_DEVICE* device, bool reading)
{
    // Every version test below uses v. A new field needs a new version number, a test on it and,
    // where older files need one, a default in the else branch.
    const int32_t v = reading ? teams_file_version : TEAMS_FILE_VERSION;
    TEAM_RECORD_IO io(device, reading);

    for (auto& kind : depth_charts) {
        for (DEPTH_CHART_ENTRY& entry : kind) {
            io.int32(entry.starter);
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                io.int32(backup.player_id);
                io.int16(backup.starts);
                io.int16(backup.second_value);
            }
        }
    }
    for (auto& lineup : lineups)
        transfer_lineup(io, lineup);
    // The days are stored in two parts: the first four here, those from day 4 on after the 60-day
    // list.
    for (int day = 0; day < 4; ++day)
        transfer_lineup(io, seven_day_lineups[day]);

    // Slots 0 to 5 come before the paired relief slots and 6 to 17 after them; slot 18 joined the
    // layout later and stands near the end, under v > 29.
    for (int i = 0; i < 6; ++i)
        io.int32(pitching_slots[i]);
    for (PAIRED_RELIEF_SLOT& slot : paired_relief_slots) {
        io.int32(slot.player_id);
        io.byte(slot.flag);
    }
    for (int i = 6; i < 18; ++i)
        io.int32(pitching_slots[i]);
    io.byte(next_starter_slot);
    // A stored 0 is turned into 1 on loading, so the loaded value is not 0 whatever the file held.
    if (reading && next_starter_slot == 0)
        next_starter_slot = 1;
    io.byte(rotation_mode);
    io.byte(rotation_size);

    for (auto& phase : strategy) {
        for (auto& cell : phase) {
            // The file's order differs from the array's: the first value stored for a cell is
            // cell[10], the next cell[9], the last cell[0].
            for (int index : STRATEGY_STORED_ORDER)
                io.int32(cell[index]);
        }
    }
    io.int32(favor_avg_obp);
    io.int32(favor_defense_offense);
    io.int32(favor_speed_power);
    io.int32(favor_veterans_prospects);
    io.int32(favor_pitching_hitting);
    io.byte(roster_strategy_reserve[1]);
    io.byte(roster_strategy_reserve[0]);

    io.record(season_stats.batting);
    io.record(season_stats.pitching);
    io.record(season_stats.bullpen_pitching);
    io.record(season_stats.starting_pitching);
    io.record(season_stats.fielding);

    io.int16(standing.g);
    io.int16(standing.w);
    io.int16(standing.l);
    io.int16(standing.pos);
    io.real(standing.pct);
    io.real(standing.gb);
    io.int16(standing.streak);
    io.int16(standing.magic_number);

    transfer_main_finances(io, finances);
    transfer_main_finances(io, finances_last_season);

    transfer_roster(io, rosters.edit(ROSTER_ACTIVE), TEAM_ROSTER_SLOTS);
    transfer_roster(io, rosters.edit(ROSTER_40_MAN), TEAM_ROSTER_SLOTS);
    if (reading) {
        transfer_roster(io, rosters.edit(ROSTER_DL60), TEAM_DL60_STORED_SLOTS);
        // The read fills only the stored part. Without this, a team loaded over an existing one
        // would keep the old ids in the later slots. Plain steps like this one also run after a
        // failed read, as only the calls on io are passed over.
        for (int i = TEAM_DL60_STORED_SLOTS; i < TEAM_ROSTER_SLOTS; ++i)
            rosters.set(ROSTER_DL60, i, 0);
    } else {
        int32_t stored[TEAM_ROSTER_SLOTS];
        compact_sixty_day_list(stored);
        transfer_roster(io, stored, TEAM_DL60_STORED_SLOTS);
    }
    io.byte(beards_allowed);
    for (int day = 4; day < TEAM_SEVEN_DAYS; ++day)
        transfer_lineup(io, seven_day_lineups[day]);
    transfer_roster(io, rosters.edit(ROSTER_ALL), TEAM_ROSTER_SLOTS);

    io.int32(head_scout);
    for (int32_t& scout : scouts)
        io.int32(scout);
    io.int32(manager);
    io.int32(general_manager);
    io.int32(pitching_coach);
    io.int32(hitting_coach);
    io.int32(bench_coach);
    io.int32(owner);
    io.int32(doctor);

    io.int32(team_id);
    io.byte(deleted);
    io.text(name);
    io.text(abbr);
    io.text(nickname);
    io.text(logo_file);
    io.int32(gender);
    io.int32(city_id);
    io.int32(park_id);
    io.int32(league_id);
    io.int32(sub_league_id);
    io.int32(nation_id);
    io.byte(human_team);
    io.int32(human_id);
    io.byte(prevent_any_moves);
    io.colour(background_color_id);
    io.colour(third_color_id);
    io.colour(text_color_id);
    io.int32(level);
    io.int32(parent_team_id);
    for (int32_t& affiliate : affiliates)
        io.int32(affiliate);
    // The stored order is 2, 3, 0, 1 and must stay so, although the array would suggest another.
    io.byte(staff_change_flags[2]);
    io.byte(staff_change_flags[3]);
    io.byte(staff_change_flags[0]);
    io.byte(staff_change_flags[1]);
    for (int32_t& reserve : staff_reserve)
        io.int32(reserve);

    io.byte(allstar_team);
    io.text(historical_id);
    io.int16(rank_last_week);
    io.byte(draft_page_flag);
    io.text(spare_text);
    io.byte(expansion_flag);
    io.byte(team_focus);
    io.byte(focus_set_this_season);
    io.byte(use_seven_day_lineups);
    io.byte(allow_alternative_lineup);
    io.byte(allow_depth_chart_subs);
    io.byte(clear_lineup_after_use);
    for (uint8_t& vs_rhp : seven_day_vs_rhp)
        io.byte(vs_rhp);

    io.text(historical_franchise_id);
    io.record(team_file_date);
    io.text(major_transactions_text);
    io.text(transactions_text);
    io.text(league_news_text);
    io.text(major_league_news_text);
    io.int32(finances.previous_balance);
    io.int32(finances_last_season.previous_balance);

    io.colour(ballcaps_main_color_id);
    io.colour(ballcaps_visor_color_id);
    io.colour(jersey_main_color_id);
    // Older files have no away colour, so the away jersey takes the main colour, which has just
    // been read; the order of the two matters.
    if (v >= 29)
        io.colour(jersey_away_color_id);
    else
        jersey_away_color_id = jersey_main_color_id;
    io.colour(jersey_secondary_color_id);
    io.colour(jersey_pin_stripes_color_id);
    io.int16(home_jersey_template);
    if (v >= 28) {
        io.int16(away_jersey_template);
    } else {
        // An older file's home template is taken over, raised to at least 1: home 0 gives away 1,
        // home 5 gives away 5.
        away_jersey_template = home_jersey_template < 1 ? int16_t(1) : home_jersey_template;
    }
    if (v >= 32) {
        io.int16(home_cap_template);
        io.int16(away_cap_template);
    } else {
        home_cap_template = 1;
        away_cap_template = 1;
    }
    io.byte(team_file_flag);
    io.padding(TEAM_FILE_FLAG_PADDING);

    io.record_list(game_results, GAME_RESULT_SIZE, [] { return new GAME_RESULT; });
    io.record_list(history, 1, [] { return new TEAM_HISTORY(0); });
    // For such a load the record ends here and counts as read in full. The fields below keep the
    // values they had, including the seeds drawn by the constructor.
    if (reading && io.ok() && legacy_generation_load())
        return true;
    io.record_list(scouting_reports, 1, [] { return new SCOUTING_REPORT; });
    transfer_scouting_finances(io, finances);
    transfer_scouting_finances(io, finances_last_season);

    if (v > 2) {
        io.record_list(draft_list, DRAFT_LIST_SIZE, [] { return new DRAFT_LIST; });
        // Done after the whole list has been read, so dropping entries cannot disturb the device's
        // position. The team id was read further up, so the log line names the right team.
        if (reading && io.ok())
            drop_draft_list_entries_outside_slots(team_id, draft_list);
    }
    if (v > 3) {
        for (int32_t& starter : seven_day_starters)
            io.int32(starter);
        io.byte(sit_tired_starter);
    }
    if (v > 4)
        io.int32(fixed_draft_budget);
    if (v > 5)
        io.int32(reserve_b);
    if (v > 7)
        io.id_list(unsigned_draft_picks);
    if (v > 8) {
        io.byte(race_games_behind);
        io.byte(clinch_state);
    }
    if (v > 9)
        io.record(record_book);
    if (v > 10) {
        io.int32(finances.cash_from_owner);
        io.int32(finances.cash_from_trades);
        io.int32(finances_last_season.cash_from_owner);
        io.int32(finances_last_season.cash_from_trades);
    }
    if (v > 11) {
        // Here a season's three items stand together, whereas the budgets below alternate between
        // the seasons item by item; the loops cannot be merged without changing the format.
        for (TEAM_FINANCES* f : {&finances, &finances_last_season}) {
            io.int32(f->local_media_contract);
            io.int32(f->local_media_contract_expires);
            io.int32(f->development_budget);
        }
    }
    if (v > 12) {
        io.int32(finances.draft_budget);
        io.int32(finances_last_season.draft_budget);
    }
    if (v > 13) {
        io.int32(finances.draft_signing_spent);
        io.int32(finances_last_season.draft_signing_spent);
    }
    if (v > 16)
        io.byte(clinch_snapshot);
    if (v > 17) {
        transfer_roster(io, rosters.edit(ROSTER_PLAYOFF), TEAM_ROSTER_SLOTS);
        // Holds a place in the layout: written as 0, and read and dropped so that
        // playoff_additions is found where it belongs.
        int32_t unused = 0;
        io.int32(unused);
        io.int32(playoff_additions);
    }
    // A stored list longer than the limit is dropped whole, while the not-interested list below is
    // cut to its limit and keeps its first ids.
    if (v > 18)
        io.id_list(nation_list, -1, TEAM_NATION_LIST_LOAD_LIMIT);
    if (v > 19)
        io.byte(title_mark);
    if (v > 20) {
        io.byte(draft_mark);
        io.byte(players_drafted);
    }
    if (v > 21)
        io.int32(projected_budget_override);
    if (v > 22)
        transfer_roster(io, rosters.edit(ROSTER_INTERNATIONAL), TEAM_ROSTER_SLOTS);
    if (v > 23) {
        io.int32(international_pool);
        io.int32(international_pool_left);
    }
    if (v > 24) {
        io.text(home_jersey_texture);
        io.text(home_cap_texture);
        io.text(logo_source_file);
    }
    // The fields do not stand in version order: this one needs version 27, yet comes before the
    // seeds, which need only 26. A version 26 file skips it and goes straight to the seeds.
    if (v > 26) {
        io.text(away_jersey_texture);
        io.text(away_cap_texture);
    }
    if (v > 25) {
        io.int32(seed_a);
        // A failed read skips this branch, so it takes no random numbers. For an older file the
        // seeds are drawn anew at each load and differ until the team is saved in the newer
        // layout.
        io.int32(seed_b);
    } else if (io.ok()) {
        seed_a = random_1_to_n(SEED_LIMIT);
        seed_b = random_1_to_n(SEED_LIMIT);
    }
    if (v > 29) {
        io.int32(pitching_slots[18]);
        io.byte(allow_sp_in_relief);
    }
    if (v > 30)
        io.id_list(not_interested_list, TEAM_NOT_INTERESTED_LOAD_LIMIT);
    if (v > 32)
        io.byte(update_pictures);
    return io.ok();
}

namespace {

// The next of three result slots of one text operation.
KELM_STRING& next_result(KELM_STRING (&ring)[3], int& next)
{
    // The slots are used in the order 0, 1, 2, 0, so a returned text stands for two further calls
    // of the same operation and is overwritten by the third. That lets one expression use several
    // names at once.
    KELM_STRING& result = ring[next];
    next = (next + 1) % 3;
    return result;
}

}  // namespace

const char* TEAM::get_name_in_year(int32_t year, bool with_nickname) const
{
    // One ring for every team, not one per team, so calls on other teams use up the slots too. A
    // caller who needs the text for longer must copy it.
    static KELM_STRING ring[3];
    static int next = 0;
    KELM_STRING& result = next_result(ring, next);
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = static_cast<const TEAM_HISTORY*>(history.get(i));
        // An entry without a name is passed over, so another entry of the same year, or else the
        // current name, can answer.
        if (!entry || entry->year != year || entry->name.is_empty())
            continue;
        result.set(entry->name.c_str());
        // Only that year's nickname is added. When the entry has none, the name stands alone and
        // the current nickname is not borrowed.
        if (with_nickname && !entry->nickname.is_empty()) {
            result.append(" ");
            result.append(entry->nickname.c_str());
        }
        return result.c_str();
    }
    if (name.is_empty()) {
        // A nameless team gives a single space, without its nickname, so the result is never null
        // or empty.
        result.set(" ");
        return result.c_str();
    }
    result.set(name.c_str());
    if (with_nickname && !nickname.is_empty()) {
        result.append(" ");
        result.append(nickname.c_str());
    }
    return result.c_str();
}

int32_t TEAM::get_sub_league_in_year(int32_t year) const
{
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = static_cast<const TEAM_HISTORY*>(history.get(i));
        // The entry's value is returned as it stands, even 0; only a year without an entry falls
        // back to the current sub-league.
        if (entry && entry->year == year)
            return entry->sub_league_id;
    }
    return sub_league_id;
}

const char* TEAM::get_abbreviation_in_year(int32_t year) const
{
    // A ring of its own, so asking for abbreviations does not overwrite texts returned by
    // get_name_in_year.
    static KELM_STRING ring[3];
    static int next = 0;
    KELM_STRING& result = next_result(ring, next);
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = static_cast<const TEAM_HISTORY*>(history.get(i));
        if (entry && entry->year == year && !entry->abbr.is_empty()) {
            result.set(entry->abbr.c_str());
            return result.c_str();
        }
    }
    result.set(abbr.is_empty() ? " " : abbr.c_str());
    return result.c_str();
}
