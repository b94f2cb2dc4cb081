/*
 * Holds the fixed table of help pages and their views and turns it into a two-level tree of
 * HELP_TOPIC objects: pages in the caller's list, views in each page's children.
 * append_help_topics builds the tree, and clear_help_topics empties it through the same delete
 * callback. resolve_help_topic then translates between a pair of ids and a dotted name such as
 * "team_page.roster", in whichever direction the caller left open. The player actions have no
 * table rows; their topics are made from a range of numbers, which help_topic_is_listed has to
 * accept as well.
 */
#include "ui/help/help_topics.h"

#include <cstring>
#include <iterator>
#include <new>
#include <string>

namespace {

// A PAGE row opens a topic, and the VIEW rows after it, up to the next PAGE, become its children.
// A row's place is therefore part of its meaning: moved below another PAGE, a view belongs to that
// page. No name may hold a '.', because resolve_help_topic joins page and view with one and splits
// the text at it again.
#define PAGE(id, name) HELP_TOPIC_ROW{id, name, false}
// A view's id counts only within its page: 4 is roster under team_page but ratings under
// player_page. The ids need not be in order or without gaps, since lookups compare ids and do not
// use them as positions.
#define VIEW(id, name) HELP_TOPIC_ROW{id, name, true}

// Where an id or a name occurs twice (the game page's views 0, the two
// milestone_watch views, ftp_info_dialog as dialog and message), the first
// row wins every lookup.
constexpr HELP_TOPIC_ROW rows[] = {
    // Content pages with their views
    PAGE(1, "database_info_page"),
    PAGE(2, "entry_page"),
    PAGE(3, "team_page"),
        VIEW(1, "home"), VIEW(2, "stadium"), VIEW(3, "setup"), VIEW(4, "roster"), VIEW(5, "transactions_overview"),
        VIEW(6, "transactions_dl"), VIEW(7, "transactions_minors"), VIEW(8, "transactions_waivers"),
        VIEW(9, "transactions_block"), VIEW(10, "transactions_log"), VIEW(11, "pitching"), VIEW(12, "lineup_vsr"),
        VIEW(13, "lineup_vsl"), VIEW(14, "lineup_vsr_dh"), VIEW(15, "lineup_vsl_dh"), VIEW(16, "lineup_overview"),
        VIEW(17, "lineup_7"), VIEW(18, "depth_vsr"), VIEW(19, "depth_vsl"), VIEW(20, "depth_vsr_dh"),
        VIEW(21, "depth_vsl_dh"), VIEW(22, "strategy"), VIEW(23, "player_strategy"), VIEW(24, "front_office"),
        VIEW(26, "free_agents"), VIEW(27, "salary"), VIEW(28, "team_scouting"), VIEW(29, "staff"),
        VIEW(30, "schedule"), VIEW(31, "stats_b"), VIEW(32, "stats_p"), VIEW(33, "stats_f"),
        VIEW(34, "stats_rankings"), VIEW(35, "news"), VIEW(36, "reports"), VIEW(37, "history"),
        VIEW(38, "front_office_charts"), VIEW(39, "advanced_financial_info"),
    PAGE(4, "player_page"),
        VIEW(1, "profile"), VIEW(2, "contract"), VIEW(3, "scouting_report"), VIEW(4, "ratings"),
        VIEW(5, "batting_stats"), VIEW(6, "batting_stats_splits"), VIEW(7, "batting_stats_game_by_game"),
        VIEW(8, "batting_stats_individual"), VIEW(9, "batting_stats_streaks_records"), VIEW(10, "pitching_stats"),
        VIEW(11, "pitching_stats_splits"), VIEW(12, "pitching_stats_opponents_splits"),
        VIEW(13, "pitching_stats_game_by_game"), VIEW(14, "pitching_stats_streaks_records"),
        VIEW(15, "fielding_stats"), VIEW(16, "fielding_stats_career"), VIEW(17, "real_batting"),
        VIEW(18, "real_pitching"), VIEW(19, "real_fielding"), VIEW(23, "history"), VIEW(24, "news"), VIEW(25, "html"),
        VIEW(26, "editor"), VIEW(27, "notes"),
    PAGE(5, "manager_home_page"),
        VIEW(1, "home"), VIEW(2, "options"), VIEW(3, "commissioner_home"),
    PAGE(6, "manager_news_page"),
        VIEW(1, "manager_news"), VIEW(2, "manager_notes"),
    PAGE(8, "manager_player_search_page"),
        VIEW(1, "search_search"), VIEW(2, "search_shortlist"), VIEW(3, "search_comparison"),
    PAGE(9, "manager_staff_search_page"),
        VIEW(1, "staff_search_search"), VIEW(2, "staff_search_shortlist"),
    PAGE(10, "manager_general_manager_stats_page"),
    PAGE(11, "manager_history_page"),
    PAGE(12, "manager_available_jobs_page"),
    PAGE(13, "league_home_page"),
    PAGE(14, "league_news_page"),
        VIEW(1, "news"), VIEW(2, "news_paper"), VIEW(3, "news_write"), VIEW(4, "events"), VIEW(5, "reports"),
    PAGE(15, "league_standings_page"),
    PAGE(16, "league_schedule_page"),
    PAGE(17, "league_stats_page"),
        VIEW(1, "player_stats_batting"), VIEW(2, "player_stats_pitching"), VIEW(5, "player_stats_batting_projected"),
        VIEW(6, "player_stats_pitching_projected"), VIEW(7, "player_stats_fielding"),
        VIEW(8, "player_stats_sortable"), VIEW(9, "team_stats_batting"), VIEW(10, "team_stats_pitching"),
        VIEW(11, "team_stats_fielding"), VIEW(3, "player_stats_hn"), VIEW(4, "player_stats_streaks"),
    PAGE(18, "league_transactions_page"),
        VIEW(1, "transactions_free_agents"), VIEW(2, "transactions_free_agents_offers"),
        VIEW(3, "transactions_potential_free_agents"), VIEW(4, "transactions_draft"), VIEW(5, "draft_lists"),
        VIEW(6, "draft_order"), VIEW(7, "transactions_waivers"), VIEW(8, "transactions_trade"),
        VIEW(9, "transactions_trade_shop"), VIEW(10, "transactions_trade_strength"),
        VIEW(11, "transactions_trade_block"), VIEW(13, "transactions_all_players"),
        VIEW(14, "transactions_personnel"), VIEW(15, "available_personnel"), VIEW(16, "transactions_news"),
        VIEW(17, "major_transactions_log"), VIEW(18, "transactions_log"), VIEW(12, "pending_trades"),
    PAGE(19, "league_history_page"),
        VIEW(1, "history"), VIEW(5, "hof"), VIEW(6, "hof_pitchers"), VIEW(7, "hof_sortable"), VIEW(8, "retired"),
        VIEW(2, "champions"), VIEW(3, "milestone_watch"), VIEW(4, "milestone_watch"),
        VIEW(9, "retired_active_players"), VIEW(10, "records"), VIEW(11, "season_records"), VIEW(12, "evolution_log"),
    PAGE(20, "game_general_manager_status_page"),
    PAGE(21, "game_setup_page"),
        VIEW(1, "league_structure"), VIEW(2, "league_names"), VIEW(3, "league_rules"), VIEW(4, "league_options"),
        VIEW(5, "league_strategy"), VIEW(6, "league_functions"), VIEW(8, "create_game"), VIEW(9, "options_player"),
        VIEW(10, "options_ai"), VIEW(11, "options_almanac"), VIEW(12, "options_online"), VIEW(7, "game_options"),
    PAGE(22, "game_create_new_game_page"),
        VIEW(1, "structure"), VIEW(2, "names"), VIEW(3, "rules"), VIEW(4, "options"), VIEW(5, "strategy"),
        VIEW(6, "functions"), VIEW(7, "options"), VIEW(8, "game"), VIEW(9, "player"), VIEW(10, "ai"),
        VIEW(11, "almanac"), VIEW(12, "online"), VIEW(15, "source_databases"), VIEW(13, "historical-settings-page"),
    PAGE(23, "game_credits_page"),
        VIEW(1, "overview"), VIEW(2, "special"),
    PAGE(24, "game_community_page"),
    PAGE(25, "game_help_page"),
    PAGE(26, "browser_page"),
    PAGE(27, "coach_page"),
        VIEW(1, "profile"), VIEW(2, "strategy"), VIEW(3, "history"), VIEW(4, "editor"),
    PAGE(28, "draft_page"),
        VIEW(1, "order"), VIEW(5, "complete_order"), VIEW(2, "main"), VIEW(3, "log"), VIEW(4, "protect"),
    PAGE(29, "game_page"),
        VIEW(0, "board"), VIEW(0, "broadcast"), VIEW(1, "webcast"), VIEW(2, "box_scores"), VIEW(3, "game_log"),
        VIEW(4, "away_roster"), VIEW(5, "home_roster"), VIEW(6, "field_info"), VIEW(7, "options"),
        VIEW(8, "team_stats"), VIEW(9, "network"), VIEW(0, "widgets"),
    PAGE(30, "nation_page"),
        VIEW(1, "overview"), VIEW(2, "players"), VIEW(3, "coaches"),
    PAGE(31, "world_page"),
    PAGE(32, "global_find_page"),
    PAGE(33, "sim_page"),
    PAGE(34, "player_contract_page"),
        VIEW(1, "offer"), VIEW(2, "scouting"),
    PAGE(35, "rulefive_draft_page"),
        VIEW(1, "draft_order"), VIEW(2, "draft_main"),
    PAGE(36, "park_page"),
        VIEW(1, "overview"), VIEW(2, "pitcure"), VIEW(4, "weather"), VIEW(3, "ballpark_locations"),
    PAGE(37, "league_configuration_page"),
    PAGE(38, "edit_schedule_page"),
    PAGE(39, "spring_page"),
        VIEW(1, "standings"), VIEW(2, "player_stats_batting"), VIEW(3, "player_stats_pitching"),
        VIEW(4, "player_stats_sortable"),
    PAGE(40, "credits_page"),
    PAGE(42, "replay_page"),
    PAGE(43, "arbitration_page"),
    PAGE(44, "draft_negotiation_page"),
    PAGE(41, "vote_page"),
        VIEW(1, "awards"), VIEW(2, "allstars"),
    // Dialogs
    PAGE(1001, "add_manager_dialog"),
    PAGE(1002, "bookmarks_dialog"),
    PAGE(1003, "coach_contract_dialog"),
    PAGE(1004, "coach_filter_dialog"),
    PAGE(1005, "create_player_dialog"),
    PAGE(1006, "credits_dialog"),
    PAGE(1008, "download_league_files"),
    PAGE(1026, "select_file_dialog"),
    PAGE(1009, "expansion_dialog"),
    PAGE(1010, "ftp_upload_dialog"),
    PAGE(1011, "team_color_dialog"),
    PAGE(1032, "league_color_dialog"),
    PAGE(1012, "select_color_dialog"),
    PAGE(1013, "import_historical_dialog"),
    PAGE(1014, "league_files_upload_dialog"),
    PAGE(1015, "edit_profile_dialog"),
    PAGE(1016, "load_game_dialog"),
    PAGE(1039, "skarvet_login_dialog"),
    PAGE(1025, "edit_recap_dialog"),
    PAGE(1030, "backup_dialog"),
    PAGE(1031, "restore_dialog"),
    PAGE(1029, "addons_dialog"),
    PAGE(1017, "load_quickstart_dialog"),
    PAGE(1018, "load_template_dialog"),
    PAGE(1019, "player_filter_dialog"),
    PAGE(1020, "preferences_dialog"),
    PAGE(1021, "save_quickstart_dialog"),
    PAGE(1022, "select_manager_dialog"),
    PAGE(1023, "wizard_dialog"),
    PAGE(1035, "ftp_info_dialog"),
    PAGE(1041, "skarvet_download_team_files"),
    PAGE(1036, "bb_cards_dialog"),
    PAGE(1037, "storylines_list_dialog"),
    PAGE(1034, "widget_dialog"),
    PAGE(1033, "select_date_dialog"),
    PAGE(1040, "skarvet_upload_dialog"),
    PAGE(1051, "news_dialog"),
    // Message boxes and confirmations
    PAGE(20000000, "mb_loading_db_failed"),
    PAGE(30000100, "mb_submit_league_to_skarvet"),
    PAGE(20000001, "mb_database_backup"),
    PAGE(20000002, "mb_load_saved_game"),
    PAGE(20000003, "mb_game_page"),
    PAGE(20000004, "mb_page_base"),
    PAGE(20000005, "mb_quit"),
    PAGE(30000001, "mb_debug_info"),
    PAGE(20000006, "mb_remove_division"),
    PAGE(20000007, "mb_remove_sub_league"),
    PAGE(20000008, "mb_remove_team"),
    PAGE(20000009, "mb_wrong_password"),
    PAGE(20000010, "mb_acting_as_info"),
    PAGE(20000011, "mb_clear_all_bookmarks"),
    PAGE(20000012, "mb_clear_shortlist"),
    PAGE(20000013, "mb_could_not_save_template"),
    PAGE(20000014, "mb_delete_league"),
    PAGE(20000015, "mb_delete_manager"),
    PAGE(30000103, "mb_retire_manager"),
    PAGE(20000016, "mb_download_online_league"),
    PAGE(30000078, "mb_skin_files_are_missing"),
    PAGE(30000079, "mb_sending_email_failed"),
    PAGE(20000017, "mb_download_online_league_files"),
    PAGE(20000018, "mb_draft_only_march"),
    PAGE(20000019, "mb_expansion_problem"),
    PAGE(20000020, "mb_game_name_already_exists"),
    PAGE(30000073, "mb_could_not_create_game_folder"),
    PAGE(20000021, "mb_loading_template_failed"),
    PAGE(20000022, "mb_open_config_folder"),
    PAGE(30000098, "mb_open_log_file"),
    PAGE(20000023, "mb_select_user_data_folder"),
    PAGE(20000024, "mb_problem_loading_historical_league"),
    PAGE(20000025, "mb_quickstart_game_exists"),
    PAGE(20000026, "mb_quit_as_manager"),
    PAGE(20000027, "mb_quit_wizard"),
    PAGE(20000028, "mb_user_data_path"),
    PAGE(20000029, "mb_select_dl_for_player"),
    PAGE(20000030, "mb_set_starting_page"),
    PAGE(20000031, "mb_generate_new_coach_pictures"),
    PAGE(20000032, "mb_update_coach_pictures"),
    PAGE(20000036, "mb_generate_new_player_pictures"),
    PAGE(20000037, "mb_update_player_pictures"),
    PAGE(20000044, "clear_all_career"),
    PAGE(20000045, "clear_all_history"),
    PAGE(20000046, "clear_career"),
    PAGE(20000047, "control_all"),
    PAGE(20000048, "erase_service"),
    PAGE(20000049, "fictional_c_contracts"),
    PAGE(20000050, "fictional_finances"),
    PAGE(20000051, "fictional_p_contracts"),
    PAGE(20000052, "fill_teams"),
    PAGE(20000053, "release_all"),
    PAGE(20000055, "release_draft"),
    PAGE(20000054, "ftp_import_all_teams"),
    PAGE(24000000, "delete_logo"),
    PAGE(20000034, "reset_all_pictures"),
    PAGE(30000002, "size_of_player_draft_pool_low"),
    PAGE(30000003, "ratings_recalc_one_year_warning"),
    PAGE(30000004, "import_zuvovov_league_complete"),
    PAGE(30000005, "historical_league_import_failed"),
    PAGE(30000006, "ftp_data_missing"),
    PAGE(30000007, "import_all_teams_from_disk"),
    PAGE(30000008, "minor_leagues_created_suggestion"),
    PAGE(30000009, "error_writing_panel_report"),
    PAGE(30000010, "uneven_number_of_teams"),
    PAGE(30000011, "remaining_draft_rounds_adjusted"),
    PAGE(30000012, "league_cannot_start_before"),
    PAGE(30000013, "subleagues_number_of_divisions"),
    PAGE(30000014, "draft_march_or_later"),
    PAGE(30000015, "trade_has_been_completed"),
    PAGE(30000016, "historical_import_player_failed"),
    PAGE(30000017, "already_scouted"),
    PAGE(30000018, "waiver_trade_players_waived"),
    PAGE(30000019, "you_are_now_managing_team_x"),
    PAGE(30000020, "schedules_only_preseason"),
    PAGE(30000021, "could_not_generate_schedule"),
    PAGE(30000022, "could_not_import_schedule"),
    PAGE(30000023, "game_with_same_name_exists"),
    PAGE(30000024, "invalid_start_year"),
    PAGE(30000025, "no_leagues_included"),
    PAGE(30000026, "no_human_managers"),
    PAGE(30000027, "manager_password_error"),
    PAGE(30000028, "selected_pos_player_to_pitch"),
    PAGE(30000029, "player_already_scouted_by_x"),
    PAGE(30000030, "team_already_scouted_by_x"),
    PAGE(30000031, "invalid_starting_pitcher"),
    PAGE(30000032, "injured_player_in_lineup"),
    PAGE(30000033, "player_in_linup_twice"),
    PAGE(30000034, "position_missing_in_lineup"),
    PAGE(30000035, "pitcher_comment"),
    PAGE(30000036, "incomplete_deep_charts"),
    PAGE(30000037, "you_have_no_manager"),
    PAGE(30000038, "you_have_no_bench_coach"),
    PAGE(30000039, "person_refuses_being_demoted"),
    PAGE(30000040, "you_cannot_fire_coaches"),
    PAGE(30000041, "player_unretired"),
    PAGE(30000042, "player_retired"),
    PAGE(30000043, "player_could_not_be_added_to_the_trade"),
    PAGE(30000044, "claim_rejected"),
    PAGE(30000045, "roster_full "),
    PAGE(30000046, "cannot_release_players_as_minor_l_gm"),
    PAGE(30000047, "player_injured_put_on_dl"),
    PAGE(30000048, "player_has_to_be_on_active_roster_or_on_dl"),
    PAGE(30000049, "put_player_on_waivers_first"),
    PAGE(30000050, "player_out_of_option_years"),
    PAGE(30000051, "player_already_on_waivers"),
    PAGE(30000052, "player_is_not_on_waivers"),
    PAGE(30000053, "player_designated_for_assignment"),
    PAGE(30000054, "player_cannot_be_removed_from_waivers"),
    PAGE(30000055, "player_not_eligible_to_come_off_dl"),
    PAGE(30000056, "_player_not_injured_dl_error"),
    PAGE(30000057, "dl_not_for_minor_l_players"),
    PAGE(30000058, "couldnt_put_player_on_secondary_roster"),
    PAGE(30000059, "couldnt_put_player_on_active_roster"),
    PAGE(30000060, "error_active_roster_full"),
    PAGE(30000061, "player_not_on_secondary_couldnt_activate"),
    PAGE(30000062, "limit_foreign_hitters_on_active_roster_reached"),
    PAGE(30000063, "player_already_on_40_man_roster"),
    PAGE(30000064, "error_40_man_roster_full"),
    PAGE(30000065, "player_still_on_active_roster_demote_before_removing_from_40_man_roster"),
    PAGE(30000066, "player_is_on_dl_stay_on_40_man_roster"),
    PAGE(30000067, "player_has_ml_contract_cannot_take_of_40_man_roster"),
    PAGE(30000068, "player_refuses_to_be_taken_off_40mr"),
    PAGE(30000069, "player_has_to_clear_waivers"),
    PAGE(30000070, "invalid_transaction"),
    PAGE(30000071, "move_player_to_lower_section"),
    PAGE(30000072, "claim_accepted"),
    PAGE(30000080, "ftp_export_team_success"),
    PAGE(30000081, "ftp_export_team_error"),
    PAGE(30000082, "import_team_success"),
    PAGE(30000083, "import_team_error"),
    PAGE(30000084, "export_team_success"),
    PAGE(30000085, "export_team_error"),
    PAGE(30000086, "no_league_file_transfer_via_ftp"),
    PAGE(30000087, "no_team_file_transfer_via_ftp"),
    PAGE(30000088, "park_data_export"),
    PAGE(30000089, "park_data_import"),
    PAGE(30000090, "replay_save"),
    PAGE(30000091, "test_ftp_result"),
    PAGE(30000096, "ftp_info_dialog"),
    PAGE(30000097, "could_not_save_accounts_data_file"),
    PAGE(30000101, "quick_start_email"),
    PAGE(30000102, "quick_start_online_league"),
};

#undef PAGE
#undef VIEW

// Has the form of a list's delete callback, which passes items as void*. The cast back is needed
// for the HELP_TOPIC destructor to run, so a list with this callback may hold nothing but
// HELP_TOPIC objects made with new.
void delete_topic(void* item)
{
    delete static_cast<HELP_TOPIC*>(item);
}

// Makes a topic with no children. The caller owns the result and must be ready for null: the
// nothrow form of new reports a failed allocation that way, and add_topic accepts it.
HELP_TOPIC* new_topic(int32_t id, const char* name)
{
    auto* topic = new (std::nothrow) HELP_TOPIC;
    if (topic == nullptr)
        return nullptr;
    topic->id = id;
    topic->name.set(name);
    return topic;
}

// Takes over the topic in every case: on success the list owns it, on failure it is deleted here.
// A null topic counts as a failure, so the result of new_topic can be passed straight in. After a
// false return the caller must not use its pointer again.
bool add_topic(PTRARRAY* list, HELP_TOPIC* topic)
{
    if (topic != nullptr && list->add(topic))
        return true;
    // Reached with a null topic too, for which delete does nothing.
    delete topic;
    return false;
}

// Walks the list from the front and compares whole names, letter case included. A name that occurs
// twice gives the earlier topic: "options" under game_create_new_game_page is there with ids 4 and
// 7, and the answer is 4. Returns null when nothing matches; the topic found still belongs to the
// list.
const HELP_TOPIC* find_by_name(const PTRARRAY& list, const std::string& name)
{
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* topic = static_cast<const HELP_TOPIC*>(list.get(i));
        if (name == topic->name.c_str())
            return topic;
    }
    return nullptr;
}

