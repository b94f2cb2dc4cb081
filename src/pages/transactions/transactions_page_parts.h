#pragma once
// What the transactions page's build files share: the commissioner test,
// the toolbar's buttons and menus, and the sizes of the views.

#include <cstdint>
#include <string>

#include "ui/wm/screen_object.h"

class PANEL_FRAME;
class WM_BUTTON;

// The text files of the two transaction logs.
constexpr int32_t TRANSACTIONS_LOG_MAJOR = 4;
constexpr int32_t TRANSACTIONS_LOG_COMPLETE = 5;

// The active human manager holds the commissioner's rights.
bool transactions_user_is_commissioner();
// A toolbar button (upper-cased when asked); with a callback of its own it
// calls that with the user data and the code as value, else it sends the
// code to the page. Null when the frame has no toolbar or the button could
// not be made.
WM_BUTTON* add_transactions_toolbar_button(PANEL_FRAME* frame, const char* caption, bool upper_case, int32_t code,
                                           WM_EVENT_CALLBACK callback, void* user_data);
// The "Import / Export" menu with its one item (code 132).
void add_transactions_import_export_menu(PANEL_FRAME* frame);

class LEAGUE;
// The league whose draft the page shows: a shared draft belongs to the
// association's first league (an expansion draft never is shared).
LEAGUE* transactions_draft_league(LEAGUE* league);
// The label of a pick in the draft order: " 3)" on the left and "9" on the
// right of a regular round, "3) " on both sides of the supplemental round.
std::string draft_order_pick_label(bool supplemental, bool left, int32_t position);
// The picks the Draft List shows at most: a hundred rows of four; entries
// beyond stay on the list.
constexpr int32_t TRANSACTIONS_DRAFT_LIST_PICKS = 400;
class PTRARRAY;
// The rows of four picks the Draft List shows for the round: ten, and two
// more for each even row from the tenth that an entry at its last pick or
// later reaches, at most a hundred.
int32_t draft_list_row_count(const PTRARRAY& board, int32_t round);
