/*
 * Shows a form for hiring or extending a coach and passes the finished terms to the model. The
 * constructor fixes the offering team and whether finances apply, makes the two buttons and calls
 * setup(), which builds the grid of lists, salary field and coach's comment from the current
 * selection. Widget callbacks arrive in handle(); a new team or job only sets the rebuild flag,
 * and monitor() then runs setup() again at the start of its next pass. Signing and submitting both
 * go through act(), which checks the manager's rights again before it calls the model.
 */
#include "pages/inplay_dialogs/coach_contract_dialog.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Width and height before dialog_size_for_font adapts them to the font in use.
constexpr int32_t BASE_WIDTH = 600;
constexpr int32_t BASE_HEIGHT = 320;
constexpr int32_t BUTTON_GAP = 8;
// Used both below and above the button row: the row ends this far above the bottom, and the grid
// ends this far above the row.
constexpr int32_t BUTTON_ROW_ABOVE_LINE = 9;
constexpr int32_t SALARY_LENGTH = 50;
// Equal weights, so the team and job columns share the width evenly.
constexpr int16_t HALVES[2] = {1, 1};

const HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// False as well when there is no database or no active manager.
bool manager_is_commissioner()
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager && manager->is_commissioner();
}

// Ids of 0 or less stand for no team, as with the "None Selected" entry, and give null without a
// lookup.
const TEAM* team_of(int32_t team_id)
{
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

// The layout points into the items vector and does not hold a copy, so the vector has to outlive
// the use of the layout.
WM_LIST_BOX_LAYOUT list_layout(const std::vector<WM_LIST_ITEM>& items, int32_t selected)
{
    return WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                              .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                              .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                              .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                              .items = items.data(),
                              .item_count = int32_t(items.size()),
                              .selected_value = selected};
}

}  // namespace

COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG(bool extension_mode, COACH* shown_coach)
    : DIALOG_BASE("OFFER CONTRACT", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      coach(shown_coach), extension(extension_mode)
{
    const HUMAN_MANAGER* manager = current_manager();
    // Stays the manager's own team for the dialog's lifetime; selected_team_id is the one the list
    // changes, for instance to an affiliate.
    offering_team_id = manager ? manager->team_id : 0;
    selected_team_id = offering_team_id;
    if (extension && coach) {
        // An extension starts from the coach's present team and from the role he holds there. If
        // that team is not found, selected_job keeps its initial 0.
        selected_team_id = coach->team_id;
        if (const TEAM* own = team_of(coach->team_id))
            selected_job = own->get_staff_role(coach->id);
    }
    const TEAM* offering = team_of(offering_team_id);
    const LEAGUE* league = offering && current_database ? current_database->get_league(offering->league_id) : nullptr;
    // Decided by the league of the offering team, not of the selected affiliate. Without a team or
    // league it is false, which gives the dialog its signing form.
    financials = league && league->rules_financials;

    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t line = std::max<int32_t>(gs_grid_row_height, 21);
    const int32_t q = (room_width - 1) / 4;
    // Two buttons of a quarter width each are set against the right edge. With a room width of
    // 600, q is 149, the action button starts at 293 and Cancel at 450, ending at 599.
    const int32_t x0 = room_width - 1 - 2 * q - BUTTON_GAP;
    const int32_t top = room_height - line - BUTTON_ROW_ABOVE_LINE;
    // Finances take precedence over the mode: with them an extension is also submitted as an
    // offer. The callback code below is chosen by the same flag, so caption and code agree.
    const char* action = financials ? "Submit Offer" : extension ? "Sign Extension" : "Sign Contract";
    action_button = make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {x0, top, q, line},
                                                                  .style = STYLE_DIALOG_BUTTON,
                                                                  .caption = action,
                                                                  .callback = &handle_callback});
    WM_BUTTON* cancel = make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {x0 + q + BUTTON_GAP, top, q, line},
                                                                      .style = STYLE_DIALOG_BUTTON,
                                                                      .caption = "Cancel",
                                                                      .callback = &handle_callback});
    for (const auto& [button, code] :
         {std::pair{action_button, int32_t(financials ? COACH_CONTRACT_CODE_SUBMIT : COACH_CONTRACT_CODE_SIGN)},
          std::pair{cancel, int32_t(COACH_CONTRACT_CODE_CANCEL)}})
        if (button) {
            // Handed back to handle_callback as its dialog argument, which is how the static
            // function finds this object.
            button->user_data = this;
            button->callback_code = code;
        }
    // Runs after the buttons are made, because setup() switches action_button on or off according
    // to the coach's comment.
    if (!setup())
        error_msgbox("COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG - unable to setup");
}

