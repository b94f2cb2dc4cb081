/*
 * Turns the program's arguments into global variables in two passes. read_startup_switches goes
 * through the arguments one by one, handles those that carry paths, names or trace modes, and
 * joins them all into gs_command_line. read_command_line_switches then searches that joined text
 * for further words, so it has to run second. Names of leagues and skins from the arguments pass
 * take_folder_name before they are stored, and what happens is noted in gs_startup_log.
 * reset_startup_switches returns the state to its defaults.
 */
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "model/database/database.h"
#include "model/narration/game_sound.h"
#include "model/narration/narration.h"
#include "platform/log_file.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_startup.h"

KELM_STRING gs_program_path("");
KELM_STRING gs_command_line("");
KELM_STRING gs_path_cust_data("");
KELM_STRING gs_path_user_data("");
KELM_STRING gs_path_app_data("");
KELM_STRING gs_skin_to_rebuild("");
// Either empty or a folder name ending in ".lg"; set_request_load_game adds the ending where it is
// missing.
KELM_STRING request_load_game("");
bool continue_current_game = false;

// reset_startup_switches repeats the starting values of these flags, so a changed default has to
// be changed there too.
bool gs_verify_access = true;
bool gs_crash_to_desktop = false;
bool gs_show_debug_dialog = false;
bool gs_facegen_off = false;
bool gs_patches_off = false;
bool gs_facegen_debug = false;
bool gs_skarvet_sandbox = false;
bool gs_skarvet_enabled = true;
// 0 means no test mode; the switches testmode1 to testmode9 set 1 to 9.
int32_t gs_test_mode = 0;
bool gs_request_install_basic_user_data = false;
bool gs_use_opengl_blit = false;

namespace {

// Adds no line break, so the caller's text has to end with one.
void log_line(const std::string& text)
{
    gs_startup_log.append(text.c_str());
}

// Ignores case and compares only the length of the word, so whatever follows it is accepted. The
// word must open the argument: "TraceMode" matches "tracemode", "--tracemode" does not.
bool starts_with_word(const char* text, const char* word)
{
    return strncasecmp(text, word, std::strlen(word)) == 0;
}

// Drops every quote, not only an outer pair, so a value quoted in part, such as "My League".lg,
// also comes out whole.
std::string without_quotes(const std::string& text)
{
    std::string result;
    for (char c : text)
        if (c != '"')
            result += c;
    return result;
}

std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    // Text made only of blanks has no first character to keep, and substr would throw if it were
    // given npos as its start.
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The printable form of a refused value for the log: control characters as
// '?', so a hostile switch cannot forge log lines.
std::string printable(const std::string& text)
{
    // The bytes are read as unsigned, so those of UTF-8 letters, 128 and above, stay as they are.
    // As signed values they would be below 32 and turn into '?'.
    std::string result;
    for (unsigned char c : text)
        result += (c < 32 || c == 127) ? '?' : char(c);
    return result;
}

// A value that becomes a folder name is taken only when it names one folder
// below the folder it is looked up in.
bool take_folder_name(const char* what, const std::string& name)
{
    // On false the reason is already in the log, and the callers simply drop the value.
    if (is_safe_folder_name(name.c_str()))
        return true;
    log_line(std::string(what) + " refused: \"" + printable(name) + "\" is no plain folder name\n");
    return false;
}

// "NAME.duva14lg" opened from the desktop: the file's base name with ".lg".
void read_league_file_argument(const char* argument)
{
    // Example: "C:\Leagues\My.duva14lg" loses its quotes, then all up to the last slash, then the
    // ending, which leaves My; set_request_load_game makes it My.lg. Both kinds of slash count on
    // every platform.
    std::string path = trimmed(without_quotes(argument));
    size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last dot cuts, so "A.B.duva14lg" gives "A.B". An argument that is nothing but the
    // ending leaves an empty name, which is refused below.
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (!take_folder_name("request_load_game", name))
        return;
    set_request_load_game(name.c_str());
    log_line("request_load_game set to " + std::string(request_load_game.c_str()) + "\n");
}

// "--name value" or "--name=value" of the program's own test options.
const char* option_value(const char* arg, const char* name, int count, char** args, int i)
{
    // The result points into the arguments and is not a copy. "--name=" gives an empty text, while
    // null means another option, a longer word such as "--names", or no argument left to serve as
    // the value.
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0)
        return nullptr;
    if (arg[n] == '=')
        return arg + n + 1;
    if (arg[n] == 0 && i + 1 < count)
        return args[i + 1];
    return nullptr;
}

