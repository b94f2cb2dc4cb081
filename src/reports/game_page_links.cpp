/*
 * Decides whether a report page may link to a game's box score or log page, and builds the link.
 * game_page_link asks is_game_page_written, which passes the question to the registered run or,
 * with none, looks for the source file in the database's folders. The run's object answers first
 * from the pages added to it and then from the report tree, and remembers what it looked up.
 */
#include "reports/game_page_links.h"

#include <algorithm>

#include "model/database/database.h"
#include "platform/folder.h"

namespace {

// Borrowed, not owned: whoever sets it has to set it back to null before the object goes away, or
// later questions read freed memory.
const GAME_PAGES_IN_RUN* run_pages = nullptr;

// The enum values 1 and 2 are single bits already, so the cast gives the mask. Shifted by 2 they
// become 4 and 8, so a new page kind of value 4 would collide with the found bit of the box score.
uint8_t bit(GAME_PAGE page)
{
    return uint8_t(page);
}

std::string source_file(GAME_PAGE page, int32_t game_id)
{
    const std::string id = std::to_string(game_id);
    return page == GAME_PAGE::BOX_SCORE ? "game_box_" + id + ".html" : "log_" + id + ".txt";
}

// The page as the report tree holds it.
bool page_in_report_tree(GAME_PAGE page, int32_t game_id)
{
    const DATABASE* database = current_database;
    if (!database)
        return false;
    const std::string id = std::to_string(game_id);
    if (page == GAME_PAGE::BOX_SCORE)
        return database->box_scores_folder &&
               database->box_scores_folder->file_exists(("game_box_" + id + ".html").c_str());
    return database->game_logs_folder && database->game_logs_folder->file_exists(("log_" + id + ".html").c_str());
}

}  // namespace

void GAME_PAGES_IN_RUN::add(GAME_PAGE page, int32_t game_id)
{
    // Checked before the cast to size_t, which would turn a negative id into a huge index.
    if (game_id <= 0)
        return;
    if (size_t(game_id) >= pages.size())
        pages.resize(size_t(game_id) + 1, 0);
    pages[size_t(game_id)] |= bit(page);
}

bool GAME_PAGES_IN_RUN::has(GAME_PAGE page, int32_t game_id) const
{
    return game_id > 0 && size_t(game_id) < pages.size() && (pages[size_t(game_id)] & bit(page)) != 0;
}

bool GAME_PAGES_IN_RUN::is_linkable(GAME_PAGE page, int32_t game_id) const
{
    if (has(page, game_id))
        return true;
    if (game_id <= 0)
        return false;
    if (size_t(game_id) >= looked_for.size())
        looked_for.resize(size_t(game_id) + 1, 0);
    uint8_t& seen = looked_for[size_t(game_id)];
    // A box score that is found stores 1 | 4 = 5, a missing one 1. Misses are remembered too, so a
    // file that appears later goes unseen by this object unless the page is added.
    if ((seen & bit(page)) == 0)
        seen |= uint8_t(bit(page) | (page_in_report_tree(page, game_id) ? bit(page) << 2 : 0));
    return (seen & (bit(page) << 2)) != 0;
}

void GAME_PAGES_IN_RUN::add_daily_scores(int32_t league_id)
{
    if (!has_daily_scores(league_id))
        daily_scores_leagues.push_back(league_id);
}

bool GAME_PAGES_IN_RUN::has_daily_scores(int32_t league_id) const
{
    return std::find(daily_scores_leagues.begin(), daily_scores_leagues.end(), league_id) != daily_scores_leagues.end();
}

void set_game_pages_in_run(const GAME_PAGES_IN_RUN* pages)
{
    run_pages = pages;
}

bool is_game_page_written(GAME_PAGE page, int32_t game_id)
{
    if (game_id <= 0)
        return false;
    if (run_pages)
        return run_pages->is_linkable(page, game_id);
    const DATABASE* database = current_database;
    if (!database)
        return false;
    const FOLDER* folder = page == GAME_PAGE::BOX_SCORE ? database->box_scores_folder : database->league_text_folder;
    return folder && folder->file_exists(source_file(page, game_id).c_str());
}

bool are_daily_scores_written(int32_t league_id)
{
    return !run_pages || run_pages->has_daily_scores(league_id);
}

std::string game_page_href(GAME_PAGE page, int32_t game_id)
{
    const std::string id = std::to_string(game_id);
    return page == GAME_PAGE::BOX_SCORE ? "../box_scores/game_box_" + id + ".html" : "../game_logs/log_" + id + ".html";
}

std::string game_page_link(GAME_PAGE page, int32_t game_id, const std::string& html, const char* attributes)
{
    if (!is_game_page_written(page, game_id))
        return html;
    return "<a href=\"" + game_page_href(page, game_id) + "\"" + (attributes ? attributes : "") + ">" + html + "</a>";
}