// Searches one level only, so the caller picks pages or views by the list it passes. The scan goes
// from the front and stops at the first match: view 0 of game_page is board, although broadcast
// and widgets carry 0 as well. Swapping those rows would change the name that id 0 resolves to.
const HELP_TOPIC* find_by_id(const PTRARRAY& list, int32_t id)
{
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* topic = static_cast<const HELP_TOPIC*>(list.get(i));
        if (topic->id == id)
            return topic;
    }
    return nullptr;
}

}  // namespace

HELP_TOPIC::HELP_TOPIC()
{
    // Set for every topic as it is made, so a page's list has its callback before
    // append_help_topics adds the first view. Topics that are views get it too, though their own
    // lists stay empty.
    children.delete_callback = &delete_topic;
}

// Gives the raw table in its written order, pages and views mixed, with the view flag to tell them
// apart. The player actions are not among the rows. The array is static, so the pointer stays
// valid for the whole run and must not be freed. The count is written without a check, so the
// pointer to it must not be null.
const HELP_TOPIC_ROW* help_topic_rows(int32_t* count)
{
    *count = int32_t(std::size(rows));
    return rows;
}

// Answers for page ids only, from the table and the number range, without needing a built tree. It
// has to accept the same ids that append_help_topics creates. Id 7 gives false: several pages have
// a view 7, but there is no page 7, and rows marked as views are passed over.
bool help_topic_is_listed(int32_t id)
{
    // Both ends belong to the range, as in the loop that creates these topics. A change to one of
    // the two must be made in the other.
    if (id >= HELP_PLAYER_ACTION_BASE + HELP_PLAYER_ACTION_FIRST && id <= HELP_PLAYER_ACTION_BASE + HELP_PLAYER_ACTION_LAST)
        return true;
    for (const HELP_TOPIC_ROW& row : rows)
        if (!row.view && row.id == id)
            return true;
    return false;
}

