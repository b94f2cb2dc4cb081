// The team part of an online league's team file: what the owner controls of
// one team. A peer's file may hold anything, so the reader takes the part
// into a scratch copy, checks it against the organisation and only then lets
// it reach the team.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/team/team_file_internal.h"
#include "platform/data_device.h"
#include "platform/log_file.h"

namespace {

// The stored order of the 23 settings of a strategy cell (as in teams.dat).
constexpr int STRATEGY_STORED_ORDER[STRATEGY_SETTINGS] = {10, 9, 7,  20, 17, 11, 12, 16, 6,  5,  18, 15,
                                                          8,  19, 4, 3,  2,  14, 1,  21, 22, 13, 0};
// The reader takes these bytes too, though it compares them with nothing; left unread, they would
// be taken for the start of whatever follows the part.
constexpr int32_t TRAILING_ZERO_BYTES = 60;
// Both ends are allowed: part_fault lets -5 and 5 pass and refuses -6 and 6. The other limits
// below are inclusive in the same way.
constexpr int32_t STRATEGY_MIN = -5;
constexpr int32_t STRATEGY_MAX = 5;
constexpr int32_t ROSTER_STRATEGY_MIN = -10;
constexpr int32_t ROSTER_STRATEGY_MAX = 10;
constexpr uint8_t ROTATION_MAX = ROTATION_SLOTS;
constexpr uint8_t LINEUP_POSITION_MAX = 10;
constexpr uint8_t TEAM_FOCUS_MAX = FOCUS_REBUILDING;
constexpr double TICKET_PRICE_MAX = 1000000.0;
// A text of the part longer than this is no transaction log of one day.
constexpr int32_t TEXT_LENGTH_MAX = 1 << 20;

// Moves each value whole in one direction; after the first failure nothing
// more moves and the device's error flag is set.
class PART_IO {
public:
    // The device is borrowed and has to outlive this object. The direction is fixed for the whole
    // walk, so one object either reads or writes and never mixes the two.
    PART_IO(DATA_DEVICE* device, bool reading) : device(device), reading(reading) {}
    bool ok() const { return good; }

    // The type of the field picks the overload and with it the width in the file. A field whose
    // type changed in TEAM but not in TEAM_FILE_PART would make the writer and the reader move
    // different numbers of bytes, and everything after it would be misread.
    void v(uint8_t& x) { step(reading ? read_char(device, &x) : write_char(device, x)); }
    void v(int16_t& x) { step(reading ? read_short(device, &x) : write_short(device, x)); }
    void v(int32_t& x) { step(reading ? read_long(device, &x) : write_long(device, x)); }
    void v(double& x) { step(reading ? read_double(device, &x) : write_double(device, x)); }
    // Dates and texts come through here and bring their own stored form, so the size of a part is
    // not constant: it grows with the four texts and the two id lists.
    void v(DATA_DEVICE_CLIENT& x) { step(reading ? x.get_from_data_device(device) : x.put_to_data_device(device)); }

    // An id list: the PTRARRAY of a team when writing, a vector when reading.
    void ids(PTRARRAY& list)
    {
        int32_t n = list.count;
        v(n);
        for (int32_t i = 0; i < n && good; ++i) {
            const int32_t* cell = static_cast<const int32_t*>(list.get(i));
            // A null cell is written as 0 rather than skipped, because the count already written
            // has to match the number of ids that follow.
            int32_t id = cell ? *cell : 0;
            v(id);
        }
    }
    void ids(std::vector<int32_t>& list)
    {
        int32_t n = int32_t(list.size());
        v(n);
        // The count comes from the file, so it is held against the bytes that are left before
        // memory is asked for. A count of 0x7fffffff would otherwise make assign below reserve
        // room for that many ids before the first one was read, and a negative one would turn into
        // a huge size_t.
        if (good && reading && (n < 0 || n > device->remaining() / ID_BYTES))
            fail();
        if (!good)
            return;
        // Reached only with an accepted count. When writing, the list keeps its own ids, and the
        // loop below serves both directions.
        if (reading)
            list.assign(size_t(n), 0);
        for (int32_t& id : list)
            v(id);
    }

