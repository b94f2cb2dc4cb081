/*
 * Lists the clubs that would hire the active human manager and carries an application through to
 * the new job. Building the page fills a grid from the database by way of collect_offered_jobs,
 * and the grid's apply buttons send a code and a team id back to handle_page. An application takes
 * two commands: the first stores the club's id and puts up a question, the second works from the
 * stored id. Both the build and the commands look the manager up afresh, so a page left open acts
 * on the present state. The factory functions at the end make the page from a link or from
 * arguments once they are registered.
 */
#include "pages/manager/manager_jobs_page.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_page_title.h"
#include "platform/clamp16.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/text_draw.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The weights and the headings both have this length; a further column needs an entry in each and
// a cell in the row loop.
constexpr int32_t COLUMNS = 6;
// The logos sit in a column of their own; a club's row is as tall as its
// logo, the others as the grid's.
constexpr int32_t LOGO_SIZE = 60;
// 60 + 4 = 64; the grid's y_spacing is added where the row's height is set.
constexpr int32_t ROW_HEIGHT = LOGO_SIZE + 4;
// Used twice: as the page's only text when it is built online without rights, and in an error box
// when taking the job is not allowed.
constexpr const char* REFUSAL = "Cannot apply for a new job in an online league when not in commish mode!";

// Null without a database or an active manager, so callers test the result before using it.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// A missing database or world counts as offline; a nonzero mode counts as online.
bool online_league()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode != 0;
}

// A note longer than its cell wraps in it, its row as high as its lines:
// the lines are laid out as the label will draw them, on a scratch picture.
void add_note_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text)
{
    // The cast gives null if the cell holds no label, and the row test guards the index into rows
    // at the end.
    auto* label = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), text));
    if (!label || grid->row_count <= row)
        return;
    // Top and left here match the alignment given to text_box below; if the two part, the measured
    // height may not fit the drawn text.
    label->label_flags |= WM_SCRIPT_WRAP_TEXT | WM_SCRIPT_TOP_ALIGN | WM_SCRIPT_LEFT_JUSTIFY;
    // A negative gap counts as 0, so it cannot widen the room: gaps of -1 and 6 take 6 off the
    // width.
    const int32_t gaps = std::max<int32_t>(label->left_gap, 0) + std::max<int32_t>(label->right_gap, 0);
    const int32_t room = label->width - gaps;
    IMAGE scratch(1, 1);
    const int font = label->font_id == 255 ? -1 : label->font_id;
    // A label without a font height of its own is measured with the scratch picture's.
    const int line_height = label->font_y_size > 0 ? label->font_y_size : scratch.text_height;
    // The box offered is eight lines high. A label without room counts as one line, which leaves
    // its row as it was.
    const int lines = room > 0 ? text_box(&scratch, 0, 0, room - 1, line_height * 8 - 1, 0, 0, 0, font,
                                          label->font_x_size, line_height, text, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP)
                               : 1;
    // Only the lines after the first are added to the label's height: a label of 20 with three
    // lines of 16 and a spacing of 2 gives 20 + 32 + 2 = 54.
    if (lines > 1)
        grid->rows[row]->set_height(label->height + (lines - 1) * line_height + grid->style.y_spacing, grid->style);
}

// Reads the registration setting, not the league mode that online_league reads; the page uses it
// to disable the general manager buttons.
bool service_hosted()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_registered != 0;
}

}  // namespace

// The market is already on the scale of the value styles, so it picks its style without the
// division the fans need.
JOB_CELL job_market_cell(const TEAM& team)
{
    return {market_size_text(team.finances.market), get_grid_value_style(team.finances.market)};
}

