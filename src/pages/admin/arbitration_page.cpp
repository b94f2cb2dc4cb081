// The salary-arbitration page (see arbitration_page.h).

#include "pages/admin/arbitration_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "model/contracts/arbitration_offers.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"

using namespace draft_views;

namespace {

// Width and height asked of the club's logo image that create_page puts in the title area.
constexpr int32_t TITLE_LOGO_SIZE = 150;
constexpr int32_t OFFER_EDIT_LENGTH = 50;
constexpr int32_t ARBITRATION_COLUMNS = 8;
// Relative column widths, matched by index to the captions below. The section builder writes its
// cells by literal column number, so a column added or moved here has to change there as well. The
// two blank captions stand over the Submit/Change and Withdraw buttons.
constexpr int16_t ARBITRATION_WEIGHTS[ARBITRATION_COLUMNS] = {7, 2, 4, 10, 6, 6, 3, 3};
constexpr const char* ARBITRATION_CAPTIONS[ARBITRATION_COLUMNS] = {
    "Player", "Age", "Service", "Stats", "Current Salary", "Team Offers", " ", " "};
constexpr int32_t FREE_AGENCY_COLUMNS = 6;
// Same pairing as above for the free-agency list; its blank last caption stands over the check
// boxes in column 5.
constexpr int16_t FREE_AGENCY_WEIGHTS[FREE_AGENCY_COLUMNS] = {4, 1, 2, 4, 2, 3};
constexpr const char* FREE_AGENCY_CAPTIONS[FREE_AGENCY_COLUMNS] = {"Player", "Age",           "FA Type",
                                                                   "Stats",  "Current Salary", " "};
// The shares of the frame's height: the two lists and the notes under them.
constexpr int32_t ARBITRATION_SHARE = 34;
// Used only when the league has free-agent compensation. Without it, this note takes all the
// height left under the list.
constexpr int32_t ARBITRATION_NOTE_SHARE = 22;
// The second note has no share of its own: it gets what the other three leave, here 100 - 34 - 22
// - 22 = 22 percent. Raising a share therefore shrinks that last note.
constexpr int32_t FREE_AGENCY_SHARE = 22;
// A section's heading spans the width, over its columns.
constexpr int32_t HEADING_HEIGHT = 24;

// The nothrow form gives the page factory a null pointer when memory runs out, instead of an
// exception. The user id is read from the link by the constructor.
PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) ARBITRATION_PAGE(link); }
// The arguments are ignored: a page opened this way takes its user from the active manager.
PAGE_BASE* page_from_arguments(const int32_t*, int32_t) { return new (std::nothrow) ARBITRATION_PAGE(); }

// Formats through the current database, which submit_offer also passes to parse_money_text when it
// reads a figure back from an edit.
std::string money(int64_t amount) { return DATABASE::format_money(current_database, amount); }

// A non-null result also proves that current_database is set; user_team relies on this and does
// not test it again.
HUMAN_MANAGER* current_manager() { return current_database ? current_database->active_human_manager : nullptr; }

// Every occurrence of the mark (a code or a phrase holding one) replaced.
void fill(std::string* text, const char* mark, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains the mark itself is not
    // replaced again and the loop ends.
    for (size_t at = text->find(mark); at != std::string::npos; at = text->find(mark, at + value.size()))
        text->replace(at, std::strlen(mark), value);
}

// Gives null when there is no database, no world or no such event for this league, so both notes
// need a wording without a date.
const LEAGUE_EVENT* league_event(const LEAGUE& league, int32_t type)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->find_event(league.league_id, type) : nullptr;
}

const char* free_agent_type_text(int32_t type)
{
    // Maps the stored type to the "FA Type" column, for example 3 to "A". Any value outside 2 to 4
    // reads "None".
    switch (type) {
    case 4: return "Comp.";
    case 3: return "A";
    case 2: return "B";
    default: return "None";
    }
}

// Position 1 covers all pitchers, so their role is shown instead: a pitcher with role 13 appears
// as "CL". Everyone else shows the position itself.
int32_t shown_position(const PLAYER& player) { return player.position == 1 ? player.role : player.position; }

}  // namespace