// A frame count of 0 or more, in decimal and nothing else.
bool parse_frame_count(const char* text, int32_t* frames)
{
    // strtol would accept leading blanks and a sign; asking for a digit first refuses " 5", "+5",
    // "-5" and the empty text.
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise look like a new one.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // "12x" fails because the text does not end behind the digits. The limit matters where long
    // has 64 bits: 2147483648 fits there but not in the int32_t. On failure *frames keeps its
    // value.
    if (errno != 0 || *end != '\0' || value > INT32_MAX)
        return false;
    *frames = int32_t(value);
    return true;
}

// A frame count the program cannot use ends the start at once: running on
// without a limit would never end a run meant to end.
void read_test_frames(const char* value)
{
    if (parse_frame_count(value, &gs_test_frames))
        return;
    // A null value means the option was the last argument. Of a refused value at most the first
    // 400 characters are quoted.
    std::string message = "--test-frames needs a number of frames, 0 or more";
    if (value == nullptr)
        message += ".";
    else
        message += ", not \"" + std::string(value).substr(0, 400) + "\".";
    fatal_startup_error("", message.c_str());
}

void read_test_options(int count, char** args, int i)
{
    const char* a = args[i];
    // option_value returns null both for another option and for "--test-frames" with nothing
    // behind it. The strcmp tells the two apart, so the second case ends the start as well.
    if (const char* value = option_value(a, "--test-frames", count, args, i))
        read_test_frames(value);
    else if (std::strcmp(a, "--test-frames") == 0)
        read_test_frames(nullptr);
    if (const char* value = option_value(a, "--screenshot", count, args, i))
        gs_screenshot_file = value;
}

// The first row of the table the argument matches; false when none does.
bool apply_first_pass_row(const char* a)
{
    // The order decides when an argument fits more than one test: "path_user_data=/x/a.duva14lg"
    // is taken as a path, because the path rows come before the search for the league file ending.
    struct PATH_ROW {
        const char* word;
        KELM_STRING* target;
        const char* log_name;
    };
    static const PATH_ROW path_rows[] = {
        {"path_cust_data=", &gs_path_cust_data, "path_cust_data"},
        {"path_user_data=", &gs_path_user_data, "path_user_data"},
        {"path_app_data=", &gs_path_app_data, "path_app_data"},
    };
    for (const PATH_ROW& row : path_rows)
        if (starts_with_word(a, row.word)) {
            // The word includes its '=', so the value starts right behind it.
            std::string value = without_quotes(a + std::strlen(row.word));
            row.target->set(value.c_str());
            log_line(std::string(row.log_name) + " set to " + value + "\n");
            return true;
        }
    if (starts_with_word(a, "build_skin=")) {
        // 11 is the length of "build_skin=".
        std::string value = without_quotes(a + 11);
        if (take_folder_name("skin_to_rebuild", value)) {
            gs_skin_to_rebuild.set(value.c_str());
            log_line("skin_to_rebuild set to " + value + "\n");
        }
        // True even for a refused name: the argument was recognised, so it is not tried as a test
        // option too.
        return true;
    }
    if (strcasestr(a, ".duva14lg")) {
        read_league_file_argument(a);
        return true;
    }
    if (starts_with_word(a, "tracemode") || starts_with_word(a, "trace_mode")) {
        gs_trace_mode = true;
        log_line("gs_trace_mode set to TRUE\n");
        return true;
    }
    // Cannot be mistaken for the plain trace mode above, since that word has to stand at the start
    // of the argument.
    if (starts_with_word(a, "ftptracemode") || starts_with_word(a, "ftp_trace_mode")) {
        gs_ftp_trace_mode = true;
        log_line("gs_ftp_trace_mode set to TRUE\n");
        return true;
    }
    if (starts_with_word(a, "storylinetracemode") || starts_with_word(a, "storyline_trace_mode")) {
        gs_sl_trace_mode = true;
        log_line("gs_sl_trace_mode set to TRUE\n");
        return true;
    }
    if (starts_with_word(a, "skip_access_verification")) {
        gs_verify_access = false;
        log_line("windows_verify_access set to FALSE\n");
        return true;
    }
    if (starts_with_word(a, "crash_to_desktop")) {
        gs_crash_to_desktop = true;
        return true;
    }
    return false;
}

