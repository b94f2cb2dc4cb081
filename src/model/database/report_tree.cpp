/*
 * Ties one-letter codes to the folders of a database's report tree through a single constant
 * table. A lookup finds the row for a letter, and report_tree_folder applies that row to a given
 * database.
 */
#include "model/database/report_tree.h"

#include "model/database/database.h"

// The rows hold pointers to members, so one table serves every database. Letters must stay unique
// because the search stops at the first match; j, l and q have no row.
const REPORT_TREE_FOLDER report_tree_folders[REPORT_TREE_FOLDER_COUNT] = {
    {'a', &DATABASE::html_folder, "news/html"},
    {'b', &DATABASE::html_leagues_folder, "news/html/leagues"},
    {'c', &DATABASE::html_teams_folder, "news/html/teams"},
    {'d', &DATABASE::html_players_folder, "news/html/players"},
    {'e', &DATABASE::box_scores_folder, "news/html/box_scores"},
    {'f', &DATABASE::game_logs_folder, "news/html/game_logs"},
    {'g', &DATABASE::html_coaches_folder, "news/html/coaches"},
    {'h', &DATABASE::history_folder, "news/html/history"},
    {'i', &DATABASE::images_folder, "news/html/images"},
    {'k', &DATABASE::scripts_folder, "news/html/scripts"},
    {'m', &DATABASE::league_text_folder, "news/txt/leagues"},
    {'n', &DATABASE::team_text_folder, "news/txt/teams"},
    {'o', &DATABASE::player_text_folder, "news/txt/players"},
    {'p', &DATABASE::messages_folder, "messages"},
    {'r', &DATABASE::replays_folder, "replays"},
    {'s', &DATABASE::person_pictures_folder, "news/html/images/person_pictures"},
    {'t', &DATABASE::team_logos_folder, "news/html/images/team_logos"},
    {'u', &DATABASE::league_logos_folder, "news/html/images/league_logos"},
    {'z', &DATABASE::league_folder, ""},
};

// Case matters: 'a' finds the html row, 'A' gives null.
const REPORT_TREE_FOLDER* find_report_tree_folder(char letter)
{
    for (const REPORT_TREE_FOLDER& entry : report_tree_folders)
        if (entry.letter == letter)
            return &entry;
    return nullptr;
}

const FOLDER* report_tree_folder(const DATABASE* database, char letter)
{
    const REPORT_TREE_FOLDER* entry = find_report_tree_folder(letter);
    // For 'i' this reads database->images_folder. The result is null without a database, for an
    // unknown letter, or when that folder pointer is itself null.
    return database && entry ? database->*entry->folder : nullptr;
}