COACH_CONTRACT_DIALOG::~COACH_CONTRACT_DIALOG() = default;

// Lists the manager's own team first, then its affiliates, with entry 0 meaning no team. Ids that
// lead to no team are left out; without an offering team just "None Selected" remains.
void COACH_CONTRACT_DIALOG::build_team_list(int32_t row)
{
    std::vector<std::string> names{"None Selected"};
    std::vector<int32_t> ids{0};
    if (const TEAM* own = team_of(offering_team_id)) {
        std::vector<int32_t> organisation{own->team_id};
        // Affiliate slots may be empty; an id of 0 or less is passed over.
        for (int32_t affiliate : own->affiliates)
            if (affiliate > 0)
                organisation.push_back(affiliate);
        for (int32_t id : organisation)
            if (const TEAM* team = team_of(id)) {
                // The level shown after the name comes from the team's league, or from the team
                // itself when that league is not found.
                const LEAGUE* league = current_database->get_league(team->league_id);
                names.push_back(std::string(team->get_team_name(true)) + " (" +
                                league_level_text(league ? league->league_level : team->level, false) + ")");
                ids.push_back(id);
            }
    }
    // Filled in a second pass, once names is complete: adding to names could move its strings and
    // leave the c_str() pointers dangling.
    std::vector<WM_LIST_ITEM> items;
    for (size_t i = 0; i < names.size(); ++i)
        items.push_back({names[i].c_str(), ids[i]});
    if (WM_LIST_BOX* list = make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{0}, GRID_ROW{row},
                                                          list_layout(items, selected_team_id))) {
        list->callback = &list_callback;
        list->list_user_data = this;
        list->code = COACH_CONTRACT_CODE_TEAM;
        // An extension keeps the coach's team, so the list is shown but cannot be changed;
        // handle() holds to the same rule.
        list->set_enabled(!extension);
    }
}

// Offers the jobs the model allows for the selected team, and also corrects selected_job. It must
// therefore run before setup() asks for the coach's comment, which depends on that job.
void COACH_CONTRACT_DIALOG::build_job_list(int32_t row)
{
    const TEAM* team = team_of(selected_team_id);
    const std::vector<int32_t> jobs =
        team ? coach_offer_jobs(*team, extension, coach, offering_team_id) : std::vector<int32_t>{};
    // Covers both a team without openings and no team at all; the text tells them apart. The job
    // is cleared so that one chosen for another team does not linger.
    if (jobs.empty()) {
        selected_job = STAFF_JOB_NONE;
        grid->add_text_cell(1, row, skin_style(STYLE_DIALOG_FORM_LABEL),
                            team ? "No Jobs Available!" : "No Team Selected!");
        return;
    }
    std::vector<WM_LIST_ITEM> items{{"None Selected", 0}};
    // Walking the text table rather than jobs gives the entries the table's order and drops any
    // job without a text.
    for (const COACH_JOB_TEXT& each : COACH_JOB_TEXTS)
        if (std::find(jobs.begin(), jobs.end(), each.job) != jobs.end())
            items.push_back({each.text, each.job});
    // A job picked for the previous team survives the switch if the new team offers it too;
    // otherwise the choice falls back to none.
    if (std::find(jobs.begin(), jobs.end(), selected_job) == jobs.end())
        selected_job = STAFF_JOB_NONE;
    if (WM_LIST_BOX* list =
            make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{row}, list_layout(items, selected_job))) {
        list->callback = &list_callback;
        list->list_user_data = this;
        list->code = COACH_CONTRACT_CODE_JOB;
        list->set_enabled(!extension);
    }
}

