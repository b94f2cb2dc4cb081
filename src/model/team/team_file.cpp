/*
 * Carries one organisation's state from one copy of a league to another in a single binary file.
 * Export writes the team, its affiliates, players, staff, manager, the day's offers and reports,
 * waiver claims and draft list, closed by a count of records. Import goes over the file twice in
 * memory: parse_team_file checks it into scratch records, then apply_team_file changes the game.
 * Members who were in the organisation before but not after are then let go, and the log lines the
 * file brought are replayed. Writer and reader must keep the same order of parts.
 */
#include "model/team/team_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/team/team_file_internal.h"
#include "model/world/record_version_scope.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/txt_file_cache.h"

namespace {

const FOLDER* league_folder()
{
    return current_database ? current_database->league_folder : nullptr;
}

}  // namespace

// Depends on the team id alone, so both machines look for the same name and a later export takes
// the place of the former: id 12 gives team_12.duva. A null team counts as id 0.
std::string team_file_name(const TEAM* team)
{
    return "team_" + std::to_string(team ? team->team_id : 0) + ".duva";
}

// Several codes share one text, so a caller has to compare codes and not texts: the empty text
// stands both for a finished import and for a file that could not be opened.
const char* team_file_error_text(int32_t code)
{
    switch (code) {
    case TEAM_FILE_IMPORTED:
    case TEAM_FILE_NOT_OPENED: return "";
    case TEAM_FILE_WRONG_DATE: return "Wrong game date";
    case TEAM_FILE_WRONG_GAMES: return "Wrong number of games";
    case TEAM_FILE_WRONG_TEAM: return "Wrong team id";
    case TEAM_FILE_WRONG_FORMAT: return "Wrong build number";
    case TEAM_FILE_TEAM_UNREADABLE: return "Could not load team data";
    case TEAM_FILE_AFFILIATE_UNKNOWN: return "Team id not found in db";
    case TEAM_FILE_AFFILIATE_UNREADABLE:
    case TEAM_FILE_AFFILIATE_NOT_LOADED: return "Could not load minor team data";
    case TEAM_FILE_PLAYER_UNKNOWN: return "Player id not found in db";
    case TEAM_FILE_PLAYER_UNREADABLE:
    case TEAM_FILE_PLAYER_NOT_LOADED: return "Couldn't load player data";
    case TEAM_FILE_COACH_UNKNOWN: return "Coaches id not found in db";
    case TEAM_FILE_COACH_UNREADABLE:
    case TEAM_FILE_COACH_NOT_LOADED: return "Couldn't load coaches data";
    case TEAM_FILE_MANAGER_UNKNOWN: return "Human manager id not found in db";
    case TEAM_FILE_MANAGER_UNREADABLE:
    case TEAM_FILE_MANAGER_NOT_LOADED: return "Couldn't load human manager ";
    case TEAM_FILE_OFFER_UNREADABLE:
    case TEAM_FILE_OFFER_NOT_LOADED:
    case TEAM_FILE_COACH_OFFER_UNREADABLE:
    case TEAM_FILE_COACH_OFFER_NOT_LOADED: return "Couldn't load contract offer";
    case TEAM_FILE_OFFER_PLAYER_UNKNOWN:
    case TEAM_FILE_OFFER_PLAYER_GONE:
    case TEAM_FILE_COACH_OFFER_COACH_UNKNOWN:
    case TEAM_FILE_COACH_OFFER_COACH_GONE: return "Couldn't find contract offer's player id in db";
    case TEAM_FILE_REPORT_UNREADABLE: return "Could not read scouting report dummy";
    case TEAM_FILE_REPORT_NOT_LOADED: return "Could not read scouting report";
    case TEAM_FILE_CLAIM_UNREADABLE: return "Waiver claim player id not found in db";
    case TEAM_FILE_CHECKSUM_MISMATCH: return "Checksum does not match";
    case TEAM_FILE_TEAM_REFUSED: return "Team data out of range or not of this organization";
    case TEAM_FILE_AFFILIATE_REFUSED: return "Minor team not of this organization";
    case TEAM_FILE_PLAYER_REFUSED: return "Player not of this organization";
    case TEAM_FILE_COACH_REFUSED: return "Coach not of this organization";
    case TEAM_FILE_MANAGER_REFUSED: return "Human manager not of this team";
    case TEAM_FILE_OFFER_REFUSED: return "Contract offer not made by this team";
    case TEAM_FILE_REPORT_REFUSED: return "Scouting report not by this organization's scouts";
    case TEAM_FILE_CLAIM_REFUSED: return "Waiver claim on a player not on waivers";
    case TEAM_FILE_COACH_OFFER_REFUSED: return "Coach offer not made by this team";
    case TEAM_FILE_DRAFT_LIST_FAILED: return "Could not read draft list";
    case TEAM_FILE_DRAFT_LIST_REFUSED: return "Draft list entry out of range";
    default: return "Unknown error";
    }
}

bool delete_team_file(const TEAM* team)
{
    const FOLDER* folder = league_folder();
    if (!team || !folder)
        return false;
    return folder->delete_file(team_file_name(team).c_str());
}

