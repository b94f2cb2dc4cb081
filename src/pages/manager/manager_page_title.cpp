/*
 * Titles the page with its text alone, then, if that worked and the manager's club has a logo,
 * titles the upper area page again with the logo.
 */
#include "pages/manager/manager_page_title.h"

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_base.h"
#include "ui/framework/upper_area_page.h"

namespace {

constexpr int32_t TITLE_LOGO_SIZE = 150;

}  // namespace

bool set_manager_page_title(PAGE_BASE& page, const HUMAN_MANAGER& manager, const char* title, const char* failure)
{
    const bool titled = page.set_title(title, "", title);
    TEAM* team = manager.team_id != 0 && current_database ? current_database->get_team(manager.team_id) : nullptr;
    const IMAGE* logo = team ? team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    if (titled && logo && upper_area_page)
        upper_area_page->set_title(title, "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr, nullptr);
    // The test is on the id, not on the club found: a manager whose team_id leads to no club still
    // gets true and no message.
    if (!titled && manager.team_id == 0) {
        error_msgbox(failure);
        return false;
    }
    return true;
}
