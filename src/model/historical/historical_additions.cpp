// Real players brought into a running game, for both importers: one player
// by id and season, or the players a list file names (one "id,year" a
// line), into free agency or the amateur draft pool.

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/historical_fielding.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"
#include "platform/text_fields.h"
#include "platform/text_file.h"

namespace {

constexpr int32_t M_ID = 1;
constexpr int32_t FIRST_NON_FIELDING_CODE = 11;
constexpr int32_t COLLEGE_AGE = 20;
// The list file's lines are read whole up to this size; the rest of a
// longer line is dropped rather than read as lines of its own.
constexpr int32_t LIST_LINE_SIZE = 12096;

void add_lines(FIELDING_STATS (&totals)[HISTORICAL_FIELDING_POSITIONS], const PTRARRAY& lines, int32_t first_year,
               int32_t last_year)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        if (!line || line->year < first_year || line->year > last_year || line->position < 0
            || line->position >= FIRST_NON_FIELDING_CODE)
            continue;
        totals[line->position].add_with_zone_rating(*line);
    }
}

// A created player made a free agent or a prospect of the draft pool.
template <typename IMPORTER>
void finish_single_player(IMPORTER* importer, PLAYER* player)
{
    const HISTORICAL_IMPORT_SETTINGS& options = importer->database->historical_import;
    player->free_agent = 1;
    finish_player_fielding(importer, player);
    SCOUTING_REPORT::make_general_report(player->id);
    move_historical_age(player, player->historical_stats_year, importer->database->world->current_date);
    player->calc_values();
    if (options.hist_into_draft_pool) {
        player->draft_eligible = 1;
        player->college = player->age >= COLLEGE_AGE ? 1 : 0;
        player->draft_league_id = importer->league_id;
    }
}

template <typename IMPORTER>
bool import_single_player_of(IMPORTER* importer)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    if (!database || !database->world || !importer->load_player_tables())
        return false;
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_league_id = current_league_id;
    importer->league_id = current_league_id;
    importer->import_league_averages(false);
    add_running_game_fielding_totals(importer->scratch_fielding, *database, database->world->current_date.year);
    for (int32_t i = 0; i < importer->master_rows.count; ++i)
        if (PLAYER* player = importer->create_player(static_cast<const ROW*>(importer->master_rows.get(i)), false,
                                                     false, 0))
            finish_single_player(importer, player);
    return true;
}

struct LIST_ENTRY {
    std::string id;  // lower case
    int32_t year = 0;
};

std::string lower_case(const char* text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The usable lines of the list: a year of 1 or more after the first comma.
// The id is only ever compared with the Master rows' ids.
std::vector<LIST_ENTRY> read_player_list(TEXT_FILE* file)
{
    std::vector<LIST_ENTRY> entries;
    std::vector<char> buffer(LIST_LINE_SIZE);
    while (file->read_whole_line(buffer.data(), LIST_LINE_SIZE)) {
        KELM_STRING line(buffer.data());
        line.append(",");
        const int32_t year = get_csv_field_long(1, line);
        if (year < 1)
            continue;
        KELM_STRING id;
        if (!get_delimited_field(",", 0, line, &id))
            continue;
        entries.push_back({lower_case(id.c_str()), year});
    }
    return entries;
}

template <typename IMPORTER>
bool import_players_from_file_of(IMPORTER* importer, const FOLDER* folder, const char* name)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    if (!database || !database->world)
        return false;
    if (!historical_file_is_regular(folder, name))
        return false;
    TEXT_FILE* file = open_text_file(folder, name, TEXT_FILE_READ);
    if (!file)
        return false;
    if (!importer->load_all_tables()) {
        close_text_file(&file);
        return false;
    }
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_league_id = current_league_id;
    importer->league_id = current_league_id;
    // The list's players are rated against the neutral era, as players of
    // every era are; the switch stays set after the import.
    options.hist_all_eras = 1;
    const std::vector<LIST_ENTRY> entries = read_player_list(file);
    open_progress_bar_dialog("Please wait...", "Importing Players", static_cast<int32_t>(entries.size()), false);
    for (const LIST_ENTRY& entry : entries) {
        options.hist_year = entry.year;
        importer->import_league_averages(false);
        for (int32_t i = 0; i < importer->master_rows.count; ++i) {
            const ROW* row = static_cast<const ROW*>(importer->master_rows.get(i));
            if (!row || lower_case(row_text(row, M_ID)) != entry.id)
                continue;
            options.hist_player_id.set(entry.id.c_str());
            if (PLAYER* player = importer->create_player(row, true, false, entry.year))
                finish_single_player(importer, player);
            break;
        }
        step_progress_bar();
    }
    close_progress_bar_dialog();
    close_text_file(&file);
    return true;
}

}  // namespace

HISTORICAL_IMPORT_MESSAGE historical_player_import_message(bool succeeded, bool into_draft_pool)
{
    if (!succeeded)
        return {"Error!", "The historical player import failed!"};
    if (into_draft_pool)
        return {"Information",
                "The historical player import succeeded! The imported player(s) is/are now in the draft pool."};
    return {"Information", "The historical player import succeeded! The imported player(s) is/are now a free agent."};
}

HISTORICAL_IMPORT_MESSAGE historical_team_import_message(bool succeeded)
{
    if (!succeeded)
        return {"Error!", "The historical team import failed!"};
    return {"Information", "The historical team import succeeded!"};
}

void add_running_game_fielding_totals(FIELDING_STATS (&totals)[HISTORICAL_FIELDING_POSITIONS],
                                      const DATABASE& database, int32_t this_year)
{
    const PTRARRAY& active = database.active_players;
    for (int32_t i = 0; i < active.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(active.get(i)))
            add_lines(totals, player->fielding_lines, this_year - 1, this_year);
    if (totals[POSITION_FIRST_BASE].po != 0)
        return;
    for (int32_t i = 0; i < active.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(active.get(i)))
            add_lines(totals, player->fielding_lines, INT32_MIN, INT32_MAX);
}

bool HISTORICAL_IMPORTER::import_single_player()
{
    return import_single_player_of(this);
}

bool DB_HISTORICAL_IMPORTER::import_single_player()
{
    return import_single_player_of(this);
}

bool HISTORICAL_IMPORTER::import_players_from_file(const FOLDER* folder, const char* name)
{
    return import_players_from_file_of(this, folder, name);
}

bool DB_HISTORICAL_IMPORTER::import_players_from_file(const FOLDER* folder, const char* name)
{
    return import_players_from_file_of(this, folder, name);
}