std::string arbitration_name_text(const LEAGUE& league, const PLAYER& player, int32_t)
{
    std::string text = std::string(position_text(shown_position(player))) + " " + player.get_full_name(false).c_str();
    // The cast is needed because the league arrives const while the eligibility check is called on
    // a non-const one.
    if (const_cast<LEAGUE&>(league).is_early_arbitration_eligible(&player, false))
        text += "*";
    if (player.has_open_offer_of_kind(1))
        text += "#";
    return text;
}

std::string service_time_text(const PLAYER& player, int32_t days_per_year)
{
    // The stored days are the career total, not the remainder of the current year, so the full
    // years are taken out first. With 172 days to a year, 4 years and 700 days give 700 - 688 =
    // 12, shown as "4 Ys, 12 Days".
    const int32_t years = player.mlb_service_years;
    return std::to_string(years) + " Ys, " + std::to_string(player.mlb_service_days - years * days_per_year) +
           " Days";
}

std::string arbitration_stats_text(PLAYER& player, int32_t league_id)
{
    if (player.position == 1) {
        // The calculation leaves its result in the player's own totals, so it has to run before
        // they are read; this is also why the player cannot be const.
        player.calc_pitching_stats(league_id, 0, 0, 1, -1);
        const PITCHING_STATS& p = player.pitching_totals;
        // Innings are written as whole innings, a point and the separate count of outs: 180 and 2
        // give "180.2", which is not a decimal fraction.
        std::string text = std::to_string(p.ip) + "." + std::to_string(p.ipf) + " IP, " + std::to_string(p.w) + "-" +
                           std::to_string(p.l) + ", ";
        // Saves are named only when there are some, so a starter's line goes straight from his
        // record to his ERA.
        if (p.s > 0)
            text += std::to_string(p.s) + " SV, ";
        char era[32];
        std::snprintf(era, sizeof era, "%.2f", p.era);
        return text + era + " ERA";
    }
    // Batters follow the same order: calculate first, then read the totals. A player without
    // at-bats still gets a full line.
    player.calc_batting_stats(league_id, 0, 0, 1, -1);
    const BATTING_STATS& b = player.batting_totals;
    return std::to_string(b.ab) + " AB, " + average_text(b.avg, 3) + "/" + average_text(b.obp, 3) + "/" +
           average_text(b.slg, 3) + ", " + std::to_string(b.hr) + " HR, " + std::to_string(b.sb) + " SB";
}

std::string arbitration_note(const LEAGUE& league, const CALENDAR_DATE& today)
{
    std::string text =
        "The players above are eligible for salary arbitration. Before %d, you must submit a new one-year contract "
        "offer to each player you wish to take to arbitration, or withdraw the current offer. The values set by "
        "default reflect the estimated value and have been submitted already, so you might want to offer lower "
        "amounts! Players who are not offered a contract will become free agents.\n\nPlayers with a * are 'Super 2' "
        "arbitration cases. They became eligible for arbitration because they were in the top %p% of service time "
        "among players with at least %n years of service time.";
    // Only the two characters of the code are replaced, so the percent sign after it stays: "%p%"
    // becomes "22%" or "17%".
    fill(&text, "%p", league.cba_2012_rules ? "22" : "17");
    // Early cases come from the year just below the normal threshold: with a minimum of 3 years
    // the text says "at least 2 years".
    fill(&text, "%n", std::to_string(int32_t(league.rules_salary_arbitration_minimum_years) - 1));
    if (const LEAGUE_EVENT* hearings = league_event(league, LEAGUE_EVENT_ARBITRATION_HEARINGS)) {
        // A copy, so that moving the date on a year leaves the league's event untouched.
        CALENDAR_DATE date = hearings->start_date;
        // Once the hearings are past, the note names the next ones. With hearings on 02/29/2028
        // and today 03/02/2028 it reads 02/28/2029.
        if (today.is_later_than(date))
            date = date_years_later(date, 1);
        fill(&text, "%d", get_date_text(date, 2));
    } else {
        // Without the hearings on the calendar there is no date to name;
        // the bare code would be shown as it stands.
        fill(&text, "Before %d, you", "Before the salary arbitration hearings, you");
    }
    return text;
}

