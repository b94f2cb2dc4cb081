#include "model/staff/scouting_report.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/database/load_switches.h"
#include "model/world/world.h"
#include "platform/log_file.h"

int32_t scouting_file_version = SCOUTING_FILE_VERSION;

namespace {

constexpr int32_t GROUND_FLY_OF_OLD_RECORDS = 54;
constexpr int32_t STORED_DATE_SIZE = 7;

// Pitches in their stored order; the cutter, added later, follows the rest.
constexpr int STORED_PITCH_ORDER[] = {
    SCOUTED_RATINGS::FASTBALL,  SCOUTED_RATINGS::SLIDER,   SCOUTED_RATINGS::CURVEBALL,
    SCOUTED_RATINGS::SCREWBALL, SCOUTED_RATINGS::FORKBALL, SCOUTED_RATINGS::CHANGEUP,
    SCOUTED_RATINGS::SINKER,    SCOUTED_RATINGS::SPLITTER, SCOUTED_RATINGS::KNUCKLEBALL,
    SCOUTED_RATINGS::CIRCLE_CHANGEUP, SCOUTED_RATINGS::KNUCKLE_CURVE,
};

// Bytes of a report record under a version. Every record is fixed-size, so
// a reader checks the whole record against what is left before it starts
// and a cut record changes no field.
int32_t stored_report_size(int32_t version, bool template_import)
{
    int32_t size = 0;
    if (version < 5)
        size += 4;
    size += 4 + 4 + 1 + 4 + STORED_DATE_SIZE + 1;  // ids, flag, reserved, date, discarded
    size += 5 * 4;                                  // league, position, grades
    size += 4 * 7;                                  // batting groups
    size += 4;                                      // batting misc
    size += 3 * 6 + 5;                              // pitching groups
    size += 4 + 9 + 3;                              // stamina, fielding, running
    if (template_import)
        return size;
    size += 4 + 4;  // times scouted, team
    if (version >= 3)
        size += 2 * 11;
    if (version >= 4)
        size += 1 + 1 + 4;
    if (version >= 6)
        size += 4;
    return size;
}

bool read_batting_group(DATA_DEVICE* device, SCOUTED_RATINGS::BATTING_GROUP* group)
{
    group->babip = 0;
    return read_char(device, &group->contact) && read_char(device, &group->gap) &&
           read_short(device, &group->power) && read_char(device, &group->eye) &&
           read_char(device, &group->strikeouts) && read_char(device, &group->hp);
}

bool write_batting_group(DATA_DEVICE* device, const SCOUTED_RATINGS::BATTING_GROUP& group)
{
    return write_char(device, group.contact) && write_char(device, group.gap) && write_short(device, group.power) &&
           write_char(device, group.eye) && write_char(device, group.strikeouts) && write_char(device, group.hp);
}

bool read_pitching_group(DATA_DEVICE* device, SCOUTED_RATINGS::PITCHING_GROUP* group, bool with_wild_pitch)
{
    group->wild_pitch = 0;
    return read_char(device, &group->stuff) && read_char(device, &group->control) &&
           read_char(device, &group->movement) && read_char(device, &group->balk) && read_char(device, &group->hp) &&
           (!with_wild_pitch || read_char(device, &group->wild_pitch));
}

bool write_pitching_group(DATA_DEVICE* device, const SCOUTED_RATINGS::PITCHING_GROUP& group, bool with_wild_pitch)
{
    return write_char(device, group.stuff) && write_char(device, group.control) &&
           write_char(device, group.movement) && write_char(device, group.balk) && write_char(device, group.hp) &&
           (!with_wild_pitch || write_char(device, group.wild_pitch));
}

// The fielding, running and misc groups are plain byte runs.
bool read_bytes(DATA_DEVICE* device, uint8_t* const* bytes, int n)
{
    for (int i = 0; i < n; ++i)
        if (!read_char(device, bytes[i]))
            return false;
    return true;
}

bool write_bytes(DATA_DEVICE* device, uint8_t* const* bytes, int n)
{
    for (int i = 0; i < n; ++i)
        if (!write_char(device, *bytes[i]))
            return false;
    return true;
}

bool transfer_fielding(DATA_DEVICE* device, SCOUTED_RATINGS::FIELDING_GROUP* f, bool reading)
{
    uint8_t* const bytes[] = {&f->infield_range, &f->infield_arm,     &f->turn_doubleplay,
                              &f->outfield_range, &f->outfield_arm,   &f->catcher_arm,
                              &f->catcher_ability, &f->infield_error, &f->outfield_error};
    return reading ? read_bytes(device, bytes, 9) : write_bytes(device, bytes, 9);
}

bool transfer_running(DATA_DEVICE* device, SCOUTED_RATINGS::RUNNING_GROUP* r, bool reading)
{
    uint8_t* const bytes[] = {&r->speed, &r->stealing, &r->baserunning};
    return reading ? read_bytes(device, bytes, 3) : write_bytes(device, bytes, 3);
}

bool transfer_batting_misc(DATA_DEVICE* device, SCOUTED_RATINGS::BATTING_MISC* m, bool reading)
{
    uint8_t* const bytes[] = {&m->bunt, &m->bunt_for_hit, &m->hitter_type, &m->groundball_pct};
    return reading ? read_bytes(device, bytes, 4) : write_bytes(device, bytes, 4);
}

bool transfer_pitch_block(DATA_DEVICE* device, uint8_t* pitches, bool reading)
{
    for (int kind : STORED_PITCH_ORDER) {
        bool ok = reading ? read_char(device, &pitches[kind]) : write_char(device, pitches[kind]);
        if (!ok)
            return false;
    }
    return true;
}

bool fail(DATA_DEVICE* device)
{
    device->error = 1;
    return false;
}

}  // namespace

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = scouting_file_version;
    const bool template_import = world_template_import != 0;
    if (device->remaining() < stored_report_size(version, template_import))
        return fail(device);

    *this = SCOUTING_REPORT();
    if (version < 5) {
        int32_t dropped = 0;
        if (!read_long(device, &dropped))
            return false;
    }
    if (!read_long(device, &player_id) || !read_long(device, &scout_id) || !read_char(device, &quick_scout) ||
        !read_long(device, &reserved_1) || !date.get_from_data_device(device) || !read_char(device, &discarded))
        return false;
    if (!read_long(device, &league_id) || !read_long(device, &position) || !read_long(device, &rating_20_80) ||
        !read_long(device, &reserved_2) || !read_long(device, &potential_20_80))
        return false;
    if (!read_batting_group(device, &ratings.batting_overall) || !read_batting_group(device, &ratings.batting_vsr) ||
        !read_batting_group(device, &ratings.batting_vsl) || !read_batting_group(device, &ratings.batting_talent) ||
        !transfer_batting_misc(device, &ratings.batting_misc, true))
        return false;
    if (!read_pitching_group(device, &ratings.pitching_overall, true) ||
        !read_pitching_group(device, &ratings.pitching_vsr, true) ||
        !read_pitching_group(device, &ratings.pitching_vsl, true) ||
        !read_pitching_group(device, &ratings.pitching_talent, false))
        return false;
    if (!read_long(device, &ratings.stamina) || !transfer_fielding(device, &ratings.fielding, true) ||
        !transfer_running(device, &ratings.running, true))
        return false;
    ratings.ground_fly = GROUND_FLY_OF_OLD_RECORDS;
    if (template_import)
        return true;
    if (!read_long(device, &times_scouted) || !read_long(device, &team_id))
        return false;
    if (version >= 3 && (!transfer_pitch_block(device, ratings.pitches, true) ||
                         !transfer_pitch_block(device, ratings.pitches_talent, true)))
        return false;
    if (version >= 4 &&
        (!read_char(device, &ratings.pitches[SCOUTED_RATINGS::CUTTER]) ||
         !read_char(device, &ratings.pitches_talent[SCOUTED_RATINGS::CUTTER]) || !read_long(device, &ratings.velocity)))
        return false;
    if (version >= 6 && !read_long(device, &ratings.ground_fly))
        return false;
    return true;
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, player_id) || !write_long(device, scout_id) || !write_char(device, quick_scout) ||
        !write_long(device, reserved_1) || !date.put_to_data_device(device) || !write_char(device, discarded))
        return false;
    if (!write_long(device, league_id) || !write_long(device, position) || !write_long(device, rating_20_80) ||
        !write_long(device, reserved_2) || !write_long(device, potential_20_80))
        return false;
    if (!write_batting_group(device, ratings.batting_overall) || !write_batting_group(device, ratings.batting_vsr) ||
        !write_batting_group(device, ratings.batting_vsl) || !write_batting_group(device, ratings.batting_talent) ||
        !transfer_batting_misc(device, &ratings.batting_misc, false))
        return false;
    if (!write_pitching_group(device, ratings.pitching_overall, true) ||
        !write_pitching_group(device, ratings.pitching_vsr, true) ||
        !write_pitching_group(device, ratings.pitching_vsl, true) ||
        !write_pitching_group(device, ratings.pitching_talent, false))
        return false;
    if (!write_long(device, ratings.stamina) || !transfer_fielding(device, &ratings.fielding, false) ||
        !transfer_running(device, &ratings.running, false))
        return false;
    if (!write_long(device, times_scouted) || !write_long(device, team_id))
        return false;
    if (!transfer_pitch_block(device, ratings.pitches, false) ||
        !transfer_pitch_block(device, ratings.pitches_talent, false))
        return false;
    return write_char(device, ratings.pitches[SCOUTED_RATINGS::CUTTER]) &&
           write_char(device, ratings.pitches_talent[SCOUTED_RATINGS::CUTTER]) &&
           write_long(device, ratings.velocity) && write_long(device, ratings.ground_fly);
}

