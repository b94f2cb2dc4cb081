/*
 * Shows the connection options of an online league, as a long form for the commissioner or a short
 * one for a general manager. setup() fills a grid row by row, and the widgets call back into
 * handle() with a code. Fields of the transfer and e-mail sections are stored in the world at
 * once, while the general manager's choices are only marked as changed until save_choices() writes
 * them. A change that adds or removes rows sets rebuild_requested, and monitor() rebuilds the form
 * on its next pass. The dialogs opened on top carry this dialog in their buttons, so their answers
 * reach handle() too.
 */
#include "pages/online/ftp_info_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "online/ftp_info_options.h"
#include "online/ftp_settings.h"
#include "online/ftp_test_connection.h"
#include "online/http_progress.h"
#include "online/online_league_interface.h"
#include "online/php_script_files.h"
#include "online/smtp_mail.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_keys.h"
#include "platform/progress_dialog.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t GRID_TOP = 8;
constexpr int16_t FTP_TEXT_LENGTH = 100;
constexpr int16_t EMAIL_TEXT_LENGTH = 150;
// Column weights of an ordinary row: of six parts the caption takes two, the field three and the
// last column one, which is where the port stands beside its host.
constexpr int16_t FIELD_WEIGHTS[3] = {2, 3, 1};
// Equal weights for the one row that holds two long fields, the user name and the password.
constexpr int16_t PAIR_WEIGHTS[3] = {2, 2, 2};

// The list shows the modes' own names, in their order.
const char* const* ftp_mode_labels()
{
    // Static because the caller gets a pointer to the array itself. Each call fills in the same
    // label pointers again, so repeated calls do no harm.
    static const char* labels[FTP_MODE_COUNT] = {};
    for (int32_t i = 0; i < FTP_MODE_COUNT; ++i)
        labels[i] = ftp_modes[i].label;
    return labels;
}

int16_t dialog_width(bool commissioner)
{
    // Each font step widens the commissioner's form by 120 and the general manager's by 80: at two
    // steps they are 940 and 660 wide.
    return clamp16(commissioner ? 700 + 120 * dialog_font_steps() : 500 + 80 * dialog_font_steps());
}

int16_t dialog_height(bool commissioner)
{
    // Only the short form at the basic font has a fixed height. The other cases take five sixths
    // of the screen, but at least 200: a screen of 768, also assumed while the frame height is not
    // yet known, gives 640.
    if (!commissioner && dialog_font_steps() == 0)
        return 520;
    const int32_t screen = frame_height > 0 ? frame_height : 768;
    return clamp16(std::max<int32_t>(screen * 5 / 6, 200));
}

// The league's key from its settings file, trimmed; the installed key of
// the setting when it has none.
std::string league_key(const char* setting)
{
    KELM_STRING value;
    if (current_database && current_database->settings_file)
        current_database->settings_file->get_string(setting, &value);
    value.trim();
    // Tested after the trim, so a key made of blanks counts as none and the installed key is used.
    if (value.is_empty())
        get_program_key(setting, &value);
    return value.c_str();
}

// The text in lines of at most width characters, broken between words and
// at each line feed.
std::vector<std::string> wrap_words(const std::string& text, size_t width)
{
    // Starts with one empty line, so lines.back() is valid from the first word on and an empty
    // text still gives one line. setup() relies on that when it takes lines.front().
    std::vector<std::string> lines(1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the space that would join the word to the line. At width 10, "hello" and
        // "world" need 5 + 1 + 5 = 11, so "world" starts a new line. A word longer than the width
        // is not cut: it gets a line of its own.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
            lines.emplace_back();
        // Two spaces in a row give an empty word, which is dropped, so a run of spaces shrinks to
        // one.
        if (!word.empty())
            lines.back() += (lines.back().empty() ? "" : " ") + word;
        // A line feed opens a new line whatever the width. The sentence about an official league
        // ends in one, which keeps it apart from the commissioner's text that follows.
        if (end < text.size() && text[end] == '\n')
            lines.emplace_back();
        start = end + 1;
    }
    return lines;
}

}  // namespace

FTP_INFO_DIALOG::FTP_INFO_DIALOG(bool is_commissioner)
    : DIALOG_BASE("Online League FTP Options", dialog_width(is_commissioner), dialog_height(is_commissioner)),
      commissioner(is_commissioner ? 1 : 0)
{
    // The codes given here come back in handle(): help, save and cancel are told apart by them
    // alone.
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", 0, FTP_INFO_DIALOG_ID, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Save & Close", 0, FTP_INFO_SAVE_AND_CLOSE, &handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, FTP_INFO_CANCEL, &handle_callback, nullptr);
    // handle_callback() refuses a null dialog, so each button that exists has to carry this one
    // before it can be clicked.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // The keys are read before setup(), because the general manager's form shows its key in a text
    // field.
    commissioner_key = league_key("key_commish");
    general_manager_key = league_key("key_gms");
    // Also ahead of setup(): the form takes the HTML choice and the FTP mode from the world's
    // settings, not from the file.
    if (current_database && current_database->world)
        take_league_file_choices(&current_database->world->settings, current_database->settings_file);
    // A constructor has no return value, so a failed setup is told in a message and the dialog
    // object remains.
    if (!setup())
        error_msgbox("FTP_INFO_DIALOG::FTP_INFO_DIALOG - unable to setup");
}

FTP_INFO_DIALOG::~FTP_INFO_DIALOG()
{
    // The keys are secrets: nothing of them stays in freed memory.
    std::fill(commissioner_key.begin(), commissioner_key.end(), '\0');
    std::fill(general_manager_key.begin(), general_manager_key.end(), '\0');
    // Its buttons answer this dialog.
    if (submit_entry != nullptr && wm_state.popups.contains(submit_entry))
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], submit_entry, true);
    // A pointer is followed only while the window manager still lists the popup. One that has
    // already closed by its own answer is left alone.
    if (php_dialog != nullptr && wm_state.popups.contains(php_dialog))
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], php_dialog, true);
    if (account_chooser != nullptr && wm_state.popups.contains(account_chooser))
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], account_chooser, true);
}

