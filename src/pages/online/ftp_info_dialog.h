#pragma once
// FTP_INFO_DIALOG: "Online League FTP Options". A commissioner edits where
// the league file, the reports and the team files go and how e-mail is
// sent; a general manager of someone else's league sets up the key that
// unlocks the commissioner's account data and two optional connection
// choices. Section and e-mail fields are stored into the world's settings
// the moment they change, through the rules of ftp_info_options.h; the keys
// and the two choices are written by the owner on "Save & Close".

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_base.h"

class EMAIL_SETTINGS;
class FTP_SETTINGS;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t FTP_INFO_DIALOG_ID = 1035;

// The controls' codes: a section's base plus its field number.
constexpr int32_t FTP_INFO_LEAGUE_UPLOAD = 600;
constexpr int32_t FTP_INFO_LEAGUE_DOWNLOAD = 620;
constexpr int32_t FTP_INFO_REPORT_UPLOAD = 640;
constexpr int32_t FTP_INFO_TEAM_FILES = 660;
constexpr int32_t FTP_INFO_FIELD_TEST = 6;
constexpr int32_t FTP_INFO_FIELD_USE_FTP = 8;
constexpr int32_t FTP_INFO_FIELD_MODE = 9;
constexpr int32_t FTP_INFO_EMAIL_SENDER_NAME = 549;
constexpr int32_t FTP_INFO_EMAIL_SENDER_ADDRESS = 550;
constexpr int32_t FTP_INFO_EMAIL_USER = 551;
constexpr int32_t FTP_INFO_EMAIL_PASSWORD = 552;
constexpr int32_t FTP_INFO_EMAIL_SERVER = 553;
constexpr int32_t FTP_INFO_EMAIL_PORT = 554;
constexpr int32_t FTP_INFO_EMAIL_TEST = 555;
constexpr int32_t FTP_INFO_EMAIL_SSL = 556;
constexpr int32_t FTP_INFO_REPORT_METHOD = 700;
constexpr int32_t FTP_INFO_PHP_SCRIPTS = 701;
constexpr int32_t FTP_INFO_PHP_OK = 702;
constexpr int32_t FTP_INFO_PHP_HELP = 703;
constexpr int32_t FTP_INFO_PHP_CANCEL = 3001;
constexpr int32_t FTP_INFO_GM_PREFER_HTML = 3003;
constexpr int32_t FTP_INFO_GM_IMPORT = 3004;
constexpr int32_t FTP_INFO_CHOOSER_OK = 3005;
constexpr int32_t FTP_INFO_CHOOSER_CANCEL = 3006;
constexpr int32_t FTP_INFO_CHOOSER_HELP = 3007;
constexpr int32_t FTP_INFO_CHOOSER_HELP_ID = 1026;
constexpr int32_t FTP_INFO_GM_FTP_MODE = 3008;
constexpr int32_t FTP_INFO_GM_KEY = 3009;
constexpr int32_t FTP_INFO_GM_CHECK = 3010;
constexpr int32_t FTP_INFO_OPEN_SETTINGS_FOLDER = 3011;
constexpr int32_t FTP_INFO_MAKE_OFFICIAL = 3012;
constexpr int32_t FTP_INFO_SUBMIT = 800;
constexpr int32_t FTP_INFO_SUBMIT_OK = 801;
constexpr int32_t FTP_INFO_SUBMIT_CANCEL = 802;
constexpr int32_t FTP_INFO_SAVE_AND_CLOSE = 112;
constexpr int32_t FTP_INFO_CANCEL = -2;

class FTP_INFO_DIALOG : public DIALOG_BASE {
public:
    explicit FTP_INFO_DIALOG(bool commissioner);
    ~FTP_INFO_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // "Save & Close": the keys and the two connection choices into the
    // league's settings file, and for the commissioner both account data
    // files; false (each failure shown) when something was not stored.
    bool save_choices();

    uint8_t keys_changed = 0;
    uint8_t html_choice_changed = 0;
    uint8_t ftp_mode_changed = 0;
    uint8_t commissioner = 0;
    uint8_t rebuild_requested = 0;
    class ENTER_TEXT_DIALOG* submit_entry = nullptr;  // the open confirmation
    class ENTER_MULTI_TEXT_DIALOG* php_dialog = nullptr;  // the open script dialog
    class SELECT_FILE_DIALOG* account_chooser = nullptr;  // the open file chooser
    std::string commissioner_key;
    std::string general_manager_key;
    WM_SCREEN_OBJECT* html_check_box = nullptr;
    WM_SCREEN_OBJECT* ftp_mode_list = nullptr;
    WM_TEXT_EDIT* smtp_port_field = nullptr;
    WM_SCREEN_OBJECT* php_scripts_button = nullptr;
    WM_GRID* grid = nullptr;       // owned through the children
    WM_SCRIPT* intro = nullptr;    // owned through the children
    std::vector<WM_SCREEN_OBJECT*> intro_lines;  // its further lines

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    void build_commissioner_form();
    void build_general_manager_form();
    void add_ftp_mode_row(const FTP_SETTINGS& settings, int32_t code);
    FTP_SETTINGS* section_of(int32_t code) const;
    void test_section(int32_t base);
    void test_web(FTP_SETTINGS* settings);
    void open_submit_confirmation();
    void check_account_data_file();
    void open_account_data_chooser();
    void import_chosen_account_data();
    void open_php_script_dialog();
    // True when the files were written.
    bool write_php_scripts();
    void submit_league(const char* typed);
    void test_email(const EMAIL_SETTINGS& email);
    int32_t row = 0;
};

// Opens the dialog over the content area for the top bar.
bool open_ftp_info_dialog(bool commissioner);
void register_ftp_info_dialog();