void SCOUTING_REPORT::scout_player(int32_t player_id, SCOUTING_REPORT* report, int32_t scout_id, bool quick)
{
    (void)quick;
    if (!report)
        return;
    report->scout_id = scout_id;
    report->player_id = player_id;
    if (current_database && current_database->world)
        report->date = current_database->world->current_date;
}

void SCOUTING_REPORT::update_report(SCOUTING_REPORT* report, bool quick)
{
    if (report)
        scout_player(report->player_id, report, report->scout_id, quick);
}

void SCOUTING_REPORT::make_general_report(int32_t player_id)
{
    if (!current_database)
        return;
    SCOUTING_REPORT* report = current_database->find_scouting_report(SCOUT_ID_AGENCY, player_id);
    if (report) {
        update_report(report, false);
        return;
    }
    report = new SCOUTING_REPORT();
    report->player_id = player_id;
    report->scout_id = SCOUT_ID_AGENCY;
    current_database->add_scouting_report(report);
    scout_player(player_id, report, SCOUT_ID_AGENCY, false);
}

SCOUTING_SET::SCOUTING_SET() { reports.delete_callback = delete_client; }

SCOUTING_SET::~SCOUTING_SET() { reports.clear(); }

void SCOUTING_SET::clear_reports() { reports.clear(); }

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE* device)
{
    clear_reports();
    int32_t count = 0;
    if (!read_long(device, &scout_id) || !read_char(device, &is_free))
        return false;
    if (device->remaining() < 4 || !read_long(device, &count))
        return fail(device);
    const int32_t smallest = stored_report_size(scouting_file_version, world_template_import != 0);
    if (count < 0 || count > device->remaining() / smallest)
        return fail(device);
    for (int32_t i = 0; i < count; ++i) {
        auto* report = new SCOUTING_REPORT;
        if (!report->get_from_data_device(device)) {
            delete report;
            return false;
        }
        if (report->scout_id == 0 || report->discarded) {
            delete report;
            continue;
        }
        if (!reports.add(report)) {
            delete report;
            return fail(device);
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "Coach ID=%d, scouting reports=%d", scout_id, count);
    add_to_log_file("load scouting set", text);
    return true;
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE* device)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < reports.count; ++i)
        if (!static_cast<SCOUTING_REPORT*>(reports.get(i))->discarded)
            ++kept;
    if (!write_long(device, scout_id) || !write_char(device, is_free) || !write_long(device, kept))
        return false;
    for (int32_t i = 0; i < reports.count; ++i) {
        auto* report = static_cast<SCOUTING_REPORT*>(reports.get(i));
        if (!report->discarded && !report->put_to_data_device(device))
            return false;
    }
    return true;
}