JOB_CELL job_fan_interest_cell(const TEAM& team)
{
    // The sum is clamped before it is shown or styled: 60 + 50 gives 100, and 0 + 0 gives 1.
    const int32_t fans = std::clamp<int32_t>(team.finances.fan_interest + team.finances.fan_modifier, 1, 100);
    // The text keeps the full figure while the style takes a tenth of it: 84 is 8.4 and styled as
    // 8, 45 is 4.5 and styled as 5.
    return {std::to_string(fans), get_grid_value_style(int32_t(std::lround(double(fans) / 10.0)))};
}

// Fills the array with pointers to the database's own clubs, so the list is good only as long as
// they are.
void collect_offered_jobs(const DATABASE& database, const HUMAN_MANAGER& manager, PTRARRAY* into)
{
    // Emptied first, so filling the same array again does not list a club twice.
    into->remove_all();
    for (int32_t i = 0; i < database.teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database.teams.get(i));
        // Empty slots, deleted clubs and all-star teams drop out before the club is asked about
        // the manager.
        if (team && !team->deleted && !team->allstar_team && team->is_job_available_to_manager(&manager))
            into->add(team);
    }
    // The id settles what level and name leave equal: two level 1 clubs both named "Albany" come
    // in the order of their ids.
    std::stable_sort(into->data, into->data + into->count, [](void* a, void* b) {
        const auto* left = static_cast<const TEAM*>(a);
        const auto* right = static_cast<const TEAM*>(b);
        if (left->level != right->level)
            return left->level < right->level;
        const int order = std::strcmp(left->name.c_str(), right->name.c_str());
        if (order != 0)
            return order < 0;
        return left->team_id < right->team_id;
    });
}

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE() : PAGE_BASE(MANAGER_AVAILABLE_JOBS_PAGE_ID) {}

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_AVAILABLE_JOBS_PAGE_ID)
{
    int32_t value = -1;
    // On a failed read user_id keeps its default of -1.
    if (!link || !read_long(link, &value)) {
        error_msgbox("MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE - unable to read user id from page link");
        return;
    }
    user_id = value;
}

bool MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // Writes the one value the link constructor reads back, so the two must change together. A
    // failed write goes to the fatal exit, not to a false result.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

int32_t MANAGER_AVAILABLE_JOBS_PAGE::monitor()
{
    return monitor_with_help(0);
}