std::string free_agency_note(const LEAGUE& league)
{
    // The rule set picks the whole text. Both versions hold the phrase " contract on %d at"
    // exactly once, and the replacement below depends on that wording: editing it in one version
    // would leave a bare code on the screen when there is no filing date.
    std::string text =
        league.cba_2012_rules
            ? "The players above are eligible for free agency. In order to qualify for draft pick compensation for "
              "lost free agents, you must offer these players arbitration. In the unlikely event that a player "
              "accepts arbitration, he will receive a 1-year contract on %d at a salary determined by the "
              "arbitrators. If the player does not accept, he will become a free agent. If the player is eligible "
              "for compensation ('Comp.') you will receive a compensatory draft pick if he signs with another team. "
            : "The players above are eligible for free agency. In order to qualify for draft pick compensation for "
              "lost free agents, you must offer these players arbitration. In the unlikely event that a player "
              "accepts arbitration, he will receive a 1-year contract on %d at a salary determined by the "
              "arbitrators. If the player does not accept, he will become a free agent, and you will receive a "
              "compensatory draft pick if he signs with another team. If he is a Type-A free agent, you will "
              "receive the first-round pick of the signing team, plus a pick in the supplemental first round. (If "
              "the first-round pick has already been taken, or is in the first half of the round, then it becomes "
              "a second-round pick or later.) If the player is a Type-B free agent, you will receive a pick in the "
              "supplemental first round.";
    if (const LEAGUE_EVENT* filing = league_event(league, LEAGUE_EVENT_FREE_AGENCY_FILING))
        fill(&text, "%d", get_date_text(filing->start_date, 2));
    else
        fill(&text, " contract on %d at", " contract at");  // no filing date to name
    return text;
}

// Without an active manager the id keeps its initial -1.
ARBITRATION_PAGE::ARBITRATION_PAGE() : PAGE_BASE(ARBITRATION_PAGE_ID)
{
    if (const HUMAN_MANAGER* manager = current_manager())
        user_id = manager->id;
}

// Reads back the single number that write_to_page_link stores. A null link or a failed read falls
// back to the active manager's id, then to 0 when a database is open without a manager, and to -1
// when there is no database.
ARBITRATION_PAGE::ARBITRATION_PAGE(DATA_DEVICE* link) : PAGE_BASE(ARBITRATION_PAGE_ID)
{
    if (link && read_long(link, &user_id))
        return;
    const HUMAN_MANAGER* manager = current_manager();
    user_id = manager ? manager->id : current_database ? 0 : -1;
}

// The link holds just the user id, and the link constructor must read the same field in the same
// form. Failure ends the program rather than leaving a link that cannot restore the page.
bool ARBITRATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, user_id))
        fatal_error_exit("ARBITRATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

int32_t ARBITRATION_PAGE::monitor() { return monitor_with_help(0); }

// The club comes from the active manager at the moment of the call, not from user_id. A team id of
// 0 or less means he has no club and gives null.
TEAM* ARBITRATION_PAGE::user_team() const
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager && manager->team_id > 0 ? current_database->get_team(manager->team_id) : nullptr;
}

// Looked up afresh on each call and null when any step is missing. A non-null result guarantees
// that the database, its world and the team exist, which create_page uses when it reads the
// current date.
LEAGUE* ARBITRATION_PAGE::user_league() const
{
    const TEAM* team = user_team();
    return team && current_database->world ? current_database->world->get_league(team->league_id) : nullptr;
}

