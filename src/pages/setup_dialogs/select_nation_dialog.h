#pragma once
// SELECT_NATION_DIALOG: one of a league's four player-origin lists
// (league_origins.h) edited in place: the nations of the world (of the
// league's region when it has one), each with its baseball quality and a
// box that lists it, the share of each listed nation, the share drawn at
// random, and buttons that round the shares or build the lists again. OK
// rounds the shares to 100 with the random share and closes; there is no
// Cancel, every change is the league's at once.

#include <cstdint>
#include <vector>

#include "ui/framework/dialog_base.h"

class DATABASE;
class LEAGUE;
class NATION;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;

constexpr int32_t SELECT_NATION_DIALOG_ID = 1054;

enum SELECT_NATION_CODE : int32_t {
    SELECT_NATION_CODE_SORT = 1,
    SELECT_NATION_CODE_RANDOM_SHARE = 2,
    SELECT_NATION_CODE_ROUND = 3,
    SELECT_NATION_CODE_RESET_LEAGUE_NATION = 4,
    SELECT_NATION_CODE_RESET_TEAM_NATIONS = 5,
    SELECT_NATION_CODE_RESET_EVEN = 6,
    SELECT_NATION_CODE_RESET_MODERN = 7,
    SELECT_NATION_CODE_OK = 8,
    // + a nation id: its box, its share. Wide bases, so that no nation id
    // of the world falls outside them.
    SELECT_NATION_CODE_CHECK = 1000000,
    SELECT_NATION_CODE_SHARE = 2000000,
    SELECT_NATION_CODE_LAST_NATION = 19999999,
};

// The orders of the list.
enum SELECT_NATION_SORT : int32_t {
    SELECT_NATION_BY_NAME = 0,     // short name, A to Z
    SELECT_NATION_BY_QUALITY = 1,  // baseball quality, highest first
    SELECT_NATION_BY_SHARE = 2,    // share in the list, highest first
};

// The dialog shown over the owner (a page's area) for the league's list of
// that kind; false, nothing shown, for a list the league has not.
bool open_select_nation_dialog(WM_SCREEN_OBJECT* owner, int32_t list_kind, LEAGUE* league, DATABASE* database);

class SELECT_NATION_DIALOG : public DIALOG_BASE {
public:
    // The list of that kind (LEAGUE_ORIGIN_LIST) of the league, whose nations
    // are the database's world's.
    SELECT_NATION_DIALOG(int32_t list_kind, LEAGUE* league, DATABASE* database);
    ~SELECT_NATION_DIALOG() override;

    // The rebuild asked for, then F1.
    int32_t monitor() override;
    // Builds the content afresh from the league's list.
    void refresh();
    static int32_t handle_callback(WM_SCREEN_OBJECT* control, void* dialog, int32_t code);

    // The nations the dialog lists, in the order of sort_mode: the region's
    // when the league has one, else the world's. Names compare without
    // regard to case or accents; equal qualities by name from Z to A.
    std::vector<NATION*> listed_nations() const;
    bool league_has_region() const;

    int32_t list_kind = 0;
    int32_t sort_mode = SELECT_NATION_BY_SHARE;
    LEAGUE* league = nullptr;      // not owned
    DATABASE* database = nullptr;  // not owned
    bool rebuild_requested = true;
    WM_SCRIPT* content = nullptr;  // a child; everything shown lies in it

private:
    int32_t handle(WM_SCREEN_OBJECT* control, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t build_header();
    int32_t build_nations(int32_t top);
    int32_t build_random_share(int32_t top);
    void build_buttons(int32_t top);
    void add_button_at(const char* caption, int32_t code, int32_t top);
};
