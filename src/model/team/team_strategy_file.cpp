// The in-game strategy table as a small file of its own, to carry it to
// another team or another saved game: the 828 settings, nothing else, in the
// order teams.dat keeps them, no byte-order byte.

#include "model/team/team_strategy_file.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"

namespace {

// The stored order of the 23 settings of a strategy cell (as in teams.dat).
constexpr int STRATEGY_FILE_ORDER[STRATEGY_SETTINGS] = {10, 9, 7,  20, 17, 11, 12, 16, 6,  5,  18, 15,
                                                        8,  19, 4, 3,  2,  14, 1,  21, 22, 13, 0};
constexpr int32_t STRATEGY_VALUE_MIN = -5;
constexpr int32_t STRATEGY_VALUE_MAX = 5;
constexpr uint8_t NO_BYTE_ORDER_BYTE = 0;

using STRATEGY_TABLE = int32_t[STRATEGY_PHASES][STRATEGY_SITUATIONS][STRATEGY_SETTINGS];

// The team's file name: its name and nickname made a valid file name, with
// no leading dot (no hidden file, no "..").
std::string strategy_file_name(const TEAM& team)
{
    KELM_STRING name;
    name.set(team.get_team_name_alt(true));
    make_valid_file_name(&name, false);
    std::string text = name.c_str();
    size_t start = 0;
    while (start < text.size() && (text[start] == '.' || text[start] == ' '))
        ++start;
    text.erase(0, start);
    if (text.empty())
        return text;
    return text + ".str";
}

}  // namespace

bool export_str_file(TEAM* team)
{
    if (!team || !current_database || !current_database->league_folder)
        return false;
    const FOLDER* folder = current_database->league_folder;
    const std::string name = strategy_file_name(*team);
    if (name.empty())
        return false;
    // Written beside the old export first: a failed write keeps the earlier
    // file, a whole one replaces it.
    const std::string scratch = name + ".tmp";
    folder->delete_file(scratch.c_str());
    DATA_FILE* file = open_data_file(folder, scratch.c_str(), DATA_FILE_WRITE, NO_BYTE_ORDER_BYTE);
    if (!file)
        return false;
    bool written = true;
    for (const auto& phase : team->strategy) {
        for (const auto& cell : phase) {
            for (int index : STRATEGY_FILE_ORDER)
                written = written && write_long(file, cell[index]);
        }
    }
    if (!close_written_data_file(&file, written)) {
        folder->delete_file(scratch.c_str());
        return false;
    }
    // rename() replaces the old export in one step, so there is never a
    // moment without a whole file (get_file_path's buffer is shared: copy).
    char scratch_path[FOLDER_PATH_SIZE];
    std::snprintf(scratch_path, sizeof scratch_path, "%s", folder->get_file_path(scratch.c_str()));
    if (std::rename(scratch_path, folder->get_file_path(name.c_str())) != 0) {
        folder->delete_file(scratch.c_str());
        return false;
    }
    return true;
}

std::string str_file_path(const TEAM* team)
{
    if (!team || !current_database || !current_database->league_folder)
        return "";
    const std::string name = strategy_file_name(*team);
    return name.empty() ? name : current_database->league_folder->get_file_path(name.c_str());
}

bool import_str_file(const FOLDER* folder, TEAM* team, const char* file_name)
{
    if (!team || !folder || !file_name || file_name[0] == '\0')
        return false;
    DATA_FILE* file = open_data_file(folder, file_name, DATA_FILE_READ, NO_BYTE_ORDER_BYTE);
    if (!file)
        return false;
    // Read whole into scratch; the team's table changes only for a complete
    // table of sane values. Bytes beyond the table are not looked at.
    STRATEGY_TABLE table = {};
    bool read = true;
    for (auto& phase : table) {
        for (auto& cell : phase) {
            for (int index : STRATEGY_FILE_ORDER) {
                read = read && read_long(file, &cell[index]);
                if (read && (cell[index] < STRATEGY_VALUE_MIN || cell[index] > STRATEGY_VALUE_MAX))
                    read = false;
            }
        }
    }
    close_data_file(&file);
    if (!read)
        return false;
    for (int phase = 0; phase < STRATEGY_PHASES; ++phase)
        for (int situation = 0; situation < STRATEGY_SITUATIONS; ++situation)
            for (int setting = 0; setting < STRATEGY_SETTINGS; ++setting)
                team->strategy[phase][situation][setting] = table[phase][situation][setting];
    return true;
}