// Builds the page from nothing each time: title, frame, arbitration list and note, then the
// free-agency list and note if the league has compensation. It stops early with only a title when
// the user has no club or the league has no arbitration, so frame and both grids may stay null
// afterwards.
void ARBITRATION_PAGE::create_page()
{
    // These pointers refer to widgets of the previous build. They are cleared before the first
    // early return, so that no path leaves submit_offer with an edit that is gone.
    frame = nullptr;
    arbitration_grid = nullptr;
    free_agency_grid = nullptr;
    offer_edits.clear();
    TEAM* team = user_team();
    if (!team) {
        set_title("You don't manage a team!", " ", " ");
        return;
    }
    const char* main = "Salary Arbitration";
    // The plain title is set first; the upper area then sets it again with the club's colours and
    // logo. If either call fails, the page reports it and builds nothing more.
    bool titled = set_title(main, " ", main);
    if (titled && upper_area_page)
        titled = upper_area_page->set_title(main, " ", team->get_text_color(), team->get_background_color(), nullptr,
                                            team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE), nullptr,
                                            nullptr);
    if (!titled) {
        error_msgbox("ARBITRATION_PAGE::create_page - unable to set title");
        return;
    }
    LEAGUE* league = user_league();
    // A minimum of 0 years means the league has no salary arbitration, and without financials
    // there are no offers to make.
    if (!league || !league->rules_financials || league->rules_salary_arbitration_minimum_years == 0)
        return;
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                 .header_text = main});
    if (!frame)
        fatal_error_exit("ARBITRATION_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    // One sorted list serves both sections; each picks its own candidates from it.
    const std::vector<PLAYER*> players = organisation_by_position(team);
    const int32_t height = frame->get_content_height();
    // Integer division rounds down. For a content height of 555 the list gets 188 and the note
    // 122.
    const int32_t list = height * ARBITRATION_SHARE / 100;
    const int32_t note = height * ARBITRATION_NOTE_SHARE / 100;
    build_arbitration_section(*league, *team, players, 0, list);
    // The first note grows to the bottom of the frame here: for a height of 555 and a list of 188
    // it gets 367. free_agency_grid stays null.
    if (!league->rules_fa_compensation) {
        build_note(arbitration_note(*league, current_database->world->current_date), list, height - list);
        return;
    }
    build_note(arbitration_note(*league, current_database->world->current_date), list, note);
    const int32_t free_agency = height * FREE_AGENCY_SHARE / 100;
    build_free_agency_section(*league, players, list + note, free_agency);
    // Taking the remainder instead of a share absorbs the pixels lost to rounding: 555 - 188 - 122
    // - 122 = 123.
    build_note(free_agency_note(*league), list + note + free_agency, height - list - note - free_agency);
}

// Rebuilds the team's organisation list and copies it into a vector of its own, so the sort does
// not disturb the order of the team's list. Null entries are dropped, and the players still belong
// to the database.
std::vector<PLAYER*> ARBITRATION_PAGE::organisation_by_position(TEAM* team)
{
    team->build_organization_list();
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team->player_list.get(i)))
            players.push_back(player);
    // Ordering by position and then role puts the pitchers first, grouped by role, followed by the
    // catchers. The sort is stable, so players equal in both keep the order of the team's list.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return std::pair(int32_t(a->position), int32_t(a->role)) < std::pair(int32_t(b->position), int32_t(b->role));
    });
    return players;
}

