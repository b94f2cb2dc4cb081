// Least version: see the header.

#include "pages/admin/database_info_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LINE_HEIGHT = 24;
constexpr int32_t MARGIN = 12;

PAGE_BASE* page_from_link(PAGE_LINK*) { return new (std::nothrow) DATABASE_INFO_PAGE(); }

PAGE_BASE* page_from_arguments(const int32_t*, int32_t) { return new (std::nothrow) DATABASE_INFO_PAGE(); }

}  // namespace

DATABASE_INFO_PAGE::DATABASE_INFO_PAGE() : PAGE_BASE(DATABASE_INFO_PAGE_ID) {}

bool DATABASE_INFO_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link)
        return false;
    link->clear();
    return true;
}

void DATABASE_INFO_PAGE::create_page()
{
    const int16_t right = int16_t(std::clamp<int32_t>(get_area_width() - 1, 0, INT16_MAX));
    const int16_t bottom = int16_t(std::clamp<int32_t>(get_area_height() - 1, 0, INT16_MAX));
    auto* frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, right, bottom, "Database Information", nullptr, 0,
                                                 0, PANEL_FRAME_HOLDER, nullptr, nullptr, nullptr);
    if (!frame) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    add_to_area(frame, true);
    const DATABASE* database = current_database;
    const std::string game = database ? database->league_name.c_str() : "";
    const std::string status =
        std::string("Database Status: ") + (database && database->is_open ? "LOADED" : "");
    const int32_t width = std::max(1, frame->get_content_width() - 2 * MARGIN);
    const std::string lines[] = {game, status};
    int32_t y = MARGIN;
    for (const std::string& line : lines) {
        make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = {MARGIN, y, width, LINE_HEIGHT},
                                                    .style = "DIALOG_LABEL_LEFT_ALIGNED",
                                                    .text = line.c_str()});
        y += LINE_HEIGHT;
    }
    set_title("Database Information", game.c_str(), "Database Information");
}

void register_database_info_page()
{
    register_page_class(DATABASE_INFO_PAGE_ID, &page_from_link);
    register_page_constructor(DATABASE_INFO_PAGE_ID, &page_from_arguments);
}