bool mark_team_file_imported(const TEAM* team)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CALENDAR_DATE when;
    // localtime_r counts months from 0 and years from 1900, hence the two additions. The stamp
    // shows the machine's clock, not the game's date.
    when.set_date(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday);
    when.hour = static_cast<uint8_t>(local.tm_hour);
    when.minute = static_cast<uint8_t>(local.tm_min);
    when.second = static_cast<uint8_t>(local.tm_sec);
    return mark_team_file_imported(team, when);
}

// Renames within the league folder by adding a stamp to the full name: team_12.duva marked at
// 09:30:05 on 15 June 2027 becomes team_12.duva.imported_20270615_093005. Import looks for the
// plain name, so a marked file is not picked up again.
bool mark_team_file_imported(const TEAM* team, const CALENDAR_DATE& when)
{
    const FOLDER* folder = league_folder();
    if (!team || !folder)
        return false;
    const std::string name = team_file_name(team);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, ".imported_%04d%02d%02d_%02d%02d%02d", when.year % 10000, when.month % 100,
                  when.day % 100, when.hour % 100, when.minute % 100, when.second % 100);
    return folder->rename_file(name.c_str(), folder, (name + stamp).c_str());
}

// ---- The day's lists -----------------------------------------------------------------

namespace {

// Points at the world's own date, not at a copy, and is nullptr while no world is loaded; the
// collectors then leave their list empty.
const CALENDAR_DATE* today()
{
    return current_database && current_database->world ? &current_database->world->current_date : nullptr;
}

}  // namespace

// Fills the list with the database's own offer records, so the caller borrows them and must not
// free them. An offer counts when this team made it today and it is active, unanswered and not
// withdrawn. The list's old contents go first, even when no world is loaded.
void collect_todays_contract_offers(PTRARRAY* list, int32_t team_id)
{
    if (!list)
        return;
    list->remove_all();
    const CALENDAR_DATE* day = today();
    if (!day || !current_database)
        return;
    const PTRARRAY& offers = current_database->contract_offers;
    for (int32_t i = 0; i < offers.count; ++i) {
        auto* offer = static_cast<CONTRACT_OFFER*>(offers.get(i));
        if (offer && !offer->withdrawn && offer->contract_team_id == team_id && offer->active && !offer->answered
            && offer->offer_date.equals(*day))
            list->add(offer);
    }
}

// Walks the offers held by coaches who are neither deleted nor retired. also_received adds offers
// for a job with this team that another club made; export passes false, since import refuses an
// offer whose offering_team_id is not the team's.
void collect_todays_coach_offers(PTRARRAY* list, int32_t team_id, bool also_received)
{
    if (!list)
        return;
    list->remove_all();
    const CALENDAR_DATE* day = today();
    if (!day || !current_database)
        return;
    const PTRARRAY& coaches = current_database->coaches;
    for (int32_t i = 0; i < coaches.count; ++i) {
        const COACH* coach = static_cast<const COACH*>(coaches.get(i));
        if (!coach || coach->deleted || coach->retired)
            continue;
        for (int32_t k = 0; k < coach->offer_list.count; ++k) {
            auto* offer = static_cast<COACH_CONTRACT*>(coach->offer_list.get(k));
            if (!offer || !offer->offer_date.equals(*day))
                continue;
            if (offer->offering_team_id == team_id || (also_received && offer->job_team_id == team_id))
                list->add(offer);
        }
    }
}

// Gathers from two places, the reports held by the team and those in its scouts' sets. A report
// must be of today, not discarded and name a player, and its scout must now be on this very team;
// a report whose scout has left is passed over.
void collect_todays_scouting_reports(PTRARRAY* list, int32_t team_id)
{
    if (!list)
        return;
    list->remove_all();
    const CALENDAR_DATE* day = today();
    if (!day || !current_database)
        return;
    auto scout_of_team = [&](int32_t scout_id) {
        const COACH* scout = current_database->get_coach(scout_id);
        return scout && !scout->deleted && scout->team_id == team_id;
    };
    auto take = [&](const PTRARRAY& reports) {
        for (int32_t k = 0; k < reports.count; ++k) {
            auto* report = static_cast<SCOUTING_REPORT*>(reports.get(k));
            if (report && !report->discarded && report->player_id != 0 && report->date.equals(*day)
                && scout_of_team(report->scout_id))
                list->add(report);
        }
    };
    // The organisation's scouts file their reports with the organisation.
    if (const TEAM* team = current_database->get_team(team_id))
        take(team->scouting_reports);
    const PTRARRAY& sets = current_database->scouting_sets;
    for (int32_t i = 0; i < sets.count; ++i) {
        const SCOUTING_SET* set = static_cast<const SCOUTING_SET*>(sets.get(i));
        if (set && !set->is_free && scout_of_team(set->scout_id))
            take(set->reports);
    }
}

// ---- The file ------------------------------------------------------------------------

