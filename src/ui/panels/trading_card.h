#pragma once
// TRADING_CARD: one player as a baseball card on the skin's card picture:
// his photo, his club's logo under a light veil, his names as links, his
// sides, age and club or contract state, the clubs interested in a free
// agent, a table of his last four seasons and, for a free agent the user
// may sign, the button that opens the contract offer screen. The full card
// (180 high) sits under a shown message; the compact one (120 high) fills
// the rows of the top free agents. Both are 480 wide and 40 more for each
// step of the interface's font size.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_object.h"

class PLAYER;
class WM_SCRIPT;

// The link codes of the card's names, team line and contract button.
enum : int32_t {
    TRADING_CARD_TEAM_LINK = LINK_TEAM,
    TRADING_CARD_PLAYER_LINK = LINK_PLAYER,
    TRADING_CARD_PLAYER_MENU = LINK_PLAYER_MENU,
    TRADING_CARD_OFFER_CONTRACT = LINK_PLAYER_CONTRACT,
};

constexpr int16_t TRADING_CARD_FULL_HEIGHT = 180;
constexpr int16_t TRADING_CARD_COMPACT_HEIGHT = 120;
constexpr int16_t TRADING_CARD_BASE_WIDTH = 480;
// Offers older than this many days no longer show a club as interested.
constexpr int32_t TRADING_CARD_OFFER_DAYS = 60;
constexpr int32_t TRADING_CARD_MAX_INTERESTED = 4;
// The seasons of the table: the current one and the three before it.
constexpr int32_t TRADING_CARD_PAST_SEASONS = 3;

class TRADING_CARD : public WM_SCREEN_OBJECT {
public:
    // The card's picture at (left, top) of the card's own place; the player
    // is not owned. A background that cannot be made ends the program; a
    // build that fails (no player) is reported in an error box and leaves
    // the card picture alone.
    TRADING_CARD(int16_t left, int16_t top, PLAYER* player, bool compact);
    ~TRADING_CARD() override;

    // The card keeps its size: a resize rebuilds its contents.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // Everything on the background, built anew; false without a background
    // (an error box) or without a player (only the card picture).
    bool create_objects();

    bool is_compact() const { return card_height == TRADING_CARD_COMPACT_HEIGHT; }

    // The clubs interested in the free agent, their abbreviations joined
    // by ", ": active offers, not withdrawn, at most 60 days old (an undated
    // one counts as today's), from clubs that exist, each club once, and
    // only clubs whose id and the player's personal seed leave other than 1
    // modulo 3; at most four. "" when none.
    static KELM_STRING interested_teams_text(const PLAYER* player);
    // The m of the sizes: the font size step the skin was loaded with, 0..2.
    static int32_t size_step();

    int16_t background_x;
    int16_t background_y;
    int16_t card_height;
    int16_t card_width;
    WM_SCRIPT* background = nullptr;  // owned through the child list
    PLAYER* player;

private:
    void add_card_picture();
    void add_photo_and_logo(int32_t text_left, int32_t logo_top);
    int32_t add_name_lines(int32_t text_left, int32_t logo_top);
    int32_t add_sides_and_age(int32_t text_left, int32_t y);
    void add_team_or_status(int32_t text_left, int32_t y);
    void add_season_table();
    void add_offer_button();
    int32_t step = 0;
};
