#include "pages/admin/browser_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/page_ids.h"
#include "platform/message_boxes.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/browser_panel.h"
#include "ui/wm/skin.h"

namespace {

PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) BROWSER_PAGE(link); }

// A navigation names no file: the page of an empty link, which shows its
// frame and an empty panel.
PAGE_BASE* page_from_arguments(const int32_t*, int32_t)
{
    PAGE_LINK nothing;
    nothing.page_id = BROWSER_PAGE_ID;
    return new (std::nothrow) BROWSER_PAGE(&nothing);
}

int16_t area_edge(int32_t extent) { return int16_t(std::clamp<int32_t>(extent - 1, 0, INT16_MAX)); }

bool open_from_screen_port(int32_t, const char* detail) { return open_browser_page(detail); }

}  // namespace

BROWSER_PAGE::BROWSER_PAGE(const FOLDER& folder, const char* file_name)
    : PAGE_BASE(BROWSER_PAGE_ID), html_disk_manager(folder), html_filename(file_name ? file_name : "")
{
    if (html_filename.length() == 0)
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
}

BROWSER_PAGE::BROWSER_PAGE(PAGE_LINK* link) : PAGE_BASE(BROWSER_PAGE_ID)
{
    // A link with no bytes at all names no file: a navigation without
    // arguments, or a link stored while the page had no parameters.
    if (!link || link->size() == 0)
        return;
    if (!DATA_DEVICE_CLIENT::get_from_data_device(&html_disk_manager, link)) {
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_disk_manager from page link");
        return;
    }
    if (!DATA_DEVICE_CLIENT::get_from_data_device(&html_filename, link)) {
        html_filename.set("");
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_filename from page link");
    }
}

bool BROWSER_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link)
        return false;
    link->clear();
    if (!DATA_DEVICE_CLIENT::put_to_data_device(&html_disk_manager, link))
        fatal_error_exit("BROWSER_PAGE::write_to_page_link - unable to write html_disk_manager to page link");
    if (!DATA_DEVICE_CLIENT::put_to_data_device(&html_filename, link))
        fatal_error_exit("BROWSER_PAGE::write_to_page_link - unable to write html_filename to page link");
    return true;
}

void BROWSER_PAGE::create_page()
{
    browser_panel = nullptr;
    auto* frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, area_edge(get_area_width()),
                                                 area_edge(get_area_height()), "DUVA BROWSER", nullptr, 0, 0,
                                                 PANEL_FRAME_HOLDER, nullptr, nullptr, nullptr);
    if (!frame)
        fatal_error_exit("BROWSER_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    // The page keeps its place in the main history: the panel has no
    // history of its own, so its links are visits of this page.
    auto* panel = new (std::nothrow) BROWSER_PANEL(html_disk_manager, frame->get_content_width(),
                                                   frame->get_content_height(), frame, false, false, false,
                                                   html_filename);
    if (!panel) {
        error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
        return;
    }
    const std::string title = std::string("DUZ - ") + panel->current_file.c_str();
    if (!set_title(title.c_str(), nullptr, title.c_str())) {
        // An untitled page would stand in the history and the recent pages
        // under the page before it: it shows its frame alone.
        delete panel;
        error_msgbox("BROWSER_PAGE::create_page - unable to set title");
        return;
    }
    browser_panel = panel;
    frame->add_child(panel, true);
}

bool open_browser_page(const char* path)
{
    const std::string text = path ? path : "";
    const std::string::size_type slash = text.rfind('/');
    // A name relative to a folder (the page history's entries) is the
    // folder's the history left for the panel.
    if (text.empty() || text[0] != '/' || slash == std::string::npos)
        return open_page<BROWSER_PAGE>(pending_browser_folder, text.c_str());
    FOLDER folder;
    const std::string directory = slash == 0 ? std::string("/") : text.substr(0, slash);
    // A folder that is gone leaves the page on the program's folder, where
    // the panel finds no such file and shows its not-found page.
    folder.set_path_if_exists(directory.c_str());
    return open_page<BROWSER_PAGE>(folder, text.c_str() + slash + 1);
}

void register_browser_page()
{
    register_page_class(BROWSER_PAGE_ID, &page_from_link);
    register_page_constructor(BROWSER_PAGE_ID, &page_from_arguments);
    register_screen_opener("BROWSER_PAGE", &open_from_screen_port);
}
