/*
 * Finds tar archives in a folder, unpacks them into a target folder and remembers by write time
 * which patch is already in place. install_data_patch chooses the archive and target for a kind,
 * compares the stamps and hands the one archive to install_game_files, which lists and sorts the
 * names and gives each to install_archive. Failure reasons gather in patch_failure_text and file
 * counts in files_installed; report_patch_outcome turns both into what the start screen shows. The
 * count begins at 0 for each patch, while the failure text is not cleared here and grows over the
 * run.
 */
#include "ui/app/data_packages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/pump.h"
#include "platform/tar_file.h"
#include "ui/app/app_settings.h"
#include "ui/framework/app_requests.h"
#include "ui/wm/screen_object.h"

KELM_STRING patch_failure_text;
bool game_files_registry_written = false;

namespace {

constexpr const char* log_name = "install_game_files";
constexpr const char* archive_ending = ".tar";
// The unpacking reports its progress after this many files or this long.
constexpr int32_t progress_every_files = 50;
constexpr uint32_t progress_every_ms = 1000;

// One row holds what differs between the kinds: the name callers ask by, the archive in the
// patches folder, the setting that keeps the installed stamp, and the path macro of the folder to
// unpack into.
struct PATCH_KIND {
    const char* kind;
    const char* archive;
    const char* stamp_key;
    const char* target_macro;
    const char* log_text;
};

// The files the archives of the current install wrote.
int32_t files_installed = 0;

// A further kind needs a further row, but install_data_patch shows the progress dialog for
// cust_data alone.
constexpr PATCH_KIND patch_kinds[] = {
    {"app_data", "app_data.tar", "app_data_patch_file_date", "$MYAPPDATA", "Looking for app_data patches..."},
    {"cust_data", "cust_data.tar", "cust_data_patch_file_date", "$MYCUSTDATA", "Looking for cust_data patches..."},
};

// The array stores plain void pointers; without the cast back to the real type the string's
// destructor would not run.
void delete_name(void* item)
{
    delete static_cast<KELM_STRING*>(item);
}

// The order is by bytes, not by number or language: "10.tar" comes before "2.tar", and upper case
// before lower case.
int compare_names(const void* a, const void* b, void*)
{
    const int order = std::strcmp(static_cast<const KELM_STRING*>(a)->c_str(),
                                  static_cast<const KELM_STRING*>(b)->c_str());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool ends_with_tar(const char* name)
{
    const size_t length = std::strlen(name), ending = std::strlen(archive_ending);
    // The length is tested first, because for a name shorter than the ending the pointer would
    // start before the text. The comparison minds case, so "upper.TAR" does not count.
    return length >= ending && std::strcmp(name + length - ending, archive_ending) == 0;
}

// The archives to install, in name order: the folder's listing order is the
// file system's and would differ from one disk to the next.
bool list_archives(const FOLDER* source, const char* archive_name, PTRARRAY* names)
{
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(source, archive_name ? archive_name : archive_ending, false,
                                                 archive_name ? FILTER_EQUALS : FILTER_ENDS_WITH, true);
    if (search == nullptr)
        return false;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (entry.is_directory)
            continue;
        // The name is compared once more byte for byte, whatever the search's filter has let
        // through.
        if (archive_name ? std::strcmp(entry.name, archive_name) != 0 : !ends_with_tar(entry.name))
            continue;
        auto* name = new (std::nothrow) KELM_STRING(entry.name);
        // Once added, the name belongs to the array; one the array refuses is still owned here and
        // has to be deleted.
        if (name != nullptr && !names->add(name))
            delete name;
    }
    FOLDER_SEARCH::end(search);
    names->sort(&compare_names);
    return true;
}

void write_folder_value(const char* name, const char* macro, bool parent)
{
    FOLDER folder;
    // The tests run in this order on purpose: the macro must exist before the folder is set from
    // it, and the folder must be set before going up. A failure is only logged, so the other
    // values are still written.
    if (!path_macro_exists(macro) || !folder.set_to_macro(macro, false, nullptr, true) ||
        (parent && !folder.go_up())) {
        add_to_log_file(log_name, (KELM_STRING("No folder for registry value ") + name).c_str(), true);
        return;
    }
    if (!write_registry_value(name, folder.path))
        add_to_log_file(log_name, (KELM_STRING("Could not write registry value ") + name).c_str(), true);
}

// Where the installation's folders are, for tools outside the program.
void write_folder_registry_values()
{
    if (game_files_registry_written)
        return;
    // Set before the writing starts, so a value that fails is not tried again in this run.
    game_files_registry_written = true;
    // This is the one value stored as the parent: with the macro at prefs/config it becomes prefs.
    write_folder_value("pref_data", "$MYPREFDATA", true);
    write_folder_value("user_data", "$MYUSERDATA", false);
    write_folder_value("cust_data", "$MYCUSTDATA", false);
    write_folder_value("app_path", "$MYAPP", false);
}

void note_failure(const KELM_STRING& reason)
{
    add_to_log_file(log_name, reason.c_str(), true);
    // The line break comes first, which puts each failure on its own line; report_patch_outcome
    // drops the one at the very front.
    patch_failure_text.append("\nPatch installation failed: ");
    patch_failure_text.append(reason.c_str());
}

// Each entry the checked unpack refused or could not write is one line of
// its error text.
void log_unpack_errors(const KELM_STRING& errors)
{
    const char* line = errors.c_str();
    // For "a\nb" the first round logs "a" and moves on by 2, past the line break, and the second
    // logs "b" and stops at the closing zero. A line break at the very end adds no empty entry.
    while (*line) {
        const char* end = std::strchr(line, '\n');
        const size_t length = end ? size_t(end - line) : std::strlen(line);
        add_to_log_file(log_name, std::string(line, length).c_str(), true);
        line += length + (end ? 1 : 0);
    }
}

// The tar file's progress step while an archive is unpacked.
void install_progress(int32_t files)
{
    char text[96];
    // The count is cast because %ld takes a long, which int32_t need not be.
    std::snprintf(text, sizeof text, "Installing game data. %ld files copied, please wait...", long(files));
    set_progress_bar_text(text, false);
}

// Returns true only when the whole archive was unpacked. Every path runs to the single return at
// the end, so the tar object is freed and an opened progress dialog is closed after a failure as
// well.
bool install_archive(const FOLDER* source, const FOLDER* target, bool show_progress, const char* name)
{
    KELM_STRING title;
    game_files_title(name, &title);
    add_to_log_file(log_name, (KELM_STRING("Installing ") + name).c_str());
    if (show_progress)
        open_progress_bar_dialog(title.c_str(), "Installing game data. Preparing installation, please wait...", 0,
                                 false);
    // Used in the messages only; the archive itself is opened by name within the source folder.
    const KELM_STRING path(source->get_file_path(name));
    bool installed = false;
    // An allocation that fails gives null here, not an exception, so it can be reported like the
    // other failures.
    TAR_FILE* tar = new (std::nothrow) TAR_FILE;
    if (tar == nullptr) {
        note_failure(KELM_STRING("Could not create tar_file object"));
    } else if (!tar->open(name, source)) {
        note_failure(KELM_STRING("Could not open tar file ") + path.c_str());
    } else {
        if (show_progress) {
            tar->progress_callback = &install_progress;
            tar->progress_every = progress_every_files;
            tar->progress_interval = progress_every_ms;
            // The first report after 50 files or a second, not at once.
            tar->last_progress = get_tick_count();
        }
        const bool unpacked = tar->unpack_all_files(target);
        // Logged before the result is looked at, so the refused entries are in the log whichever
        // way the unpacking ended.
        log_unpack_errors(tar->error_text);
        if (unpacked) {
            KELM_STRING line("Updated or added files from ");
            line.append(source->get_name());
            line.append(" folder. Number of files: ");
            line.append_int(tar->file_count);
            add_to_log_file(log_name, line.c_str(), true);
            // Added, not assigned, since one install can cover several archives. Files from an
            // archive that failed partway are not in this sum.
            files_installed += tar->file_count;
            installed = true;
        } else {
            note_failure(KELM_STRING("Could not unpack archive ") + path.c_str());
        }
    }
    delete tar;
    if (show_progress)
        close_progress_bar_dialog();
    return installed;
}

// What the start screen tells of the start's patches: the files they
// wrote, or that one failed with what went wrong.
void report_patch_outcome(bool whole)
{
    APP_REQUESTS& requests = app_requests;
    if (!whole) {
        requests.patch_result = PATCH_RESULT_ERROR;
        const char* text = patch_failure_text.c_str();
        requests.patch_message = text[0] == '\n' ? text + 1 : text;
    } else if (requests.patch_result != PATCH_RESULT_ERROR) {
        // The maximum lifts a negative starting value to 0 before adding: 3 files on top of -1
        // give 3, and on top of 2 give 5. An error from an earlier patch is kept, because this
        // branch is not entered then.
        requests.patch_result = std::max(requests.patch_result, 0) + files_installed;
    }
}

}  // namespace

