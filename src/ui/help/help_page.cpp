/*
 * Decides what help a request means and where it is shown. The short entry points first store the
 * request in last_help_page_request and then call the long open_help_page, which settles on either
 * a help name or a page id and hands it to the help engine or to a new HELP_DIALOG. The long form
 * fills in the outcome in that same record, so the record has to be made before the call.
 */
#include "ui/help/help_page.h"

#include <new>

#include "model/database/database.h"
#include "platform/file_helpers.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "ui/help/help_dialog.h"
#include "ui/help/help_engine.h"
#include "ui/help/help_names.h"
#include "ui/html/browser.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"

uint8_t help_requested = 0;
HELP_PAGE_REQUEST last_help_page_request;

namespace {

// The outcome fields are reset here, so a request that opens nothing does not keep the file of the
// one before it.
void record(WM_SCREEN_OBJECT* owner, int32_t mode, int32_t topic, int32_t value, const char* file)
{
    ++last_help_page_request.count;
    last_help_page_request.mode = mode;
    last_help_page_request.topic = topic;
    last_help_page_request.value = value;
    last_help_page_request.owner = owner;
    last_help_page_request.file_name = file ? file : "";
    last_help_page_request.opened_file.clear();
    last_help_page_request.external = false;
}

WM_SCREEN_OBJECT* content_area()
{
    return wm_areas[WM_AREA_CONTENT];
}

// Modes 1, 3 and 5 put it in front of the parent, 2 among the objects of
// the parent page's area (a page's screen objects are popups of its area).
void show_dialog(HELP_DIALOG* dialog, WM_SCREEN_OBJECT* parent, int32_t mode)
{
    if (mode == 1 || mode == 2 || mode == 3 || mode == 5)
        wm_add_popup(dialog, parent, false);
    else
        delete dialog;
}

}  // namespace

std::string help_name_of_shown_browser()
{
    // Only the first entry of the browser list counts; a missing one or one without a file gives
    // an empty name.
    const auto* browser = static_cast<const BROWSER*>(live_browsers.get(0));
    if (browser == nullptr || browser->file.is_empty())
        return std::string();
    const bool history = current_database != nullptr && current_database->history_folder != nullptr &&
                         browser->folder.is_same(current_database->history_folder);
    return help_name_for_browser_file(browser->file.c_str(), history);
}

// Called directly, this form stores only the outcome, and the count and the request fields of
// last_help_page_request keep their old values.
void open_help_page(WM_SCREEN_OBJECT* parent, int32_t mode, int32_t page_id, int32_t view_id, int32_t topic_number,
                    const char* file, bool external)
{
    // Cleared ahead of every early return, so the request counts as handled even when no help
    // opens.
    help_requested = 0;
    view_id = view_id < 0 ? 0 : view_id;
    topic_number = topic_number < 0 ? 0 : topic_number;
    std::string name;
    if (file != nullptr && file[0] != '\0') {
        name = file;
        // A named file wins over the ids, which are zeroed so that they cannot matter further
        // down.
        page_id = view_id = topic_number = 0;
    } else if (mode == 1 || mode == 2 || mode == 5) {
        if (wm_count_shown_popups() == 0)
            name = help_name_of_shown_browser();
    } else {
        // In the other modes the page id is dropped, so a call without a file shows the help
        // index.
        page_id = 0;
    }
    if (help_engine == nullptr) {
        add_to_log_file("open_help_page", "no help engine: no help is shown");
        return;
    }
    if (parent == nullptr)
        parent = content_area();

    if (external || gs_startup_settings.help_dialog_mode == 1) {
        const std::string built =
            name.empty() ? help_engine->make_topic_help_page(std::to_string(topic_number).c_str(), page_id, view_id)
                         : help_engine->make_named_help_page(name.c_str());
        // The outcome is stored even when the engine refused the name: the file is then empty and
        // no browser is started.
        last_help_page_request.opened_file = built;
        last_help_page_request.external = true;
        if (!built.empty())
            open_url_in_browser((std::string("file://") + help_engine->help_folder.get_file_path(built.c_str())).c_str());
        return;
    }
    if (help_dialog_open)
        return;
    if (parent == nullptr && mode != 0) {
        add_to_log_file("open_help_page", "no screen to show the help on");
        return;
    }
    // The help dialog has no help button of its own.
    const bool icons = dialog_help_icons;
    dialog_help_icons = false;
    HELP_DIALOG* dialog = name.empty() ? new (std::nothrow) HELP_DIALOG(topic_number, page_id, view_id)
                                       : new (std::nothrow) HELP_DIALOG(name.c_str());
    // Put back before the null check, so a failed allocation does not leave the help icons
    // switched off.
    dialog_help_icons = icons;
    if (dialog == nullptr)
        return;
    // The name has to be read now, because show_dialog deletes the dialog in a mode that shows
    // none.
    last_help_page_request.opened_file = dialog->help_name.c_str();
    show_dialog(dialog, parent, mode);
}

void open_help_page(int32_t mode, int32_t topic, int32_t value)
{
    record(nullptr, mode, topic, value, nullptr);
    open_help_page(nullptr, mode, topic, value, 0, nullptr, false);
}

void open_help_page(WM_SCREEN_OBJECT* owner, int32_t mode, int32_t id, const char* help_file_name)
{
    record(owner, mode, id, 0, help_file_name);
    open_help_page(owner, mode, id, 0, 0, help_file_name, false);
}

void open_help_for_page_id(int32_t view_id, WM_SCREEN_OBJECT* parent, int32_t page_id)
{
    record(parent, 2, page_id, view_id, nullptr);
    open_help_page(parent, 2, page_id, view_id, 0, nullptr, false);
}

void open_help_file(const char* file_name, WM_SCREEN_OBJECT* parent)
{
    record(parent, 2, 0, 0, file_name);
    open_help_page(parent, 2, 0, 0, 0, file_name, false);
}