void MANAGER_AVAILABLE_JOBS_PAGE::create_page()
{
    // Reset ahead of the first return, so a build that stops early leaves no widgets or clubs of
    // an earlier one in the members.
    frame = nullptr;
    grid = nullptr;
    offered.remove_all();
    HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return;
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                              .header_text = "Available Manager Jobs"});
    if (!frame)
        fatal_error_exit("MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    if (!set_manager_page_title(*this, *manager, "Manager Jobs",
                                "MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to set title"))
        return;
    // Held to at least 1 by 1, even when the frame reports no content room.
    const WM_RECT area = {0, 0, std::max<int32_t>(frame->get_content_width(), 1),
                          std::max<int32_t>(frame->get_content_height(), 1)};
    const bool commissioner = manager->has_commissioner_rights();
    // Returns before the clubs are collected, so offered stays empty and the grid holds the
    // refusal alone. A commissioner passes even online.
    if (online_league() && !commissioner) {
        grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = area, .background = true});
        if (grid)
            grid->add_text_cell(0, 0, skin_style(STYLE_GRID_ENTRY), REFUSAL);
        return;
    }
    // The text columns' weights add up to 98 (30 + 24 + 14 + 14 + 16); the button row at the end
    // keeps that sum.
    const int16_t weights[COLUMNS] = {int16_t(-LOGO_SIZE), 30, 24, 14, 14, 16};
    grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = area,
                                                      .columns = COLUMNS,
                                                      .column_weights = weights,
                                                      .background = true});
    if (!grid)
        return;
    static const char* const headings[COLUMNS] = {"", "Teams Offering a Job", "League", "Market Size",
                                                  "Fan Interest", "Action"};
    for (int32_t c = 0; c < COLUMNS; ++c) {
        KELM_STRING heading(headings[c]);
        heading.to_upper();
        grid->add_text_cell(c, 0, skin_style(STYLE_GRID_TITLE), heading.c_str());
    }
    // The database cannot be null here, as the manager was read from it.
    collect_offered_jobs(*current_database, *manager, &offered);
    // Row 0 holds the headings. The counter outlives the loop, so the closing rows follow on from
    // the last club.
    int32_t row = 1;
    for (int32_t i = 0; i < offered.count; ++i, ++row) {
        auto* team = static_cast<TEAM*>(offered.get(i));
        if (auto* image = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.rect = {0, 0, LOGO_SIZE, LOGO_SIZE}})) {
            // Without a usable logo the picture stays blank but still fills its cell.
            if (const IMAGE* logo = team->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && logo->has_pixels())
                image->picture.copy_image(logo);
            // The image was made without a parent, so one the grid refuses has to be deleted here.
            if (!grid->set_cell_object(0, row, image))
                delete image;
        }
        // The club's name goes to the application's global handler as a team link, while the apply
        // button below goes to this page's handle_page.
        grid->add_button_cell(1, row, team->get_team_name(true), skin_style(STYLE_GRID_ENTRY_BUTTON),
                              &app_global_event, widget_code(LINK_TEAM), team->team_id,
                              WM_BUTTON_EVENT_CLICK);
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY),
                            DATABASE::get_league_name(current_database, team->league_id));
        // A club with a parent is an affiliate: its market and fan cells stay empty and its button
        // offers the manager's post.
        const bool general_manager_job = team->parent_team_id == 0;
        if (general_manager_job) {
            const JOB_CELL market = job_market_cell(*team);
            grid->add_text_cell(3, row, market.style, market.text.c_str());
            const JOB_CELL fans = job_fan_interest_cell(*team);
            grid->add_text_cell(4, row, fans.style, fans.text.c_str());
        }
        const std::string caption = std::string("Apply as ") + (general_manager_job ? "GM" : "Manager");
        auto* apply = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
            5, row, caption.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
            widget_code(MANAGER_JOBS_CODE_APPLY), team->team_id,
            WM_BUTTON_EVENT_CLICK));
        // In a registered world only the general manager posts are disabled; an affiliate's button
        // stays usable.
        if (apply && general_manager_job && service_hosted())
            apply->set_enabled(false);
        if (grid->row_count > row)
            grid->rows[row]->set_height(ROW_HEIGHT + grid->style.y_spacing, grid->style);
    }
    if (offered.count == 0)
        grid->add_text_cell(1, row++, skin_style(STYLE_GRID_ENTRY), "No teams are offering you a job.");
    // The same offline test stands in handle_page, which refuses the switch if the league is
    // online by then.
    if (!online_league() && !commissioner) {
        // The hint reads across the table's text columns: the note beside
        // the logos, the button's words beside the button.
        const int16_t note_weights[2] = {int16_t(-LOGO_SIZE), 1};
        grid->set_columns(2, note_weights);
        add_note_cell(grid, 1, row++,
                      "In order to get offers from more high-profile teams / leagues, you need to improve "
                      "your reputation or enable the commissioner mode.");
        // 30 + 68 = 98, the sum of the table's text weights, so the button is as wide as the club
        // names above it.
        const int16_t beside_weights[3] = {int16_t(-LOGO_SIZE), 30, 68};
        grid->set_columns(3, beside_weights);
        // The row is not advanced here, because the note beside the button goes into the same one.
        grid->add_button_cell(1, row, "Switch to commissioner mode now", skin_style(STYLE_GRID_ENTRY_BUTTON),
                              &page_event_callback, widget_code(MANAGER_JOBS_CODE_COMMISSIONER), 0,
                              WM_BUTTON_EVENT_CLICK);
        add_note_cell(grid, 2, row++, "When switching to commish mode, you can take control of every team here.");
    }
    grid->update_scroll_position();
}