namespace {

// Smallest record sizes, by which read_count divides. They may lie below a record's real size but
// not above it: behind the draft list there is just the record total, so a bound above the real
// size would refuse a long list that is complete.
constexpr int32_t DRAFT_LIST_BYTES = 13;
constexpr int32_t OFFER_MIN_BYTES = 16;
constexpr int32_t COACH_OFFER_BYTES = 36;
constexpr int32_t REPORT_MIN_BYTES = 16;
constexpr int32_t DRAFT_ROUND_MAX = 100;
constexpr int32_t DRAFT_SLOT_MAX = 999;
// Far beyond any organisation's file; a larger one is not read at all.
constexpr int32_t TEAM_FILE_SIZE_MAX = 32 << 20;
// League events on whose day a dropped player stays in the organisation.
constexpr int32_t DRAFT_EVENT_TYPES[] = {2, 4};

// Every record inside the file is read and written in the newest layout,
// whatever the loaded game's files were.
struct NEWEST_LAYOUTS : RECORD_VERSION_SCOPE {
    // These versions have to be in force for the whole of write_body and for both passes of an
    // import, since the second pass reads the people's parts again; under another layout the bytes
    // would be split at the wrong places.
    NEWEST_LAYOUTS()
        : RECORD_VERSION_SCOPE({{&offers_file_version, CONTRACT_OFFERS_FILE_VERSION},
                                {&contract_record_version, PLAYER_CONTRACT_VERSION},
                                {&coaches_file_version, COACHES_FILE_VERSION},
                                {&scouting_file_version, SCOUTING_FILE_VERSION},
                                {&human_managers_file_version, HUMAN_MANAGERS_FILE_VERSION},
                                {&teams_file_version, TEAMS_FILE_VERSION}})
    {
    }
};

// Takes the data down in order: the DATA_FILE's own buffer into the stream, the stream's buffer
// into the system, the system's onto the disk. Each step needs the one before it, and the first
// failure ends the chain with false. Export renames the file only after this has succeeded.
bool flush_to_disk(DATA_FILE* file)
{
    return file->flush_buffer() && file->stream && std::fflush(file->stream) == 0 && !std::ferror(file->stream)
           && fsync(fileno(file->stream)) == 0;
}

// Writes each list led by its count, which the reader needs to know where the next part begins.
// The header holds format, date, games played and team id, by which the importing side sees
// whether the file suits its own day and team. A failed write ends it with false, and the caller
// throws the scratch file away.
bool write_body(TEAM* team, DATA_DEVICE* device)
{
    const WORLD* world = current_database->world;
    // Starts at 1 for the team itself and grows by one with each record. A team with 6 affiliates,
    // 200 players, 30 staff, a manager, 2 offers, 1 report and 40 draft entries closes with 1 + 6
    // + 200 + 30 + 1 + 2 + 1 + 40 = 281.
    int32_t records = 1;
    CALENDAR_DATE date = world->current_date;
    int32_t format = TEAM_FILE_FORMAT;
    if (!write_long(device, format) || !date.put_to_data_device(device) || !write_short(device, team->standing.g)
        || !write_long(device, team->team_id) || !write_team_file_part(team, device))
        return false;

    PTRARRAY affiliates;
    team->get_affiliate_list(&affiliates);
    if (!write_long(device, affiliates.count))
        return false;
    for (int32_t i = 0; i < affiliates.count; ++i) {
        TEAM* affiliate = static_cast<TEAM*>(affiliates.get(i));
        if (!write_long(device, affiliate->team_id) || !write_team_file_part(affiliate, device))
            return false;
        ++records;
    }

    // The organisation's players, then its unsigned picks; each once.
    team->build_organization_list();
    // build_organization_list leaves its result in the team's own player_list, so it is copied out
    // here and the list emptied straight after.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i)))
            players.push_back(player);
    team->player_list.remove_all();
    for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i) {
        const int32_t* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i));
        if (PLAYER* pick = id ? current_database->get_player(*id) : nullptr)
            players.push_back(pick);
    }
    std::vector<int32_t> written;
    std::vector<PLAYER*> unique_players;
    for (PLAYER* player : players) {
        // A pick can stand in both sources. He goes out once, because the import refuses a file
        // that names a player twice.
        if (std::find(written.begin(), written.end(), player->id) != written.end())
            continue;
        written.push_back(player->id);
        unique_players.push_back(player);
    }
    if (!write_long(device, int32_t(unique_players.size())))
        return false;
    for (PLAYER* player : unique_players) {
        if (!write_long(device, player->id) || !player->write_team_file_data(device))
            return false;
        ++records;
    }

    PTRARRAY staff;
    team->collect_organization_staff(&staff);
    if (!write_long(device, staff.count))
        return false;
    for (int32_t i = 0; i < staff.count; ++i) {
        COACH* coach = static_cast<COACH*>(staff.get(i));
        if (!write_long(device, coach->id) || !coach->write_team_file_data(device))
            return false;
        ++records;
    }

    // Written even when it is 0 or less: the reader takes the id first and reads a manager's part
    // only for an id above 0.
    if (!write_long(device, team->human_id))
        return false;
    if (HUMAN_MANAGER* manager = team->human_id > 0 ? current_database->get_human_manager(team->human_id) : nullptr) {
        if (!manager->write_team_file_data(device))
            return false;
        ++records;
    }

    PTRARRAY list;
    collect_todays_contract_offers(&list, team->team_id);
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i, ++records)
        if (!static_cast<CONTRACT_OFFER*>(list.get(i))->put_to_data_device(device))
            return false;
    collect_todays_coach_offers(&list, team->team_id, false);
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i, ++records)
        if (!static_cast<COACH_CONTRACT*>(list.get(i))->put_to_data_device(device))
            return false;
    collect_todays_scouting_reports(&list, team->team_id);
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i, ++records)
        if (!static_cast<SCOUTING_REPORT*>(list.get(i))->put_to_data_device(device))
            return false;

    std::vector<int32_t> claims;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        const PLAYER* player = static_cast<const PLAYER*>(current_database->players.get(i));
        // A claim is kept on the claimed player and not on the team, so the database's whole
        // player list is searched.
        if (player && !player->deleted && player->is_on_waivers && player->claimed_team_id == team->team_id)
            claims.push_back(player->id);
    }
    if (!write_long(device, int32_t(claims.size())))
        return false;
    for (int32_t id : claims) {
        if (!write_long(device, id))
            return false;
        ++records;
    }

    if (!write_long(device, team->draft_list.count))
        return false;
    for (int32_t i = 0; i < team->draft_list.count; ++i, ++records)
        if (!static_cast<DRAFT_LIST*>(team->draft_list.get(i))->put_to_data_device(device))
            return false;
    return write_long(device, records);
}

}  // namespace