// Removes what an earlier run built and builds it anew, so it serves the first display and each
// rebuild alike. The intro comes first, because its number of lines decides where the grid starts.
// The result is false only when the grid cannot be allocated.
bool FTP_INFO_DIALOG::setup()
{
    track_dialog_usage(this, FTP_INFO_DIALOG_ID);
    // The loop holds the addresses of the two members, so that each can be set to null after its
    // widget is removed. A second run then finds nothing old to remove twice.
    for (WM_SCREEN_OBJECT** old : {reinterpret_cast<WM_SCREEN_OBJECT**>(&grid),
                                   reinterpret_cast<WM_SCREEN_OBJECT**>(&intro)})
        if (*old) {
            remove_child(*old, true, true);
            *old = nullptr;
        }
    for (WM_SCREEN_OBJECT* line : intro_lines)
        remove_child(line, true, true);
    intro_lines.clear();
    // These pointed at cells of the grid just removed. The form built next may not create them
    // again, and the code that uses them tests for null.
    html_check_box = ftp_mode_list = php_scripts_button = nullptr;
    smtp_port_field = nullptr;
    const int32_t room_width = client ? client->width : width;
    // The room the button row leaves: the client keeps its first, taller
    // size until the buttons are laid out on the first frame, and a grid
    // sized from that ran on under the buttons.
    const int32_t room_height = client ? client_room() : height;
    const int32_t row_height = dialog_form_row_height();
    const bool official = is_official_online_league(current_database ? current_database->world : nullptr);
    static constexpr const char* OFFICIAL_TEXT = "This league is an Official DUVA Online League.\n";
    static constexpr const char* COMMISSIONER_TEXT =
        "DUVA stores the FTP and E-mail options inside its data files. The passwords get encrypted, "
        "however, for maximum safety we suggest setting up an FTP and E-mail account for the sole "
        "purpose of this league.";
    static constexpr const char* GENERAL_MANAGER_TEXT =
        "Your league commissioner will send you a file which contains all the data needed to upload "
        "the team export files to the league server. The button \"Import Account Data File\" will "
        "help you to copy the file to your league's settings folder. Additionally, you'll need to "
        "enter the secret key which you'll also get from the commish. Import the file, enter the "
        "key, then click on \"Check Account Data File\" to verify that DUVA can load the file.";
    static constexpr const char* OFFICIAL_GENERAL_MANAGER_TEXT =
        "This league is an Official DUVA Online League. You do not need to edit any settings here. The "
        "commish does it all for you through the DUVA online league database.";
    const std::string text = commissioner ? std::string(official ? OFFICIAL_TEXT : "") + COMMISSIONER_TEXT
                             : official   ? OFFICIAL_GENERAL_MANAGER_TEXT
                                          : GENERAL_MANAGER_TEXT;
    // Turns pixels into characters at 8.5 pixels each: a room 700 wide gives 1400 / 17 = 82
    // characters. A very narrow room still gets 20.
    const std::vector<std::string> lines = wrap_words(text, size_t(std::max(room_width * 2 / 17, 20)));
    // Three lines at a row height of 24 end at 8 + 72 + 4 = 84, and the grid then starts at 88.
    const int32_t intro_bottom = GRID_TOP + int32_t(lines.size()) * row_height + 4;
    // The intro is a short paragraph above the scrolling rows: one label a
    // line, so it reads whole whatever the skin's font.
    intro = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 4, GRID_TOP, clamp16(room_width - 6),
                                         clamp16(GRID_TOP + row_height), lines.front().c_str());
    if (intro)
        add_child(intro, true);
    for (size_t i = 1; i < lines.size(); ++i)
        if (auto* more = new (std::nothrow)
                WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 4, clamp16(GRID_TOP + int32_t(i) * row_height),
                          clamp16(room_width - 6), clamp16(GRID_TOP + int32_t(i + 1) * row_height), lines[i].c_str()))
        {
            add_child(more, true);
            intro_lines.push_back(more);
        }
    // The lower edge stays at least two rows below the intro, however little room the dialog has,
    // so the grid never gets a negative height.
    grid = new (std::nothrow)
        WM_GRID(0, clamp16(intro_bottom + 4), clamp16(room_width - 3),
                clamp16(std::max(room_height - 3, intro_bottom + 2 * row_height)), clamp16(row_height), 3,
                FIELD_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR),
                nullptr, nullptr);
    if (grid == nullptr)
        return false;
    // The row counter is a member, shared by the form helpers below. A rebuild has to begin at the
    // top row again.
    row = 0;
    if (commissioner)
        build_commissioner_form();
    else
        build_general_manager_form();
    // Reached even when a builder returned early, as it does for the general manager of an
    // official league. The dialog then shows the intro above an empty grid.
    add_child(grid, true);
    return true;
}

namespace {

// Adds rows to the grid at a running position. It points at the dialog's own row counter, so
// several of these helpers, and code that moves the counter itself, continue from the same row.
// The methods that make a complete row move on by one at their end; label() and edit() do not,
// which lets a caller put several fields side by side.
struct FORM {
    WM_GRID* grid;
    int32_t* row;
    void* dialog;

