/*
 * Turns the quick-start text of a league's mail into a local league folder and a request to load
 * it. The text is cut out between its markers, split into fields and checked; then the league
 * archive is downloaded, gunzipped and untarred into the saved games. What the later load needs
 * waits in one process-wide pending record. The join must therefore run before the hand-over,
 * which empties that record and moves its values into the globals of the quick start.
 */
#include "pages/start/quick_join.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/newgame/new_game.h"
#include "online/http_progress.h"
#include "online/quick_start_block.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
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
// Fields 1 to 13 travel together as the connection values, so a field's place there is one lower:
// the archive is field 2 but connection value 1.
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
    // The loop stops once the value reaches INT32_MAX, so the 64-bit sum cannot overflow and a
    // longer number is clamped. "21x" gives 21, "-5" gives 0.
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < INT32_MAX; ++i)
        value = value * 10 + (text[i] - '0');
    return value > INT32_MAX ? INT32_MAX : int32_t(value);
}

// The connection values' places (0 the download address); the writer of
// the mail gives the team file server in this order.
constexpr size_t VALUE_URL = 0;
constexpr size_t VALUE_ARCHIVE = 1;
constexpr size_t VALUE_HOST = 2;
constexpr size_t VALUE_USER = 3;
constexpr size_t VALUE_PASSWORD = 4;
constexpr size_t VALUE_REMOTE_FOLDER = 5;
constexpr size_t VALUE_LEAGUE_FILE = 6;
constexpr size_t VALUE_FILES_URL = 7;
constexpr size_t VALUE_PORT = 8;
constexpr size_t VALUE_PASSIVE = 9;
constexpr size_t VALUE_USE_FTP = 10;
constexpr size_t VALUE_SECURITY = 11;

// Needs at least VALUE_SECURITY + 1 values; the caller checks the size first. Numbers that don't
// start with a digit become 0, and only the exact text "1" turns FTP on.
FTP_SETTINGS team_file_server(const std::vector<std::string>& values)
{
    FTP_SETTINGS server;
    server.host.set(values[VALUE_HOST].c_str());
    server.user.set(values[VALUE_USER].c_str());
    server.password.set(values[VALUE_PASSWORD].c_str());
    server.remote_folder.set(values[VALUE_REMOTE_FOLDER].c_str());
    server.league_file_name.set(values[VALUE_LEAGUE_FILE].c_str());
    server.files_url.set(values[VALUE_FILES_URL].c_str());
    server.port = leading_number(values[VALUE_PORT]);
    server.passive_mode = leading_number(values[VALUE_PASSIVE]);
    server.use_ftp = values[VALUE_USE_FTP] == "1";
    server.security = leading_number(values[VALUE_SECURITY]);
    return server;
}

// Closes the progress dialog on every way out.
struct PROGRESS_SCOPE {
    PROGRESS_SCOPE() { open_progress_bar_dialog("Online League Quick-Start", "Connecting to server...", 5, false); }
    ~PROGRESS_SCOPE() { close_progress_bar_dialog(); }
    // A copy would close the dialog a second time.
    PROGRESS_SCOPE(const PROGRESS_SCOPE&) = delete;
    PROGRESS_SCOPE& operator=(const PROGRESS_SCOPE&) = delete;
};

}  // namespace

QUICK_JOIN_PENDING& pending_quick_join()
{
    static QUICK_JOIN_PENDING pending;
    return pending;
}

