#pragma once
// The managers dialog as a game made from a quick start opens it, and what
// its OK does there: shared by the start screen's major-league quick start
// and the quick-start dialog, which differ only in the codes and the
// callback their dialog reports to.

#include <cstdint>

#include "ui/framework/dialog_ports.h"

class DATABASE;
class WM_SCREEN_OBJECT;

// Set-up mode (the game's first manager cannot be cancelled), titled "SET UP
// YOUR MANAGER", OK and Cancel reporting the given codes to the callback,
// lying over the opener's screen area.
ADD_MANAGER_DIALOG_REQUEST new_game_manager_request(DATABASE* database, int32_t ok_code, int32_t cancel_code,
                                                    int32_t (*callback)(WM_SCREEN_OBJECT*, void*, int32_t),
                                                    int32_t owner_area);

// The set-up's OK: the dialog's answers applied, the chosen manager's
// picture worked out and written once (so his pages and the report pages
// show it from the first day), and the current league and club taken from
// the managers.
void finish_new_game_manager_set_up(DATABASE* database);