// Writes under a scratch name and gives the file its real name by a rename at the end, so that the
// other side does not find a half-written file under that name. Once the old file is deleted, a
// failed export leaves no file under the team's name.
bool export_team_file(TEAM* team)
{
    const FOLDER* folder = league_folder();
    if (!team || !folder || !current_database->world)
        return false;
    const std::string name = team_file_name(team);
    const std::string scratch = name + ".tmp";
    // An earlier file of the day must not stand in for the new one.
    if (folder->file_exists(name.c_str()) && !folder->delete_file(name.c_str()))
        return false;
    folder->delete_file(scratch.c_str());
    DATA_FILE* file = open_data_file(folder, scratch.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    // The date is set before the body is written, so the team is written as a successful export
    // leaves it; last_export puts the old date back on failure.
    const CALENDAR_DATE last_export = team->team_file_date;
    team->team_file_date = current_database->world->current_date;
    bool written = false;
    {
        NEWEST_LAYOUTS layouts;
        written = write_body(team, file) && flush_to_disk(file);
    }
    // The close stands on the left so that it runs even after a failed write; turned round, a
    // failed write would leave the file open.
    written = close_data_file(&file) && written;
    if (written) {
        char scratch_path[FOLDER_PATH_SIZE];
        // Copied out so that the second get_file_path call cannot disturb the first path, whatever
        // storage that call returns.
        std::snprintf(scratch_path, sizeof scratch_path, "%s", folder->get_file_path(scratch.c_str()));
        written = std::rename(scratch_path, folder->get_file_path(name.c_str())) == 0;
    }
    if (!written) {
        folder->delete_file(scratch.c_str());
        team->team_file_date = last_export;
        add_to_log_file("export_team_file", ("could not write " + name).c_str(), true);
        return false;
    }
    // The contents were flushed before the close; the folder comes last because the rename changed
    // its entries.
    folder->sync();
    return true;
}

// ---- Import --------------------------------------------------------------------------

namespace {

struct PARSED_AFFILIATE {
    TEAM* team = nullptr;
    std::unique_ptr<TEAM_FILE_PART> part;
};

// A person's part: where it starts in the file's bytes.
struct PARSED_PERSON {
    int32_t id = 0;
    // Taken by tell() just after the id is read, so a seek to it lands on the first byte that
    // read_team_file_data expects.
    int32_t offset = 0;
};

// Everything of a file, checked, ready to be applied from memory.
struct PARSED_FILE {
    std::unique_ptr<TEAM_FILE_PART> part;
    std::vector<PARSED_AFFILIATE> affiliates;
    std::vector<PARSED_PERSON> players;
    std::vector<PARSED_PERSON> staff;
    int32_t manager_id = 0;
    // -1 means that the file brought no manager; 0 or more is the place of his part.
    int32_t manager_offset = -1;
    // The scratch records are owned here, so a refused file frees them on return. The second pass
    // releases those it hands to the game and copies the contents of those that update a record
    // already there.
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
    std::vector<std::unique_ptr<COACH_CONTRACT>> coach_offers;
    std::vector<std::unique_ptr<SCOUTING_REPORT>> reports;
    std::vector<int32_t> claims;
    std::vector<std::unique_ptr<DRAFT_LIST>> draft_list;
};

bool is_affiliate_slot(const TEAM* team, int32_t id)
{
    for (int32_t slot : team->affiliates)
        if (slot == id)
            return true;
    return false;
}

// A binary search, so the ids must be in ascending order; make_team_file_scope has to deliver its
// lists that way.
bool sorted_has(const std::vector<int32_t>& sorted, int32_t id)
{
    return std::binary_search(sorted.begin(), sorted.end(), id);
}

// A count the rest of the file can hold at min_bytes each.
bool read_count(DATA_DEVICE* device, int32_t* count, int32_t min_bytes)
{
    // Bounds the caller's loop before it starts: with 100 bytes left and min_bytes 16, a count of
    // 6 passes and 7 is refused. The order matters, as remaining() is asked after the count itself
    // has been read. min_bytes must be above 0.
    return read_long(device, count) && *count >= 0 && *count <= device->remaining() / min_bytes;
}

// The code returned to the caller says just that team data was refused; this line keeps the
// reason. snprintf cuts a text too long for the buffer.
void log_refusal(const TEAM* team, const char* what)
{
    char line[200];
    std::snprintf(line, sizeof line, "team file of team %d refused: %s", int(team->team_id), what);
    add_to_log_file("import_team_file", line, true);
}

// The first pass: reads the whole file into scratch records and checks it.
// Nothing of the game changes.
int32_t parse_team_file(TEAM* team, MEMORY_DEVICE* device, const TEAM_FILE_SCOPE& scope, PARSED_FILE* out)
{
    const WORLD* world = current_database->world;
    int32_t format = 0, team_id = 0, count = 0;
    int16_t games = 0;
    CALENDAR_DATE date;
    int32_t records = 1;
    if (!read_long(device, &format) || format != TEAM_FILE_FORMAT)
        return TEAM_FILE_WRONG_FORMAT;
    if (!date.get_from_data_device(device) || date.day != world->current_date.day
        || date.month != world->current_date.month || date.year != world->current_date.year)
        return TEAM_FILE_WRONG_DATE;
    // The games played tell apart two copies that show the same date but are a game apart: with 81
    // in the file and 82 here, the file is refused.
    if (!read_short(device, &games) || games != team->standing.g)
        return TEAM_FILE_WRONG_GAMES;
    if (!read_long(device, &team_id) || team_id != team->team_id)
        return TEAM_FILE_WRONG_TEAM;

    out->part = std::make_unique<TEAM_FILE_PART>();
    if (!read_team_file_part(out->part.get(), device))
        return TEAM_FILE_TEAM_UNREADABLE;
    if (const char* fault = check_team_file_part(*out->part, scope)) {
        log_refusal(team, fault);
        return TEAM_FILE_TEAM_REFUSED;
    }

    if (!read_count(device, &count, ID_BYTES))
        return TEAM_FILE_AFFILIATE_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return TEAM_FILE_AFFILIATE_UNREADABLE;
        TEAM* affiliate = current_database->get_team(id);
        if (!affiliate || affiliate->deleted)
            return TEAM_FILE_AFFILIATE_UNKNOWN;
        // The id must stand in one of the team's own affiliate slots. The loop below refuses a
        // second part for the same affiliate, which would otherwise overwrite the first when
        // applied.
        if (!is_affiliate_slot(team, id) || affiliate == team)
            return TEAM_FILE_AFFILIATE_REFUSED;
        for (const PARSED_AFFILIATE& seen : out->affiliates)
            if (seen.team == affiliate)
                return TEAM_FILE_AFFILIATE_REFUSED;
        PARSED_AFFILIATE parsed{affiliate, std::make_unique<TEAM_FILE_PART>()};
        if (!read_team_file_part(parsed.part.get(), device))
            return TEAM_FILE_AFFILIATE_UNREADABLE;
        if (const char* fault = check_team_file_part(*parsed.part, scope)) {
            log_refusal(team, fault);
            return TEAM_FILE_TEAM_REFUSED;
        }
        out->affiliates.push_back(std::move(parsed));
    }

    std::vector<int32_t> seen;
    if (!read_count(device, &count, ID_BYTES))
        return TEAM_FILE_PLAYER_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return TEAM_FILE_PLAYER_UNREADABLE;
        const PLAYER* player = current_database->get_player(id);
        if (!player || player->deleted)
            return TEAM_FILE_PLAYER_UNKNOWN;
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            return TEAM_FILE_PLAYER_REFUSED;
        seen.push_back(id);
        const int32_t offset = device->tell();
        // Cleared so that the two kinds of failure can be told apart: an error set on the device
        // means that the part could not be read, none means that its contents were refused.
        device->error = 0;
        if (!player->check_team_file_data(device, team))
            return device->error ? TEAM_FILE_PLAYER_UNREADABLE : TEAM_FILE_PLAYER_REFUSED;
        out->players.push_back({id, offset});
    }

    seen.clear();
    if (!read_count(device, &count, ID_BYTES))
        return TEAM_FILE_COACH_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return TEAM_FILE_COACH_UNREADABLE;
        const COACH* coach = current_database->get_coach(id);
        if (!coach || coach->deleted)
            return TEAM_FILE_COACH_UNKNOWN;
        // A coach must be in the organisation as this game had it before the import, and may be
        // named once. Players have no such test here; check_team_file_data is given the team to
        // judge them.
        if (!sorted_has(scope.staff, id) || std::find(seen.begin(), seen.end(), id) != seen.end())
            return TEAM_FILE_COACH_REFUSED;
        seen.push_back(id);
        const int32_t offset = device->tell();
        device->error = 0;
        if (!coach->check_team_file_data(device, team))
            return device->error ? TEAM_FILE_COACH_UNREADABLE : TEAM_FILE_COACH_REFUSED;
        out->staff.push_back({id, offset});
    }

    if (!read_long(device, &out->manager_id))
        return TEAM_FILE_MANAGER_UNREADABLE;
    if (out->manager_id > 0) {
        HUMAN_MANAGER* manager = current_database->get_human_manager(out->manager_id);
        if (!manager || manager->deleted)
            return TEAM_FILE_MANAGER_UNKNOWN;
        if (out->manager_id != team->human_id)
            return TEAM_FILE_MANAGER_REFUSED;
        out->manager_offset = device->tell();
        // false here and true in the second pass. The part has to be read to its end even now, so
        // that the device stands at the offers that follow.
        if (!manager->read_team_file_data(device, false))
            return TEAM_FILE_MANAGER_UNREADABLE;
        ++records;
    }

    if (!read_count(device, &count, OFFER_MIN_BYTES))
        return TEAM_FILE_OFFER_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        // No file the game writes holds a withdrawn offer. Taken in, one
        // would stand in the player's list while the next offer put in the
        // database's list may take its slot and free it.
        if (!offer->get_from_data_device(device) || offer->withdrawn)
            return TEAM_FILE_OFFER_UNREADABLE;
        const PLAYER* player = current_database->get_player(offer->player_id);
        if (!player || player->deleted)
            return TEAM_FILE_OFFER_PLAYER_UNKNOWN;
        if (offer->contract_team_id != team->team_id)
            return TEAM_FILE_OFFER_REFUSED;
        out->offers.push_back(std::move(offer));
    }

    if (!read_count(device, &count, COACH_OFFER_BYTES))
        return TEAM_FILE_COACH_OFFER_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        auto offer = std::make_unique<COACH_CONTRACT>();
        if (!offer->get_from_data_device(device))
            return TEAM_FILE_COACH_OFFER_UNREADABLE;
        const COACH* coach = current_database->get_coach(offer->coach_id);
        if (!coach || coach->deleted)
            return TEAM_FILE_COACH_OFFER_COACH_UNKNOWN;
        if (offer->offering_team_id != team->team_id
            || !team->is_of_organisation(offer->job_team_id)
            || offer->years > 10 || offer->salary < 0)
            return TEAM_FILE_COACH_OFFER_REFUSED;
        out->coach_offers.push_back(std::move(offer));
    }

    if (!read_count(device, &count, REPORT_MIN_BYTES))
        return TEAM_FILE_REPORT_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        auto report = std::make_unique<SCOUTING_REPORT>();
        if (!report->get_from_data_device(device))
            return TEAM_FILE_REPORT_UNREADABLE;
        const PLAYER* player = current_database->get_player(report->player_id);
        if (!sorted_has(scope.staff, report->scout_id) || !player || player->deleted)
            return TEAM_FILE_REPORT_REFUSED;
        out->reports.push_back(std::move(report));
    }

    if (!read_count(device, &count, ID_BYTES))
        return TEAM_FILE_CLAIM_UNREADABLE;
    for (int32_t i = 0; i < count; ++i, ++records) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return TEAM_FILE_CLAIM_UNREADABLE;
        const PLAYER* player = current_database->get_player(id);
        if (!player || player->deleted)
            return TEAM_FILE_CLAIM_UNREADABLE;
        if (!player->is_on_waivers)
            return TEAM_FILE_CLAIM_REFUSED;
        out->claims.push_back(id);
    }

    if (!read_count(device, &count, DRAFT_LIST_BYTES))
        return TEAM_FILE_DRAFT_LIST_FAILED;
    for (int32_t i = 0; i < count; ++i, ++records) {
        auto entry = std::make_unique<DRAFT_LIST>();
        if (!entry->get_from_data_device(device))
            return TEAM_FILE_DRAFT_LIST_FAILED;
        const PLAYER* player = current_database->get_player(entry->player_id);
        if (!player || player->deleted || entry->round < 0 || entry->round > DRAFT_ROUND_MAX || entry->slot < 1
            || entry->slot > DRAFT_SLOT_MAX)
            return TEAM_FILE_DRAFT_LIST_REFUSED;
        out->draft_list.push_back(std::move(entry));
    }

    int32_t stored = 0;
    // The stored total has to equal what the loops counted: 280 records read against a stored 281
    // refuse the file before the second pass begins.
    if (!read_long(device, &stored) || stored != records)
        return TEAM_FILE_CHECKSUM_MISMATCH;
    return TEAM_FILE_IMPORTED;
}

