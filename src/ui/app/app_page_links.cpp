// The recent pages, the bookmarks and the single links (shown, starting and
// default page). The lists belong to the loaded league: they are read after a
// game is loaded, written when it is saved and emptied when it is closed. Each
// file is written beside its old copy and takes its name only once it is whole
// on disk, so a failed save never costs the list the league had.

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <new>

#include "model/database/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_services.h"
#include "ui/app/list_files.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"

namespace {

// The smallest stored link: kind byte, data length, page id, title length.
constexpr int32_t SMALLEST_LINK_RECORD = 13;

constexpr const char* LINKS_LOG = "page links";

using LINK_LIST = std::deque<std::unique_ptr<PAGE_LINK>>;

LINK_LIST recent_links;
LINK_LIST bookmark_links;
PAGE_LINK shown_link;
PAGE_LINK default_link;
PAGE_LINK starting_link;

bool equal_links(const PAGE_LINK& first, const PAGE_LINK& second)
{
    return first.page_id == second.page_id && first.equal_contents(second);
}

std::unique_ptr<PAGE_LINK> copy_of(const PAGE_LINK& link)
{
    std::unique_ptr<PAGE_LINK> copy(new (std::nothrow) PAGE_LINK);
    if (copy)
        copy->copy_link(link);
    return copy;
}

// The lists are the loaded game's: nothing is read or written without one.
bool game_loaded()
{
    return current_database && current_database->is_open && current_database->league_folder;
}

// The league's page_links folder; made only when asked.
bool enter_links_folder(FOLDER* folder, bool create)
{
    folder->copy_path(current_database->league_folder);
    return folder->enter_sub_folder(PAGE_LINKS_FOLDER, create);
}

void clear_list(LINK_LIST* list, const char* log_name, const char* text)
{
    if (gs_trace_mode)
        add_to_log_file(log_name, text);
    list->clear();
}

// The texts of one file's read failures.
struct READ_TEXTS {
    const char* count;
    const char* invalid_count;
    const char* link;
    const char* starting;
    const char* fallback;
    const char* trailing;
};

const READ_TEXTS recent_read_texts = {
    "APP_FRAMEWORK::load_recent_page_links - unable to read number of recent page links from file",
    "APP_FRAMEWORK::load_recent_page_links - invalid number of recent page links",
    "APP_FRAMEWORK::load_recent_page_links - unable to read page link from file",
    nullptr,
    nullptr,
    "APP_FRAMEWORK::load_recent_page_links - the file holds more than its recent page links",
};

const READ_TEXTS bookmark_read_texts = {
    "APP_FRAMEWORK::load_bookmark_page_links - unable to read number of bookmark page links from file",
    "APP_FRAMEWORK::load_bookmark_page_links - invalid number of bookmark page links",
    "APP_FRAMEWORK::load_bookmark_page_links - unable to read page link from file",
    "APP_FRAMEWORK::load_bookmark_page_links - unable to read starting page link from file",
    "APP_FRAMEWORK::load_bookmark_page_links - unable to read default page link from file",
    "APP_FRAMEWORK::load_bookmark_page_links - the file holds more than its bookmark page links",
};

// Bytes past the last record are damage: a count that reads smaller would
// leave the rest of the links behind it, lost at the next save.
bool ends_the_file(DATA_FILE* file, const READ_TEXTS& texts)
{
    if (file->remaining() == 0)
        return true;
    error_msgbox(texts.trailing);
    return false;
}

// Reads the links (and with slots the starting and default links behind
// them); false at the first failure, whose text is shown.
bool read_links(DATA_FILE* file, LINK_LIST* list, const READ_TEXTS& texts, bool slots)
{
    int16_t count = 0;
    if (!read_short(file, &count)) {
        error_msgbox(texts.count);
        return false;
    }
    // A count the rest of the file cannot hold is as damaged as a negative
    // one; neither reserves anything.
    if (count < 0 || int64_t(count) * SMALLEST_LINK_RECORD > int64_t(file->remaining())) {
        error_msgbox(texts.invalid_count);
        return false;
    }
    for (int16_t i = 0; i < count; ++i) {
        std::unique_ptr<PAGE_LINK> link(new (std::nothrow) PAGE_LINK);
        if (!link)
            fatal_error_exit(slots ? "APP_FRAMEWORK::load_bookmark_page_links - unable to create page link"
                                   : "APP_FRAMEWORK::load_recent_page_links - unable to create page link");
        if (!link->get_from_data_device(file)) {
            error_msgbox(texts.link);
            return false;
        }
        list->push_back(std::move(link));
    }
    if (!slots)
        return ends_the_file(file, texts);
    bool whole = true;
    PAGE_LINK read;
    if (read.get_from_data_device(file)) {
        starting_link.copy_link(read);
    } else {
        error_msgbox(texts.starting);
        whole = false;
    }
    if (whole && read.get_from_data_device(file)) {
        default_link.copy_link(read);
    } else if (whole) {
        error_msgbox(texts.fallback);
        whole = false;
    }
    return whole && ends_the_file(file, texts);
}

// Reads the file into the list (emptied first); with slots, the starting and
// default links that follow it. A damaged file keeps what was read before
// the damage and never a link read from it only in part.
void load_links(const char* file_name, LINK_LIST* list, const READ_TEXTS& texts, bool slots)
{
    if (!game_loaded())
        return;
    FOLDER folder;
    if (!enter_links_folder(&folder, false))
        return;
    if (!folder.file_exists(file_name)) {
        list_file_read(&folder, file_name, LIST_FILE_READ::MISSING, LINKS_LOG);
        return;
    }
    DATA_FILE* file = open_data_file(&folder, file_name, DATA_FILE_READ, 0);
    if (!file) {
        list_file_read(&folder, file_name, LIST_FILE_READ::DAMAGED, LINKS_LOG);
        return;
    }
    list->clear();
    const bool whole = read_links(file, list, texts, slots);
    close_data_file(&file);
    // What lay past the damage is the user's: the file goes aside before a
    // save can write the shorter list in its place.
    list_file_read(&folder, file_name, whole ? LIST_FILE_READ::WHOLE : LIST_FILE_READ::DAMAGED, LINKS_LOG);
}

// Everything buffered reaches the disk before the file may replace the old one.
bool flush_to_disk(DATA_FILE* file)
{
    return file->flush_buffer() && file->stream != nullptr && std::fflush(file->stream) == 0 &&
           !std::ferror(file->stream) && fsync(fileno(file->stream)) == 0;
}

// The texts of one file's write failures; a null text fails quietly.
struct WRITE_TEXTS {
    const char* log_name;
    const char* folder;
    const char* open;
    const char* count;
    const char* link;
    const char* starting;
    const char* fallback;
    const char* finish;
};

const WRITE_TEXTS recent_write_texts = {
    "APP_FRAMEWORK::save_recent_page_links",
    nullptr,
    nullptr,
    "APP_FRAMEWORK::save_recent_page_links - unable to write number of recent page links to file",
    "APP_FRAMEWORK::save_recent_page_links - unable to write page link to file",
    nullptr,
    nullptr,
    "APP_FRAMEWORK::save_recent_page_links - unable to write recent page links file to disk",
};

const WRITE_TEXTS bookmark_write_texts = {
    "APP_FRAMEWORK::save_bookmark_page_links",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to move down into page links directory",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to open data file",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to write number of bookmark page to file",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to write page link to file",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to write starting page link to file",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to write default page link to file",
    "APP_FRAMEWORK::save_bookmark_page_links - unable to write bookmark page links file to disk",
};

void report(const WRITE_TEXTS& texts, const char* text)
{
    if (text)
        error_msgbox(text);
    else
        add_to_log_file(texts.log_name, "page links not saved");
}

// The first failed step's text, null when everything was written.
const char* write_links(DATA_FILE* file, LINK_LIST& list, const WRITE_TEXTS& texts, bool slots)
{
    if (!write_short(file, int16_t(list.size())))
        return texts.count;
    for (auto& link : list) {
        if (!link->put_to_data_device(file))
            return texts.link;
    }
    if (slots) {
        if (!starting_link.put_to_data_device(file))
            return texts.starting;
        if (!default_link.put_to_data_device(file))
            return texts.fallback;
    }
    return nullptr;
}

bool save_links(const char* file_name, LINK_LIST& list, const WRITE_TEXTS& texts, bool slots)
{
    if (!game_loaded())
        return false;
    FOLDER folder;
    if (!enter_links_folder(&folder, true)) {
        report(texts, texts.folder);
        return false;
    }
    if (!list_file_may_be_written(&folder, file_name)) {
        add_to_log_file(texts.log_name, "the damaged file could not be kept aside, so it is not written over", true);
        return false;
    }
    char temporary[64];
    std::snprintf(temporary, sizeof temporary, "%s.tmp", file_name);
    folder.delete_file(temporary);
    DATA_FILE* file = open_data_file(&folder, temporary, DATA_FILE_WRITE, 0);
    if (!file) {
        report(texts, texts.open);
        return false;
    }
    const char* failure = write_links(file, list, texts, slots);
    if (!failure && !flush_to_disk(file))
        failure = texts.finish;
    if (!close_data_file(&file) && !failure)
        failure = texts.finish;
    if (!failure) {
        char from[FOLDER_PATH_SIZE];
        std::snprintf(from, sizeof from, "%s", folder.get_file_path(temporary));
        if (std::rename(from, folder.get_file_path(file_name)) != 0)
            failure = texts.finish;
    }
    if (failure) {
        folder.delete_file(temporary);
        error_msgbox(failure);
        return false;
    }
    folder.sync();
    return true;
}

}  // namespace

