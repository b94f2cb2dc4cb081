/*
 * Makes one player's page and writes it to an HTML file in the players folder.
 * make_player_report_page finds the player and hands him to write_player_page, which fills the
 * start template, appends it to the open file, and then adds the season, career, history and
 * leader sections and the page end in that order. The result of each append is gathered in one
 * flag, and the file is closed whatever that flag says. Unless the startup settings keep templates
 * cached, they are cleared after the page.
 */
#include "reports/player/player_report_page.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Every league of the season line is the current season's, all levels, all
// teams, the overall split, any sub-league.
constexpr int32_t ALL_LEVELS = 0;
constexpr int32_t ALL_TEAMS = 0;

PLAYER_REPORT find_report_subjects(DATABASE& database, PLAYER* player)
{
    PLAYER_REPORT report;
    report.player = player;
    report.pitcher = player->position == 1;
    report.team = player->team_id > 0 ? database.get_team(player->team_id) : nullptr;
    WORLD* world = database.world;
    if (world && player->league_id > 0)
        report.header_league = world->get_league(player->league_id);
    // The club's league stands in only when the player's own league gives none; with neither,
    // header_league stays null and the header leaves the league out.
    if (world && !report.header_league && report.team)
        report.header_league = world->get_league(report.team->league_id);
    return report;
}

// The statistics cache holds his current season in one league: his own,
// else the last he played in, else the current one.
void fill_season_statistics(PLAYER* player)
{
    const int32_t league_id = player->league_id ? player->league_id
                              : player->last_league_id ? player->last_league_id
                                                       : current_league_id;
    // Both sets of totals are calculated for every player, before fill_player_season_line picks
    // one of them by position.
    player->calc_pitching_stats(league_id, ALL_LEVELS, ALL_TEAMS, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
    player->calc_batting_stats(league_id, ALL_LEVELS, ALL_TEAMS, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
}

bool append_page_end(DATA_FILE* file)
{
    TEMPLATES_ENGINE* end = report_template("player_report_page_end.tpl");
    // An end template that did not load adds nothing and does not count as a failed write.
    if (!end || !end->is_loaded())
        return true;
    set_page_footer_tokens(end);
    return end->append_buffer_to_file(file);
}

// False when the file could not be created or not all of it reached the
// disk.
bool write_player_page(DATABASE& database, PLAYER* player, const char* file_name)
{
    load_scouted_ratings(player->id, SCOUT_ID_AGENCY);
    PLAYER_REPORT report = find_report_subjects(database, player);
    report.start = report_template("player_report_page_start.tpl");
    set_head_bits_token(report.start);
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(file_name, database.html_players_folder);
    if (!file)
        return false;
    bool ok = true;
    if (report.start) {
        fill_player_report_header(report);
        fill_season_statistics(player);
        fill_player_season_line(report);
        fill_player_rating_blocks(report);
        fill_player_personal_block(report);
        fill_player_game_log(report);
        fill_player_personality(report);
        ok = report.start->append_buffer_to_file(file);
    }
    load_scouted_ratings(player->id, SCOUT_ID_AGENCY);
    // The call stands to the left of "&& ok" so that it runs even after an earlier failure; the
    // other way round, one failed section would silently skip the rest.
    ok = add_player_season_tables(file, player, report.pitcher) && ok;
    ok = add_player_career_tables(file, player, report.pitcher) && ok;
    ok = add_player_history_section(player->id, file) && ok;
    ok = add_player_leader_appearances(file, player) && ok;
    ok = append_page_end(file) && ok;
    // Closing counts too, because buffered output may fail only when it is flushed.
    ok = TEMPLATES_ENGINE::close_target_file(file) && ok;
    if (!ok)
        error_msgbox("make_player_report_page - the page could not be written whole: ", file_name);
    return ok;
}

}  // namespace

KELM_STRING player_report_file_name(int32_t player_id)
{
    return KELM_STRING(("player_" + std::to_string(player_id) + ".html").c_str());
}

KELM_STRING make_player_report_page(int32_t player_id, bool* written)
{
    // Set first, so that each way out before the write reports false.
    if (written)
        *written = false;
    DATABASE* database = current_database;
    if (!database)
        return KELM_STRING();
    const KELM_STRING file_name = player_report_file_name(player_id);
    // Ids below 1 are turned away before the lookup.
    PLAYER* player = player_id >= 1 ? database->get_player(player_id) : nullptr;
    if (player) {
        const bool ok = write_player_page(*database, player, file_name.c_str());
        if (written)
            *written = ok;
    }
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return file_name;
}
