#pragma once
// The block every view of a player opens with: PERSONAL DETAILS (who he is,
// his club, contract standing, service, popularity, morale, position) and
// under it STATUS (how he is right now) or, by the page's switch, his
// popularity and morale. The words and bands are pure functions so that
// their boundaries can be checked without a screen.

#include <cstdint>
#include <string>

#include "model/league/salary_status.h"
#include "pages/player/player_view_host.h"

class CALENDAR_DATE;
class GAME;
class IMAGE;
class PANEL_FRAME;
class PLAYER;
class PLAYER_PAGE;

// The rows of the PERSONAL DETAILS grid on the player page, and on the
// contract page.
constexpr int32_t PERSONAL_DETAILS_ROWS = 15;
constexpr int32_t CONTRACT_PAGE_DETAILS_ROWS = 13;

// The details line of a player's title, as the player page and the
// contract page show it: his position (a pitcher's role), his club (with
// its league and level when it is not his organisation's top club), how
// he throws or bats, his age, height and weight, " | " between them. Each
// page adds its own salary part.
std::string player_title_details(const PLAYER& player);

// Four of the twelve layout columns of a content area `width` wide.
int32_t layout_columns_width_of_four(int32_t width);

// "27 years, 3 days": the days since his last birthday by day of the year
// ("0 day", "1 day", from 2 "days"). Without a birth date only "27 years".
std::string player_age_text(int32_t age, const CALENDAR_DATE& birth, const CALENDAR_DATE& today);
// " (minimum)" .. " (free agent)", appended to the last contract year.
const char* salary_status_suffix(SALARY_STATUS status);
// "None" when he has no service days, else "y Year(s), d Days", the days
// counted past his full years of `days_per_year`.
std::string major_service_text(int32_t service_years, int32_t service_days, int32_t days_per_year);

// A mood on the 1 to 100 scale: 0 "Great" (91 up) .. 6 "Angry" (10 down).
int32_t mood_level(int32_t mood);
// The level's word and the skin picture that shows it.
const char* morale_text(int32_t mood);
const char* mood_picture_name(int32_t mood);
// A breakdown value of the popularity and morale grid on the mood scale:
// value / divisor + 50, rounded half away from zero.
int32_t mood_from_morale_part(int32_t value, double divisor);
// The expected role, codes 1..9; "" for any other.
const char* expectation_text(int32_t code);

// The rest row: "x% - word " and the band (1 worst .. 5 best) it is drawn in.
struct REST_STATUS {
    std::string text;
    int16_t band = 0;
};
REST_STATUS rest_status(double percent_ready);
// The rest row of a pitcher on the mound, by his pitches in this game
// against his limit: "Exhausted" (band 1) past a fifth over it, "Tired"
// (band 2) past it, else "OK " (band 5), without a percentage.
REST_STATUS mound_rest_status(int32_t pitch_limit, int32_t pitches);

// What the game screen's host adds to the block: the game it shows (the
// pitchers on its mound read their rest from it) and the picture it loaded
// for the player (an empty one, or none, shows nothing).
struct GAME_SCREEN_DETAILS {
    const GAME* game = nullptr;
    const IMAGE* picture = nullptr;
};

// What the block leaves for the view beside and below it.
struct PLAYER_DETAILS_LAYOUT {
    int32_t band_rows = 0;
    int32_t left_column_width = 0;
    int32_t lower_band_top = 0;
};
// Builds the block for the player into the frame of a host of that kind
// and gives its layout; false (nothing built) without a player or frame.
// Only the player page offers a contract and the popularity switch. The
// contract page's block is its shorter PERSONAL DETAILS grid alone, in a
// wider column; its summary grid goes under it.
bool add_player_personal_details(PANEL_FRAME* frame, PLAYER_VIEW_HOST_KIND kind, PLAYER* player,
                                 PLAYER_DETAILS_LAYOUT* layout, GAME_SCREEN_DETAILS on_game = {});

// Builds both grids of the block into the page's frame and writes the
// page's band rows, left column width and lower band top. A page whose
// player id names no player gets nothing and keeps its layout values.
void add_player_page_personal_details(PLAYER_PAGE* page);