// Adds the whole tree behind whatever the list already holds. It does not clear first, so a second
// call on the same list would add every page again; clear_help_topics is there to empty it. On
// false the list keeps the topics added so far and owns them, so it is left partly filled and the
// caller has to clear it or give it up.
bool append_help_topics(PTRARRAY* topics)
{
    // Set before the first add, so that topics already in the list have their callback even when a
    // later step fails.
    topics->delete_callback = &delete_topic;
    // The page that the following view rows belong to; null until the first page row has been
    // read.
    HELP_TOPIC* page = nullptr;
    for (const HELP_TOPIC_ROW& row : rows) {
        if (!row.view) {
            page = new_topic(row.id, row.name);
            // After a successful add the list owns the topic, and page still points at it, so the
            // next rows can fill its children. After a failed one add_topic has already deleted
            // it, so the function must leave at once, before page is used again.
            if (!add_topic(topics, page))
                return false;
        } else if (page == nullptr || !add_topic(&page->children, new_topic(row.id, row.name))) {
            // Either a view could not be added or the table began with a view. In the second case
            // the null test stops the condition early, before a topic is made that nobody would
            // own.
            return false;
        }
    }
    // The player actions follow the table rows as pages without views. The number goes into both
    // parts: n = 301 gives the id HELP_PLAYER_ACTION_BASE + 301 and the name player_action_301.
    // The last number is included.
    for (int32_t n = HELP_PLAYER_ACTION_FIRST; n <= HELP_PLAYER_ACTION_LAST; ++n)
        if (!add_topic(topics, new_topic(HELP_PLAYER_ACTION_BASE + n, ("player_action_" + std::to_string(n)).c_str())))
            return false;
    return true;
}

