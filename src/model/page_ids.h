#pragma once
// The id of every screen a link, a notice or a navigation names: a content
// page's id is its class's name with "_ID" (the page factory's table of
// class names is in the same order), and the start, game and replay screens
// have ids of their own for their help. The ids are stored in saved links
// and notices and never change. The model names pages only through these
// (the page a notice opens), so they live below the pages and the ui; the
// page factory's header gives them to the pages beside the class names.

#include <cstdint>

enum PAGE_ID : int32_t {
    DATABASE_INFO_PAGE_ID = 1,
    START_SCREEN_PAGE_ID = 2,
    TEAM_PAGE_ID = 3,
    PLAYER_PAGE_ID = 4,
    MANAGER_HOME_PAGE_ID = 5,
    MANAGER_NEWS_PAGE_ID = 6,
    MANAGER_OWNER_CONFIDENCE_PAGE_ID = 7,
    MANAGER_PLAYER_SEARCH_PAGE_ID = 8,
    MANAGER_STAFF_SEARCH_PAGE_ID = 9,
    MANAGER_GENERAL_MANAGER_STATS_PAGE_ID = 10,
    MANAGER_HISTORY_PAGE_ID = 11,
    MANAGER_AVAILABLE_JOBS_PAGE_ID = 12,
    LEAGUE_HOME_PAGE_ID = 13,
    LEAGUE_NEWS_PAGE_ID = 14,
    LEAGUE_STANDINGS_PAGE_ID = 15,
    LEAGUE_SCHEDULE_PAGE_ID = 16,
    LEAGUE_STATS_PAGE_ID = 17,
    LEAGUE_TRANSACTIONS_PAGE_ID = 18,
    LEAGUE_HISTORY_PAGE_ID = 19,
    GAME_GENERAL_MANAGER_STATUS_PAGE_ID = 20,
    GAME_SETUP_PAGE_ID = 21,
    GAME_CREATE_NEW_GAME_PAGE_ID = 22,
    GAME_CREDITS_PAGE_ID = 23,
    GAME_COMMUNITY_PAGE_ID = 24,
    GAME_HELP_PAGE_ID = 25,
    BROWSER_PAGE_ID = 26,
    COACH_PAGE_ID = 27,
    DRAFT_PAGE_ID = 28,
    GAME_PAGE_ID = 29,
    NATION_PAGE_ID = 30,
    WORLD_PAGE_ID = 31,
    GLOBAL_FIND_PAGE_ID = 32,
    SIM_PAGE_ID = 33,
    PLAYER_CONTRACT_PAGE_ID = 34,
    RULE5_DRAFT_PAGE_ID = 35,
    PARK_PAGE_ID = 36,
    LEAGUE_CONFIGURATION_PAGE_ID = 37,
    EDIT_SCHEDULE_PAGE_ID = 38,
    SPRING_PAGE_ID = 39,
    CREDITS_PAGE_ID = 40,
    VOTE_PAGE_ID = 41,
    REPLAY_PAGE_ID = 42,
    ARBITRATION_PAGE_ID = 43,
    DRAFT_NEGOTIATION_PAGE_ID = 44,
    ASSOCIATION_PAGE_ID = 45,
    EXAMPLE_PAGE_ID = 46,
};
