#pragma once
// The one pending notice of the program: a message the user must see before
// the day can pass, and the screen to open after it. The model sets it; the
// page framework shows it in an "Attention!" box, sets the mode back to 0
// and opens the screen of the page code.

#include <cstdint>

#include "platform/kelm_string.h"

struct STATUS_NOTICE {
    uint8_t mode = 0;            // 0 none, 1 a notice waits for the user
    KELM_STRING text;            // the message shown
    int32_t page_code = 0;       // the screen opened after the message; 0 none
    int32_t page_parameter = 0;  // the view of that screen, or a league id
};

extern STATUS_NOTICE status_notice;

// Takes the notice only when the mode differs from the pending one's: a
// pending notice is never replaced by another of the same mode. The
// parameter is taken for a mode other than 0.
void set_status_notice(uint8_t mode, const char* text, int32_t page_code, int32_t parameter);
// A copy of the notice's text ("" when none was set).
KELM_STRING get_status_notice_text();

// The interface's current league and team, moved before a notice about a
// league event or a team so that the screen opened after it shows them. The
// application registers the hooks at start-up; a null hook is skipped.
struct INTERFACE_SELECTION_HOOKS {
    void (*set_current_league)(int32_t league_id) = nullptr;
    void (*set_current_team)(int32_t team_id) = nullptr;
};

void set_interface_selection_hooks(const INTERFACE_SELECTION_HOOKS& hooks);
void select_interface_league(int32_t league_id);
void select_interface_team(int32_t team_id);

// The league whose draft the draft screens show: set by whoever opens one
// (the day loop when it stops for a draft, the links, the game menu) and by
// a draft page's link.
extern int32_t current_draft_league_id;
