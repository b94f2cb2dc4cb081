/*
 * Gives the pages and dialogs of the subfolders to the rest of the program by calling their
 * registration functions one after another. The code keeps no state and decides nothing: control
 * runs straight down the list, and what a call records is held elsewhere. Once the list has run,
 * the page factory can open a page from its id alone, with create_page_from_arguments or from a
 * page link. The list therefore has to run before the first page is opened, because an id without
 * a registered class opens only a placeholder that says the screen is not ready.
 */
#include "pages/pages.h"

#include "pages/admin/browser_page.h"
#include "pages/admin/database_info_page.h"
#include "pages/admin/arbitration_page.h"
#include "pages/world/park_page.h"
#include "pages/association/association_page.h"
#include "pages/association/credits_page.h"
#include "pages/admin/draft_negotiation_page.h"
#include "pages/world/vote_page.h"
#include "pages/admin/draft_page.h"
#include "pages/admin/storylines_list_dialog.h"
#include "pages/game/game_page.h"
#include "pages/game/game_questions.h"
#include "pages/game/replay_page.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/inplay_dialogs/achievement_dialog.h"
#include "pages/inplay_dialogs/addons_dialog.h"
#include "pages/inplay_dialogs/backup_dialog.h"
#include "pages/inplay_dialogs/coach_contract_dialog.h"
#include "pages/inplay_dialogs/edit_recap_dialog.h"
#include "pages/inplay_dialogs/exhibition_dialog.h"
#include "pages/inplay_dialogs/load_game_dialog.h"
#include "pages/inplay_dialogs/load_quickstart_dialog.h"
#include "pages/inplay_dialogs/preferences_dialog.h"
#include "pages/inplay_dialogs/restore_dialog.h"
#include "pages/inplay_dialogs/sim_dialog.h"
#include "pages/inplay_dialogs/simulation_module_dialog.h"
#include "pages/league/league_standings_page.h"
#include "pages/league_config/edit_schedule_page.h"
#include "pages/league_config/league_configuration_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/spring_page.h"
#include "pages/manager/manager_frame_pages.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_jobs_page.h"
#include "pages/manager/manager_news_page.h"
#include "pages/manager/manager_player_search_page.h"
#include "pages/manager/manager_staff_search_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/online/broadcast_dialog.h"
#include "pages/online/ftp_info_dialog.h"
#include "pages/online/skarvet_gm_request_dialog.h"
#include "pages/player/player_contract_page.h"
#include "pages/coach/coach_page.h"
#include "pages/player/player_page.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "pages/setup_dialogs/association_playoff_dialog.h"
#include "pages/setup_dialogs/expansion_dialog.h"
#include "pages/setup_dialogs/league_color_dialog.h"
#include "pages/setup_dialogs/playoff_dialog.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "pages/setup_dialogs/team_color_dialog.h"
#include "pages/start/entry_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/rule5_draft_page.h"
#include "pages/transactions/transactions_page.h"
#include "pages/world/nation_page.h"
#include "pages/world/world_page.h"

// A new page needs its header above and its call in this list. Without the call a factory id still
// opens, but as a placeholder, and the page walk test, which expects 0 placeholders, fails. That
// test makes this call in the set-up of each of its tests, so the list can run several times in
// one process and a registration added here has to bear being repeated.
void register_pages()
{
    register_start_pages();
    register_setup_dialogs();
    register_playoff_dialog();
    register_association_playoff_dialog();
    register_expansion_dialog();
    register_select_manager_dialog();
    register_new_game_pages();
    register_game_setup_page();
    register_league_configuration_page();
    register_edit_schedule_page();
    register_game_pages();
    register_replay_pages();
    register_game_question_hooks();
    register_database_info_page();
    register_storylines_list_dialog();
    register_browser_page();
    register_draft_page();
    register_draft_negotiation_page();
    register_arbitration_page();
    register_vote_page();
    register_park_page();
    register_association_page();
    register_credits_page();
    // The walk's placeholder count looks at page ids only. A call that gives no page id its class
    // could be lost from this list without changing that count, so take care with such calls when
    // the list is rearranged.
    register_load_game_dialog();
    register_addons_dialog();
    register_restore_dialog();
    register_backup_dialog();
    register_preferences_dialog();
    register_achievement_dialog();
    register_coach_contract_dialog();
    register_league_pages();
    register_league_stats_page();
    register_spring_page();
    register_team_pages();
    register_manager_home_page();
    register_manager_frame_pages();
    register_manager_history_page();
    register_manager_news_page();
    register_manager_staff_search_page();
    register_manager_jobs_page();
    register_manager_player_search_page();
    register_transactions_page();
    register_rule5_draft_page();
    register_player_pages();
    register_coach_pages();
    register_player_contract_page();
    register_broadcast_dialog();
    register_team_color_dialog();
    register_league_color_dialog();
    register_sim_dialog();
    register_quickstart_dialogs();
    register_ftp_info_dialog();
    register_gm_request_dialog();
    register_exhibition_dialog();
    register_simulation_module_dialog();
    register_edit_recap_dialog();
    register_nation_page();
    register_world_page();
}
