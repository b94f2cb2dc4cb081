/*
 * Keeps the one pending notice and forwards league and team selections to the registered hooks.
 */
#include "model/database/status_notice.h"

STATUS_NOTICE status_notice;

void set_status_notice(uint8_t mode, const char* text, int32_t page_code, int32_t parameter)
{
    // This also makes clearing a no-op when mode is already 0: text and page code stay as they
    // are.
    if (mode == status_notice.mode)
        return;
    status_notice.mode = mode;
    status_notice.text.set(text ? text : "");
    status_notice.page_code = page_code;
    // Clearing leaves the last notice's parameter readable.
    if (mode != 0)
        status_notice.page_parameter = parameter;
}

KELM_STRING get_status_notice_text()
{
    return KELM_STRING(status_notice.text.c_str());
}

namespace {

// Both hooks are null until registration, and selecting then does nothing.
INTERFACE_SELECTION_HOOKS selection_hooks;

}  // namespace

void set_interface_selection_hooks(const INTERFACE_SELECTION_HOOKS& hooks)
{
    // Replaces both hooks together; one left null in the new set is switched off.
    selection_hooks = hooks;
}

int32_t current_draft_league_id = 0;

void select_interface_league(int32_t league_id)
{
    if (selection_hooks.set_current_league)
        selection_hooks.set_current_league(league_id);
}

void select_interface_team(int32_t team_id)
{
    if (selection_hooks.set_current_team)
        selection_hooks.set_current_team(team_id);
}