// Builds the whole form from the current selection and can be called repeatedly. It returns false,
// leaving no grid, when there is no coach or the grid cannot be made.
bool COACH_CONTRACT_DIALOG::setup()
{
    track_dialog_usage(this, COACH_CONTRACT_DIALOG_ID);
    if (grid) {
        remove_child(grid, true, true);
        grid = nullptr;
    }
    // The field was a child of the grid just removed, so the pointer is cleared; handle() and
    // act() test it before reading.
    salary_edit = nullptr;
    if (!coach)
        return false;
    // Terms are proposed afresh for the selected team on each call, so a salary or length entered
    // earlier lasts until the next rebuild.
    terms = propose_coach_contract(*coach, selected_team_id, extension, offering_team_id);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t line = std::max<int32_t>(gs_grid_row_height, 21);
    // The height leaves room for the button row. With a room height of 320 and a line of 21 the
    // grid runs from 4 to 281, and the buttons start at 290.
    grid = make_widget<WM_GRID>(this, WM_GRID_LAYOUT{.rect = {0, 4, room_width - 2,
                                                              room_height - 4 - line - 2 * BUTTON_ROW_ABOVE_LINE},
                                                     .style = STYLE_DIALOG_FORM_GRID,
                                                     .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                     .columns = 2,
                                                     .column_weights = HALVES,
                                                     .row_height = dialog_form_row_height()});
    if (!grid)
        return false;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    grid->add_text_cell(0, 1, label, "Select Team");
    grid->add_text_cell(1, 1, label, "Select Job");
    build_team_list(2);
    build_job_list(2);
    grid->add_text_cell(0, 3, label, "Enter Annual Salary");
    grid->add_text_cell(1, 3, label, "Select Length");
    salary_edit = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{0}, GRID_ROW{4},
        WM_TEXT_EDIT_LAYOUT{.text = DATABASE::format_money(current_database, terms.salary),
                            .maximum_length = SALARY_LENGTH,
                            .callback = &handle_callback});
    if (salary_edit) {
        salary_edit->user_data = this;
        salary_edit->callback_code = COACH_CONTRACT_CODE_SALARY;
    }
    // Static, so the strings are made once and the pointers the list items take from them stay
    // valid.
    static const std::vector<std::string> year_texts = [] {
        std::vector<std::string> texts;
        for (int32_t years = 1; years <= COACH_CONTRACT_MOST_YEARS; ++years)
            texts.push_back(std::to_string(years) + " Years");
        return texts;
    }();
    std::vector<WM_LIST_ITEM> years;
    // The item value is the number of years itself, index plus one, and goes into terms.years
    // unchanged.
    for (size_t i = 0; i < year_texts.size(); ++i)
        years.push_back({year_texts[i].c_str(), int32_t(i) + 1});
    if (WM_LIST_BOX* list =
            make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{4}, list_layout(years, terms.years))) {
        list->callback = &list_callback;
        list->list_user_data = this;
        list->code = COACH_CONTRACT_CODE_YEARS;
    }
    // The remaining rows use column 0 alone: a blank spacer in row 5, the heading in row 6 and the
    // comment in row 7.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 5, label, " ");
    grid->add_text_cell(0, 6, label, (std::string("Comment from ") + coach->get_full_name(false).c_str()).c_str());
    // Asked last, when team, job and terms are settled. Its stance decides whether the action
    // button can be pressed.
    comment = coach_contract_comment(*coach, offering_team_id, selected_team_id, selected_job, extension,
                                     manager_is_commissioner(), financials, terms);
    grid->add_text_cell(0, 7, label, comment.text.c_str());
    if (action_button)
        action_button->set_enabled(comment.stance == COACH_STANCE::WILLING);
    return true;
}

int32_t COACH_CONTRACT_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("COACH_CONTRACT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<COACH_CONTRACT_DIALOG*>(dialog)->handle(sender, code, 0);
}

int32_t COACH_CONTRACT_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("COACH_CONTRACT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Passes the chosen value along; button and text field callbacks pass 0, since their codes
    // need no value.
    return static_cast<COACH_CONTRACT_DIALOG*>(dialog)->handle(list, code, list->selected_value);
}

