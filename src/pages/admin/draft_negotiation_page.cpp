// The draft negotiation page: its link, title and frame, and the list of
// the club's unsigned draft picks (see draft_negotiation_page.h).

#include "pages/admin/draft_negotiation_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/draftee_offers.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"

using namespace draft_views;

namespace {

// Width and height asked of the club's logo in the page title.
constexpr int32_t TITLE_LOGO_SIZE = 150;
constexpr int32_t LIST_COLUMNS = 8;
// Weights and captions run in parallel: entry n of both belongs to column n of the list. A column
// added to one needs its partner in the other and a matching cell in build_player_list, which
// addresses columns by number.
constexpr int16_t LIST_WEIGHTS[LIST_COLUMNS] = {3, -30, 2, 4, 3, 2, 4, 2};
constexpr const char* LIST_CAPTIONS[LIST_COLUMNS] = {"Player",  "Age",    "From",   "Pick",
                                                     "Signability", "Demands", "Status", " "};
// Row 0 holds the captions.
constexpr int32_t FIRST_PLAYER_ROW = 1;
// The heading and a note of three lines.
constexpr int32_t NOTE_HEIGHT = 100;

PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) DRAFT_NEGOTIATION_PAGE(link); }
// The arguments are ignored, so a page made this way starts with no player chosen. As with the
// link version, a failed allocation gives null instead of throwing.
PAGE_BASE* page_from_arguments(const int32_t*, int32_t) { return new (std::nothrow) DRAFT_NEGOTIATION_PAGE(); }

std::string money(int64_t amount) { return DATABASE::format_money(current_database, amount); }

// Works without a database, a world or a scheduled deadline event: each of these gaps leads to the
// fixed wording, phrased to fit after "You have until" in the note.
std::string deadline_text(const LEAGUE& league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    const LEAGUE_EVENT* deadline =
        world ? world->find_event(league.league_id, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE) : nullptr;
    return deadline ? get_date_text(deadline->start_date, 2) : "the signing deadline in 30 days";
}

}  // namespace

std::string draftee_list_note(const LEAGUE& league)
{
    std::string note = "The players listed below have been drafted by you and did not sign yet. You have until %d "
                       "to sign the players. Unsigned players will return to the draft next year, and your team "
                       "will get a replacement pick if the player was drafted in the first three rounds.";
    // The "%d" is a plain marker, not a printf format: its two characters are swapped for text of
    // any length. The marker must stay in the sentence, because replace throws when find reports
    // no match.
    note.replace(note.find("%d"), 2, deadline_text(league));
    return note;
}

// Reads in the order write_to_page_link writes. Only the user id decides the result: if the player
// id can't be read, the call still returns true.
bool read_draft_negotiation_link(DATA_DEVICE* device, DRAFT_NEGOTIATION_LINK_DATA* data)
{
    if (!device || !read_long(device, &data->user_id)) {
        data->user_id = 0;
        return false;
    }
    read_long(device, &data->player_id);
    return true;
}

std::string draftee_status_text(const PLAYER& player, int32_t team_id)
{
    switch (draftee_talks(player, team_id)) {
    case DRAFTEE_PENDING:
        // The first value is widened before the addition, so the sum is made in 64 bits and large
        // amounts don't overflow a 32-bit integer.
        return "Pending Offer (" +
               money(int64_t(player.signing_record_a.value1) + player.signing_record_a.value2) + ")";
    case DRAFTEE_BROKEN_OFF: return "Broken Off";
    case DRAFTEE_AWAITING_OFFER: break;
    }
    // Reached by the awaiting state and by any value the switch does not name.
    return "Awaiting Offer";
}

std::string draftee_pick_text(const PLAYER& player)
{
    std::string text = std::string(ordinal_text(player.draft_round)) + " Rd ";
    if (player.draft_supplemental)
        text += " (Suppl.)";
    return text + ", " + ordinal_text(player.draft_overall_pick) + " Overall";
}