    void zeros(int32_t n)
    {
        // A part that ends inside the padding counts as cut short, just as one that ends inside a
        // field does.
        if (good && reading && device->remaining() < n)
            fail();
        for (int32_t i = 0; i < n && good; ++i) {
            uint8_t zero = 0;
            v(zero);
        }
    }

private:
    // Once good is false nothing sets it back, so a single ok() at the end of a walk answers for
    // every move before it.
    void step(bool moved)
    {
        if (good && !moved)
            fail();
    }
    void fail()
    {
        // The flag on the device tells a caller who holds only the device that the data was bad,
        // also where the bytes could be read but made no sense, as with a negative count.
        good = false;
        device->error = 1;
    }

    DATA_DEVICE* device;
    bool reading;
    bool good = true;
};

void lineup(PART_IO& io, LINEUP_SPOT (&spots)[TEAM_LINEUP_SPOTS])
{
    for (LINEUP_SPOT& spot : spots) {
        io.v(spot.player_id);
        io.v(spot.position);
    }
}

void roster(PART_IO& io, int32_t (&slots)[TEAM_ROSTER_SLOTS])
{
    for (int32_t& id : slots)
        io.v(id);
}

// A list as the walk below reaches it. The writer's walk takes the team's
// lists for writing though it only reads them: counted as the reader's are.
int32_t (&roster_row(TEAM_FILE_PART& p, int list))[TEAM_ROSTER_SLOTS]
{
    return p.rosters[list];
}
int32_t (&roster_row(TEAM& p, int list))[TEAM_ROSTER_SLOTS]
{
    return p.rosters.edit(list);
}

// One walk for the writer (P = TEAM) and the reader (P = TEAM_FILE_PART),
// so the two cannot drift apart.
template <typename P>
bool transfer_part(PART_IO& io, P& p)
{
    // The order of the moves from here to the end is the file layout itself. Swapping two of them
    // keeps the writer and the reader in step with each other, but files already written under the
    // same TEAM_FILE_FORMAT would then be misread.
    for (auto& kind : p.depth_charts) {
        for (DEPTH_CHART_ENTRY& entry : kind) {
            io.v(entry.starter);
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                io.v(backup.player_id);
                io.v(backup.starts);
                io.v(backup.second_value);
            }
        }
    }
    for (auto& spots : p.lineups)
        lineup(io, spots);
    for (auto& spots : p.seven_day_lineups)
        lineup(io, spots);

    // The pitching slots are stored in three pieces: 0 to 5 here, 6 to 17 after the paired relief
    // slots, and 18 near the end, after the playoff list.
    for (int i = 0; i < 6; ++i)
        io.v(p.pitching_slots[i]);
    for (PAIRED_RELIEF_SLOT& slot : p.paired_relief_slots) {
        io.v(slot.player_id);
        io.v(slot.flag);
    }
    for (int i = 6; i < 18; ++i)
        io.v(p.pitching_slots[i]);
    io.v(p.next_starter_slot);
    io.v(p.rotation_mode);
    io.v(p.rotation_size);

    // Settings go in the order of the table, not of the array: the first value stored for a cell
    // is cell[10], the second cell[9], the last cell[0]. The table has to name each index from 0
    // to 22 once, or a setting would be lost.
    for (auto& phase : p.strategy)
        for (auto& cell : phase)
            for (int index : STRATEGY_STORED_ORDER)
                io.v(cell[index]);
    io.v(p.favor_avg_obp);
    io.v(p.favor_defense_offense);
    io.v(p.favor_speed_power);
    io.v(p.favor_veterans_prospects);
    io.v(p.favor_pitching_hitting);
    // These two bytes are stored last one first, and the four staff change flags further down as
    // 2, 3, 0, 1. A loop in index order would exchange their values.
    io.v(p.roster_strategy_reserve[1]);
    io.v(p.roster_strategy_reserve[0]);