    // Puts the object in the current row. One that the grid does not accept is deleted here, since
    // nothing else would own it; a null object is ignored.
    void place(int32_t column, WM_SCREEN_OBJECT* object) const
    {
        if (object && !grid->set_cell_object(column, *row, object))
            delete object;
    }
    // Measures the cell under the column split in force now, so set_columns() has to come before
    // it. The width is 100 when the grid cannot tell, and otherwise at least 1.
    int16_t cell_width(int32_t column) const
    {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!grid->get_cell_rect(column, *row, &x1, &y1, &x2, &y2))
            return 100;
        return clamp16(std::max(x2 - x1, 1));
    }
    // A row across the grid's width.
    template <class MAKE>
    auto across(MAKE make) const
    {
        // make() has to run between the two set_columns() calls: it places its cell while the row
        // has a single column. The ordinary three columns are then back for the rows below, so a
        // caller with other weights must set them again.
        grid->set_columns(1, nullptr);
        auto made = make();
        grid->set_columns(3, FIELD_WEIGHTS);
        ++*row;
        return made;
    }
    void heading(const char* text) const
    {
        across([&] { return grid->add_text_cell(0, *row, skin_style(STYLE_DIALOG_FORM_LABEL), text); });
    }
    void label(const char* text) const { grid->add_text_cell(0, *row, skin_style(STYLE_DIALOG_FORM_LABEL), text); }
    WM_TEXT_EDIT* edit(int32_t column, const char* text, int16_t length, int32_t code, bool masked) const
    {
        auto* made = new (std::nothrow) WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(column),
                                                     length, text, &FTP_INFO_DIALOG::handle_callback, dialog, code);
        if (made) {
            // save_choices() does not read the text fields, so what is typed has to reach handle()
            // through the callback.
            made->report_changes = 1;
            if (masked)
                made->field_flags |= WM_TEXT_EDIT_PASSWORD;
        }
        place(column, made);
        return made;
    }
    void text_row(const char* caption, const char* text, int16_t length, int32_t code, bool masked = false) const
    {
        label(caption);
        edit(1, text, length, code, masked);
        ++*row;
    }
    WM_SCREEN_OBJECT* button(const char* caption, int32_t code) const
    {
        WM_SCREEN_OBJECT* made = grid->add_button_cell(1, *row, caption, skin_style(STYLE_DIALOG_BUTTON),
                                                       &FTP_INFO_DIALOG::handle_callback, dialog, code,
                                                       WM_BUTTON_EVENT_CLICK);
        if (made == nullptr)
            add_to_log_file("FTP_INFO_DIALOG", (std::string("FTP_INFO_DIALOG::setup - unable to create button ") +
                                                caption).c_str());
        // Moves on even when the button could not be made, so the rows after it keep their places.
        ++*row;
        return made;
    }
    WM_CHECK_BOX* check_box(const char* caption, bool checked, int32_t code) const
    {
        auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, caption,
                                                    &FTP_INFO_DIALOG::handle_callback, dialog, code);
        if (box) {
            box->set_checked(checked);
            // The row sizes the box to its width; a longer caption ends in
            // "..." at the row's edge.
            box->label->elide = true;
        }
        // The box exists before this call but is placed inside it, while the row is one column
        // wide. The caller gets null when there was no memory or the grid refused the box, and
        // must test for that.
        return across([&] {
            WM_CHECK_BOX* placed = box && grid->set_cell_object(0, *row, box) ? box : nullptr;
            if (box && !placed)
                delete box;
            return placed;
        });
    }
    WM_LIST_BOX* list(const char* caption, const char* const* items, int32_t count, int32_t selected,
                      int32_t code) const
    {
        label(caption);
        auto* made = new (std::nothrow)
            WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                        skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, cell_width(1), 19,
                        [](WM_LIST_BOX* sender, void* owner, int32_t value) {
                            // The list box wants a callback that takes a WM_LIST_BOX pointer,
                            // while handle_callback() takes the base type. This lambda captures
                            // nothing, so it can be passed as a plain function, and it only hands
                            // the call on.
                            return FTP_INFO_DIALOG::handle_callback(sender, owner, value);
                        },
                        dialog, code, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        // A list without its popup could not be opened, so it is given up and the caller gets
        // null. The row still moves on.
        if (made && !made->popup) {
            delete made;
            made = nullptr;
        }
        if (made) {
            // The value of each item is its index, so selected_value needs no translation: the
            // third FTP mode comes back as 2.
            for (int32_t i = 0; i < count; ++i)
                made->add_item(items[i], false, i);
            made->select_by_value(selected, true);
            if (!grid->set_cell_object(1, *row, made)) {
                delete made;
                made = nullptr;
            }
        }
        ++*row;
        return made;
    }
};

}  // namespace

// Shows the index that get_ftp_mode_index() finds for the section. handle() takes the chosen index
// back through set_ftp_mode_index(), so both directions use the same numbering.
void FTP_INFO_DIALOG::add_ftp_mode_row(const FTP_SETTINGS& settings, int32_t code)
{
    FORM form{grid, &row, this};
    form.list("FTP Mode", ftp_mode_labels(), FTP_MODE_COUNT, get_ftp_mode_index(settings), code);
}