DRAFT_NEGOTIATION_PAGE::DRAFT_NEGOTIATION_PAGE() : PAGE_BASE(DRAFT_NEGOTIATION_PAGE_ID) {}

DRAFT_NEGOTIATION_PAGE::DRAFT_NEGOTIATION_PAGE(DATA_DEVICE* link) : PAGE_BASE(DRAFT_NEGOTIATION_PAGE_ID)
{
    // A damaged link opens the page without a player, silently: the list
    // shows whom to choose.
    DRAFT_NEGOTIATION_LINK_DATA data;
    read_draft_negotiation_link(link, &data);
    user_id = data.user_id;
    player_id = data.player_id;
}

// The user id goes first and the player id second, matching read_draft_negotiation_link; a change
// to the order or width of one must be made in the other. A missing link or a failed write of the
// user id ends in the fatal error.
bool DRAFT_NEGOTIATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, user_id))
        fatal_error_exit("DRAFT_NEGOTIATION_PAGE::write_to_page_link - unable to write user id to page link");
    write_long(link, player_id);
    return true;
}

int32_t DRAFT_NEGOTIATION_PAGE::monitor() { return monitor_with_help(0); }

// Follows the database's active manager, not the user_id carried by the link. A team id of 0 or
// less counts as having no club and gives null.
TEAM* DRAFT_NEGOTIATION_PAGE::user_team() const
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->team_id > 0 ? current_database->get_team(manager->team_id) : nullptr;
}

// A non-null team implies a current database, which is why the world is reached without a second
// check. Both league settings must be on, otherwise the result is null and create_page stops after
// the title.
LEAGUE* DRAFT_NEGOTIATION_PAGE::negotiating_league() const
{
    const TEAM* team = user_team();
    LEAGUE* league = team && current_database->world ? current_database->world->get_league(team->league_id) : nullptr;
    return league && league->rules_financials && league->advanced_draftee_signing ? league : nullptr;
}

// Looks the player up afresh on each call, so a player_id kept from an old link gives null once he
// is no longer an open draftee of this club. The default id of 0 also gives null.
PLAYER* DRAFT_NEGOTIATION_PAGE::negotiation_player() const
{
    const TEAM* team = user_team();
    PLAYER* player = team && player_id > 0 ? current_database->get_player(player_id) : nullptr;
    return player && is_open_draftee(*team, *player) ? player : nullptr;
}

void DRAFT_NEGOTIATION_PAGE::create_page()
{
    // Cleared before anything can return early, so a build that stops at the title leaves no
    // pointer to the widgets of an earlier one.
    frame = nullptr;
    bonus_edit = nullptr;
    salary_edit = nullptr;
    list_grid = nullptr;
    words_grid = nullptr;
    form_grid = nullptr;
    TEAM* team = user_team();
    if (!team) {
        set_title("You don't manage a team!", " ", " ");
        return;
    }
    // The title is built first, so it appears even in a league without these talks; only the frame
    // and its contents are left out.
    if (!build_title(team) || !negotiating_league())
        return;
    frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                    .header_text = "Negotiate bonus and contract demands with your drafted players"});
    if (!frame)
        fatal_error_exit("DRAFT_NEGOTIATION_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    // The list takes the upper half: the talks below need the room for his
    // words at 1024 x 768.
    const int32_t list_height = frame->get_content_height() / 2;
    // The same number is the list's height and the top of the offer panel, so the two meet without
    // overlapping. With a content height of 500 the list gets 0 to 250 and the panel starts at
    // 250.
    build_player_list(team, list_height);
    build_offer_panel(team, list_height);
}

