#include "pages/start/quick_join.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "model/database/database.h"
#include "model/newgame/new_game.h"
#include "online/http_progress.h"
#include "online/quick_start_block.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/progress_dialog.h"
#include "platform/tar_file.h"
#include "ui/app/app_startup.h"

namespace {

constexpr const char* MARKER = "==========";
// The values' places after the start field.
constexpr size_t FIELD_URL = 1;
constexpr size_t FIELD_ARCHIVE = 2;
constexpr size_t FIELD_CONNECTION_LAST = 13;
constexpr size_t FIELD_MANAGER_ID = 14;
constexpr size_t FIELD_MANAGER_PASSWORD = 15;
constexpr size_t FIELD_FOLDER = 16;

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The decimal number of the leading digits; 0 without any.
int32_t leading_number(const std::string& text)
{
    int64_t value = 0;
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < INT32_MAX; ++i)
        value = value * 10 + (text[i] - '0');
    return value > INT32_MAX ? INT32_MAX : int32_t(value);
}

// Closes the progress dialog on every way out.
struct PROGRESS_SCOPE {
    PROGRESS_SCOPE() { open_progress_bar_dialog("Online League Quick-Start", "Connecting to server...", 5, false); }
    ~PROGRESS_SCOPE() { close_progress_bar_dialog(); }
    PROGRESS_SCOPE(const PROGRESS_SCOPE&) = delete;
    PROGRESS_SCOPE& operator=(const PROGRESS_SCOPE&) = delete;
};

}  // namespace

QUICK_JOIN_PENDING& pending_quick_join()
{
    static QUICK_JOIN_PENDING pending;
    return pending;
}

std::string cut_quick_start_code(const std::string& text)
{
    const size_t first = text.find(MARKER);
    const size_t last = text.rfind(MARKER);
    if (first == std::string::npos || last == first)
        return std::string();
    const size_t from = first + std::strlen(MARKER) + 1;
    return from >= last ? std::string() : trimmed(text.substr(from, last - from));
}

bool parse_quick_start(const std::string& text, QUICK_START_CODE* code)
{
    *code = QUICK_START_CODE();
    const std::string cut = cut_quick_start_code(text);
    std::vector<std::string> fields;
    if (cut.empty() || !read_quick_start_block(cut.c_str(), &fields))
        fields.assign(FIELD_FOLDER + 1, std::string());
    code->connection.assign(fields.begin() + 1, fields.begin() + FIELD_CONNECTION_LAST + 1);
    code->url = fields[FIELD_URL];
    code->archive = fields[FIELD_ARCHIVE];
    code->manager_id = leading_number(fields[FIELD_MANAGER_ID]);
    code->manager_password.set(fields[FIELD_MANAGER_PASSWORD].c_str());
    code->folder = fields[FIELD_FOLDER];
    // The values come from a mail: the address must be a web one and each
    // name must stay one name inside its folder.
    const bool web_address = code->url.rfind("http://", 0) == 0 || code->url.rfind("https://", 0) == 0;
    const std::string league_name = code->folder.size() > 3 && code->folder.compare(code->folder.size() - 3, 3, ".lg") == 0
                                        ? code->folder.substr(0, code->folder.size() - 3)
                                        : code->folder;
    return web_address && !code->archive.empty() && code->manager_id >= 1 &&
           new_game_name_is_safe(code->archive.c_str()) && new_game_name_is_safe(league_name.c_str());
}

bool quick_join_online_league(const char* text, KELM_STRING* error_text)
{
    error_text->empty();
    QUICK_JOIN_PENDING& pending = pending_quick_join();
    pending = QUICK_JOIN_PENDING();
    QUICK_START_CODE code;
    const bool usable = parse_quick_start(text ? text : "", &code);
    pending.connection = code.connection;
    if (!usable)
        return false;
    const std::string& url = code.url;
    const std::string& archive_base = code.archive;
    const std::string league_name = code.folder.size() > 3 && code.folder.compare(code.folder.size() - 3, 3, ".lg") == 0
                                        ? code.folder
                                        : code.folder + ".lg";
    FOLDER league_folder;
    if (!select_macro_folder(&league_folder, "$SAVEDGAMES") || !league_folder.enter_sub_folder(league_name.c_str(), true))
        return false;
    FOLDER import_export = league_folder;
    if (!import_export.enter_sub_folder("import_export", true))
        return false;

    PROGRESS_SCOPE progress;
    step_progress_bar();
    const std::string archive = archive_base + ".tar.gz";
    const std::string address = url + (url.back() == '/' ? "" : "/") + archive;
    {
        std::unique_ptr<HTTP_PROGRESS> connection(new (std::nothrow) HTTP_PROGRESS());
        if (!connection) {
            error_text->set("Error: could not create HTTP_CONNECTION object");
            return false;
        }
        set_progress_bar_text("Downloading file...", true);
        if (!connection->load_file(archive.c_str(), address.c_str(), &import_export)) {
            import_export.delete_file(archive.c_str());
            error_text->set(("Error: could not load file " + address).c_str());
            return false;
        }
    }
    set_progress_bar_text("Unpacking download...", true);
    const std::string tar_name = archive_base + ".tar";
    if (import_export.file_exists(tar_name.c_str()) && !import_export.delete_file(tar_name.c_str()))
        return false;
    if (!gunzip_file(tar_name.c_str(), archive.c_str(), &import_export)) {
        error_text->set("Could not unpack the league file");
        return false;
    }
    set_progress_bar_text("Unpacking league files...", true);
    TAR_FILE tar;
    if (!tar.open(tar_name.c_str(), &import_export)) {
        error_text->set("Error: could not open archive file.");
        return false;
    }
    if (!tar.unpack_all_files(&league_folder)) {
        error_text->set("Error: could not unpack files from archive.");
        return false;
    }
    pending.manager_id = code.manager_id;
    pending.manager_password.set(code.manager_password.c_str());
    set_request_load_game(league_name.c_str());
    return true;
}
