#pragma once
// Texts the coach page's views share, pure so that their forms can be
// checked without a screen.

#include <cstdint>
#include <string>

#include "ui/app/app_framework.h"
#include "ui/wm/screen_object.h"

class TEAM;

// The views' links go through the program's link handler.
inline constexpr WM_EVENT_CALLBACK LINK_CALLBACK =
    static_cast<int32_t (*)(WM_SCREEN_OBJECT*, void*, int32_t)>(&APP_FRAMEWORK::global_handle_callback);

// "<club> <nickname> (<league abbreviation>[, <level>])": the level only
// for a league below the major league level.
std::string coach_team_text(const TEAM& team);
// The rating's word on the staff rating display ("Unknown" while it shows
// none).
std::string coach_rating_text(int32_t rating);
// A season's games behind: "-" for none, a whole number, else one decimal.
std::string games_behind_text(double games_behind);
// The record cell: "w-l, .pct PCT, gb GB".
std::string season_record_text(int32_t wins, int32_t losses, double pct, double games_behind);

// The text of a scouting task's kind (0..10); "" for another.
const char* coach_task_type_text(int32_t type);