APP_SERVICE_COUNTS app_service_counts;

bool APP_FRAMEWORK::add_recent_page_link(const PAGE_LINK& link)
{
    if (link.page_id == GAME_CREATE_NEW_GAME_PAGE_ID || link.page_id == SIM_PAGE_ID)
        return false;
    for (std::size_t i = 0; i < recent_links.size(); ++i) {
        if (!equal_links(*recent_links[i], link))
            continue;
        if (i > 0) {
            std::unique_ptr<PAGE_LINK> moved = std::move(recent_links[i]);
            recent_links.erase(recent_links.begin() + std::ptrdiff_t(i));
            recent_links.push_front(std::move(moved));
        }
        return true;
    }
    std::unique_ptr<PAGE_LINK> copy = copy_of(link);
    if (!copy)
        fatal_error_exit("APP_FRAMEWORK::add_recent_page_link - unable to create page link");
    while (recent_links.size() >= std::size_t(RECENT_LINK_LIMIT))
        recent_links.pop_back();
    recent_links.push_front(std::move(copy));
    return true;
}

PAGE_LINK* APP_FRAMEWORK::get_recent_page_link(int32_t index)
{
    if (index < 0 || std::size_t(index) >= recent_links.size())
        return nullptr;
    return recent_links[std::size_t(index)].get();
}

