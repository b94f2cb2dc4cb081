#pragma once
// The player and coach actions: the action menus a right click on a person
// opens, the handlers their entries call, the roster moves with their rules
// and questions, and the stored question's second run after "Yes".
//
// player_action_menu.cpp builds the player menu and decides what it offers,
// player_action_handlers.cpp carries the actions out, roster_move_actions.cpp
// the roster transactions, coach_action_menu.cpp the coach menu and its
// actions; person_actions.cpp holds what they share.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/floating_menu.h"

class COACH;
class DRAFT;
class HUMAN_MANAGER;
class LEAGUE;
class MESSAGE_BOX;
class PLAYER;
class TEAM;
class TRADE;
class WM_SCREEN_OBJECT;

// The player menu's numbers run 1 to 184, the coach menu's 201 to 301;
// the numbers are kept in stored questions, so they never change.
constexpr int32_t PLAYER_ACTION_FIRST = 1;
constexpr int32_t PLAYER_ACTION_LAST = 184;
constexpr int32_t COACH_ACTION_FIRST = 201;
constexpr int32_t COACH_ACTION_LAST = 301;

// The view the team page shows (11 the pitching staff, 12 to 15 the four
// lineups, 16 all four, 18 to 21 the four depth charts) and the view of the
// transactions page (5 draft lists, 8 a trade proposal, 9 shopping a
// player): the pages write them, the player menu reads them.
extern int32_t team_page_view;
extern int32_t transactions_page_view;

// What the content pages tell the player actions about themselves. The pages
// set the functions they have; a missing one means the page shows no such
// thing.
struct PLAYER_ACTION_PAGE_HOOKS {
    // The draft the draft page shows, and its view.
    DRAFT* (*shown_draft)(int32_t* view) = nullptr;
    // The trade proposal the transactions page shows.
    TRADE* (*shown_trade)() = nullptr;
    // The player the transactions page already shops around (0 none).
    int32_t (*shopped_player_id)() = nullptr;
    // The draft lists "Add to all Draft Lists" fills: 10 when the page's
    // all-lists switch is on, else the number its list control holds.
    int32_t (*draft_list_count)() = nullptr;
    // The draft page forgets the player it had selected.
    void (*clear_draft_selection)() = nullptr;
};
extern PLAYER_ACTION_PAGE_HOOKS player_action_page_hooks;

// The boxes of the actions: "OK" and "Help" over the main content area. The
// application shows them with show_message_box_with_help; a test may record
// them instead.
using ACTION_BOX_FUNCTION = MESSAGE_BOX* (*)(int32_t help_topic, int32_t area_index, const char* title,
                                             const char* text);
extern ACTION_BOX_FUNCTION action_box_function;
void show_action_box(const char* text, const char* title, int32_t help_topic);

// The pages an action opens: (page id, arguments, how many). The
// application opens them through the page factory; false when the page
// could not be made.
extern bool (*action_page_opener)(int32_t page_id, const int32_t* arguments, int32_t count);

// The active human manager of the open game, or null.
HUMAN_MANAGER* action_manager();
// The manager's team id, 0 without a manager.
int32_t action_manager_team_id();
// The manager's team, null without one.
TEAM* action_manager_team();
// Rebuilds the page of the current screen area at the next frame.
void refresh_action_area();

// ---- The player's side -----------------------------------------------------------------------

// The player, team and league an action works on.
struct PLAYER_ACTION_BASE {
    PLAYER* player = nullptr;
    TEAM* team = nullptr;
    // The league of the organisation's top team.
    LEAGUE* league = nullptr;
    int32_t player_id = 0;
    // The team the action is done for; 0 given takes the player's.
    int32_t team_id = 0;
    // The team's parent, or the team itself; untouched without a team.
    int32_t organization_id = 0;
    // The page the action came from (3 the team page).
    int32_t context_page_id = 0;

    // Ids out of range give null records and change nothing else.
    void init(int32_t player_id, int32_t team_id, int32_t context_page_id);
    // Runs the stored action of an answered question: a roster move again
    // with its questions left out. False when it is not done.
    bool run(int32_t action_id, int32_t action_value);