// Makes one row per candidate and records each offer edit by player id for submit_offer. Drawing
// the list also writes to the model, because each listed player's arbitration figure is filled on
// the way.
void ARBITRATION_PAGE::build_arbitration_section(LEAGUE& league, TEAM& team, const std::vector<PLAYER*>& players,
                                                 int32_t top, int32_t height)
{
    build_heading("Arbitration Eligible Players", top);
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    // The grid starts below the heading. The lower limit of 1 keeps its height positive when the
    // share is smaller than the heading: 20 - 24 would be -4.
    WM_GRID* grid = background_grid(frame, WM_RECT{0, top + HEADING_HEIGHT, width, std::max(height - HEADING_HEIGHT, 1)},
                                    ARBITRATION_COLUMNS, ARBITRATION_WEIGHTS);
    arbitration_grid = grid;
    if (!grid)
        return;
    for (int32_t column = 0; column < ARBITRATION_COLUMNS; ++column)
        text_cell(grid, column, 0, ARBITRATION_CAPTIONS[column], STYLE_GRID_TITLE_SMALL_LEFT);
    // Row 0 holds the captions. The counter moves on only for players who are listed, so skipped
    // ones leave no gaps.
    int32_t row = 1;
    for (PLAYER* player : players) {
        if (!is_arbitration_candidate(league, *player))
            continue;
        // Comes before the cells are made and before the standing offer is read from the player.
        fill_arbitration_figure(league, *player);
        link_cell(grid, 0, row, arbitration_name_text(league, *player, team.team_id).c_str(), LINK_PLAYER, player->id);
        text_cell(grid, 1, row, std::to_string(player->age).c_str());
        text_cell(grid, 2, row, service_time_text(*player, league.rules_min_service_days).c_str());
        text_cell(grid, 3, row, arbitration_stats_text(*player, league.league_id).c_str());
        text_cell(grid, 4, row, money(player->get_current_salary()).c_str());
        const int32_t offer = player->arbitration_salary;
        // The edit tells nothing itself: the row's buttons read it.
        WM_TEXT_EDIT* edit = edit_cell(grid, 5, row, money(offer).c_str(), OFFER_EDIT_LENGTH, 0, 0);
        // The row's buttons send only the player id, so this pair is the way back from a click to
        // the text typed in his row.
        offer_edits.emplace_back(player->id, edit);
        // An offer of 0 means that none is on file, so the same command is labelled "Submit" for a
        // first offer and "Change" for a later one.
        page_button_cell(grid, 6, row, offer == 0 ? "Submit" : "Change", ARBITRATION_ACTION_SUBMIT, player->id);
        // Withdraw stays visible but cannot be pressed while there is no offer to take back.
        if (WM_BUTTON* withdraw = page_button_cell(grid, 7, row, "Withdraw", ARBITRATION_ACTION_WITHDRAW, player->id))
            withdraw->set_enabled(offer != 0);
        ++row;
    }
    fit_cells(grid);
}

// Lists the free-agency candidates from the same sorted players. Names carry no * or # here, since
// those marks belong to arbitration cases.
void ARBITRATION_PAGE::build_free_agency_section(LEAGUE& league, const std::vector<PLAYER*>& players, int32_t top,
                                                 int32_t height)
{
    build_heading("Free Agency Eligible Players", top);
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{0, top + HEADING_HEIGHT, width, std::max(height - HEADING_HEIGHT, 1)},
                                    FREE_AGENCY_COLUMNS, FREE_AGENCY_WEIGHTS);
    free_agency_grid = grid;
    if (!grid)
        return;
    for (int32_t column = 0; column < FREE_AGENCY_COLUMNS; ++column)
        text_cell(grid, column, 0, FREE_AGENCY_CAPTIONS[column], STYLE_GRID_TITLE_SMALL_LEFT);
    int32_t row = 1;
    for (PLAYER* player : players) {
        if (!is_free_agency_candidate(league, *player))
            continue;
        const std::string name = std::string(position_text(shown_position(*player))) + " " +
                                 player->get_full_name(false).c_str();
        link_cell(grid, 0, row, name.c_str(), LINK_PLAYER, player->id);
        text_cell(grid, 1, row, std::to_string(player->age).c_str());
        text_cell(grid, 2, row, free_agent_type_text(player->free_agent_type));
        text_cell(grid, 3, row, arbitration_stats_text(*player, league.league_id).c_str());
        text_cell(grid, 4, row, money(player->get_current_salary()).c_str());
        // The box starts from the flag stored on the player and sends his id as the value;
        // handle_page then toggles that flag.
        make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{5}, GRID_ROW{row},
                                       WM_CHECK_BOX_LAYOUT{.caption = "Offer Arbitration",
                                                           .code = ARBITRATION_ACTION_OFFER_ARBITRATION,
                                                           .value = player->id,
                                                           .checked = player->offered_arbitration != 0});
        ++row;
    }
    fit_cells(grid);
}

// A one-cell grid across the full width, as the heading spans all the columns of the list that the
// caller places below it.
void ARBITRATION_PAGE::build_heading(const char* text, int32_t top)
{
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    if (WM_GRID* grid = background_grid(frame, WM_RECT{0, top, width, HEADING_HEIGHT}, 1))
        text_cell(grid, 0, 0, capitals(text).c_str(), STYLE_GRID_TITLE_LEFT);
}

