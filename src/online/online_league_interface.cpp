/*
 * Carries one operation of the online-league service from call to result. do_request checks the
 * session and the address, marks the secret form fields, posts the form through a connection
 * object it keeps for later calls, and hands a checked answer to read_online_answer together with
 * the client whose fields are to be filled. Failures found before that go through set_error, which
 * turns a text key into the code and text callers show. Answer text is masked before it is logged,
 * and log lines are written only while gs_trace_mode is on.
 */
#include "online/online_league_interface.h"

#include <openssl/rand.h>

#include <cctype>
#include <cstring>

#include "online/league_file_download.h"
#include "online/league_file_engine.h"
#include "online/online_league_answer.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/tools.h"

ONLINE_LEAGUE_INTERFACE* online_league_interface = nullptr;

namespace {

// One line of the lookup in set_error. The key is matched exactly, letter case included, and is
// what identifies a row, because codes repeat: 2003 and 2007 each stand for several keys.
struct ERROR_ROW {
    const char* key;
    int32_t code;
    const char* text;  // null: the key itself
};

constexpr ERROR_ROW error_table[] = {
    {"could not create HTTP_CONNECTION object", 2000, "Could not create HTTP_CONNECTION object"},
    {"could not connect to server", 2001, "Could not connect to server"},
    {"could not load file from server", 2002, "Could not load data file from server"},
    {"could not load page from server", 2003, "Could not load data page from server"},
    // No address set: nothing can be sent, and the user is told what to set.
    {"online service not configured", 2003,
     "The online league service is not configured: set online_service_url in app.cfg"},
    {"not logged in", 2004, "You need to log in to the online league server first"},
    {"request 110 failed", 2005, nullptr},
    {"team data export file missing", 2006, nullptr},
    {"db or team object missing", 2007, nullptr},
    {"crc32 checksum test failed", 2007, nullptr},
    {"could not write to team data file", 2008, nullptr},
    {"failed to open team data file for writing", 2010, nullptr},
    {"failed decoding team data", 2011, nullptr},
    {"no data received", 2012, nullptr},
    {"db or team object missing for import", 2013, nullptr},
    {"request 111 failed", 2014, nullptr},
    {"You need to enter a valid value for each field.", 3000, nullptr},
    {"You need to enter a valid email address", 3001, nullptr},
    {"Please enter valid values for the first three fields.", 3002, nullptr},
    {"No GM request found for this user name", 3003, "No GM request found for this user name."},
    // The stored line gives each length in two digits.
    {"login too long to store", 3004, "The user name is too long to be kept: at most 99 characters."},
    {"could not write the stored login", 3005, "The login could not be written to app.cfg."},
};

// The actions that send the league's keys: v2 (world key) and v3 (server
// key) are confidential in each.
constexpr int32_t actions_with_keys[] = {110, 111, 112, 120, 121, 122, 124, 126, 127,
                                         128, 129, 130, 131, 133, 134, 135, 136};

// Pairs an action with a field name because the same name is secret in one action and plain in
// another: v2 is confidential for action 1 but not for action 12.
struct CONFIDENTIAL_FIELD {
    int32_t act;
    const char* name;
};

// Password digests, the new league key and the registration text that
// carries the world key.
constexpr CONFIDENTIAL_FIELD confidential_fields[] = {
    {1, "v2"}, {1, "v3"}, {4, "v5"}, {12, "v4"}, {12, "v5"}, {101, "v1"},
};

// Decides which form fields do_request flags as confidential. A new action that sends a key or
// digest must be entered in one of the two tables, since a field found in neither is passed on as
// plain. For example, (121, "v3") matches through actions_with_keys, while (121, "v4") gives
// false.
bool is_confidential(int32_t act, const char* name)
{
    for (const auto& field : confidential_fields)
        if (field.act == act && std::strcmp(field.name, name) == 0)
            return true;
    for (int32_t keyed : actions_with_keys)
        if (keyed == act && (std::strcmp(name, "v2") == 0 || std::strcmp(name, "v3") == 0))
            return true;
    return false;
}

bool empty_text(const char* text)
{
    return text == nullptr || *text == '\0';
}

bool starts_with_declaration(const std::string& text)
{
    const size_t length = std::strlen(ONLINE_ANSWER_DECLARATION);
    // The length test comes first so that the loop can index text without running past its end.
    if (text.size() < length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(ONLINE_ANSWER_DECLARATION[i])))
            return false;
    return true;
}

// Strips blanks, tabs and line ends from both sides; text made only of these becomes empty, which
// do_request treats as no answer.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Writes the text as it is given, so a caller holding an answer must pass it through
// mask_answer_keys first.
void log_text(const char* name, const std::string& text)
{
    if (gs_trace_mode)
        add_to_log_file(name, text.c_str());
}

}  // namespace