    // The callback of every entry of the player menu: opens a page for the
    // page actions (10), runs the others (0).
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* base, int32_t code);
};

// The player is in the database's selection of more than one player.
bool player_in_selected_group(const PLAYER* player);
// The number of players the database's selection holds.
int32_t selected_player_count();

// The entry text of an action ("-" for a number without one).
KELM_STRING player_action_label(int32_t action, const PLAYER_ACTION_BASE* base);
// Whether the menu offers the action for the base's player now.
bool player_action_is_offered(int32_t action, const PLAYER_ACTION_BASE* base);
// The title of the sub-menu the action opens; " " for none.
const char* player_action_submenu_title(int32_t action);

class PLAYER_ACTION_MENU : public WM_FLOATING_MENU, public PLAYER_ACTION_BASE {
public:
    // Builds the whole menu at (x, y) for the player, from the page given.
    PLAYER_ACTION_MENU(int16_t x, int16_t y, int32_t player_id, int32_t context_page_id);
};

// Runs an action for the base's player, or for every player of a selected
// group (with a box naming those it failed for, over the content area).
bool run_player_action(PLAYER_ACTION_BASE* base, int32_t action, int32_t extra);
// One action for one player; several: as a member of a group.
bool perform_player_action(int32_t action, PLAYER_ACTION_BASE* base, bool several, int32_t extra);
// The roster transactions 132 to 177: the rules, refusals and questions, then
// the team's move. True when done; false when refused or asked.
bool perform_roster_move(PLAYER_ACTION_BASE* base, int32_t action, int32_t extra, bool quiet);

// The disabled-list question of action 149 as the page shows it: the text
// and the short list's days; sixty_day_offered tells whether the 60-day
// list may be chosen. False when the stored player or team is gone.
bool disabled_list_question(int32_t player_id, int32_t team_id, KELM_STRING* text, int32_t* days,
                            bool* sixty_day_offered);

// ---- The coach's side ------------------------------------------------------------------------

// The context of a coach action: the coach, the club it is run for and that
// club's league and organisation.
struct COACH_ACTION_BASE {
    int32_t team_id = 0;
    int32_t coach_id = 0;
    // The caller's context value (the page the action came from).
    int32_t page_id = 0;
    COACH* coach = nullptr;
    TEAM* team = nullptr;
    // The league of the organisation's top team, so a minor-league club's
    // action shows its parent's league.
    LEAGUE* league = nullptr;
    // The parent team, or the club itself when it has none.
    int32_t organisation_team_id = 0;

    // Fills the context from the current database: team id 0 is the coach's
    // own team; ids outside the lists give null records.
    void init(int32_t coach_id, int32_t team_id, int32_t context_value);
    // Runs the stored action of an answered question (a firing). False when
    // it is not done.
    bool run(int32_t action_id, int32_t action_value);
    // For 221 to 280 the affiliate of the slot the number names, for the
    // numbers up to 220 the organisation's team; null when missing.
    TEAM* affiliate_team(int32_t action) const;
    // The two-step actions 204, 205 and 207.
    bool confirm_action(int32_t action, int32_t value, bool confirmed);

    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* base, int32_t code);
};

KELM_STRING coach_action_label(const COACH_ACTION_BASE* base, int32_t action);
bool coach_action_is_offered(int32_t action, const COACH_ACTION_BASE* base);
const char* coach_action_submenu_title(int32_t action);

class COACH_ACTION_MENU : public WM_FLOATING_MENU {
public:
    COACH_ACTION_MENU(int16_t x, int16_t y, int32_t coach_id, int32_t context_value);

    COACH_ACTION_BASE base;
};

// The last stored action an answered question ran.
struct PERSON_ACTION_RECORD {
    int32_t count = 0;
    bool coach = false;
    int32_t team_id = 0;
    int32_t person_id = 0;
    int32_t page_id = 0;
    int32_t action_id = 0;
    int32_t action_value = 0;
};
extern PERSON_ACTION_RECORD last_person_action;