// Lays out the transfer sections, the e-mail options and the expert tools. A section's widgets get
// the section's first code plus a field number, which handle() later takes apart again. An
// official league gets neither the team file section nor the expert tools. Without a world no row
// is made.
void FTP_INFO_DIALOG::build_commissioner_form()
{
    if (!current_database || !current_database->world)
        return;
    WORLD* world = current_database->world;
    FORM form{grid, &row, this};
    // The rows that the transfer sections have in common. Only the base differs between them, so
    // the same field number means the same field in each section.
    auto host_and_login = [&](const FTP_SETTINGS& settings, int32_t base) {
        form.label("Host & Port");
        form.edit(1, settings.host.c_str(), FTP_TEXT_LENGTH, base + FTP_FIELD_HOST, false);
        form.edit(2, std::to_string(settings.port).c_str(), 6, base + FTP_FIELD_PORT, false);
        ++row;
        form.label("Username & Password");
        // Set before the two fields are made, because edit() asks the grid for the width of its
        // cell. The usual weights return below, ahead of the FTP mode row.
        grid->set_columns(3, PAIR_WEIGHTS);
        form.edit(1, settings.user.c_str(), FTP_TEXT_LENGTH, base + FTP_FIELD_USER, false);
        form.edit(2, settings.password.c_str(), FTP_TEXT_LENGTH, base + FTP_FIELD_PASSWORD, true);
        ++row;
        grid->set_columns(3, FIELD_WEIGHTS);
        add_ftp_mode_row(settings, base + FTP_INFO_FIELD_MODE);
    };

    const FTP_SETTINGS& upload = world->ftp_league_file_upload;
    form.heading("League File Upload Options");
    host_and_login(upload, FTP_INFO_LEAGUE_UPLOAD);
    form.text_row("Target Path on Server", upload.remote_folder.c_str(), FTP_TEXT_LENGTH,
                  FTP_INFO_LEAGUE_UPLOAD + FTP_FIELD_PATH);
    form.text_row("League File Name", upload.league_file_name.c_str(), FTP_TEXT_LENGTH,
                  FTP_INFO_LEAGUE_UPLOAD + FTP_FIELD_LEAGUE_FILE_NAME);
    form.button("Test league file upload settings", FTP_INFO_LEAGUE_UPLOAD + FTP_INFO_FIELD_TEST);
    // One step more than the button took, which leaves an empty row between two sections.
    ++row;

    FTP_SETTINGS& download = world->ftp_league_file_download;
    // Called before the download rows are made, so that they show the section as it stands after
    // the call.
    const bool official = apply_official_league_download(world);
    form.heading("League File Download Options");
    WM_CHECK_BOX* use_ftp = form.check_box("Use FTP to download league file", download.use_ftp,
                                           FTP_INFO_LEAGUE_DOWNLOAD + FTP_INFO_FIELD_USE_FTP);
    // The service carries an official league's file: by web address only.
    if (use_ftp && official)
        use_ftp->set_enabled(false);
    // These rows exist only while FTP is chosen. That is why a click on the box above asks for a
    // rebuild instead of changing a single widget.
    if (download.use_ftp) {
        host_and_login(download, FTP_INFO_LEAGUE_DOWNLOAD);
        form.text_row("Source Path on Server", download.remote_folder.c_str(), FTP_TEXT_LENGTH,
                      FTP_INFO_LEAGUE_DOWNLOAD + FTP_FIELD_PATH);
    }
    // An empty name is filled with the league's folder name in the world itself, not just on
    // screen. The reference to this section is therefore not const, unlike those of the other
    // sections.
    if (download.league_file_name.is_empty()) {
        download.league_file_name.set(current_database->folder_name.c_str());
    }
    form.text_row("League File Name", download.league_file_name.c_str(), FTP_TEXT_LENGTH,
                  FTP_INFO_LEAGUE_DOWNLOAD + FTP_FIELD_LEAGUE_FILE_NAME);
    form.text_row("League File URL", download.files_url.c_str(), FTP_TEXT_LENGTH,
                  FTP_INFO_LEAGUE_DOWNLOAD + FTP_FIELD_WEB_ADDRESS);
    form.button("Test league file download settings", FTP_INFO_LEAGUE_DOWNLOAD + FTP_INFO_FIELD_TEST);
    ++row;

    const FTP_SETTINGS& reports = world->ftp_report_upload;
    static constexpr const char* METHODS[3] = {"Upload files one-by-one", "Upload archive, unpack manually",
                                               "Upload reports to MySQL database"};
    form.heading("Report Upload Options");
    // A stored method outside 0 to 2 selects the nearest entry, so 7 shows the third one. The
    // stored value is not changed by this.
    form.list("Method", METHODS, 3, std::clamp<int32_t>(world->settings.report_upload_method, 0, 2),
              FTP_INFO_REPORT_METHOD);
    host_and_login(reports, FTP_INFO_REPORT_UPLOAD);
    form.text_row("Target Path on Server", reports.remote_folder.c_str(), FTP_TEXT_LENGTH,
                  FTP_INFO_REPORT_UPLOAD + FTP_FIELD_PATH);
    form.text_row("Reports URL", reports.files_url.c_str(), FTP_TEXT_LENGTH,
                  FTP_INFO_REPORT_UPLOAD + FTP_FIELD_WEB_ADDRESS);
    form.button("Test report upload FTP settings", FTP_INFO_REPORT_UPLOAD + FTP_INFO_FIELD_TEST);
    // Kept in a member because handle() switches it on and off when another method is chosen. At
    // first it follows the method stored in the world.
    php_scripts_button = form.button("Create PHP server script files", FTP_INFO_PHP_SCRIPTS);
    if (auto* php = dynamic_cast<WM_BUTTON*>(php_scripts_button))
        php->set_enabled(world->settings.report_upload_method == REPORT_UPLOAD_MYSQL);
    ++row;

    // The service carries an official league's team files.
    if (!official) {
        const FTP_SETTINGS& team = world->ftp_team_file_upload;
        form.heading("Team File Transfer Options");
        host_and_login(team, FTP_INFO_TEAM_FILES);
        form.text_row("Path on Server", team.remote_folder.c_str(), FTP_TEXT_LENGTH,
                      FTP_INFO_TEAM_FILES + FTP_FIELD_PATH);
        form.button("Test team file transfer settings", FTP_INFO_TEAM_FILES + FTP_INFO_FIELD_TEST);
        ++row;
    }

    const EMAIL_SETTINGS& email = world->email;
    form.heading("E-mail Options");
    form.text_row("Sender Name", email.sender_name.c_str(), EMAIL_TEXT_LENGTH, FTP_INFO_EMAIL_SENDER_NAME);
    form.text_row("Sender Email Address", email.sender_address.c_str(), EMAIL_TEXT_LENGTH,
                  FTP_INFO_EMAIL_SENDER_ADDRESS);
    form.text_row("Email Username", email.login_name.c_str(), EMAIL_TEXT_LENGTH, FTP_INFO_EMAIL_USER);
    form.text_row("Email Password", email.password.c_str(), EMAIL_TEXT_LENGTH, FTP_INFO_EMAIL_PASSWORD, true);
    form.text_row("SMTP Server", email.smtp_server.c_str(), EMAIL_TEXT_LENGTH, FTP_INFO_EMAIL_SERVER);
    form.label("SMTP Port");
    // Built by hand instead of with text_row(), which returns nothing: handle() needs this field
    // to show the port again after the SSL box changes.
    smtp_port_field = form.edit(1, std::to_string(email.port).c_str(), 6, FTP_INFO_EMAIL_PORT, false);
    ++row;
    form.check_box("Use SSL", email.use_ssl != 0, FTP_INFO_EMAIL_SSL);
    ++row;

    // What follows is for leagues that are not official yet, among it the button that submits one.
    if (official)
        return;
    form.heading("Expert Tools");
    form.button("Open League Settings Folder", FTP_INFO_OPEN_SETTINGS_FOLDER);
    form.button("Make League an Official DUVA Online League", FTP_INFO_MAKE_OFFICIAL);
}

// Lays out the import and check of the account data file and the two connection choices. For an
// official league no row is made.
void FTP_INFO_DIALOG::build_general_manager_form()
{
    // The commissioner sets up an official league for everyone.
    if (is_official_online_league(current_database ? current_database->world : nullptr))
        return;
    FORM form{grid, &row, this};
    form.heading("Setup Online League Access");
    form.button("Import Account Data File", FTP_INFO_GM_IMPORT);
    // The key shown is the one the account data file is read with: a league
    // without one keeps the default from now on.
    if (!store_default_league_key(current_database, false))
        add_to_log_file("FTP_INFO_DIALOG", "the league's default key could not be stored in db.cfg");
    form.text_row("General Manager's Key", general_manager_key.c_str(), FTP_TEXT_LENGTH, FTP_INFO_GM_KEY);
    form.button("Check Account Data File", FTP_INFO_GM_CHECK);
    ++row;
    form.heading("Optional Connection Settings");
    // Null without a world. The box below is then not ticked and the list stands at its first
    // entry. A stored mode outside 0 to 2 is shown as the nearest one.
    const WORLD_SETTINGS* settings =
        current_database && current_database->world ? &current_database->world->settings : nullptr;
    // This box and the list below are kept in members, because their callbacks only note that
    // something changed. save_choices() reads the values from the widgets.
    html_check_box = form.check_box("If possible, use HTML instead of FTP to download the league file",
                                    settings && settings->prefer_html, FTP_INFO_GM_PREFER_HTML);
    static constexpr const char* MODES[3] = {"Use default FTP mode", "Active mode", "Passive mode"};
    ftp_mode_list = form.list("FTP Mode", MODES, 3, settings ? std::clamp<int32_t>(settings->force_ftp_mode, 0, 2) : 0,
                              FTP_INFO_GM_FTP_MODE);
    ++row;
    form.heading("Expert Tools");
    form.button("Open League Settings Folder", FTP_INFO_OPEN_SETTINGS_FOLDER);
}