// A null password is digested like an empty one. The hexadecimal digits are raised to upper case
// here, and the cast to unsigned char keeps toupper within the range it accepts.
KELM_STRING online_password_digest(const char* password)
{
    KELM_STRING digest;
    sha1_hex_digest(password ? password : "", &digest);
    std::string text = digest.c_str();
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    digest.set(text.c_str());
    return digest;
}

// Returns exactly length characters, or an empty text when the random source fails, so a caller
// that needs a key must test for empty. A length of zero or less also gives an empty text.
std::string online_random_text(int32_t length)
{
    const size_t count = std::strlen(ONLINE_KEY_CHARACTERS);
    std::string text;
    while (int32_t(text.size()) < length) {
        unsigned char byte = 0;
        // One byte is drawn per turn. 248 is 4 times 62, so bytes 0 to 247 give each character
        // four chances; keeping 248 to 255 would give the first eight characters a fifth. The
        // limit depends on the alphabet having 62 characters and must change with it.
        if (RAND_bytes(&byte, 1) != 1)
            return std::string();
        // Bytes past the last whole multiple of 62 would favour some characters.
        if (byte >= 248)
            continue;
        text += ONLINE_KEY_CHARACTERS[byte % count];
    }
    return text;
}

// Works on a copy, one attribute name after the other, replacing what stands between the quotes.
// KEYDB='zz' keeps its name and quotes and loses only zz. The match may start inside a longer
// name, so an attribute merely ending in keydb is masked as well.
std::string mask_answer_keys(const std::string& text)
{
    std::string result = text;
    for (const char* attribute : {"sessionkey", "keydb"}) {
        size_t from = 0;
        while (true) {
            // Attribute names compare without regard to case.
            size_t at = std::string::npos;
            for (size_t i = from; i + std::strlen(attribute) <= result.size(); ++i) {
                if (strncasecmp(result.c_str() + i, attribute, std::strlen(attribute)) == 0) {
                    at = i;
                    break;
                }
            }
            if (at == std::string::npos)
                break;
            size_t quote = result.find_first_of("\"'", at + std::strlen(attribute));
            const size_t equals = result.find('=', at + std::strlen(attribute));
            // The equals sign must come before the opening quote, otherwise the name was found
            // inside a value or in plain text. In text="keydb" id='1' the next quote precedes the
            // next equals sign, so the search moves on by one character.
            if (quote == std::string::npos || equals == std::string::npos || equals > quote) {
                from = at + 1;
                continue;
            }
            const size_t close = result.find(result[quote], quote + 1);
            // With no closing quote the end of the secret is unknown, so everything after the
            // opening quote is masked, and this attribute's search ends.
            if (close == std::string::npos) {
                result.replace(quote + 1, std::string::npos, HTTP_LOG_MASK);
                break;
            }
            result.replace(quote + 1, close - quote - 1, HTTP_LOG_MASK);
            // Continues behind the mask and its closing quote, so the inserted text is not
            // searched again.
            from = quote + 1 + std::strlen(HTTP_LOG_MASK) + 1;
        }
    }
    return result;
}

ONLINE_LEAGUE_INTERFACE::ONLINE_LEAGUE_INTERFACE()
{
    logout();
    reset_request();
    clear_world_files();
}

ONLINE_LEAGUE_INTERFACE::~ONLINE_LEAGUE_INTERFACE()
{
    // The logout comes first and inside the body, while the connection and session members still
    // exist to send it.
    logout();
    reset_request();
    clear_world_files();
    clear_team_data();
}

// Fills in the unknown-error code and text first, then lets a matching row replace them, so a key
// missing from the table still leaves an error that callers can show.
int32_t ONLINE_LEAGUE_INTERFACE::set_error(const char* key)
{
    if (empty_text(key))
        return -1;
    log_text("ONLINE_LEAGUE_INTERFACE", key);
    error_code = ONLINE_ERROR_UNKNOWN;
    error_text.set("!!!UNKNOWNERROR!!!");
    for (const auto& row : error_table) {
        if (std::strcmp(row.key, key) == 0) {
            error_code = row.code;
            error_text.set(row.text ? row.text : row.key);
            break;
        }
    }
    return error_code;
}

// Clears the results of an earlier request but leaves error_code, the session and the file lists
// as they are. Pointers from get_world are invalid afterwards.
void ONLINE_LEAGUE_INTERFACE::reset_request()
{
    error_text.empty();
    success_code.empty();
    pending_world.reset();
    world_list.clear();
}

// The pointer leads into world_list and holds only until that list changes. An index equal to the
// size gives null, like a negative one.
const ONLINE_WORLD_ENTRY* ONLINE_LEAGUE_INTERFACE::get_world(int32_t index) const
{
    if (index < 0 || size_t(index) >= world_list.size())
        return nullptr;
    return &world_list[size_t(index)];
}

void ONLINE_LEAGUE_INTERFACE::clear_world_files()
{
    world_file_list.clear();
}