int32_t COACH_CONTRACT_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code, int32_t value)
{
    switch (code) {
    case COACH_CONTRACT_CODE_JOB:
        selected_job = value;
        // Only flagged here. setup() removes the grid together with the list whose callback is
        // still running, so the rebuild waits for monitor().
        rebuild = true;
        return 0;
    case COACH_CONTRACT_CODE_TEAM:
        if (!extension)
            selected_team_id = value;
        rebuild = true;
        return 0;
    case COACH_CONTRACT_CODE_YEARS: terms.years = value; return 0;
    case COACH_CONTRACT_CODE_SALARY:
        // Keeps terms in step with the typed text; no rebuild follows, as that would replace the
        // field being edited.
        if (salary_edit)
            terms.salary = parse_money_text(salary_edit->get_text(), current_database);
        return 0;
    case COACH_CONTRACT_CODE_CANCEL: return WM_RESULT_REMOVE_POPUP;
    case COACH_CONTRACT_CODE_SIGN:
    case COACH_CONTRACT_CODE_SUBMIT: return act(code);
    default: return 0;
    }
}

// The manager must still run the team: rights lost since the dialog opened
// leave the coach untouched.
int32_t COACH_CONTRACT_DIALOG::act(int32_t code)
{
    const HUMAN_MANAGER* manager = current_manager();
    const bool commissioner = manager_is_commissioner();
    // A commissioner may act for any team; other managers need control of the offering team at
    // this moment. On refusal the dialog closes.
    if (!manager || (!commissioner && !manager->can_control_team(offering_team_id))) {
        msgbox("Error", "You cannot make offers for this team.");
        return WM_RESULT_REMOVE_POPUP;
    }
    // The field is read once more, so the offer uses the text as it stands when the button is
    // pressed, even if no salary callback came before.
    if (salary_edit)
        terms.salary = parse_money_text(salary_edit->get_text(), current_database);
    // Salary and length go along with a submitted offer; the signing call takes only team, job and
    // mode.
    const COACH_CONTRACT_RESULT result =
        code == COACH_CONTRACT_CODE_SUBMIT
            ? submit_coach_offer(coach, offering_team_id, selected_team_id, selected_job, terms.salary, terms.years,
                                 extension, commissioner)
            : sign_coach_contract(coach, offering_team_id, selected_team_id, selected_job, extension, commissioner);
    switch (result) {
    case COACH_CONTRACT_RESULT::DONE:
        // A signing changes the staff at once, so open pages need fresh data; a submitted offer
        // has yet to be answered.
        if (code == COACH_CONTRACT_CODE_SIGN)
            mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case COACH_CONTRACT_RESULT::BAD_TERMS:
        msgbox("Error", "Please enter a salary of 0 or more and a length of 1 to 5 years.");
        // Returning 0 without a rebuild keeps the dialog open with the entries in place, ready to
        // be corrected.
        return 0;
    case COACH_CONTRACT_RESULT::NO_COACH:
    case COACH_CONTRACT_RESULT::NO_TEAM:
    case COACH_CONTRACT_RESULT::NO_JOB:
    case COACH_CONTRACT_RESULT::UNWILLING:
        msgbox("Error", "This offer cannot be made.");
        // The selection no longer fits the model's state, so the form is built again to show the
        // jobs and comment that hold now.
        rebuild = true;
        return 0;
    }
    return 0;
}

int32_t COACH_CONTRACT_DIALOG::monitor()
{
    // The flag is cleared first, and the new grid is in place before the base class handles this
    // pass.
    if (rebuild) {
        rebuild = false;
        setup();
    }
    // Opened before last_key is read and closed on both ways out; a new early return has to close
    // it as well.
    open_key_queue();
    if (last_key == VK_F1) {
        // Marks F1 as used, so the key does not open the help page again on the next pass.
        last_key = -1;
        open_help_page(this, 1, COACH_CONTRACT_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

// Returns false, with no popup added, when there is no database, the id names no coach or memory
// runs out.
bool open_coach_contract_dialog(int32_t coach_id, bool second_mode)
{
    COACH* coach = current_database ? current_database->get_coach(coach_id) : nullptr;
    if (!coach)
        return false;
    auto* dialog = new (std::nothrow) COACH_CONTRACT_DIALOG(second_mode, coach);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

// Must be called before pages can reach this dialog through the hook table.
void register_coach_contract_dialog()
{
    set_page_dialog_hook(&PAGE_DIALOG_HOOKS::open_coach_contract_dialog, &open_coach_contract_dialog);
}
