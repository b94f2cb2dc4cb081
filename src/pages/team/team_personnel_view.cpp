// The team screen's personnel view: the club's coaching staff as six
// boxes in two rows of three (general manager, manager and bench coach;
// pitching coach, hitting coach and trainer), each naming the person, his
// ratings for the job and his contract, with a button to his action menu.
// A post the club has but has not filled says so; the human manager's own
// seat stays empty.

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/personnel_rating_text.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_texts.h"
#include "pages/team/team_view_notice.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"

namespace {

constexpr int32_t BOX_GAP = 8;
constexpr int16_t LABEL_WIDTH = 120;
constexpr int32_t ACTION_BUTTON_INDENT = 4;
constexpr int32_t ACTION_BUTTON_RISE = 28;  // above the box's bottom
constexpr int32_t ACTION_BUTTON_HEIGHT = 21;
constexpr int32_t BOXES_PER_ROW = 3;
constexpr int32_t PICTURE_WIDTH_SHARE = 5;  // of the box's width at most

struct RATING_ROW {
    const char* label;
    int16_t COACH::*rating;
};
constexpr RATING_ROW TEACH_HITTING = {"Teach Hitting", &COACH::teach_hitting};
constexpr RATING_ROW TEACH_PITCHING = {"Teach Pitching", &COACH::teach_pitching};
constexpr RATING_ROW TEACH_FIELDING = {"Teach Fielding", &COACH::teach_fielding};
constexpr RATING_ROW HANDLE_ROOKIES = {"Handle Rookies", &COACH::handle_rookies};
constexpr RATING_ROW HANDLE_VETERANS = {"Handle Veterans", &COACH::handle_veterans};
constexpr RATING_ROW HANDLE_PLAYERS = {"Handle Players", &COACH::handle_players};
constexpr RATING_ROW FATIGUE_RECOVERY = {"Fatigue Recovery", &COACH::heal_rest};
constexpr RATING_ROW HEAL_ARMS = {"Heal Arms", &COACH::heal_arms};
constexpr RATING_ROW HEAL_LEGS = {"Heal Legs", &COACH::heal_legs};
constexpr RATING_ROW HEAL_BACK = {"Heal Back", &COACH::heal_back};
constexpr int32_t MOST_RATINGS = 6;

// The six places in their order: the job, the box's title, the club's
// staff slot and the ratings that matter for the job (from the box's
// fifth row; the contract follows them, at the seventh row at the least).
struct STAFF_SLOT {
    int32_t job;
    const char* title;
    int32_t TEAM::*staff_id;
    RATING_ROW ratings[MOST_RATINGS];
    int32_t rating_count;
};
constexpr STAFF_SLOT STAFF_SLOTS[] = {
    {STAFF_JOB_GENERAL_MANAGER, "General Manager", &TEAM::general_manager, {}, 0},
    {STAFF_JOB_MANAGER, "Manager", &TEAM::manager,
     {TEACH_HITTING, TEACH_PITCHING, TEACH_FIELDING, HANDLE_ROOKIES, HANDLE_VETERANS, HANDLE_PLAYERS}, 6},
    {STAFF_JOB_BENCH_COACH, "Bench Coach", &TEAM::bench_coach,
     {TEACH_HITTING, TEACH_PITCHING, TEACH_FIELDING, HANDLE_ROOKIES, HANDLE_VETERANS, HANDLE_PLAYERS}, 6},
    {STAFF_JOB_PITCHING_COACH, "Pitching Coach", &TEAM::pitching_coach,
     {TEACH_PITCHING, HANDLE_ROOKIES, HANDLE_VETERANS, HANDLE_PLAYERS}, 4},
    {STAFF_JOB_HITTING_COACH, "Hitting Coach", &TEAM::hitting_coach,
     {TEACH_HITTING, HANDLE_ROOKIES, HANDLE_VETERANS, HANDLE_PLAYERS}, 4},
    {STAFF_JOB_TRAINER, "Team Trainer", &TEAM::doctor, {FATIGUE_RECOVERY, HEAL_ARMS, HEAL_LEGS, HEAL_BACK}, 4},
};
constexpr int32_t FIRST_RATING_ROW = 5;
constexpr int32_t GENERAL_MANAGER_CONTRACT_ROW = 7;

struct BOX_PLACE {
    int32_t left, top, width, height;
};

// The human manager's own seat: the general manager's of a top club, the
// manager's of an affiliate.
bool is_human_seat(const TEAM& team, int32_t job)
{
    return job == (team.parent_team_id == 0 ? STAFF_JOB_GENERAL_MANAGER : STAFF_JOB_MANAGER);
}

DUVA_PROFILE_PANEL_GRID* add_box(PANEL_FRAME* frame, const BOX_PLACE& place, int32_t rows, const char* title)
{
    auto* box = new (std::nothrow) DUVA_PROFILE_PANEL_GRID(
        clamp16(place.left), clamp16(place.top), clamp16(place.left + place.width - 1),
        clamp16(place.top + place.height - 1), clamp16(std::max(rows, 2)), title, LABEL_WIDTH);
    if (!box) {
        log_failed_widget("DUVA_PROFILE_PANEL_GRID", "it could not be made");
        return nullptr;
    }
    frame->add_child(box, true);
    return box;
}

// The rows of a coach's box: a little denser than the view's rows, and
// more where needed, so that the rows the box leaves empty under its used
// ones are as tall as the action button laid over them.
int32_t box_rows(const BOX_PLACE& place, int32_t used_rows)
{
    int32_t rows = place.height / team_view_row_height() + 2;
    while ((rows - used_rows) * place.height < ACTION_BUTTON_RISE * rows && rows < used_rows + ACTION_BUTTON_RISE)
        ++rows;
    return rows;
}

void build_vacancy(PANEL_FRAME* frame, const BOX_PLACE& place, const STAFF_SLOT& slot)
{
    if (DUVA_PROFILE_PANEL_GRID* box = add_box(frame, place, place.height / team_view_row_height(), slot.title))
        box->set_row_text(1, "Not occupied!", "", 0);
}

void build_filled_box(PANEL_FRAME* frame, const BOX_PLACE& place, const STAFF_SLOT& slot, COACH& coach,
                      const LEAGUE* league)
{
    const int32_t contract_row =
        slot.rating_count > 0 ? FIRST_RATING_ROW + slot.rating_count : GENERAL_MANAGER_CONTRACT_ROW;
    const int32_t used_rows = contract_row + (coach.contract_extension_years != 0 ? 2 : 1);
    DUVA_PROFILE_PANEL_GRID* box = add_box(frame, place, box_rows(place, used_rows), upper_cased(slot.title).c_str());
    if (!box)
        return;
    const char* name = coach.get_full_name(false).c_str();
    box->set_row_button(1, "Name", name, LINK_COACH, coach.id);
    box->set_row_text(2, "Age", int_to_text(coach.age), 0);
    WORLD* world = current_database->world;
    // The flag follows the abbreviation at the text's height: as the
    // value's whole picture it would be stretched over the row and its label.
    if (WM_SCRIPT* nation = box->set_row_text(3, "Nationality", world->get_nation_abbreviation(coach.nation_id).c_str(), 0))
        if (const IMAGE* flag = world->get_nation_flag(coach.nation_id); flag && flag->has_pixels()) {
            nation->label_flags |= WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH;
            nation->set_line_icon(flag, WM_LINE_ICON_GAP);
        }
    if (slot.job == STAFF_JOB_MANAGER) {
        WIN_LOSS_RECORD career;
        coach.sum_career_record(&career, 0, false);
        const std::string record = std::to_string(career.wins) + "-" + std::to_string(career.losses) + ", " +
                                   decimal_to_text(3, career.pct);
        box->set_row_text(4, "Lifetime Record", record.c_str(), 0);
    }
    for (int32_t i = 0; i < slot.rating_count; ++i) {
        const int16_t rating = coach.*slot.ratings[i].rating;
        box->set_row_text(int16_t(FIRST_RATING_ROW + i), slot.ratings[i].label, personnel_rating_text(rating),
                          staff_rating_style(rating));
    }
    const std::string contract = std::string(DATABASE::format_money(current_database, coach.contract_salary)) +
                                 ", through " + std::to_string(coach_contract_through(coach, league));
    box->set_row_text(int16_t(contract_row), "Contract", contract.c_str(), 0);
    if (coach.contract_extension_years != 0) {
        const std::string extension =
            std::string(DATABASE::format_money(current_database, coach.contract_extension_salary)) + ", " +
            std::to_string(coach.contract_extension_years) + "yrs";
        box->set_row_text(int16_t(contract_row + 1), "Extension", extension.c_str(), 0);
    }
    // The picture keeps to the box's upper right corner: at its full
    // height it would lie over the values of a box a third of the screen
    // wide.
    IMAGE picture;
    if (load_person_picture(&coach, &picture, true, false) && picture.has_pixels()) {
        if (picture.width > place.width / PICTURE_WIDTH_SHARE) {
            picture.keep_aspect = 1;
            picture.scale_to(place.width / PICTURE_WIDTH_SHARE, -1);
        }
        box->set_picture(&picture);
    }
    const std::string action = std::string(name) + " Action";
    // The button lies over the box's last rows, which the box leaves empty.
    WM_BUTTON* button = make_widget<WM_BUTTON>(frame, WM_BUTTON_LAYOUT{.rect = {place.left + ACTION_BUTTON_INDENT,
                                                            place.top + place.height - ACTION_BUTTON_RISE, 0,
                                                            ACTION_BUTTON_HEIGHT},
                                                   .style = STYLE_PANEL_ACTION_BUTTON,
                                                   .caption = action.c_str(),
                                                   .code = LINK_COACH_MENU,
                                                   .value = coach.id,
                                                   .callback = &app_global_event});
    if (button)
        button->floats = 1;
}

}  // namespace