// The caller's folder is written only on success; on false it keeps what it held.
bool open_default_data_folder(FOLDER* folder)
{
    if (folder == nullptr || !path_macro_exists("$MYAPP"))
        return false;
    FOLDER app;
    if (!app.set_to_macro("$MYAPP", false, nullptr, true))
        return false;
    FOLDER found(app);
    if (found.enter_sub_folder("default_data", false)) {
        *folder = found;
        return true;
    }
    // The second attempt begins again at the program folder, whatever the first one left in this
    // object.
    found = app;
    if (found.go_up() && found.enter_sub_folder("default_data", false)) {
        *folder = found;
        return true;
    }
    return false;
}

void game_files_title(const char* file_name, KELM_STRING* title)
{
    if (title == nullptr)
        return;
    const char* name = file_name ? file_name : "";
    // 13 and the 12 below are the lengths of these names, so only the beginning is compared: a
    // longer name that starts the same way gets the same title.
    if (std::strncmp(name, "cust_data.tar", 13) == 0) {
        title->set("Updating customizable game data files");
        return;
    }
    if (std::strncmp(name, "app_data.tar", 12) == 0) {
        title->set("Updating game data files");
        return;
    }
    std::string text(name);
    if (ends_with_tar(name))
        text.resize(text.size() - std::strlen(archive_ending));
    // This happens before the first letter is raised: "_lead.tar" becomes " lead", whose first
    // character is now a blank and stays as it is. The name ".tar" leaves an empty text here.
    for (char& c : text)
        if (c == '_')
            c = ' ';
    // Only plain letters: a file name's other bytes are pieces of UTF-8
    // characters, which a change of case by byte would break.
    if (!text.empty() && static_cast<unsigned char>(text[0]) < 128)
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    title->set(text.c_str());
}

