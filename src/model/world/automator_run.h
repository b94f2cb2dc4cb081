#pragma once
// The commissioner's Automator: one turn of an online league in one run.
// It saves, backs up, collects the general managers' team files, checks that
// every club sent one, releases players whose DFA time ran out, plays the
// days, makes and uploads the league file, the HTML reports and the status
// page, and sends the result e-mails, writing every step into a run log
// that ends up in online_league_status.txt in the league folder.
//
// The run's order, its texts and its rule (a failed step stops every later
// one but the closing lines) live here; the steps that need dialogs,
// transfers or the backup are given by the caller, so the run is the same
// with the commissioner's dialogs and with a test's fakes.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class DATABASE;
class FTP_SETTINGS;
class KELM_STRING;
class WORLD;

// The run log: every message is one line ending in "\n". Most lines go to
// the program's log as well, under "execute".
class AUTOMATOR_LOG {
public:
    void add(const std::string& line);
    // Lines kept out of the program's log: the clock lines, what each club's
    // download did, the FTP settings' gaps and the closing lines.
    void add_run_only(const std::string& line);
    const std::string& text() const { return lines; }

private:
    std::string lines;
};

// The steps above the model. A missing step fails where it is asked for.
struct AUTOMATOR_STEPS {
    void* context = nullptr;
    // The backup of the changed league files; it shows its own outcome.
    bool (*backup)(void* context) = nullptr;
    // Every club's team file fetched from the league's server (or the
    // service) and imported, a line per club; false when the download could
    // not start or the dialog could not be made (with its line).
    bool (*retrieve_from_server)(AUTOMATOR_LOG* log, bool service_hosted, void* context) = nullptr;
    // The league file made and uploaded, with the lines the dialog gives.
    bool (*league_file)(AUTOMATOR_LOG* log, bool service_hosted, void* context) = nullptr;
    // The HTML reports made and uploaded; last_status is the upload's last
    // status text ("Lost connection", "Upload cancelled", ...).
    bool (*html_reports)(AUTOMATOR_LOG* log, std::string* last_status, void* context) = nullptr;
    // The status page made from the log so far and uploaded: 0, or the
    // transfer's code with its text in error_text.
    int32_t (*upload_status)(const std::string& log, std::string* error_text, void* context) = nullptr;
    // The log so far, for the panel; after every step.
    void (*show_log)(const std::string& log, void* context) = nullptr;
    // A test's own save, day and release; the game's own when null.
    bool (*save)(DATABASE* database) = nullptr;
    bool (*advance)(WORLD* world, bool show_progress) = nullptr;
    void (*release)(int32_t day) = nullptr;
    // The "Date/time: " text: the local clock unless a test gives its own.
    std::string (*date_time)() = nullptr;
};

// What Execute hands the run: the two day fields as typed (null: the
// stored counts), and whether the league lives on the service.
struct AUTOMATOR_REQUEST {
    const char* dfa_days_typed = nullptr;
    const char* auto_play_days_typed = nullptr;
    bool service_hosted = false;
};

struct AUTOMATOR_OUTCOME {
    // Set when a day count stopped the run before anything was done: the
    // text to show. Nothing else was touched then, the log stays empty.
    const char* refusal = nullptr;
    bool ok = false;           // every step that ran succeeded
    std::string log;           // the whole run log, as the file holds it
    bool log_written = false;  // online_league_status.txt was written whole
    std::string log_path;
};

// The file the run's log goes into, in the league folder.
constexpr const char* AUTOMATOR_STATUS_FILE = "online_league_status.txt";

// Which of an FTP connection's settings a transfer misses first: a host, a
// user name, a port from 1 to 65535.
enum FTP_SETTINGS_GAP : int32_t {
    FTP_SETTINGS_COMPLETE = 0,
    FTP_SETTINGS_NO_HOST,
    FTP_SETTINGS_NO_USER,
    FTP_SETTINGS_BAD_PORT,
};
FTP_SETTINGS_GAP ftp_settings_gap(const FTP_SETTINGS& settings);

// The run. The step switches and day counts are the world's Automator
// settings (the panel stores each at once); the typed counts are stored
// first. Without a world nothing runs (refusal set).
AUTOMATOR_OUTCOME run_automator(DATABASE& database, const AUTOMATOR_STEPS& steps, const AUTOMATOR_REQUEST& request);

// The commissioner's result e-mails sent by hand: every club's summary of
// the games since the date made and sent at once, and the next period
// begins today, as after a run. False, nothing done, for an unset date.
bool send_result_emails_since(WORLD& world, const CALENDAR_DATE& from, int32_t* sent, int32_t* failed,
                              KELM_STRING* errors);