void TEAM_PAGE::create_personnel_view()
{
    if (!team || !frame || !current_database || !current_database->world)
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    if (!current_database->world->settings.complete_coaching) {
        add_team_view_notice(frame, 0, width, 2, "No coaches in this game!");
        return;
    }
    const LEAGUE* league = current_database->get_league(team->league_id);
    const int32_t b = width / 3 - BOX_GAP;
    const int32_t d = height / 2 - 4;
    for (int32_t i = 0; i < int32_t(std::size(STAFF_SLOTS)); ++i) {
        const STAFF_SLOT& slot = STAFF_SLOTS[i];
        const BOX_PLACE place{(i % BOXES_PER_ROW) * (b + BOX_GAP), (i / BOXES_PER_ROW) * (d + BOX_GAP), b, d};
        // The human's seat is his own; a seat whose human is gone is empty.
        const bool human_seat = is_human_seat(*team, slot.job) && team->human_id != 0;
        if (human_seat && current_database->get_human_manager(team->human_id))
            continue;
        const int32_t staff_id = human_seat ? 0 : team->*slot.staff_id;
        if (COACH* coach = staff_id > 0 ? current_database->get_coach(staff_id) : nullptr) {
            build_filled_box(frame, place, slot, *coach, league);
            continue;
        }
        // Whether the club has the post at all: the world's staff options,
        // its level and whether a human runs it.
        if (team->staff_job_allowed(slot.job))
            build_vacancy(frame, place, slot);
    }
}