    roster(io, roster_row(p, ROSTER_ACTIVE));
    roster(io, roster_row(p, ROSTER_40_MAN));
    roster(io, roster_row(p, ROSTER_DL60));
    roster(io, roster_row(p, ROSTER_ALL));
    roster(io, roster_row(p, ROSTER_INTERNATIONAL));

    io.v(p.head_scout);
    for (int32_t& scout : p.scouts)
        io.v(scout);
    io.v(p.manager);
    io.v(p.general_manager);
    io.v(p.pitching_coach);
    io.v(p.hitting_coach);
    io.v(p.bench_coach);
    io.v(p.doctor);

    io.v(p.staff_change_flags[2]);
    io.v(p.staff_change_flags[3]);
    io.v(p.staff_change_flags[0]);
    io.v(p.staff_change_flags[1]);
    io.v(p.draft_page_flag);
    io.v(p.team_focus);
    io.v(p.use_seven_day_lineups);
    io.v(p.allow_alternative_lineup);
    io.v(p.allow_depth_chart_subs);
    io.v(p.clear_lineup_after_use);
    for (uint8_t& vs_rhp : p.seven_day_vs_rhp)
        io.v(vs_rhp);
    // The layout holds this byte twice. When reading, the value that stands here replaces the one
    // read above.
    io.v(p.team_focus);

    // Of the finances only the ticket price and the six amounts further down travel. The other
    // fields of the scratch copy's finances keep their initial values, which is why
    // apply_team_file_part copies these seven one by one and not the whole struct.
    io.v(p.finances.ticket_price);
    io.v(p.team_file_date);
    io.v(p.major_transactions_text);
    io.v(p.transactions_text);
    io.v(p.league_news_text);
    io.v(p.major_league_news_text);
    io.v(p.finances.development_budget);
    io.v(p.finances.scouting_budget);
    io.v(p.finances.scouting_major);
    io.v(p.finances.scouting_minor);
    io.v(p.finances.scouting_amateur);
    io.v(p.finances.scouting_international);

    for (int32_t& starter : p.seven_day_starters)
        io.v(starter);
    io.v(p.sit_tired_starter);
    io.ids(p.nation_list);
    roster(io, roster_row(p, ROSTER_PLAYOFF));
    io.v(p.playoff_additions);
    io.v(p.pitching_slots[18]);
    io.v(p.allow_sp_in_relief);
    io.ids(p.not_interested_list);
    io.zeros(TRAILING_ZERO_BYTES);
    return io.ok();
}

// An id of 0 is an empty slot and passes. Any other id has to be in the list, which must be sorted
// for the binary search; make_team_file_scope sees to that.
bool in(const std::vector<int32_t>& sorted, int32_t id)
{
    return id == 0 || std::binary_search(sorted.begin(), sorted.end(), id);
}