int32_t APP_FRAMEWORK::count_recent_page_links()
{
    return int32_t(recent_links.size());
}

bool APP_FRAMEWORK::get_current_page_link(PAGE_LINK* link)
{
    if (!link || shown_link.page_id == 0)
        return false;
    link->copy_link(shown_link);
    return true;
}

void APP_FRAMEWORK::set_current_page_link(const PAGE_LINK& link)
{
    shown_link.copy_link(link);
    if (starting_link.page_id == 0 && link.page_id != GAME_CREATE_NEW_GAME_PAGE_ID)
        starting_link.copy_link(link);
    if (default_link.page_id == 0)
        default_link.copy_link(link);
}

PAGE_LINK* APP_FRAMEWORK::current_page_link()
{
    return &shown_link;
}

PAGE_LINK* APP_FRAMEWORK::first_page_link()
{
    return &default_link;
}

PAGE_LINK* APP_FRAMEWORK::starting_page_link()
{
    return &starting_link;
}

void APP_FRAMEWORK::clear_recent_page_links()
{
    clear_list(&recent_links, "APP_FRAMEWORK::clear_recent_page_links", "Closing recent_page_links");
}

void APP_FRAMEWORK::load_recent_page_links()
{
    load_links(RECENT_PAGE_LINKS_FILE, &recent_links, recent_read_texts, false);
}

void APP_FRAMEWORK::load_bookmark_page_links()
{
    load_links(BOOKMARK_PAGE_LINKS_FILE, &bookmark_links, bookmark_read_texts, true);
}

bool APP_FRAMEWORK::save_recent_page_links()
{
    ++app_service_counts.recent_links_saved;
    return save_links(RECENT_PAGE_LINKS_FILE, recent_links, recent_write_texts, false);
}

bool APP_FRAMEWORK::save_bookmark_page_links()
{
    ++app_service_counts.bookmark_links_saved;
    return save_links(BOOKMARK_PAGE_LINKS_FILE, bookmark_links, bookmark_write_texts, true);
}

int32_t count_bookmark_page_links()
{
    return int32_t(bookmark_links.size());
}

bool get_bookmark_page_link(int32_t index, PAGE_LINK* link)
{
    if (!link)
        return false;
    if (index < 0 || std::size_t(index) >= bookmark_links.size()) {
        error_msgbox("APP_FRAMEWORK::get_bookmark_page_link - invalid index");
        return false;
    }
    link->copy_link(*bookmark_links[std::size_t(index)]);
    return true;
}

bool add_bookmark_page_link(const PAGE_LINK& link)
{
    for (auto& held : bookmark_links) {
        if (equal_links(*held, link)) {
            held->copy_link(link);
            return true;
        }
    }
    if (bookmark_links.size() >= std::size_t(BOOKMARK_LINK_LIMIT))
        return false;
    std::unique_ptr<PAGE_LINK> copy = copy_of(link);
    if (!copy)
        fatal_error_exit("APP_FRAMEWORK::add_bookmark_page_link - unable to create page link");
    bookmark_links.push_back(std::move(copy));
    return true;
}

void clear_bookmark_page_links()
{
    clear_list(&bookmark_links, "APP_FRAMEWORK::clear_bookmark_page_links", "Closing bookmark_page_links");
}

bool get_starting_page_link(PAGE_LINK* link)
{
    if (!link || starting_link.page_id == 0)
        return false;
    if (!equal_links(*link, starting_link))
        link->copy_link(starting_link);
    return true;
}

void set_starting_page_link(const PAGE_LINK& link)
{
    if (!equal_links(starting_link, link))
        starting_link.copy_link(link);
}

bool get_default_page_link(PAGE_LINK* link)
{
    if (!link || default_link.page_id == 0)
        return false;
    if (!equal_links(*link, default_link))
        link->copy_link(default_link);
    return true;
}

void reset_page_link_slots()
{
    shown_link.clear_link();
    starting_link.clear_link();
    default_link.clear_link();
}

void forget_shown_page_link()
{
    shown_link.clear_link();
}