// A team without a league, league_id 0 or less, takes a matching event of any league; otherwise
// the event must be of its own league. The event has to start today and be of one of the
// DRAFT_EVENT_TYPES.
bool draft_day_today(const TEAM* team)
{
    const WORLD* world = current_database->world;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (!event || !event->start_date.equals(world->current_date))
            continue;
        if (team->league_id > 0 && event->league_id != team->league_id)
            continue;
        for (int32_t type : DRAFT_EVENT_TYPES)
            if (event->type == type)
                return true;
    }
    return false;
}

// The second pass: the checked contents reach the game. The people's parts
// are read again from the same bytes that were checked.
int32_t apply_team_file(TEAM* team, MEMORY_DEVICE* device, PARSED_FILE& parsed)
{
    // The teams' parts go in first, so that a 40-man place given in the player loop below is made
    // on the team as the file leaves it.
    apply_team_file_part(team, *parsed.part);
    for (PARSED_AFFILIATE& affiliate : parsed.affiliates)
        apply_team_file_part(affiliate.team, *affiliate.part);

    for (const PARSED_PERSON& person : parsed.players) {
        PLAYER* player = current_database->get_player(person.id);
        device->seek(person.offset, false);
        // Taken before the read, which can replace claimed_team_id. Say team 7 claimed him here:
        // if the file still has him on waivers, 7 is put back; if it has him off waivers and
        // unclaimed, the manager of team 7 gets a letter, provided a human runs that team.
        const int32_t local_claim = player ? player->claimed_team_id : 0;
        if (!player || !player->read_team_file_data(device, team))
            return TEAM_FILE_PLAYER_NOT_LOADED;
        // A claim the owner's machine settled today while the host still
        // had him on waivers: he is off them and back on the 40-man roster.
        if (player->is_on_waivers && player->waiver_revoked_today) {
            player->clear_waiver_state();
            team->place_on_40_man_roster(player);
        }
        // Another team's claim is the host's to keep: the owner's file does
        // not withdraw it while the player is still on waivers or claimed.
        if (player->is_on_waivers || player->claimed_team_id != 0) {
            player->claimed_team_id = local_claim;
        } else if (TEAM* claimant = current_database->get_team(local_claim); claimant && claimant->human_id > 0) {
            // The owner took him back: the claimant's manager is told.
            compose_waiver_claim_withdrawn(team, claimant, player);
        }
    }
    for (const PARSED_PERSON& person : parsed.staff) {
        COACH* coach = current_database->get_coach(person.id);
        device->seek(person.offset, false);
        if (!coach || !coach->read_team_file_data(device))
            return TEAM_FILE_COACH_NOT_LOADED;
    }
    if (parsed.manager_offset >= 0) {
        HUMAN_MANAGER* manager = current_database->get_human_manager(parsed.manager_id);
        device->seek(parsed.manager_offset, false);
        if (!manager || !manager->read_team_file_data(device, true))
            return TEAM_FILE_MANAGER_NOT_LOADED;
    }

    for (auto& offer : parsed.offers) {
        PLAYER* player = current_database->get_player(offer->player_id);
        if (!player)
            return TEAM_FILE_OFFER_PLAYER_GONE;
        // An offer of this team that already stands with the player is updated in place, so the
        // record keeps its address in the lists that hold it. Only a player without one gets a new
        // record, which goes into the database's list and his own.
        CONTRACT_OFFER* held = nullptr;
        for (int32_t i = 0; i < player->contract_offers.count && !held; ++i) {
            auto* candidate = static_cast<CONTRACT_OFFER*>(player->contract_offers.get(i));
            if (candidate && !candidate->withdrawn && candidate->contract_team_id == team->team_id)
                held = candidate;
        }
        if (held) {
            // Tested before the copy, while held still has its old response and offer_id;
            // afterwards the player's reference could no longer be matched to it.
            if (held->response == 8 && player->best_contract_offer_id == held->offer_id)
                player->best_contract_offer_id = 0;
            held->copy(*offer);
            continue;
        }
        CONTRACT_OFFER* added = offer.release();
        DATABASE::add_contract_offer(added);
        player->contract_offers.add(added);
    }

    for (auto& offer : parsed.coach_offers) {
        COACH* coach = current_database->get_coach(offer->coach_id);
        if (!coach)
            return TEAM_FILE_COACH_OFFER_COACH_GONE;
        // The index stays where it is after a removal, because the next offer moves into the freed
        // place. The team's older offers to this coach all go, so the new one is the team's only
        // offer to him.
        for (int32_t i = 0; i < coach->offer_list.count;) {
            auto* held = static_cast<COACH_CONTRACT*>(coach->offer_list.get(i));
            if (held && held->offering_team_id == team->team_id) {
                coach->offer_list.remove_at(i);
                // The coach's list owns its offers without a delete callback.
                if (!coach->offer_list.delete_callback)
                    delete held;
            } else
                ++i;
        }
        coach->offer_list.add(offer.release());
    }

    // A report the scout already filed on the player takes the new content,
    // so the same file imported twice does not list it twice.
    for (auto& report : parsed.reports) {
        if (SCOUTING_REPORT* filed = current_database->find_scouting_report(report->scout_id, report->player_id))
            *filed = *report;
        else
            current_database->add_scouting_report(report.release());
    }

    for (int32_t id : parsed.claims) {
        PLAYER* player = current_database->get_player(id);
        // The player parts applied above may have taken him off waivers since the check, so he is
        // asked again; such a claim lapses without a letter. A claim that claim_player_off_waivers
        // turns down is answered with one.
        if (player && player->is_on_waivers && !team->claim_player_off_waivers(player))
            compose_waiver_claim_invalid(team, player);
    }

    // The file's list replaces the old one whole, so an empty list in the file clears it.
    team->delete_draft_list();
    for (auto& entry : parsed.draft_list)
        team->draft_list.add(entry.release());
    return TEAM_FILE_IMPORTED;
}