// Returns the text of the first fault met, or null. The texts are string literals, so the caller
// may keep the pointer.
const char* part_fault(const TEAM_FILE_PART& p, const TEAM_FILE_SCOPE& scope)
{
    const std::vector<int32_t>& players = scope.players;
    for (const auto& kind : p.depth_charts)
        for (const DEPTH_CHART_ENTRY& entry : kind) {
            if (!in(players, entry.starter))
                return "a depth chart names a player outside the organisation";
            for (const DEPTH_CHART_BACKUP& backup : entry.backups)
                if (!in(players, backup.player_id))
                    return "a depth chart names a player outside the organisation";
        }
    auto spots_fault = [&](const LINEUP_SPOT(&spots)[TEAM_LINEUP_SPOTS]) -> const char* {
        for (const LINEUP_SPOT& spot : spots) {
            if (!in(players, spot.player_id))
                return "a lineup names a player outside the organisation";
            if (spot.position > LINEUP_POSITION_MAX)
                return "a lineup position is out of range";
        }
        return nullptr;
    };
    for (const auto& spots : p.lineups)
        if (const char* fault = spots_fault(spots))
            return fault;
    for (const auto& spots : p.seven_day_lineups)
        if (const char* fault = spots_fault(spots))
            return fault;
    for (int32_t id : p.pitching_slots)
        if (!in(players, id))
            return "the pitching staff names a player outside the organisation";
    for (const PAIRED_RELIEF_SLOT& slot : p.paired_relief_slots)
        if (!in(players, slot.player_id))
            return "the pitching staff names a player outside the organisation";
    for (int32_t id : p.seven_day_starters)
        if (!in(players, id))
            return "a starter names a player outside the organisation";
    // Both fields are unsigned bytes, so only the upper end needs a test.
    if (p.next_starter_slot > ROTATION_MAX || p.rotation_size > ROTATION_MAX)
        return "rotation out of range";
    for (const auto& phase : p.strategy)
        for (const auto& cell : phase)
            for (int32_t value : cell)
                if (value < STRATEGY_MIN || value > STRATEGY_MAX)
                    return "strategy out of range";
    for (int32_t value : {p.favor_avg_obp, p.favor_defense_offense, p.favor_speed_power, p.favor_veterans_prospects,
                          p.favor_pitching_hitting})
        if (value < ROSTER_STRATEGY_MIN || value > ROSTER_STRATEGY_MAX)
            return "roster strategy out of range";
    for (const auto& list : p.rosters)
        for (int32_t id : list)
            if (!in(players, id))
                return "a roster list names a player outside the organisation";
    // The not-interested list names other clubs' players; only a cell
    // naming no one at all is damage.
    for (int32_t id : p.not_interested_list)
        if (id <= 0)
            return "the not-interested list names no player";
    // The slots are listed by hand. A staff slot added to the part has to be added here as well as
    // in transfer_part and apply_team_file_part, or its id would reach the team unchecked.
    for (int32_t id : {p.head_scout, p.scouts[0], p.scouts[1], p.scouts[2], p.scouts[3], p.scouts[4], p.manager,
                       p.general_manager, p.pitching_coach, p.hitting_coach, p.bench_coach, p.doctor})
        if (!in(scope.staff, id))
            return "a staff slot names a coach outside the organisation's staff";
    if (p.team_focus > TEAM_FOCUS_MAX)
        return "team focus out of range";
    // The test for a finite number is needed because both comparisons are false for a NaN, which
    // would otherwise pass as a price.
    if (!std::isfinite(p.finances.ticket_price) || p.finances.ticket_price < 0.0
        || p.finances.ticket_price > TICKET_PRICE_MAX)
        return "ticket price out of range";
    for (int32_t value : {p.finances.development_budget, p.finances.scouting_budget, p.finances.scouting_major,
                          p.finances.scouting_minor, p.finances.scouting_amateur, p.finances.scouting_international})
        if (value < 0)
            return "budget out of range";
    if (int32_t(p.nation_list.size()) > TEAM_NATION_LIST_LOAD_LIMIT)
        return "nation list too long";
    for (const KELM_STRING* text : {&p.major_transactions_text, &p.transactions_text, &p.league_news_text,
                                    &p.major_league_news_text})
        if (int32_t(std::strlen(text->c_str())) > TEXT_LENGTH_MAX)
            return "transaction text too long";
    return nullptr;
}

// The list holds pointers to ids, so each id gets a cell of its own on the heap. When add reports
// false the list has not taken the cell, and it is freed here.
void add_id(PTRARRAY& list, int32_t id)
{
    int32_t* cell = new int32_t(id);
    if (!list.add(cell))
        delete cell;
}

bool list_has(const PTRARRAY& list, int32_t id)
{
    for (int32_t i = 0; i < list.count; ++i) {
        const int32_t* cell = static_cast<const int32_t*>(list.get(i));
        if (cell && *cell == id)
            return true;
    }
    return false;
}

}  // namespace