// Finds the transfer settings a widget code belongs to. The sections lie 20 codes apart, so an
// offset of 45 gives 45 / 20 = 2, the report upload. The pointer leads into the current world and
// is not owned. It is null without a world and for a code past the fourth section.
FTP_SETTINGS* FTP_INFO_DIALOG::section_of(int32_t code) const
{
    if (!current_database || !current_database->world)
        return nullptr;
    WORLD* world = current_database->world;
    // Integer division rounds toward zero, so a code slightly below the first section would also
    // give 0. Callers have to make sure that the code is not below it, as handle() does with its
    // range test.
    switch ((code - FTP_INFO_LEAGUE_UPLOAD) / 20) {
    case 0:
        return &world->ftp_league_file_upload;
    case 1:
        return &world->ftp_league_file_download;
    case 2:
        return &world->ftp_report_upload;
    case 3:
        return &world->ftp_team_file_upload;
    default:
        return nullptr;
    }
}

// Tests the download by web address. web_test_address() gives the address to fetch, and without a
// usable one the test ends before any connection is made.
void FTP_INFO_DIALOG::test_web(FTP_SETTINGS* settings)
{
    std::string url;
    if (!web_test_address(settings, &url)) {
        msgbox("Test Connection", "Please enter a valid URL first!");
        return;
    }
    // The address may have gained its final "/".
    rebuild_requested = 1;
    auto connection = std::make_unique<HTTP_PROGRESS>();
    // Both conditions are needed. A length of 0 passes, since the file exists, while an error page
    // that has a length fails because its status is not 200.
    if (connection->get_content_length(url.c_str()) >= 0 && connection->last_status == 200)
        msgbox("HTML Connection", "HTML connection test completed. File index.html found.");
    else
        msgbox("HTML Connection",
               "Please note that DUVA is looking for a file 'index.html' for this test. It's no problem if the file "
               "does not exist. But to run this test, you will need to copy a file index.html into that folder on "
               "the server.\nHTML connection test failed. File 'index.html' not found or no permission to read.");
}

// Tries the typed key on the imported account data file. Without a database or a settings file
// nothing is tried, and the failure message is shown.
void FTP_INFO_DIALOG::check_account_data_file()
{
    DATABASE* database = current_database;
    bool loaded = false;
    if (database && database->settings_file) {
        const KELM_STRING key(general_manager_key.c_str());
        // The key goes to the settings file before the load is tried. A check therefore stores the
        // key even when the dialog is cancelled afterwards.
        database->settings_file->set_string("key_gms", &key);
        // The loader counts a missing file as nothing to read: the check is
        // about the file the commissioner sent, so it must be there.
        loaded = database->settings_folder && database->settings_folder->file_exists(accounts_gms_file_name) &&
                 load_accounts_data_file(database, false);
    }
    if (loaded) {
        msgbox("Success", "Successfully loaded the account data file!");
        return;
    }
    error_msgbox("DUVA could not load the account data file!",
                 (std::string("Make sure the secret key is correct and the file ") + accounts_gms_file_name +
                  " exists in the folder <your league folder>/settings!")
                     .c_str());
}

