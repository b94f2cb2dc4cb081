// Reading the comma-separated tables of the historical database into the
// importer's row lists: every row is tested on its raw line and split only
// when the job keeps it.

#include <dirent.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/era_files.h"
#include "model/historical/historical_importer.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"
#include "platform/text_file.h"

namespace {

constexpr int32_t YEAR_WINDOW = 25;
constexpr int32_t ID_SIZE = 256;

// The header line of a table names its columns ("playerID", "yearID"): no
// row of a player, whichever rule would otherwise keep it.
bool is_header_word(const char* field, const char* word)
{
    return strcasecmp(field, word) == 0;
}

void add_row(PTRARRAY* rows, char* line)
{
    PTRARRAY* row = new PTRARRAY(15);
    make_csv_field_list(row, line);
    rows->add(row);
}

// Reads every line of the file and hands the ones whose year column holds a
// number to keep(line, id, year); the rows it keeps are split into the list.
// A line whose year is no number (a header, a cut or shifted row) is skipped;
// so is a line too long for the buffer, whole. False when the file does not
// open.
template <typename KEEP>
bool read_table(const FOLDER* folder, const char* name, PTRARRAY* rows, int32_t id_column,
                int32_t year_column, KEEP keep)
{
    TEXT_FILE* file = open_historical_file(folder, name);
    if (!file)
        return false;
    char line[CSV_LINE_SIZE];
    char id[ID_SIZE];
    char year_text[64];
    while (read_era_line(file, line, CSV_LINE_SIZE)) {
        int32_t year = 0;
        if (!get_delimited_field(line, year_column, year_text, sizeof year_text)
            || !parse_csv_number(year_text, &year))
            continue;
        if (id_column >= 0) {
            get_delimited_field(line, id_column, id, ID_SIZE);
            if (!id[0] || is_header_word(id, "playerID"))
                continue;
        } else {
            id[0] = '\0';
        }
        if (keep(line, id, year))
            add_row(rows, line);
    }
    close_text_file(&file);
    return true;
}

void delete_rows(PTRARRAY* rows)
{
    for (int32_t i = 0; i < rows->count; ++i) {
        PTRARRAY* row = static_cast<PTRARRAY*>(rows->get(i));
        free_csv_field_list(row);
        delete row;
    }
    rows->clear();
}

}  // namespace

TEXT_FILE* open_historical_file(const FOLDER* folder, const char* name)
{
    if (!folder || !name || !name[0])
        return nullptr;
    if (TEXT_FILE* file = open_text_file(folder, name, TEXT_FILE_READ))
        return file;
    DIR* dir = opendir(folder->path);
    if (!dir)
        return nullptr;
    std::string found;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found.empty() ? nullptr : open_text_file(folder, found.c_str(), TEXT_FILE_READ);
}

HISTORICAL_IMPORTER::~HISTORICAL_IMPORTER()
{
    PTRARRAY* lists[] = {&hall_of_fame_rows, &allstar_rows,     &award_rows,          &batting_rows,
                         &pitching_rows,     &fielding_of_rows, &fielding_rows,       &master_rows,
                         &batting2_rows,     &pitching2_rows,   &fielding_of2_rows,   &fielding2_rows,
                         &uniform_number_rows, &manager_rows,   &manager_master_rows};
    for (PTRARRAY* rows : lists)
        delete_rows(rows);
    free_csv_field_list(&player_ids);
    close_progress_bar_dialog();
}

bool HISTORICAL_IMPORTER::is_listed_player(const char* id) const
{
    return id && listed_ids.count(id) != 0;
}

bool HISTORICAL_IMPORTER::add_player_id(const char* id)
{
    if (!id || !listed_ids.insert(id).second)
        return false;
    player_ids.add(new KELM_STRING(id));
    return true;
}