// Works once per join: the record is copied and cleared before any check, so a request for another
// game also drops it. An empty league_folder means that no join was completed. The name must match
// exactly, ".lg" included.
bool hand_over_pending_quick_join(const char* requested_game)
{
    QUICK_JOIN_PENDING pending = pending_quick_join();
    pending_quick_join() = QUICK_JOIN_PENDING();
    if (pending.league_folder.empty() || !requested_game || pending.league_folder != requested_game ||
        pending.connection.size() <= VALUE_SECURITY)
        return false;
    // Both objects are made before the old ones are deleted, so a failed allocation leaves the
    // globals as they were. The globals own the new objects afterwards.
    auto* league = new (std::nothrow) QUICK_START_LEAGUE_DATA;
    auto* server = new (std::nothrow) QUICK_START_SERVER_SETTINGS{team_file_server(pending.connection)};
    if (!league || !server) {
        delete league;
        delete server;
        return false;
    }
    league->league_file_address.set(pending.connection[VALUE_URL].c_str());
    league->league_file_name.set(pending.connection[VALUE_ARCHIVE].c_str());
    delete quick_start_league_data;
    delete quick_start_server_settings;
    quick_start_league_data = league;
    quick_start_server_settings = server;
    quick_start_manager_choice.manager_id = pending.manager_id;
    quick_start_manager_choice.password = pending.manager_password.c_str();
    return true;
}

std::string cut_quick_start_code(const std::string& text)
{
    const size_t first = text.find(MARKER);
    const size_t last = text.rfind(MARKER);
    if (first == std::string::npos || last == first)
        return std::string();
    // One character after the marker, its line end, is skipped. In "==========", "AB",
    // "==========" on three lines, first is 0, last is 14 and from is 11, which leaves "AB". A
    // single line of twelve signs finds two overlapping markers, at 0 and 2; from is then past
    // last and the result is empty.
    const size_t from = first + std::strlen(MARKER) + 1;
    return from >= last ? std::string() : trimmed(text.substr(from, last - from));
}

// Fills the code even when it returns false, so a caller can still read the values that were
// found. Without a readable block every value is empty and the manager id 0, which fails the
// checks below.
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
    // The name is checked without its ending: "Majors.lg" is tested as "Majors". A bare ".lg" is
    // kept whole.
    const std::string league_name = code->folder.size() > 3 && code->folder.compare(code->folder.size() - 3, 3, ".lg") == 0
                                        ? code->folder.substr(0, code->folder.size() - 3)
                                        : code->folder;
    return web_address && !code->archive.empty() && code->manager_id >= 1 &&
           new_game_name_is_safe(code->archive.c_str()) && new_game_name_is_safe(league_name.c_str());
}

// Returns false with an empty error text when the code is unusable, a folder can't be entered or
// an old tar can't be deleted; failures of the download and the unpacking set a message. The
// connection values stay pending even for an unusable code, but without a league folder the
// hand-over refuses them.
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
    // A second folder object, because league_folder must stay at the league's root as the target
    // of the unpacking.
    FOLDER import_export = league_folder;
    if (!import_export.enter_sub_folder("import_export", true))
        return false;

    // Opened only after the folder checks, so those failures show no dialog.
    PROGRESS_SCOPE progress;
    step_progress_bar();
    const std::string archive = archive_base + ".tar.gz";
    // The url can't be empty here, since the parse demands a web prefix; back() relies on that.
    const std::string address = url + (url.back() == '/' ? "" : "/") + archive;
    {
        std::unique_ptr<HTTP_PROGRESS> connection(new (std::nothrow) HTTP_PROGRESS());
        if (!connection) {
            error_text->set("Error: could not create HTTP_CONNECTION object");
            return false;
        }
        set_progress_bar_text("Downloading file...", true);
        if (!connection->load_file(archive.c_str(), address.c_str(), &import_export)) {
            // Removes what a broken download may have left.
            import_export.delete_file(archive.c_str());
            error_text->set(("Error: could not load file " + address).c_str());
            return false;
        }
    }
    set_progress_bar_text("Unpacking download...", true);
    const std::string tar_name = archive_base + ".tar";
    // With an older tar gone, the one opened below can only come from this download.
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
    // Set last, so that a join that failed halfway never looks complete. The load request gets the
    // same name the hand-over later compares.
    pending.manager_id = code.manager_id;
    pending.manager_password.set(code.manager_password.c_str());
    pending.league_folder = league_name;
    set_request_load_game(league_name.c_str());
    return true;
}