// Without a team the scope stays empty, and then only empty slots pass the check. The scope has to
// be built before the part is applied: afterwards the roster lists would already hold the file's
// ids and vouch for themselves.
TEAM_FILE_SCOPE make_team_file_scope(const TEAM* team)
{
    TEAM_FILE_SCOPE scope;
    if (!team)
        return scope;
    std::vector<const TEAM*> organisation{team};
    for (int32_t affiliate_id : team->affiliates) {
        const TEAM* affiliate =
            affiliate_id > 0 && current_database ? current_database->get_team(affiliate_id) : nullptr;
        // An affiliate id that finds no team is left out, and the team itself is not entered a
        // second time.
        if (affiliate && affiliate != team)
            organisation.push_back(affiliate);
    }
    for (const TEAM* member : organisation)
        for (const auto& list : member->rosters)
            for (int32_t id : list)
                if (id > 0)
                    scope.players.push_back(id);
    // A pick signed on the owner's machine comes on a roster list of the file.
    for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i) {
        const int32_t* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i));
        // A pick counts only while the database still knows the player, so a stale id on the pick
        // list opens nothing to the file.
        if (id && *id > 0 && current_database && current_database->get_player(*id))
            scope.players.push_back(*id);
    }
    PTRARRAY staff;
    team->collect_organization_staff(&staff);
    for (int32_t i = 0; i < staff.count; ++i)
        if (const COACH* coach = static_cast<const COACH*>(staff.get(i)))
            scope.staff.push_back(coach->id);
    // A player usually stands on several lists of his team, so the ids come with repeats. Sorting
    // is what the binary search relies on and also what lets unique see equal ids side by side.
    for (std::vector<int32_t>* ids : {&scope.players, &scope.staff}) {
        std::sort(ids->begin(), ids->end());
        ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
    }
    return scope;
}

// The team is not const because the walk shared with the reader takes its fields by reference.
bool write_team_file_part(TEAM* team, DATA_DEVICE* device)
{
    if (!team || !device)
        return false;
    PART_IO io(device, false);
    return transfer_part(io, *team);
}

// Expects both pointers to be set. After false the part may be filled up to the failure, so it
// must be thrown away and not applied.
bool read_team_file_part(TEAM_FILE_PART* part, DATA_DEVICE* device)
{
    PART_IO io(device, true);
    return transfer_part(io, *part);
}

const char* check_team_file_part(const TEAM_FILE_PART& part, const TEAM_FILE_SCOPE& scope)
{
    return part_fault(part, scope);
}