bool DRAFT_NEGOTIATION_PAGE::build_title(TEAM* team)
{
    const char* main = "Draft Pick Negotiation";
    bool titled = set_title(main, " ", main);
    const IMAGE* logo = team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE);
    // The plain title is set first and then replaced by one with the club's colours and logo.
    // Without an upper area page the plain one stands and still counts as success.
    if (titled && upper_area_page)
        titled = upper_area_page->set_title(main, " ", team->get_text_color(), team->get_background_color(), nullptr,
                                            logo, nullptr, nullptr);
    if (!titled)
        error_msgbox("DRAFT_NEGOTIATION_PAGE::create_page - unable to set title");
    return titled;
}

void DRAFT_NEGOTIATION_PAGE::build_player_list(TEAM* team, int32_t height)
{
    const LEAGUE* league = negotiating_league();
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    // The heading and the note span the list's width, over its columns.
    WM_GRID* note = background_grid(frame, WM_RECT{0, 0, width, NOTE_HEIGHT}, 1);
    if (note && league) {
        text_cell(note, 0, 0, capitals("Drafted Players").c_str(), STYLE_GRID_TITLE_LEFT);
        paragraph_row(note, 1, draftee_list_note(*league).c_str());
    }
    // The grid takes what the note leaves: a height of 250 gives 150. The floor of 1 keeps the
    // rectangle from having a zero or negative height on a very small area.
    WM_GRID* grid = background_grid(frame, WM_RECT{0, NOTE_HEIGHT, width, std::max<int32_t>(height - NOTE_HEIGHT, 1)},
                                    LIST_COLUMNS, LIST_WEIGHTS);
    list_grid = grid;
    if (!grid || !league)
        return;
    for (int32_t column = 0; column < LIST_COLUMNS; ++column)
        text_cell(grid, column, 0, LIST_CAPTIONS[column], STYLE_GRID_TITLE_SMALL_LEFT);
    int32_t row = FIRST_PLAYER_ROW;
    // The row advances separately from the index, so skipped picks leave no gap: if the second of
    // three is no longer a free agent, the first and third fill rows 1 and 2.
    for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i) {
        const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i));
        PLAYER* player = id ? current_database->get_player(*id) : nullptr;
        if (!player || !player->free_agent)
            continue;
        // Players at position 1 are labelled by their role; the others by their position.
        const int32_t shown_position = player->position == 1 ? player->role : player->position;
        const std::string name = std::string(position_text(shown_position)) + " " +
                                 player->get_full_name(false).c_str();
        link_cell(grid, 0, row, name.c_str(), LINK_PLAYER, player->id);
        text_cell(grid, 1, row, std::to_string(player->age).c_str());
        text_cell(grid, 2, row, player->college ? "College" : "HS");
        text_cell(grid, 3, row, draftee_pick_text(*player).c_str());
        text_cell(grid, 4, row, negotiation_difficulty_text(player->get_signability_for_team(team->team_id)));
        // A demand of zero is shown as a dash. The temporary string from money lives until the
        // whole call ends, so its c_str stays valid for text_cell.
        text_cell(grid, 5, row, player->amateur_value == 0 ? "-" : money(player->amateur_value).c_str());
        text_cell(grid, 6, row, draftee_status_text(*player, team->team_id).c_str());
        // The button carries the player's id as its value. It stays visible but disabled while an
        // offer is pending or after talks broke off, using the same state as the Status column, so
        // the two agree.
        if (WM_BUTTON* negotiate = page_button_cell(grid, 7, row, "Negotiate", NEGOTIATION_ACTION_NEGOTIATE, player->id))
            negotiate->set_enabled(draftee_talks(*player, team->team_id) == DRAFTEE_AWAITING_OFFER);
        ++row;
    }
    fit_cells(grid);
}

// Registers both ways of making the page under one id: from a saved link, which restores the
// player, and from arguments, which does not. Passing null for both undoes it, as the test's
// teardown does.
void register_draft_negotiation_page()
{
    register_page_class(DRAFT_NEGOTIATION_PAGE_ID, &page_from_link);
    register_page_constructor(DRAFT_NEGOTIATION_PAGE_ID, &page_from_arguments);
}