namespace {

constexpr int32_t COMPRESSED_BYTES = 21;

void compressed_bytes(COMPRESSED_SCOUTING_REPORT* r, uint8_t** bytes)
{
    uint8_t* const order[COMPRESSED_BYTES] = {
        &r->rating_20_80,   &r->potential_20_80, &r->position,        &r->speed,        &r->defense,
        &r->contact,        &r->power,           &r->eye,             &r->contact_talent, &r->power_talent,
        &r->eye_talent,     &r->stuff,           &r->movement,        &r->control,      &r->stuff_talent,
        &r->movement_talent, &r->control_talent, &r->stamina,         &r->velocity,     &r->pitch_count,
        &r->newest_pitch,
    };
    for (int i = 0; i < COMPRESSED_BYTES; ++i)
        bytes[i] = order[i];
}

}  // namespace

bool COMPRESSED_SCOUTING_REPORT::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = scouting_file_version;
    const int32_t size = 3 * 4 + STORED_DATE_SIZE + COMPRESSED_BYTES + (version >= 7 ? 1 : 0);
    if (device->remaining() < size)
        return fail(device);
    *this = COMPRESSED_SCOUTING_REPORT();
    uint8_t* bytes[COMPRESSED_BYTES];
    compressed_bytes(this, bytes);
    if (!read_long(device, &scout_id) || !read_long(device, &team_id) || !read_long(device, &league_id) ||
        !date.get_from_data_device(device) || !read_bytes(device, bytes, COMPRESSED_BYTES))
        return false;
    return version < 7 || read_char(device, &level);
}

bool COMPRESSED_SCOUTING_REPORT::put_to_data_device(DATA_DEVICE* device)
{
    uint8_t* bytes[COMPRESSED_BYTES];
    compressed_bytes(this, bytes);
    return write_long(device, scout_id) && write_long(device, team_id) && write_long(device, league_id) &&
           date.put_to_data_device(device) && write_bytes(device, bytes, COMPRESSED_BYTES) &&
           write_char(device, level);
}

void SCOUTING_REPORT::remap_ids(const ID_CHANGE_MAP* map)
{
    player_id = map_changed_id(player_id, ID_KIND_PLAYER, map);
    if (scout_id != SCOUT_ID_AGENCY)
        scout_id = map_changed_id(scout_id, ID_KIND_COACH, map);
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
}

void COMPRESSED_SCOUTING_REPORT::remap_ids(const ID_CHANGE_MAP* map)
{
    if (scout_id != SCOUT_ID_AGENCY)
        scout_id = map_changed_id(scout_id, ID_KIND_COACH, map);
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
}
