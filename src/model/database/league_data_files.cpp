#include "model/database/league_data_files.h"

#include <cstring>

const LEAGUE_DATA_FILE league_data_files[LEAGUE_DATA_FILE_COUNT] = {
    {"world.dat", 1, 1},     {"coaches.dat", 1, 1},        {"faces.dat", 1, 0},
    {"players.dat", 1, 1},   {"retired.dat", 1, 1},        {"teams.dat", 1, 1},
    {"names.dat", 1, 1},     {"human_managers.dat", 1, 1}, {"parks.dat", 1, 1},
    {"weather.dat", 1, 1},   {"messages.dat", 1, 1},       {"offers.dat", 1, 1},
    {"trades.dat", 1, 1},    {"scouting.dat", 1, 1},       {"storylines.dat", 1, 0},
    {"games_in_progress.dat", 0, 0},
};

const LEAGUE_DATA_FILE* find_league_data_file(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const LEAGUE_DATA_FILE& file : league_data_files)
        if (std::strcmp(file.name, name) == 0)
            return &file;
    return nullptr;
}