// Lets go of coaches who were in the organisation before the import and are not in it now. It
// walks the ids noted before, so a removal does not disturb the loop. A coach whose team_id still
// names a team is removed from that team, another becomes a free agent.
void reconcile_staff(const std::vector<int32_t>& before, const TEAM_FILE_SCOPE& after)
{
    for (int32_t id : before) {
        if (sorted_has(after.staff, id))
            continue;
        COACH* coach = current_database->get_coach(id);
        if (!coach)
            continue;
        if (TEAM* employer = current_database->get_team(coach->team_id))
            coach->remove_from_team(employer, true);
        else
            coach->make_free_agent();
    }
}

// Makes the same comparison for players. On a draft day a dropped player is first signed by the
// last team of the affiliate list, or by the team itself if it has no affiliates; if that signing
// fails, he is released as on other days.
void reconcile_players(TEAM* team, const std::vector<int32_t>& before, const TEAM_FILE_SCOPE& after)
{
    const bool draft_day = draft_day_today(team);
    TEAM* lowest = team;
    if (draft_day) {
        PTRARRAY affiliates;
        team->get_affiliate_list(&affiliates);
        if (affiliates.count > 0)
            lowest = static_cast<TEAM*>(affiliates.get(affiliates.count - 1));
    }
    for (int32_t id : before) {
        if (sorted_has(after.players, id))
            continue;
        PLAYER* player = current_database->get_player(id);
        if (!player)
            continue;
        if (draft_day && lowest->sign_player(player))
            continue;
        if (TEAM* owner = current_database->get_team(player->team_id))
            owner->release_player(player, true);
        else
            player->make_free_agent();
    }
}