bool HISTORICAL_IMPORTER::load_league_tables(uint8_t skip_existing)
{
    observe_historical_step("HISTORICAL_IMPORTER::load_league_tables", league_id, skip_existing);
    if (!database)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    if (!hist_import_players)
        return true;
    const FOLDER* folder = &options.folder;
    const int32_t y = options.import_first_year;
    const bool complete = options.import_full_history != 0;
    const bool all_eras = options.import_all_era_rookies != 0;
    const bool neutral = neutralized != 0;

    auto open_window = [&](int32_t year) {
        return (complete || year >= y - YEAR_WINDOW) && year <= y + YEAR_WINDOW;
    };
    auto past = [&](int32_t year) { return (complete || year >= y - YEAR_WINDOW) && year <= y; };
    auto collect = [&](const char* id, int32_t year) {
        if (!all_eras && year != y && !(complete && year < y))
            return;
        if (is_listed_player(id))
            return;
        if (skip_existing && year == y && database->find_player_by_hist_id(id))
            return;
        add_player_id(id);
    };
    // Statistics rows: the whole open window, their players collected.
    auto statistics = [&](bool collects) {
        return [&, collects](const char*, const char* id, int32_t year) {
            if (!all_eras && !open_window(year))
                return false;
            if (collects)
                collect(id, year);
            return true;
        };
    };
    auto fielding = [&](bool whole_window) {
        return [&, whole_window](const char*, const char* id, int32_t year) {
            return all_eras
                   || (open_window(year) && ((complete && year <= y) || whole_window || is_listed_player(id)));
        };
    };
    auto honours = [&](const char*, const char* id, int32_t year) {
        return all_eras || (past(year) && (complete || is_listed_player(id)));
    };
    auto step = [](bool read) {
        if (read)
            step_progress_bar();
        return read;
    };

    open_progress_bar_dialog("Please wait...", "Loading Database", 0, false);
    if (!step(read_table(folder, "Batting.csv", &batting_rows, 0, 1, statistics(!neutral))))
        return false;
    if (!step(read_table(folder, "Pitching.csv", &pitching_rows, 0, 1, statistics(!neutral))))
        return false;
    if (player_ids.count == 0 && !neutral)
        return false;
    if (!step(read_table(folder, "Fielding.csv", &fielding_rows, 0, 1, fielding(neutral))))
        return false;
    if (!step(read_table(folder, "FieldingOF.csv", &fielding_of_rows, 0, 1, fielding(neutral))))
        return false;
    if (!neutral) {
        if (!step(read_table(folder, "Fielding2.csv", &fielding2_rows, 0, 1, fielding(false))))
            return false;
    } else {
        if (!step(read_table(folder, "Batting2.csv", &batting2_rows, 0, 1, statistics(true))))
            return false;
        if (!step(read_table(folder, "Pitching2.csv", &pitching2_rows, 0, 1, statistics(true))))
            return false;
        if (!step(read_table(folder, "Fielding2.csv", &fielding2_rows, 0, 1, fielding(false))))
            return false;
        if (!step(read_table(folder, "FieldingOF2.csv", &fielding_of2_rows, 0, 1, fielding(false))))
            return false;
    }
    if (!step(read_table(folder, "AllstarFull.csv", &allstar_rows, 0, 1, honours)))
        return false;
    if (!step(read_table(folder, "UniNumbers.csv", &uniform_number_rows, 0, 1,
                         [&](const char*, const char*, int32_t year) { return year == y; })))
        return false;
    if (!step(read_table(folder, "AwardsPlayers.csv", &award_rows, 0, 2, honours)))
        return false;
    // The inducted flag and category are the last columns: the line gets the
    // comma the single-field reader needs, and loses it again before it is
    // split.
    if (!step(read_table(folder, "HallOfFame.csv", &hall_of_fame_rows, -1, 1,
                         [&](const char* line, const char*, int32_t year) {
                             if (year > y)
                                 return false;
                             char text[CSV_LINE_SIZE + 1];
                             std::snprintf(text, sizeof text, "%s,", line);
                             char inducted[8];
                             char category[16];
                             get_delimited_field(text, 6, inducted, sizeof inducted);
                             get_delimited_field(text, 7, category, sizeof category);
                             return std::strcmp(inducted, "Y") == 0 && std::strcmp(category, "Player") == 0;
                         })))
        return false;
    if (!load_master_rows(all_eras))
        return false;
    if (!step(read_table(folder, "Managers.csv", &manager_rows, -1, 1,
                         [&](const char*, const char*, int32_t year) { return year <= y; })))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_master_rows(bool all_eras)
{
    TEXT_FILE* file = open_historical_file(&database->historical_import.folder, "Master.csv");
    if (!file)
        return false;
    char line[CSV_LINE_SIZE];
    char copy[CSV_LINE_SIZE];
    char id[ID_SIZE];
    char manager[ID_SIZE];
    while (read_era_line(file, line, CSV_LINE_SIZE)) {
        get_delimited_field(line, 1, id, ID_SIZE);
        get_delimited_field(line, 2, manager, ID_SIZE);
        if (is_header_word(id, "playerID") || is_header_word(manager, "managerID"))
            continue;
        const bool player = (all_eras && id[0]) || is_listed_player(id);
        const bool manages = std::strlen(manager) > 1;
        if (player && manages)
            std::memcpy(copy, line, CSV_LINE_SIZE);
        if (player)
            add_row(&master_rows, line);
        if (manages)
            add_row(&manager_master_rows, player ? copy : line);
    }
    close_text_file(&file);
    return true;
}