// "load_league=NAME.lg": the text from the word to the first ".lg" behind it.
void read_load_switch(const std::string& text, const char* word)
{
    // Example: in "duva load_league=Fixture.LG nosound" the value starts at "Fixture", and the
    // ending found in any case closes it, so base is "Fixture". Since the ending and not a blank
    // closes the name, "My League.lg" works too.
    const char* at = strcasestr(text.c_str(), word);
    if (!at)
        return;
    const char* value = at + std::strlen(word);
    const char* end = strcasestr(value, ".lg");
    // Without an ending behind the word the switch is ignored and nothing is logged.
    if (!end)
        return;
    // The 3 takes the ending along. It contains no quote, so name keeps at least these three
    // characters and the subtraction in the next line cannot go below zero.
    std::string name = without_quotes(std::string(value, size_t(end - value) + 3));
    std::string base = name.substr(0, name.size() - 3);
    std::string switch_name(word, std::strlen(word) - 1);
    if (!take_folder_name(switch_name.c_str(), base))
        return;
    // The ending is found in any case, but league folders end in ".lg":
    // "Fixture.LG" names the folder "Fixture.lg", never "Fixture.LG.lg".
    name = base + ".lg";
    set_request_load_game(name.c_str());
    log_line(switch_name + " set to " + name + "\n");
}

}  // namespace

void set_request_load_game(const char* name)
{
    // Null or an empty name withdraws the request and leaves continue_current_game alone; a real
    // name turns that flag off, since only one league can be opened.
    if (!name || !*name) {
        request_load_game.set("");
        return;
    }
    continue_current_game = false;
    std::string text(name);
    // The length test comes first because size() - 3 would wrap around for a shorter text. The
    // ending is compared with its case: "My" becomes "My.lg", "My.lg" stays, and "My.LG" would
    // become "My.LG.lg".
    if (text.size() < 3 || text.compare(text.size() - 3, 3, ".lg") != 0)
        text += ".lg";
    request_load_game.set(text.c_str());
}

KELM_STRING get_request_load_game()
{
    return KELM_STRING(request_load_game.c_str());
}

// Refuses null, the empty text, ".", and names with a slash of either kind, a control character or
// two dots in a row, even inside as in "a..b". Blanks, single dots and bytes from 128 up are
// accepted.
bool is_safe_folder_name(const char* name)
{
    if (!name || !*name)
        return false;
    if (std::strstr(name, "..") || std::strcmp(name, ".") == 0)
        return false;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c; ++c)
        if (*c == '/' || *c == '\\' || *c < 32 || *c == 127)
            return false;
    return true;
}