// Sets the callback before it clears, so it does not depend on append_help_topics having run on
// this list. Topic pointers taken from the list must not be used afterwards.
void clear_help_topics(PTRARRAY* topics)
{
    topics->delete_callback = &delete_topic;
    topics->clear();
}

// Text and ids are both input and output, and an empty text decides the direction. Empty: the ids
// 3 and 4 fill in "team_page.roster". Not empty: "player_page.profile" sets the ids to 4 and 1.
// What cannot be found is left as the caller passed it, with no error reported, so a caller has to
// look at the values to see whether anything matched.
void resolve_help_topic(const PTRARRAY& topics, KELM_STRING* text, int32_t* page_id, int32_t* view_id)
{
    if (text->is_empty()) {
        // An unknown page leaves the text empty, even when the view id exists under other pages:
        // ids 7 and 0 change nothing.
        const HELP_TOPIC* page = find_by_id(topics, *page_id);
        if (page == nullptr)
            return;
        std::string name = page->name.c_str();
        // The view is optional. Page 33 has none, so 33 with view 0 gives plain "sim_page", while
        // 29 with view 0 gives "game_page.board". An unknown view id is dropped in the same way,
        // and the page name stands alone.
        if (const HELP_TOPIC* view = find_by_id(page->children, *view_id))
            name.append(".").append(view->name.c_str());
        text->set(name.c_str());
        return;
    }
    // Page name first, view name second. A part that the text does not hold stays empty.
    std::string parts[2];
    int32_t found = 0;
    const char* at = text->c_str();
    // Collects at most two parts that are not empty and ignores the rest: "team_page.roster.x"
    // gives team_page and roster. The test on found also keeps the index inside the array.
    while (*at != '\0' && found < 2) {
        const char* dot = std::strchr(at, '.');
        // Up to the next dot, or to the end of the text when there is none.
        const size_t length = dot ? size_t(dot - at) : std::strlen(at);
        // A leading or doubled dot makes a part of length 0, which is skipped without using up a
        // place: ".team_page..roster" still gives team_page and roster.
        if (length > 0)
            parts[found++].assign(at, length);
        // Now at a dot or at the closing NUL. Only a dot is stepped over; a step past the NUL
        // would make the loop read beyond the text.
        at += length;
        if (*at == '.')
            ++at;
    }
    // A text made of dots alone leaves this part empty. No row has an empty name, so it ends like
    // an unknown page, with both ids untouched.
    const HELP_TOPIC* page = find_by_name(topics, parts[0]);
    if (page == nullptr)
        return;
    *page_id = page->id;
    // The page id is already set, so an unknown view still leaves a valid page next to the view id
    // the caller passed in. Going from ids to text and back need not return the same view: 19 with
    // 4 gives "league_history_page.milestone_watch", and that text gives view 3, the first with
    // the name.
    if (found > 1)
        if (const HELP_TOPIC* view = find_by_name(page->children, parts[1]))
            *view_id = view->id;
}