int32_t MANAGER_AVAILABLE_JOBS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    HUMAN_MANAGER* manager = current_manager();
    switch (code) {
    case MANAGER_JOBS_CODE_APPLY: {
        TEAM* team = current_database ? current_database->get_team(value) : nullptr;
        if (!manager || !team)
            return WM_RESULT_REBUILD_PAGE;  // gone since the page was built
        // Kept in the page because the confirmed command reads the club from here and not from its
        // value.
        chosen_team_id = value;
        const std::string question = std::string("Are you sure you want to work for the ") +
                                     DATABASE::get_team_name(value, current_database, true) + "?";
        // "Yes" comes back as the confirmed code. After a "No" the stored id stays until the next
        // application overwrites it.
        show_confirm_box("No", -1, this, MANAGER_JOBS_CODE_CONFIRMED, PAGE_CODE_DISMISS, "Yes", "Question",
                         question.c_str());
        return WM_RESULT_NONE;
    }
    case MANAGER_JOBS_CODE_CONFIRMED:
        return take_chosen_job();
    case MANAGER_JOBS_CODE_COMMISSIONER:
        // The switch is offered offline only: an online league's rights are
        // the commissioner's to give.
        if (!manager || online_league())
            return WM_RESULT_NONE;
        manager->set_commissioner_mode(true);
        return WM_RESULT_REBUILD_PAGES;
    default:
        return PAGE_BASE::handle_page(object, code, value);
    }
}

// Runs on the question's "Yes". The outcome comes from take_manager_job, not from the list the
// page was built with.
int32_t MANAGER_AVAILABLE_JOBS_PAGE::take_chosen_job()
{
    HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return WM_RESULT_REMOVE_POPUP;
    const int32_t team_id = chosen_team_id;
    // Cleared before the attempt, so another "Yes" without a new application does not carry the
    // old club.
    chosen_team_id = 0;
    switch (take_manager_job(*current_database, *manager, team_id)) {
    case JOB_TAKEN: break;
    case JOB_NOT_ALLOWED:
        // The question is closed before the error box opens; the other way round, the closing
        // could take the new box with it.
        wm_close_dialogs();
        error_msgbox(REFUSAL);
        return WM_RESULT_REBUILD_PAGE;
    case JOB_NO_TEAM:
    case JOB_NOT_OFFERED:
    default:
        wm_close_dialogs();
        error_msgbox("This team is no longer offering you a job.");
        return WM_RESULT_REBUILD_PAGE;
    }
    const TEAM* team = current_database->get_team(team_id);
    // -1 stands for no scout, both when the club has none and when it is not found.
    shown_scout = team && team->head_scout > 0 ? team->head_scout : -1;
    wm_close_dialogs();
    mark_all_pages_for_update();
    if (!open_page<MANAGER_HOME_PAGE>(MANAGER_HOME_VIEW_HOME))
        fatal_error_exit("MANAGER_AVAILABLE_JOBS_PAGE::handle_page - unable to create manager home page");
    return WM_RESULT_CROSSFADE;
}

namespace {

// Gives null when memory runs out, as does the function below, instead of throwing.
PAGE_BASE* jobs_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) MANAGER_AVAILABLE_JOBS_PAGE(link);
}

// The arguments are ignored, so user_id stays -1.
PAGE_BASE* jobs_from_arguments(const int32_t*, int32_t)
{
    return new (std::nothrow) MANAGER_AVAILABLE_JOBS_PAGE();
}

}  // namespace

// Both ways of making the page are registered under the same id, one for links and one for
// arguments.
void register_manager_jobs_page()
{
    register_page_class(MANAGER_AVAILABLE_JOBS_PAGE_ID, &jobs_from_link);
    register_page_constructor(MANAGER_AVAILABLE_JOBS_PAGE_ID, &jobs_from_arguments);
}