void reset_startup_switches()
{
    // gs_command_line has to be emptied because read_startup_switches appends to it; otherwise the
    // words of an earlier run would be found again.
    for (KELM_STRING* text : {&gs_program_path, &gs_command_line, &gs_path_cust_data, &gs_path_user_data,
                              &gs_path_app_data, &gs_skin_to_rebuild, &request_load_game})
        text->set("");
    continue_current_game = false;
    gs_verify_access = true;
    gs_crash_to_desktop = gs_show_debug_dialog = gs_facegen_off = gs_patches_off = false;
    gs_facegen_debug = gs_skarvet_sandbox = false;
    gs_skarvet_enabled = true;
    gs_test_mode = 0;
    gs_request_install_basic_user_data = false;
    gs_trace_mode = gs_ftp_trace_mode = gs_sl_trace_mode = false;
    gs_web_server_mode = false;
    gs_developer_tools = false;
    sound_disabled = false;
    narration_settings.dump_commentary = false;
}

void read_startup_switches(int count, char** args)
{
    if (count >= 1 && args && args[0] && args[0][0]) {
        gs_program_path.set(args[0]);
        log_line("Checking command line parameters:\n");
    }
    // Starts at 0 so that the program path becomes the first word of gs_command_line, but only the
    // arguments behind it are tried as switches here.
    for (int i = 0; args && i < count; ++i) {
        const char* a = args[i];
        if (!a || !*a)
            continue;
        if (i > 0 && !apply_first_pass_row(a))
            read_test_options(count, args, i);
        // The blank goes only between words: "duva" and "nosound" give "duva nosound".
        if (!gs_command_line.is_empty())
            gs_command_line.append(" ");
        gs_command_line.append(a);
    }
    if (gs_use_opengl_blit)
        log_line("use_opengl_blit enabled\n");
}

void read_command_line_switches()
{
    const std::string text(gs_command_line.c_str());
    // Finds the word anywhere in the text and in any case, so "-nosound" and "/NoSound" count as
    // well.
    auto found = [&](const char* word) { return strcasestr(text.c_str(), word) != nullptr; };
    // Comes before the load switches on purpose: if both are given, an accepted league name turns
    // continue_current_game off again, and the named league wins. Likewise load_game replaces
    // load_league.
    if (found("continue_current_league") || found("continue_current_game")) {
        continue_current_game = true;
        request_load_game.set("");
        log_line("continue_current_game set to TRUE\n");
    }
    read_load_switch(text, "load_league=");
    read_load_switch(text, "load_game=");
    // Set back first, so after this call the flag is true only if its word is present. The flags
    // in the table that are not named keep their values.
    gs_facegen_debug = false;
    struct FLAG_ROW {
        const char* word;
        bool* flag;
        bool value;
        const char* log;
    };
    // The value column is needed because disable_skarvet switches its flag off, while the others
    // switch theirs on.
    const FLAG_ROW rows[] = {
        {"show_debug_dialog", &gs_show_debug_dialog, true, "show_debug_dialog set to TRUE\n"},
        {"nofacegen", &gs_facegen_off, true, "Facegen disabled\n"},
        {"nopatches", &gs_patches_off, true, "Patches disabled\n"},
        {"debugfacegen", &gs_facegen_debug, true, "Facegen debug mode activated\n"},
        {"nosound", &sound_disabled, true, "Sound disabled\n"},
        {"skarvetsandbox", &gs_skarvet_sandbox, true, "SKARVET sand box mode activated\n"},
        {"disable_skarvet", &gs_skarvet_enabled, false, "SKARVET features disabled\n"},
        {"web_server_mode", &gs_web_server_mode, true, "Web server mode enabled\n"},
        {"enable_developer_tools", &gs_developer_tools, true, "Developer tools enabled\n"},
        {"dump_in_game_commentary_to_file", &narration_settings.dump_commentary, true,
         "In-game commentary will be dumped to file\n"},
    };
    for (const FLAG_ROW& row : rows)
        if (found(row.word)) {
            *row.flag = row.value;
            log_line(row.log);
        }
    // Goes upwards without stopping, so with "testmode2 testmode5" both are logged and mode 5
    // remains.
    for (int n = 1; n <= 9; ++n) {
        const std::string word = "testmode" + std::to_string(n);
        if (found(word.c_str())) {
            gs_test_mode = n;
            log_line("Test mode " + std::to_string(n) + " enabled\n");
        }
    }
}