bool install_game_files(const FOLDER* source, const FOLDER* target, bool show_progress, const char* archive_name)
{
    if (source == nullptr || target == nullptr)
        return false;
    PTRARRAY names(16);
    // The names in the array were made with new; this callback is how they are freed.
    names.delete_callback = &delete_name;
    const bool listed = list_archives(source, archive_name, &names);
    // A folder that could not be searched is handled like one without archives: it is logged and
    // counts as success.
    if (!listed || names.count == 0) {
        KELM_STRING line("Did not find ");
        line.append(archive_name ? archive_name : "any .tar files");
        line.append(" in folder /");
        line.append(source->get_name());
        line.append("...");
        add_to_log_file(log_name, line.c_str());
        return true;
    }
    KELM_STRING line("Found ");
    line.append(archive_name ? archive_name : ".tar files");
    line.append(" in folder /");
    line.append(source->get_name());
    line.append(", starting installation:");
    add_to_log_file(log_name, line.c_str());
    // Reached only when there is something to install, so a run without archives leaves the
    // registry values alone.
    write_folder_registry_values();
    if (screen_pointer != nullptr)
        wm_redraw_all();

    bool all_installed = true;
    for (int32_t i = 0; i < names.count; ++i) {
        const auto* name = static_cast<const KELM_STRING*>(names.get(i));
        // A failure is remembered but does not end the loop, so the archives after it still get
        // their turn.
        if (!install_archive(source, target, show_progress, name->c_str()))
            all_installed = false;
    }
    return all_installed;
}

bool install_data_patch(const char* kind)
{
    const PATCH_KIND* row = nullptr;
    // A null or unknown kind matches no row and ends in false without a log line.
    for (const PATCH_KIND& candidate : patch_kinds)
        if (kind != nullptr && std::strcmp(kind, candidate.kind) == 0)
            row = &candidate;
    if (row == nullptr)
        return false;
    add_to_log_file("startup", row->log_text);

    FOLDER patches;
    FOLDER_FILE_INFO info;
    if (!open_default_data_folder(&patches) || !patches.enter_sub_folder("patches", false) ||
        !patches.get_file_info(row->archive, &info) || info.is_directory)
        return false;
    // The setting holds an int32_t, so the write time is brought to that width before it is
    // compared or stored.
    const int32_t stamp = int32_t(info.write_time);
    int32_t installed_stamp = 0;
    if (!get_app_setting_int(row->stamp_key, &installed_stamp))
        installed_stamp = 0;
    // A stamp of 0 is what a missing key reads as: such an archive never
    // counts as installed.
    if (stamp != 0 && stamp == installed_stamp)
        return false;

    FOLDER target;
    // The macro may name a folder that is no longer there, hence the extra test on disk. Leaving
    // here without storing the stamp means the patch is tried again at the next start.
    if (!path_macro_exists(row->target_macro) || !target.set_to_macro(row->target_macro, false, nullptr, true) ||
        !FOLDER::is_directory(target.path)) {
        KELM_STRING text("Patch ");
        text.append(row->archive);
        text.append(" found, but could not open target folder ");
        text.append(row->target_macro);
        msgbox("Info", text.c_str());
        return false;
    }

    add_to_log_file("logo_displaying", (KELM_STRING("Installing /patches/") + row->archive + "...").c_str());
    // A failed archive is logged and shown on the start screen; its stamp is
    // stored all the same, so the same broken archive is not tried at every
    // start.
    files_installed = 0;
    // Only the kind's own archive: the other kind's belongs in another folder.
    report_patch_outcome(
        install_game_files(&patches, &target, std::strcmp(row->kind, "cust_data") == 0, row->archive));
    add_to_log_file("logo_displaying", (KELM_STRING("Finished installing /patches/") + row->archive).c_str());

    // The write comes first and is tried even for a stamp of 0. That value is then reported as an
    // error, because at the next start it would look like a missing key. The result stays true,
    // since the archive was already handed to the install.
    if (!set_app_setting_int(row->stamp_key, stamp) || stamp == 0) {
        KELM_STRING text("Error, could not write ");
        text.append(row->stamp_key);
        text.append(" to config file!");
        msgbox("Error", text.c_str());
    }
    return true;
}