// Puts the text in a one-column grid of its own. The height is kept at 1 or more, because the
// caller may pass a remainder that has run out.
void ARBITRATION_PAGE::build_note(const std::string& text, int32_t top, int32_t height)
{
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    if (WM_GRID* grid = background_grid(frame, WM_RECT{0, top, width, std::max(height, 1)}, 1))
        paragraph_row(grid, 0, text.c_str());
}

// Takes the commands of all the row widgets. The value is a player id for each of them, so the
// player is looked up once here, and an id that no longer names anyone ends the call without a
// change or a message. The sending object is not needed.
int32_t ARBITRATION_PAGE::handle_page(WM_SCREEN_OBJECT*, int32_t code, int32_t value)
{
    LEAGUE* league = user_league();
    PLAYER* player = current_database ? current_database->get_player(value) : nullptr;
    if (!league || !player)
        return WM_RESULT_NONE;
    switch (code) {
    case ARBITRATION_ACTION_SUBMIT: submit_offer(value); break;
    case ARBITRATION_ACTION_WITHDRAW:
        // The message appears only when an offer was really withdrawn, but the refresh below
        // follows in both cases, so the row matches the model again.
        if (withdraw_arbitration_offer(*league, *player))
            show_message_box_with_help(0, -1, "Information",
                                       "You withdrew a contract offer. The player will become a free agent if no "
                                       "offer is made!");
        request_refresh();
        break;
    case ARBITRATION_ACTION_OFFER_ARBITRATION:
        // The check box shows its new state itself.
        toggle_offered_arbitration(*league, *player);
        break;
    default: break;
    }
    return WM_RESULT_NONE;
}

// Finds the edit of the player's row, turns its text into an amount and lets the model decide. Its
// caller has already found the player, so the database is known to be open.
void ARBITRATION_PAGE::submit_offer(int32_t player_id)
{
    LEAGUE* league = user_league();
    PLAYER* player = current_database->get_player(player_id);
    const WM_TEXT_EDIT* edit = nullptr;
    for (const auto& [id, row_edit] : offer_edits)
        if (id == player_id)
            edit = row_edit;
    // No edit means the player had no row in the last build, so there is no figure to submit.
    if (!league || !player || !edit)
        return;
    // An emptied edit is a valid entry: the model answers it with a withdrawal, not an error.
    const int64_t amount = parse_money_text(edit->get_text(), current_database);
    switch (submit_arbitration_offer(*league, *player, amount)) {
    case ARBITRATION_OFFER_SUBMITTED:
        show_message_box_with_help(0, -1, "Information",
                                   ("You submitted the following contract figure: " + money(amount)).c_str());
        break;
    case ARBITRATION_OFFER_WITHDRAWN:
        show_message_box_with_help(0, -1, "Information",
                                   "You withdrew a contract offer. The player will become a free agent if no offer "
                                   "is made!");
        break;
    // The limit is the stricter of two floors. For a previous salary of 2,400,000 the 80% floor is
    // 1,920,000, so 1,919,999 is refused.
    case ARBITRATION_OFFER_TOO_LOW:
        show_message_box_with_help(0, -1, "Error",
                                   "You submitted a value lower than the minimum salary or less than 80% of the "
                                   "previous salary!");
        break;
    // Says nothing, but still reaches the refresh, which builds the list again from the current
    // candidates.
    case ARBITRATION_OFFER_NOT_CANDIDATE: break;
    }
    // Rebuilds the rows from the stored offers, so a refused figure does not stay in the edit, and
    // the button labels and the state of Withdraw follow the result.
    request_refresh();
}

// Has to run before the page can be opened by its id. It registers two ways to make the page: from
// a saved link and from plain arguments.
void register_arbitration_page()
{
    register_page_class(ARBITRATION_PAGE_ID, &page_from_link);
    register_page_constructor(ARBITRATION_PAGE_ID, &page_from_arguments);
}