void ONLINE_LEAGUE_INTERFACE::clear_team_data()
{
    team_data_list.clear();
}

std::string ONLINE_LEAGUE_INTERFACE::build_request_url(bool logged_in) const
{
    std::string query = "?v=" + std::to_string(ONLINE_PROTOCOL_MAJOR) + "&b=" + std::to_string(ONLINE_PROTOCOL_BUILD);
    if (logged_in)
        query += "&sid=" + std::to_string(user_id) + "&skey=" + session_key.c_str() + "&lkey=" + league_key.c_str();
    return query;
}

bool ONLINE_LEAGUE_INTERFACE::do_request(int32_t act, const char* const* pairs, int32_t count, const FOLDER* folder,
                                         const char* file, const char* mode)
{
    // Cleared before any check, so an old error can't be taken for this call's. False with
    // error_code still 0 is possible, as when the page is empty or lacks the declaration.
    error_code = 0;
    error_text.empty();
    const bool needs_login = act > 10;
    if (needs_login && !is_logged_in()) {
        set_error("not logged in");
        return false;
    }
    // The address: scheme and host, then the script's path.
    const std::string address = service_url.c_str();
    const size_t scheme = address.find("://");
    const size_t path_start = scheme == std::string::npos ? std::string::npos : address.find('/', scheme + 3);
    // Tested before the missing scheme, because an empty address has none either and would
    // otherwise get the general page error.
    if (address.empty()) {
        set_error("online service not configured");
        return false;
    }
    if (scheme == std::string::npos) {
        set_error("could not load page from server");
        return false;
    }
    const std::string host = path_start == std::string::npos ? address : address.substr(0, path_start);
    const std::string script = path_start == std::string::npos ? "/" : address.substr(path_start);
    const std::string path = script + build_request_url(needs_login) + "&act=" + std::to_string(act);
    // Made on first use, after the session and address checks, and kept for later requests. The
    // nothrow form yields null when memory runs out, which the next test reports.
    if (!connection)
        connection.reset(new (std::nothrow) HTTP_PROGRESS());
    if (!connection) {
        set_error("could not create HTTP_CONNECTION object");
        return false;
    }
    std::vector<HTTP_FORM_FIELD> fields;
    // count is the number of pairs, not of texts: with count 4 the loop reads pairs[0] to
    // pairs[7]. Null pairs send no fields, whatever count says.
    for (int32_t i = 0; pairs && i < count; ++i) {
        const char* name = pairs[2 * i];
        fields.push_back({name, pairs[2 * i + 1], name != nullptr && is_confidential(act, name)});
    }
    if (!connection->load_page(mode, path.c_str(), host.c_str(), fields.data(), int32_t(fields.size()), folder,
                               file)) {
        set_error("could not load page from server");
        return false;
    }
    if (connection->page_text.is_empty())
        return false;
    // Emptied once a page has come, so CDATA of an earlier answer doesn't pass for this one's; a
    // request that fails before this point leaves the old text in place.
    answer_cdata.empty();
    if (connection->get_cdata_text())
        answer_cdata.set(connection->cdata_text.c_str());
    std::string answer = trimmed(connection->page_text.c_str());
    if (answer.empty())
        return false;
    log_text("do_request", mask_answer_keys(answer));
    if (!starts_with_declaration(answer)) {
        msgbox("Error", "The online league server sent an error message: Internal Error.");
        return false;
    }
    // The parser takes the declaration only as written in lower case.
    answer.replace(0, std::strlen(ONLINE_ANSWER_DECLARATION), ONLINE_ANSWER_DECLARATION);
    // The return value tells whether the answer was read, not whether the service agreed: an
    // answer holding an ERROR element with code 5 is read and returns true with error_code 5.
    const bool parsed = read_online_answer(this, answer);
    if (error_code != 0)
        log_text("skarvet request", mask_answer_keys(answer));
    return parsed;
}

bool ONLINE_LEAGUE_INTERFACE::create_league_files_version_folder(const FOLDER* league_folder,
                                                                 KELM_STRING* error_text_out)
{
    LEAGUE_FILE_LIST list;
    FOLDER settings;
    bool done = false;
    if (league_folder == nullptr) {
        list.last_error.set("Could not open or create a folder for this database");
    } else {
        // enter_sub_folder works on this copy, so league_folder still names the league's own
        // folder when both are passed to import_league_files.
        settings = *league_folder;
        if (!settings.enter_sub_folder("settings", true))
            list.last_error.set("Could not open or create a settings folder for this database");
        else
            done = import_league_files(&list, pending_world.get(), &settings, league_folder);
    }
    // On success the caller's text is emptied, so a reason left from an earlier call doesn't
    // remain. The caller may pass null to ignore the reason.
    if (error_text_out)
        error_text_out->set(done ? "" : list.last_error.c_str());
    return done;
}