// Hands a text to the log line by line under today's game date. A, two line feeds and B give the
// two lines A and B, as the empty line between them is skipped. A last line without a line feed is
// taken too.
void replay_lines(const KELM_STRING& text, int kind, int32_t owner)
{
    if (!gs_txt_file_cache)
        return;
    const CALENDAR_DATE* day = today();
    const char* start = text.c_str();
    while (*start) {
        const char* end = std::strchr(start, '\n');
        std::string line = end ? std::string(start, size_t(end - start)) : std::string(start);
        if (!line.empty())
            gs_txt_file_cache->add_line_to_txt_file(line.c_str(), kind, owner, day);
        if (!end)
            break;
        start = end + 1;
    }
}

// The lines the file brought, as the owner's machine wrote them. A line the
// import itself wrote (a settled claim's 40-man place, a claim) went to the
// logs when it was written: replaying the team's texts would log it twice.
void replay_transaction_texts(TEAM* team, const TEAM_FILE_PART& brought)
{
    replay_lines(brought.major_transactions_text, TXT_TEAM_TRANSACTIONS, team->team_id);
    replay_lines(brought.transactions_text, TXT_TEAM_ALL_TRANSACTIONS, team->team_id);
    if (const LEAGUE* league = current_database->get_league(team->league_id)) {
        replay_lines(brought.major_league_news_text, TXT_LEAGUE_TRANSACTIONS, league->league_id);
        replay_lines(brought.league_news_text, TXT_LEAGUE_ALL_TRANSACTIONS, league->league_id);
    }
    team->major_transactions_text.set("");
    team->transactions_text.set("");
    team->league_news_text.set("");
    team->major_league_news_text.set("");
    // import_team_file replays only while this is 0, so as long as it stands at 1 a repeated
    // import adds no second set of log lines.
    team->team_file_flag = 1;
}

