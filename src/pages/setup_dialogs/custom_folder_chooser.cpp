// The custom data folder chooser shared by the database information page
// and the new-game page.

#include "pages/setup_dialogs/custom_folder_chooser.h"

#include <new>
#include <string>

#include "model/database/custom_folders.h"
#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/help/help_page.h"

namespace {

// One slot's fixed texts. The word serves both as the sub-folder of $MYCUSTDATA and in the
// chooser's title, so changing it also moves the default folder.
struct FOLDER_KIND {
    const char* word;
    const char* recent_key;
};
// In the database's slot order: database, jerseys, ballcaps, logos, photos.
constexpr FOLDER_KIND FOLDER_KINDS[DATABASE_CUSTOM_FOLDERS] = {
    {"database", "DATABASE_FOLDER"}, {"jerseys", "JERSEYS_FOLDER"}, {"ballcaps", "BALLCAPS_FOLDER"},
    {"logos", "LOGOS_FOLDER"},       {"photos", "PHOTOS_FOLDER"},
};

// The one range check for slot numbers: 1 gives the jerseys entry, while -1 or
// DATABASE_CUSTOM_FOLDERS gives null, which the functions below pass on as their own null.
const FOLDER_KIND* kind_of(int32_t index)
{
    return index >= 0 && index < DATABASE_CUSTOM_FOLDERS ? &FOLDER_KINDS[index] : nullptr;
}

// The game's folder of the kind while it still exists, else the kind's
// default below $MYCUSTDATA (or no folder when even that is missing).
FOLDER start_folder(const DATABASE* database, int32_t index, const char* word)
{
    FOLDER start;
    // Without a database or a folder in the slot the default is taken straight away, with no line
    // in the log.
    if (const FOLDER* custom = database ? database->get_custom_folder(index) : nullptr) {
        if (FOLDER::is_directory(custom->path))
            return *custom;
        add_to_log_file("custom_folders", (std::string("The custom ") + word + " folder " + custom->path +
                                           " no longer exists; the chooser starts in the default folder.")
                                              .c_str());
    }
    // Either step may fail. The reset drops what the first one already put into start, so the
    // caller gets the kind's own sub-folder or an empty folder, not the parent.
    if (!start.set_to_macro("$MYCUSTDATA", false, nullptr, true) || !start.enter_sub_folder(word))
        start = FOLDER();
    return start;
}

}  // namespace

const char* custom_folder_word(int32_t index)
{
    const FOLDER_KIND* kind = kind_of(index);
    return kind ? kind->word : nullptr;
}

const char* custom_folder_recent_key(int32_t index)
{
    const FOLDER_KIND* kind = kind_of(index);
    return kind ? kind->recent_key : nullptr;
}

SELECT_FILE_DIALOG* open_custom_folder_chooser(WM_PAGE_BASE* page, const DATABASE* database, int32_t index,
                                               const CUSTOM_FOLDER_CHOOSER_CODES& codes, const char* owner)
{
    const FOLDER_KIND* kind = kind_of(index);
    if (!page || !kind)
        return nullptr;
    const FOLDER start = start_folder(database, index, kind->word);
    init_favourite_folders();
    const std::string title = std::string("Select custom ") + kind->word + " folder";
    // The three buttons answer through page_event_callback with the caller's codes, so the page
    // hears the choice as one of its own events.
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        title.c_str(), &start, "", FILE_CHOOSER_FOLDER_ONLY, "", kind->recent_key,
        DIALOG_BUTTON_LAYOUT{"Help", codes.help, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Select", codes.select, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", codes.cancel, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback);
    // The nothrow form gives null when memory runs out, which leads here; a null owner is named as
    // PAGE_BASE.
    if (!chooser)
        fatal_error_exit((std::string(owner ? owner : "PAGE_BASE") +
                          "::handle_page - unable to create select folder dialog")
                             .c_str());
    page->add_screen_object(false, chooser);
    chooser->show(true);
    return chooser;
}

bool take_custom_folder_choice(SELECT_FILE_DIALOG* chooser, DATABASE* database, int32_t index)
{
    if (!chooser)
        return false;
    // Remembered before the folder is checked, so a folder refused below still becomes the recent
    // path of this kind.
    chooser->remember_recent_path();
    if (!set_custom_folder(database, index, chooser->current_folder.path)) {
        show_message_box_with_help(-1, -1, "Error",
                                   "The chosen folder cannot be used: a game keeps only folders inside its data "
                                   "folders (the custom data, user data, saved games and application data "
                                   "folders).");
        // The slot was not changed, so the page can tell from false that there is nothing new to
        // show.
        return false;
    }
    return true;
}

void open_custom_folder_help()
{
    open_help_file("select_custom_data_source", nullptr);
}
