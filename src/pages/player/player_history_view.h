#pragma once
// The history view: the player's record book. Above, his top-ten finishes
// in the season statistics and his awards, counted per kind and listed
// by date for the major and the minor leagues; below, his history log by
// section, which the commissioner can edit as plain text on the player
// page.

#include <cstdint>
#include <string>

#include "pages/player/player_view_host.h"

class KELM_STRING;
class PLAYER;

// What the host keeps between builds: the log's section (0..5) and, on
// the player page, whether the editor is shown and the text it edits.
struct PLAYER_HISTORY_VIEW_STATE {
    int32_t section = 0;
    bool editing = false;          // only with commissioner rights, on the player page
    bool may_edit = false;         // shows "EDIT HISTORY"
    KELM_STRING* history_text = nullptr;  // the page's; null on a host without the editor
};

// The label of a leader-board category (0..59); "" outside.
const char* leader_category_label(int32_t category);
// A leader's amount as the category shows it: whole numbers rounded half
// away from zero, averages without their leading "0".
std::string leader_amount_text(int32_t category, double amount);

// Builds the view over the whole content area of the host.
void add_player_history_view(const PLAYER_VIEW_HOST& host, const PLAYER& player,
                             const PLAYER_HISTORY_VIEW_STATE& state);