// Nothing is tested for range or membership here and nothing is reported back, so the part must
// have passed check_team_file_part.
void apply_team_file_part(TEAM* team, const TEAM_FILE_PART& p)
{
    std::memcpy(team->depth_charts, p.depth_charts, sizeof team->depth_charts);
    std::memcpy(team->lineups, p.lineups, sizeof team->lineups);
    std::memcpy(team->seven_day_lineups, p.seven_day_lineups, sizeof team->seven_day_lineups);
    std::memcpy(team->pitching_slots, p.pitching_slots, sizeof team->pitching_slots);
    std::memcpy(team->paired_relief_slots, p.paired_relief_slots, sizeof team->paired_relief_slots);
    team->next_starter_slot = p.next_starter_slot;
    team->rotation_mode = p.rotation_mode;
    team->rotation_size = p.rotation_size;
    std::memcpy(team->strategy, p.strategy, sizeof team->strategy);
    team->favor_avg_obp = p.favor_avg_obp;
    team->favor_defense_offense = p.favor_defense_offense;
    team->favor_speed_power = p.favor_speed_power;
    team->favor_veterans_prospects = p.favor_veterans_prospects;
    team->favor_pitching_hitting = p.favor_pitching_hitting;
    std::memcpy(team->roster_strategy_reserve, p.roster_strategy_reserve, sizeof team->roster_strategy_reserve);
    // The lists are copied one at a time through edit, the team's way to reach a list for writing.
    for (int list : {ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60, ROSTER_ALL, ROSTER_INTERNATIONAL, ROSTER_PLAYOFF})
        std::memcpy(team->rosters.edit(list), p.rosters[list], sizeof p.rosters[list]);
    team->head_scout = p.head_scout;
    std::memcpy(team->scouts, p.scouts, sizeof team->scouts);
    team->manager = p.manager;
    team->general_manager = p.general_manager;
    team->pitching_coach = p.pitching_coach;
    team->hitting_coach = p.hitting_coach;
    team->bench_coach = p.bench_coach;
    team->doctor = p.doctor;
    std::memcpy(team->staff_change_flags, p.staff_change_flags, sizeof team->staff_change_flags);
    team->draft_page_flag = p.draft_page_flag;
    team->team_focus = p.team_focus;
    team->use_seven_day_lineups = p.use_seven_day_lineups;
    team->allow_alternative_lineup = p.allow_alternative_lineup;
    team->allow_depth_chart_subs = p.allow_depth_chart_subs;
    team->clear_lineup_after_use = p.clear_lineup_after_use;
    std::memcpy(team->seven_day_vs_rhp, p.seven_day_vs_rhp, sizeof team->seven_day_vs_rhp);
    team->finances.ticket_price = p.finances.ticket_price;
    team->team_file_date = p.team_file_date;
    team->major_transactions_text = p.major_transactions_text;
    team->transactions_text = p.transactions_text;
    team->league_news_text = p.league_news_text;
    team->major_league_news_text = p.major_league_news_text;
    team->finances.development_budget = p.finances.development_budget;
    team->finances.scouting_budget = p.finances.scouting_budget;
    team->finances.scouting_major = p.finances.scouting_major;
    team->finances.scouting_minor = p.finances.scouting_minor;
    team->finances.scouting_amateur = p.finances.scouting_amateur;
    team->finances.scouting_international = p.finances.scouting_international;
    std::memcpy(team->seven_day_starters, p.seven_day_starters, sizeof team->seven_day_starters);
    team->sit_tired_starter = p.sit_tired_starter;
    // The nation list is replaced by the file's, whereas the not-interested list below is only
    // added to: ids the team already holds there stay.
    team->clear_nation_list();
    for (int32_t id : p.nation_list)
        add_id(team->nation_list, id);
    team->playoff_additions = p.playoff_additions;
    team->allow_sp_in_relief = p.allow_sp_in_relief;
    // At most this many ids join the not-interested list from one file; one
    // already on it is not listed twice, one naming no player of this
    // database is dropped.
    int32_t added = 0;
    for (int32_t id : p.not_interested_list) {
        if (added >= TEAM_NOT_INTERESTED_LOAD_LIMIT)
            break;
        // Counted before the tests below, so an id that is dropped or already listed uses up one
        // of the places too.
        ++added;
        // Without a database there is nothing to look the id up in, and it is taken as it is.
        if (current_database && !current_database->get_player(id))
            continue;
        if (!list_has(team->not_interested_list, id))
            add_id(team->not_interested_list, id);
    }
}

bool write_team_file_data(TEAM* team, DATA_DEVICE* device)
{
    return write_team_file_part(team, device);
}

bool read_team_file_data(TEAM* team, DATA_DEVICE* device)
{
    if (!team || !device)
        return false;
    // The part holds every lineup, chart and roster list of a team, so it lives on the heap and
    // not on the stack.
    auto part = std::make_unique<TEAM_FILE_PART>();
    if (!read_team_file_part(part.get(), device))
        return false;
    // The scope is made from the team as it stands, still untouched by the file. A refused part
    // has been read to its end, so the device then stands behind it, and the reason goes to the
    // log because the caller only gets false.
    if (const char* fault = check_team_file_part(*part, make_team_file_scope(team))) {
        char line[160];
        snprintf(line, sizeof line, "the team part for team %d is refused: %s", int(team->team_id), fault);
        add_to_log_file("read_team_file_data", line, true);
        return false;
    }
    apply_team_file_part(team, *part);
    return true;
}