// The whole file in memory, read once: the check and the changes work on
// the same bytes whatever happens to the file meanwhile.
bool read_whole_file(const FOLDER* folder, const std::string& name, std::unique_ptr<MEMORY_DEVICE>* out)
{
    DATA_FILE* file = open_data_file(folder, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t length = file->get_length();
    // A length above the limit leaves the vector empty and skips the read, so no memory is set
    // aside for it. An empty file passes here and is then refused for its format number.
    bool ok = length >= 0 && length <= TEAM_FILE_SIZE_MAX;
    std::vector<uint8_t> bytes(ok ? size_t(length) : 0);
    if (ok && length > 0)
        ok = file->read(bytes.data(), length) == length;
    ok = close_data_file(&file) && ok;
    if (!ok)
        return false;
    *out = std::make_unique<MEMORY_DEVICE>(bytes.data(), int32_t(bytes.size()));
    return true;
}

}  // namespace

int32_t import_team_file(TEAM* team)
{
    const FOLDER* folder = league_folder();
    if (!team || !folder || !current_database->world)
        return TEAM_FILE_NOT_OPENED;
    std::unique_ptr<MEMORY_DEVICE> device;
    if (!read_whole_file(folder, team_file_name(team), &device))
        return TEAM_FILE_NOT_OPENED;

    NEWEST_LAYOUTS layouts;
    // Taken before anything changes: parse_team_file judges the file by it, and the reconcile
    // calls need it to see who has left.
    const TEAM_FILE_SCOPE before = make_team_file_scope(team);
    PARSED_FILE parsed;
    int32_t result = parse_team_file(team, device.get(), before, &parsed);
    // Another result at this point leaves the game as it was; the changes start with the next
    // call.
    if (result != TEAM_FILE_IMPORTED)
        return result;
    result = apply_team_file(team, device.get(), parsed);
    if (result != TEAM_FILE_IMPORTED)
        return result;

    // The owner's machine wrote the lines of these moves already; the file
    // brought them, and they are replayed below.
    const TEAM_FILE_SCOPE after = make_team_file_scope(team);
    // Raised just round the two reconcile calls. A return put between here and the reset would
    // leave it at 1 for whatever runs next.
    current_database->draft_aftermath = 1;
    reconcile_staff(before.staff, after);
    reconcile_players(team, before.players, after);
    current_database->draft_aftermath = 0;
    if (team->team_file_flag == 0)
        replay_transaction_texts(team, *parsed.part);
    return TEAM_FILE_IMPORTED;
}

// A failed import leaves the file where it is, so it can be tried again. After a good one the file
// is deleted, renamed or, for any other after_import, left alone. Whether the delete or rename
// worked is not passed on, as the result speaks of the import alone.
int32_t import_team_file_and_settle(TEAM* team, int32_t after_import)
{
    const int32_t result = import_team_file(team);
    if (result != TEAM_FILE_IMPORTED)
        return result;
    if (after_import == TEAM_FILE_DELETE_AFTER_IMPORT)
        delete_team_file(team);
    else if (after_import == TEAM_FILE_RENAME_AFTER_IMPORT)
        mark_team_file_imported(team);
    return result;
}