void FTP_INFO_DIALOG::open_account_data_chooser()
{
    // The pointer is set while a chooser is open, so a second click on the button does nothing.
    // The OK and Cancel answers clear it again.
    if (account_chooser != nullptr)
        return;
    FOLDER start;
    start.set_path("$MYUSERDATA");
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Locate the account data file click on OK...", &start, accounts_gms_file_name, 0, "", "ACCOUNTDATAGMS",
        DIALOG_BUTTON_LAYOUT{"Help", 0, FTP_INFO_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"OK", 0, FTP_INFO_CHOOSER_OK, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, FTP_INFO_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (chooser == nullptr) {
        add_to_log_file("FTP_INFO_DIALOG", "FTP_INFO_DIALOG::handle_callback - unable to create select file dialog");
        return;
    }
    // The chooser was given this class's handle_callback(), which casts the user data to this
    // dialog, so its buttons must carry it and not the chooser.
    for (DIALOG_BUTTON_SLOT& each : chooser->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // Remembered before it is shown: the OK answer reads the chosen file from it, and the
    // destructor closes it when it is still open.
    account_chooser = chooser;
    wm_add_popup(chooser, wm_areas[WM_AREA_CONTENT], false);
    chooser->show(true);
}

// Copies the chosen file into the league's settings folder and tells the result. It runs inside
// the chooser's OK answer, so the chooser is still alive here.
void FTP_INFO_DIALOG::import_chosen_account_data()
{
    SELECT_FILE_DIALOG* chooser = account_chooser;
    // The member is cleared first, while the local pointer keeps the chooser within reach. The
    // popup is removed afterwards by the value that handle() returns.
    account_chooser = nullptr;
    if (chooser == nullptr)
        return;
    chooser->remember_recent_path();
    const KELM_STRING name = chooser->get_selected_file();
    // The copy is made from the folder the chooser stands in, which need not be the one it started
    // with.
    const int32_t result = import_account_data_file(&chooser->current_folder, name.c_str(),
                                                    current_database ? current_database->settings_folder : nullptr);
    if (result == ACCOUNT_DATA_COPIED)
        msgbox("Success",
               "The account data file has been copied! Please go back to the 'Online League FTP Options' dialog, "
               "enter the General Manager key into the text box and click on 'Check Account Data File' to verify "
               "it.");
    else if (result == ACCOUNT_DATA_COPY_FAILED)
        error_msgbox("DUVA could not copy the account data file!");
}

// Asks for the confirming word in a dialog of its own, one at a time. The word is not judged here:
// handle() passes what was typed to submit_league().
void FTP_INFO_DIALOG::open_submit_confirmation()
{
    if (submit_entry != nullptr)
        return;
    auto* entry = new (std::nothrow) ENTER_TEXT_DIALOG(
        nullptr, "Confirmation needed", "Enter the word 'submit':", nullptr, "", 32, ENTER_TEXT_EMPTY_OK,
        DIALOG_BUTTON_LAYOUT{"OK", 0, FTP_INFO_SUBMIT_OK, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, FTP_INFO_SUBMIT_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback, 0);
    if (entry == nullptr)
        return;
    // Its buttons carry this dialog, so that the answer comes back here.
    for (DIALOG_BUTTON_SLOT& slot : entry->buttons)
        if (slot.button != nullptr)
            slot.button->user_data = this;
    submit_entry = entry;
    wm_add_popup(entry, wm_areas[WM_AREA_CONTENT], false);
    entry->show(true);
}

// Opens the form for the database login and the report addresses, filled from the world's MySQL
// settings. It does nothing without a world or while the form is already open.
void FTP_INFO_DIALOG::open_php_script_dialog()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world == nullptr || php_dialog != nullptr)
        return;
    auto* form = new (std::nothrow)
        ENTER_MULTI_TEXT_DIALOG(800, 560, "Create PHP server script files", 0, FTP_INFO_PHP_HELP, 0, FTP_INFO_PHP_OK,
                                0, FTP_INFO_PHP_CANCEL, &handle_callback);
    if (form == nullptr)
        return;
    const MYSQL_SETTINGS& mysql = world->mysql;
    struct FIELD {
        const char* label;
        const char* explanation;
        const KELM_STRING* value;
        int32_t kind;
    };
    // The order matters: write_php_scripts() reads the fields back by position and hands them on
    // as an array, in which the password is found at PHP_FIELD_PASSWORD. A row moved or added here
    // must agree with those numbers.
    const FIELD fields[PHP_FIELD_COUNT] = {
        {"Name of the MySQL database",
         "You will have to copy some basic script files to the server. This dialog will create the script files for "
         "you. You actually only need to use this dialog once. Later, you can simply edit the script files directly. "
         "Be very careful, because a single typo will cause the report system to fail.",
         &mysql.database_name, MULTI_TEXT_FIELD::TEXT},
        {"Database table name for reports",
         "The reports will be saved in a single table in your MySQL database. This table needs a unique name, like "
         "'league_name_reports'. Make sure there's no table with that name in your database and do not use spaces "
         "or any special characters.",
         &mysql.reports_folder_name, MULTI_TEXT_FIELD::TEXT},
        {"Database host name", nullptr, &mysql.host, MULTI_TEXT_FIELD::TEXT},
        {"Port of the MySQL database service", nullptr, &mysql.port, MULTI_TEXT_FIELD::TEXT},
        {"Name of the database user",
         "The scripts need to know the login data for the database. It's strongly recommended to create an extra "
         "user for the database! Do not enter the root or admin user account here!",
         &mysql.user, MULTI_TEXT_FIELD::TEXT},
        // A password is typed unseen.
        {"Password of the database user", nullptr, &mysql.password, MULTI_TEXT_FIELD::MASKED},
        {"URL of reports folder",
         "Enter the web address of your reports folder, like http://www.your-site.com/league/reports/. To find it, "
         "put an HTML file into the reports folder on the server and open it in your browser: the address shown, "
         "without the file's name, is the address of the reports folder.",
         &mysql.reports_url, MULTI_TEXT_FIELD::TEXT},
        {"Path to reports folder",
         "Enter the path from the web server's document root to the reports folder: for the address "
         "http://www.your-site.com/league/reports/ the path is /league/reports/",
         &mysql.reports_path, MULTI_TEXT_FIELD::TEXT},
    };
    for (const FIELD& field : fields)
        add_multi_text_field(field.label, field.explanation, &form->fields, field.value->c_str(), field.kind);
    // Has to follow the loop, which collects the fields that this call works from.
    form->create_fields();
    // Its buttons carry this dialog, so that the answers come back here.
    for (DIALOG_BUTTON_SLOT& slot : form->buttons)
        if (slot.button != nullptr)
            slot.button->user_data = this;
    php_dialog = form;
    wm_add_popup(form, wm_areas[WM_AREA_CONTENT], false);
    form->show(true);
}

// Returns true only when the files were written, and handle() then closes the form. On failure the
// pointer is kept, so the open form can be used again.
bool FTP_INFO_DIALOG::write_php_scripts()
{
    if (php_dialog == nullptr)
        return false;
    std::string typed[PHP_FIELD_COUNT];
    for (int32_t i = 0; i < PHP_FIELD_COUNT; ++i) {
        KELM_STRING value;
        php_dialog->get_value(i, &value);
        typed[i] = value.c_str();
    }
    const PHP_SCRIPT_RESULT result = write_php_script_files(typed);
    // Comes before the result is looked at, so the password in this array is overwritten after a
    // success and after a failure alike.
    std::fill(typed[PHP_FIELD_PASSWORD].begin(), typed[PHP_FIELD_PASSWORD].end(), '\0');
    if (!result.written) {
        // The dialog stays with what was typed, for another try.
        msgbox("Error", result.failure.c_str());
        return false;
    }
    msgbox("Success",
           "The files 'dbconfig.php', 'index.php' and '.htaccess' have been written to the league's temp folder, "
           "which DUVA opens now. Please copy the three files to the reports folder on your server.");
    if (current_database && current_database->temp_folder)
        open_folder_in_explorer(current_database->temp_folder);
    // Only the pointer is dropped here; the popup itself goes when handle() returns. The form can
    // then be opened anew.
    php_dialog = nullptr;
    return true;
}

// Registers the league with the online service. The confirming word is checked first, then the
// registration has to succeed, and only after that are the league's data and logos sent.
void FTP_INFO_DIALOG::submit_league(const char* typed)
{
    if (!is_submit_confirmation(typed)) {
        msgbox("Submit League", "To confirm the request, you need to type the word 'submit'");
        return;
    }
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (service == nullptr || !service->register_league()) {
        // Without a service object there is no error code to read, so a fixed one is shown with an
        // empty text.
        const int32_t code = service ? service->error_code : ONLINE_ERROR_NO_CONNECTION_OBJECT;
        msgbox("Submit League", ("Failure! Error " + std::to_string(code) + ": " +
                                 (service ? service->error_text.c_str() : "")).c_str());
        return;
    }
    service->update_league_data(true);
    service->upload_league_logos();
    msgbox("Submit League", "League submitted!");
    // Now an official league: its form loses what the service carries.
    rebuild_requested = 1;
}

// Runs the test that fits a section. The argument is a code of that section, and handle() passes
// its first one.
void FTP_INFO_DIALOG::test_section(int32_t base)
{
    FTP_SETTINGS* settings = section_of(base);
    if (settings == nullptr)
        return;
    // A download by web address is tested by fetching from that address.
    if (settings == section_of(FTP_INFO_LEAGUE_UPLOAD + 20) && !settings->use_ftp) {
        test_web(settings);
        return;
    }
    // A host that still counts as a placeholder ends the test before a connection is tried.
    if (is_placeholder_ftp_host(settings->host.c_str())) {
        msgbox("Test Connection", "Please enter your FTP login data first!");
        return;
    }
    KELM_STRING status;
    KELM_STRING details;
    test_ftp_connection(settings, &status, &details);
    // No box appears when the test left both texts empty, but the progress dialog is closed in
    // either case.
    if (!status.is_empty() || !details.is_empty())
        msgbox("FTP Connection", (std::string(status.c_str()) + "\n" + details.c_str()).c_str());
    close_progress_bar_dialog();
}

void FTP_INFO_DIALOG::test_email(const EMAIL_SETTINGS& email)
{
    std::string server = email.smtp_server.c_str();
    // Lower case makes the comparison below independent of how the host was typed. The lambda
    // takes an unsigned char because std::tolower() is undefined for negative values, which a
    // plain char can hold.
    std::transform(server.begin(), server.end(), server.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // rfind() from position 0 tests the beginning only: "SMTP.Example.com" is caught after
    // lowering, while "mail.smtp.example.com" is not.
    if (server.empty() || server.rfind("smtp.example.com", 0) == 0) {
        msgbox("Test Email", "Enter your email settings first!");
        return;
    }
    KELM_STRING out;
    // What the mail function reports in out is shown only on failure.
    if (my_send_email(email.smtp_server.c_str(), email.port, email.use_ssl != 0, email.login_name.c_str(),
                      email.password.c_str(), email.sender_name.c_str(), email.sender_address.c_str(), 0,
                      "DUVA Email Test", "Test succeeded, your settings appear to be correct. Well done :)",
                      "Your DUVA", email.sender_address.c_str(), &out))
        msgbox("Success!", "A test e-mail was sent.");
    else
        msgbox("Error!", (std::string("Email test failed.\n") + out.c_str()).c_str());
}

// Static, so that it can serve as a plain callback. The user data is cast without a check of its
// type, so whoever passes this function must also pass an FTP_INFO_DIALOG.
int32_t FTP_INFO_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (dialog == nullptr) {
        error_msgbox("FTP_INFO_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return static_cast<FTP_INFO_DIALOG*>(dialog)->handle(sender, code);
}

// Receives the answers of this form and of the dialogs it opens. WM_RESULT_REMOVE_POPUP closes the
// popup whose button was pressed, be it this dialog or one on top of it; 0 leaves it open.
int32_t FTP_INFO_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    // A cast that does not fit gives null. The branches that read from a widget test for the kind
    // they need, so a code from another kind of sender stores nothing.
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
    auto* list = dynamic_cast<WM_LIST_BOX*>(sender);
    const char* typed = edit ? edit->get_text() : "";
    WORLD* world = current_database ? current_database->world : nullptr;
    // Four sections of 20 codes make 80. An offset of 43 is section 43 / 20 = 2 with field 43 % 20
    // = 3. These codes are handled here because the switch below could not take them apart.
    if (code >= FTP_INFO_LEAGUE_UPLOAD && code < FTP_INFO_LEAGUE_UPLOAD + 80) {
        FTP_SETTINGS* settings = section_of(code);
        const int32_t field = (code - FTP_INFO_LEAGUE_UPLOAD) % 20;
        if (settings == nullptr)
            return 0;
        // Subtracting the field number gives the section's first code.
        if (field == FTP_INFO_FIELD_TEST)
            test_section(code - field);
        else if (field == FTP_INFO_FIELD_USE_FTP && box) {
            // Refused or not, the form shows the section as it now stands.
            if (world)
                set_league_file_download_by_ftp(world, settings, box->is_checked());
            // The form is not rebuilt right here, because the box that sent this call sits in the
            // grid that setup() deletes. monitor() does it once the callback is over.
            rebuild_requested = 1;
        } else if (field == FTP_INFO_FIELD_MODE && list)
            set_ftp_mode_index(settings, list->selected_value);
        else if (edit)
            store_ftp_section_field(settings, field, typed);
        return 0;
    }
    switch (code) {
    case FTP_INFO_DIALOG_ID:
        open_help_page(this, 1, FTP_INFO_DIALOG_ID, nullptr);
        return 0;
    case FTP_INFO_SAVE_AND_CLOSE:
        // Stays open when something did not reach the disk, so nothing
        // typed is lost without a word.
        return save_choices() ? WM_RESULT_REMOVE_POPUP : 0;
    // Skips save_choices(). What the fields have already stored in the world stays there.
    case FTP_INFO_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case FTP_INFO_EMAIL_SENDER_NAME:
    case FTP_INFO_EMAIL_SENDER_ADDRESS:
    case FTP_INFO_EMAIL_USER:
    case FTP_INFO_EMAIL_PASSWORD:
        // The last branch of the choice stands for the password without a test of its own, so a
        // further code added to these cases needs its own branch.
        if (world && edit)
            store_email_text(&world->email,
                             code == FTP_INFO_EMAIL_SENDER_NAME      ? EMAIL_SENDER_NAME
                             : code == FTP_INFO_EMAIL_SENDER_ADDRESS ? EMAIL_SENDER_ADDRESS
                             : code == FTP_INFO_EMAIL_USER           ? EMAIL_LOGIN_NAME
                                                                     : EMAIL_PASSWORD,
                             typed);
        return 0;
    case FTP_INFO_EMAIL_SERVER:
        if (world && edit)
            store_smtp_server(&world->email, typed);
        return 0;
    case FTP_INFO_EMAIL_PORT:
        if (world && edit)
            store_smtp_port(&world->email, typed);
        return 0;
    case FTP_INFO_EMAIL_SSL:
        if (world && box) {
            // The port field is written again from the world after this call, so it shows the port
            // that now applies.
            set_smtp_ssl(&world->email, box->is_checked());
            if (smtp_port_field)
                smtp_port_field->set_text(std::to_string(world->email.port).c_str());
        }
        return 0;
    case FTP_INFO_EMAIL_TEST:
        if (world)
            test_email(world->email);
        return 0;
    case FTP_INFO_MAKE_OFFICIAL:
        if (world) {
            const bool logged_in = online_league_interface && online_league_interface->is_logged_in();
            // A null result means that nothing stands in the way. Otherwise the problem is shown
            // and the question below is not asked.
            if (const char* problem = find_submit_problem(*world, logged_in))
                msgbox("Submit League to DUVA Online",
                       (std::string("Please correct the following problem:\n\n") + problem).c_str());
            // OK stands for "Submit League".
            else if (msgbox("Submit League to DUVA Online",
                            "Before you can submit the online league to DUVA Online, you need a web space to host "
                            "the league files and the reports. Make sure that your up- and download settings for "
                            "league files and reports actually WORK. Keep in mind that you cannot change the league "
                            "name after submitting it!",
                            MESSAGE_BOX_BUTTONS_OK_CANCEL) == MESSAGE_BOX_ANSWER_OK)
                open_submit_confirmation();
        }
        return 0;
    case FTP_INFO_PHP_SCRIPTS:
        open_php_script_dialog();
        return 0;
    case FTP_INFO_PHP_OK:
        // The script dialog closes itself through its button's answer.
        return write_php_scripts() ? WM_RESULT_REMOVE_POPUP : 0;
    case FTP_INFO_PHP_HELP:
        return 0;
    case FTP_INFO_PHP_CANCEL:
        // Cleared so that the form can be opened again; the return value removes the popup.
        php_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case FTP_INFO_SUBMIT:
        open_submit_confirmation();
        return 0;
    case FTP_INFO_SUBMIT_OK: {
        // The text is copied while the entry dialog still exists. The member is then cleared
        // before the submission starts, and the entry closes whatever comes of it.
        const std::string typed = submit_entry ? submit_entry->get_text() : "";
        submit_entry = nullptr;
        submit_league(typed.c_str());
        return WM_RESULT_REMOVE_POPUP;
    }
    case FTP_INFO_SUBMIT_CANCEL:
        submit_entry = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case FTP_INFO_GM_CHECK:
        check_account_data_file();
        return 0;
    case FTP_INFO_GM_IMPORT:
        open_account_data_chooser();
        return 0;
    case FTP_INFO_CHOOSER_OK:
        import_chosen_account_data();
        return WM_RESULT_REMOVE_POPUP;
    case FTP_INFO_CHOOSER_CANCEL:
        account_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case FTP_INFO_CHOOSER_HELP:
        open_help_page(this, 1, FTP_INFO_CHOOSER_HELP_ID, nullptr);
        return 0;
    case FTP_INFO_OPEN_SETTINGS_FOLDER:
        if (current_database && current_database->settings_folder)
            open_folder_in_explorer(current_database->settings_folder);
        return 0;
    case FTP_INFO_REPORT_METHOD:
        // The button follows the list only when the new method was accepted.
        if (world && list && set_report_upload_method(&world->settings, list->selected_value))
            if (auto* php = dynamic_cast<WM_BUTTON*>(php_scripts_button))
                php->set_enabled(list->selected_value == REPORT_UPLOAD_MYSQL);
        return 0;
    case FTP_INFO_GM_KEY:
        if (edit) {
            // Kept in the dialog and marked as changed. It reaches the settings file through
            // save_choices() or through the check button.
            general_manager_key = typed;
            keys_changed = 1;
        }
        return 0;
    case FTP_INFO_GM_PREFER_HTML:
        // Only the change is noted here, as with the FTP mode below. A choice that was never
        // touched is not written when the dialog is saved.
        html_choice_changed = 1;
        return 0;
    case FTP_INFO_GM_FTP_MODE:
        ftp_mode_changed = 1;
        return 0;
    default:
        return 0;
    }
}

// Writes what was changed and tells whether all of it was stored, which decides whether the dialog
// may close. Without a world there is nothing to save, and the answer is true.
bool FTP_INFO_DIALOG::save_choices()
{
    if (!current_database || !current_database->world)
        return true;
    CONFIG_FILE* settings = current_database->settings_file;
    WORLD_SETTINGS* world_settings = &current_database->world->settings;
    // Turns false at the first failure and stays so, while the later steps still run and store
    // what they can.
    bool stored = true;
    if (keys_changed && settings) {
        const KELM_STRING gms(general_manager_key.c_str());
        // The write stands to the left of &&. With stored in front, an earlier failure would skip
        // the write altogether.
        stored = settings->set_string("key_gms", &gms) && stored;
        if (commissioner) {
            const KELM_STRING commish(commissioner_key.c_str());
            stored = settings->set_string("key_commish", &commish) && stored;
        }
    }
    if (html_choice_changed) {
        // A box that was never made counts as not ticked, and a missing list below as the default
        // mode.
        auto* box = dynamic_cast<WM_CHECK_BOX*>(html_check_box);
        if (set_prefer_html_download(world_settings, settings, box && box->is_checked()) ==
            LEAGUE_FILE_CHOICE_NOT_WRITTEN)
            stored = false;
    }
    if (ftp_mode_changed) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(ftp_mode_list);
        if (set_forced_ftp_mode(world_settings, settings, list ? list->selected_value : FORCED_FTP_DEFAULT) ==
            LEAGUE_FILE_CHOICE_NOT_WRITTEN)
            stored = false;
    }
    // One message covers the key and both choices, since they go to the same file.
    if (!stored)
        error_msgbox("Could not save the league settings file!");
    if (commissioner) {
        // The second argument picks the file: true for the commissioner's, false for the general
        // manager's. A failure with the first does not stop the second, and each has its own
        // message.
        if (!save_accounts_data(current_database, true, false)) {
            error_msgbox("Could not save commish account data file!");
            stored = false;
        }
        if (!save_accounts_data(current_database, false, false)) {
            error_msgbox("Could not save general manager's account data file!");
            stored = false;
        }
        load_accounts_data();
    }
    return stored;
}

// Returns false only when there is no memory for the dialog. A form that could not be built has
// shown its own message by then, and the dialog is opened nevertheless.
bool open_ftp_info_dialog(bool commissioner)
{
    auto* dialog = new (std::nothrow) FTP_INFO_DIALOG(commissioner);
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_ftp_info_dialog()
{
    // The opener passes a plain number, and any value other than 0 opens the commissioner's form.
    // The text argument is not used by this screen.
    register_screen_opener(FTP_INFO_DIALOG_CLASS,
                           [](int32_t commissioner, const char*) { return open_ftp_info_dialog(commissioner != 0); });
}

// Runs the work that must not happen inside a widget's callback, then the keys, then the base
// class.
int32_t FTP_INFO_DIALOG::monitor()
{
    if (rebuild_requested != 0) {
        // Cleared before setup(), so a rebuild that fails is reported once and not tried again on
        // each pass.
        rebuild_requested = 0;
        if (!setup())
            error_msgbox("FTP_INFO_DIALOG::monitor - unable to refresh");
        return 0;
    }
    // From here on each way out has to close the key queue again.
    open_key_queue();
    if (last_key == VK_F1) {
        // Marks the key as used up, so that F1 is not acted on a second time.
        last_key = -1;
        open_help_page(this, 1, FTP_INFO_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    // The result is held in a variable because the queue has to be closed after the base class has
    // read its keys and before the return.
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}
