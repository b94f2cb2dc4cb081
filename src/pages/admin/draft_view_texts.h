#pragma once
// The words and rules of the draft page's views that need no screen: the
// draftee's date of birth line, the board's message in the empty
// selected-player box, whether the board offers the slot bonus with a
// pick, the protection count line and the entries of the rule lists.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/widget_layouts.h"

class CALENDAR_DATE;
class DRAFT;
class LEAGUE;
class PLAYER;

// The days since the last birthday: the day of the year of today less
// that of the birth date, a year on when that is negative.
int32_t days_since_birthday(const CALENDAR_DATE& birth, const CALENDAR_DATE& today);
// "03/10/2004 - 20 years, 5 days"; "0 day" and "1 day" take no "s". An
// invalid birth date leaves the date part empty.
std::string draftee_birth_text(const CALENDAR_DATE& birth, int32_t age, const CALENDAR_DATE& today);

// The empty selected-player box: "The Draft is finished!", else "DRAG &
// DROP A PLAYER HERE" for the commissioner and the club on the clock, else
// "Not your turn!".
const char* pick_box_message(bool finished, bool commissioner, bool own_pick);

// The board offers "Draft & Offer Slot" beside "Draft Player" in a
// first-year draft of a league with finances and advanced draftee signings,
// for a player who asks a bonus, in the first five rounds.
bool offers_slot_bonus_pick(const DRAFT& draft, const LEAGUE& league, const PLAYER& player);

// The position the board counts and names: a pitcher's role, else his
// position.
int32_t draftee_position(const PLAYER& player);
// The "Position" row: the full name, but "DH" for the designated hitter.
const char* draftee_position_text(const PLAYER& player);

// "%n players protected. Maximum is %m!"
std::string protected_count_text(int32_t protected_players, int32_t maximum);

// The rule lists' entries: protected players per team 0-60, the
// auto-protect years 0-6, the expansion pick limit 0-25. The texts live as
// long as the program.
const std::vector<WM_LIST_ITEM>& protected_players_items();
const std::vector<WM_LIST_ITEM>& auto_protect_items();
const std::vector<WM_LIST_ITEM>& pick_limit_items();
