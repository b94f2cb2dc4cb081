// The Transactions tab's views (overview, disabled list, minor leagues,
// waivers, trade status, playoff roster): compact roster lists side by side
// so that players move between them by drag and drop, a legend strip along
// the bottom that is also where a player is dropped to be released, and for
// the playoff roster a box with its rules. The moves themselves are the
// drag handler's (roster_drop.cpp): the page only tells it which list lies
// under the mouse.
//
// Which list each panel shows is kept in program-wide slot records, one
// table per view (the overview one set per panel count), so that the user's
// choice in a panel survives rebuilds and holds for every team's screen.

#include "pages/team/team_roster_panels.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t GAP = 4;
constexpr int32_t LEGEND_HEIGHT = 38;
// flexible adds one GAP per row of panels to this, the last row included, so its panels end at
// least 40 pixels above the holder's bottom. Two rows in a holder 600 high get (600 - 8 - 36) / 2
// - 1 = 277 each: the second runs from 282 to 559, and the strip starts at 562.
constexpr int32_t LEGEND_RESERVE = 36;        // the flexible layouts' share of the strip
constexpr int32_t FIXED_ROW_RESERVE = 41;     // the disabled list's panels stop above the strip
// Made up of the GAP between the two rows and the same 40 pixels at the bottom; raising
// LEGEND_HEIGHT means raising all three reserves.
constexpr int32_t FIXED_ROWS_RESERVE = 44;    // two rows of fixed panels
// Five lists plus a full set of affiliates. The panel count is itself the index into
// overview_slots, hence the extra row in that array.
constexpr int32_t MAX_OVERVIEW_PANELS = 5 + TEAM_AFFILIATE_SLOTS;
// The largest arrangement is three by three, so slots 0 to 8 are used. flexible takes &slots[i]
// unchecked: a bigger grid needs a bigger value here.
constexpr int32_t OVERVIEW_SLOTS = 10;
constexpr int32_t BUTTON_HEIGHT = 21;
constexpr int16_t ONE[1] = {1};

// The slot records of each view, not saved: 0 is unset and takes the
// view's default.
SMALL_PLAYER_LIST_SETTINGS overview_slots[MAX_OVERVIEW_PANELS + 1][OVERVIEW_SLOTS];
// The panels get pointers into these tables, so a list chosen in a panel is written straight to
// its record and is found there by the next build.
SMALL_PLAYER_LIST_SETTINGS disabled_list_slots[2];
SMALL_PLAYER_LIST_SETTINGS minor_league_slots[TEAM_AFFILIATE_SLOTS];
SMALL_PLAYER_LIST_SETTINGS waiver_slots[4];
SMALL_PLAYER_LIST_SETTINGS trade_slots[4];
SMALL_PLAYER_LIST_SETTINGS playoff_slots[3];

constexpr const char* RELEASE_TEXT = "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)";
constexpr const char* NOT_IN_PLAYOFFS_TEXT =
    "The league does not have playoff roster rules or this team is not in the playoffs.";

bool has_parent(const TEAM& team)
{
    return team.parent_team_id > 0;
}

// Picks the grid for count panels. The limits are exclusive (a holder exactly three_wide_width
// wide still counts as narrow), and shown can be lower than count when the holder has no room for
// the rest. Callers divide by per_row and rows, so neither may be 0.
ROSTER_PANEL_ARRANGEMENT arrangement(int32_t count, int32_t width, int32_t height, int32_t small_height,
                                     int32_t tall_height, int32_t wide_width, int32_t three_wide_width)
{
    // A count of 0 or less still gives one column and one row but shows nothing, which keeps the
    // divisions in flexible defined.
    if (count <= 2)
        return {std::max(count, 1), 1, std::max(count, 0)};
    // Three panels also take two by two and leave the last cell empty.
    if (count <= 4)
        return {2, 2, count};
    // Width is tried before height: six lists on the overview get 3 x 2 at 1301 x 500, 2 x 3 at
    // 1300 x 701, and only the first four at 1300 x 700.
    if (count <= 6) {
        if (width > three_wide_width)
            return {3, 2, count};
        if (height > small_height)
            return {2, 3, count};
        return {2, 2, 4};
    }
    // From seven lists on, the order of the tests matters, as a big holder passes several of them.
    // Fourteen overview lists show nine at 1400 x 800, six in 2 x 3 at 1280 x 800, six in 3 x 2 at
    // 1400 x 700 and four at 1300 x 700.
    if (width > three_wide_width && height > small_height)
        return {3, 3, std::min(count, 9)};
    if (height > tall_height)
        return {2, 3, 6};
    if (width > wide_width)
        return {3, 2, 6};
    return {2, 2, 4};
}

}  // namespace

// Puts fresh records in the same tables instead of replacing the tables, so pointers held by
// panels stay valid. Panels already built are not rebuilt here; the defaults come back when
// add_roster_panel next meets a kind of 0.
void reset_roster_panel_slots()
{
    for (auto& slots : overview_slots)
        for (SMALL_PLAYER_LIST_SETTINGS& slot : slots)
            slot = SMALL_PLAYER_LIST_SETTINGS();
    std::fill(std::begin(disabled_list_slots), std::end(disabled_list_slots), SMALL_PLAYER_LIST_SETTINGS());
    std::fill(std::begin(minor_league_slots), std::end(minor_league_slots), SMALL_PLAYER_LIST_SETTINGS());
    std::fill(std::begin(waiver_slots), std::end(waiver_slots), SMALL_PLAYER_LIST_SETTINGS());
    std::fill(std::begin(trade_slots), std::end(trade_slots), SMALL_PLAYER_LIST_SETTINGS());
    std::fill(std::begin(playoff_slots), std::end(playoff_slots), SMALL_PLAYER_LIST_SETTINGS());
}

int32_t overview_panel_count(const TEAM& team, const LEAGUE* rules)
{
    // The feeder test looks at the team's own league, not at the rules league, which may be the
    // parent. Without an open database only the parent team can reduce the count to two.
    const LEAGUE* own = current_database ? current_database->get_league(team.league_id) : nullptr;
    if (has_parent(team) || (own && own->feeding_league_id > 0))
        return 2;
    // The five are the active, 40-man or reserve, disabled, waiver and designated lists; without a
    // waiver period the last two are not counted. With nine affiliates that makes 14 or 12.
    const int32_t base = rules && rules->rules_waiver_period_length > 0 ? 5 : 3;
    return base + team.count_affiliates();
}

ROSTER_PANEL_ARRANGEMENT overview_panel_arrangement(int32_t count, int32_t width, int32_t height)
{
    return arrangement(count, width, height, 700, 720, 1360, 1300);
}

// Both height limits are 720 and both width limits 1300, so for seven or more lists a wide but low
// holder gets 3 x 2: nine affiliates at 1301 x 720 show six.
ROSTER_PANEL_ARRANGEMENT minor_league_panel_arrangement(int32_t count, int32_t width, int32_t height)
{
    if (count >= 1 && count <= 2)
        return {count, 1, count};
    return arrangement(count, width, height, 720, 720, 1300, 1300);
}

// The order is the priority, since the tail is cut to the shown panels. Fourteen lists cut to six
// leave the active and 40-man lists and four affiliates, while the disabled list and the waivers
// drop out.
std::vector<int16_t> overview_default_kinds(const TEAM& team, const LEAGUE* rules, int32_t shown)
{
    std::vector<int16_t> kinds{SMALL_LIST_ACTIVE};
    if (has_parent(team)) {
        kinds.push_back(SMALL_LIST_DISABLED);
    } else {
        // The 40-man and reserve lists share one place: the reserve list comes in only when the
        // league has no secondary limit but does limit the active roster.
        if (rules && rules->rules_secondary_roster_limit > 0)
            kinds.push_back(SMALL_LIST_40_MAN);
        else if (rules && rules->rules_active_roster_limit > 0)
            kinds.push_back(SMALL_LIST_RESERVE);
        // The kind carries the affiliate's slot number, not its rank among the filled slots:
        // affiliates in slots 0 and 3 give SMALL_LIST_FIRST_AFFILIATE and that plus 3.
        for (int32_t k = 0; k < TEAM_AFFILIATE_SLOTS; ++k)
            if (team.affiliates[k] > 0)
                kinds.push_back(int16_t(SMALL_LIST_FIRST_AFFILIATE + k));
        kinds.push_back(SMALL_LIST_DISABLED);
        if (rules && rules->rules_waiver_period_length > 0)
            kinds.push_back(SMALL_LIST_WAIVERS);
        // Tested apart from the waiver period, so the list can be shorter or longer than the panel
        // count. With waivers but no designation period, five panels have four kinds and the fifth
        // opens on the active roster.
        if (rules && rules->rules_dfa_period_length > 0)
            kinds.push_back(SMALL_LIST_DESIGNATED);
    }
    // Only ever shortens: padding with resize would add kinds of 0, which mean unset. A negative
    // shown is treated as 0.
    if (int32_t(kinds.size()) > shown)
        kinds.resize(size_t(std::max(shown, 0)));
    return kinds;
}

ROSTER_LEGEND_RULES roster_legend_rules(const TEAM& team, const LEAGUE* rules)
{
    ROSTER_LEGEND_RULES legend;
    // Set ahead of the null check because it depends on the team alone; a team without a rules
    // league still gets this marker.
    legend.organisation = team.has_affiliates() || has_parent(team);
    if (!rules)
        return legend;
    legend.secondary_roster = rules->rules_secondary_roster_limit > 0;
    legend.minor_league_options = rules->rules_minor_league_options != 0;
    legend.rule_5 = rules->rules_rule_5 != 0;
    legend.playoff_roster = rules->postseason_roster_rules != 0;
    return legend;
}

std::string roster_legend_text(const ROSTER_LEGEND_RULES& rules)
{
    std::string items;
    if (rules.secondary_roster)
        items += " ... * = 0n the secondary (40-man) roster  ";
    if (rules.minor_league_options)
        items += " ... + = Out of minor league options  ";
    if (rules.rule_5)
        items += " ... # = Rule 5 Draft eligible   ... ! = Must be on Active Roster  ";
    if (rules.playoff_roster)
        items += " ... & = Playoff Roster eligible  ";
    if (rules.organisation)
        items += " ... ^ = Has right to refuse minors assignment  ";
    // With no marker in use the heading goes too, but the release line stays, as the strip is a
    // drop target under any rules.
    std::string text = items.empty() ? std::string() : "LEGEND: " + items;
    return text + RELEASE_TEXT;
}

bool playoff_roster_view_open(const TEAM& team, const LEAGUE* rules)
{
    // The null test must come first, as the rest reads through rules. A team that is in no series
    // gets false even during the playoffs.
    return rules && rules->postseason_roster_rules && rules->league_state == LEAGUE_STATE_PLAYOFFS &&
           rules->team_in_playoffs(team.team_id);
}

std::string playoff_rules_text(const TEAM& team, const LEAGUE& rules)
{
    std::string text =
        "Players are eligible for the playoff roster if they were on the active roster or the DL on the day prior "
        "to roster expansion (%d). If a player is placed on the 60-day DL since then or on the 15-day DL during "
        "the playoffs, he may be replaced by a player who is on the active roster. Moves are not allowed when a "
        "playoff series is in progress!\n\n";
    // The date goes in before the second paragraph is appended, and the guard lets the text lose
    // its %d without harm.
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, get_date_text(rules.roster_expand_date, 2));
    if (team.playoff_additions > 0) {
        std::string more =
            "You may add %p player(s) to the playoff roster.\n\n To do so, please drag & drop a non-eligible "
            "player from the active roster to the playoff roster. The player must have been part of your "
            "organization prior to roster expansion to be eligible as an injury replacement.";
        // Unlike the date this has no guard: replace throws when find returns npos, so %p must
        // stay in the literal above. Two additions read "You may add 2 player(s)".
        more.replace(more.find("%p"), 2, std::to_string(team.playoff_additions));
        text += more;
    }
    return text;
}

// Adds one list to the frame and records it in roster_panels. The width and height are distances
// to the last pixel, not pixel counts: left + width is still part of the panel, which is why the
// callers subtract 1 and step by width + 1 + GAP.
void TEAM_PAGE::add_roster_panel(int32_t left, int32_t top, int32_t width, int32_t height,
                                 SMALL_PLAYER_LIST_SETTINGS* settings, int16_t default_kind)
{
    // The array is fixed in size, so panels beyond ROSTER_PANELS are dropped, as are those a tiny
    // holder leaves with no extent.
    if (roster_panel_count >= ROSTER_PANELS || width < 1 || height < 1)
        return;
    // The default is written into the lasting record, so it is used once; afterwards the slot's
    // kind wins, even if the team's defaults change.
    if (settings->kind == 0)
        settings->kind = default_kind;
    auto* panel = new (std::nothrow) SMALL_PLAYER_LIST_PANEL(clamp16(left), clamp16(top), clamp16(left + width),
                                                             clamp16(top + height), team,
                                                             shown_scout >= 1 ? shown_scout : -1, settings, false);
    if (!panel)
        return;
    frame->add_child(panel, true);
    roster_panels[roster_panel_count++] = panel;
}

void TEAM_PAGE::build_roster_legend()
{
    const int32_t width = frame->get_content_width();
    const int32_t bottom = frame->get_content_height() - 1;
    WM_GRID* strip = create_grid_with_background(frame, 0, clamp16(bottom - LEGEND_HEIGHT + 1), clamp16(width - 1),
                                                 clamp16(bottom), 0, 1, ONE, skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                 nullptr);
    if (!strip)
        return;
    frame->add_child(strip, true);
    auto* text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(width - 12), -1);
    if (!text)
        return;
    // The text is set before content_height is read, because the row takes its height from it,
    // with the normal grid row as the minimum.
    text->set_text(roster_legend_text(roster_legend_rules(*team, team->get_rules_league())).c_str());
    strip->apply_row_height(std::max(text->content_height, int32_t(gs_grid_row_height)));
    // A text the grid did not take belongs to nobody, so it is deleted here.
    if (!strip->set_cell_object(0, 0, text))
        delete text;
}

void TEAM_PAGE::build_playoff_rules_box(int32_t left, int32_t top, int32_t width, int32_t height)
{
    const LEAGUE* rules = team->get_rules_league();
    WM_GRID* box = create_grid_with_background(frame, clamp16(left), clamp16(top), clamp16(left + width),
                                               clamp16(top + height), 0, 1, ONE,
                                               skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                               skin_style(STYLE_TABLE_SCROLLBAR));
    if (!box || !rules)
        return;
    frame->add_child(box, true);
    box->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "PLAYOFF ROSTER RULES & INFO");
    auto* text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(width - 12), -1);
    if (!text)
        return;
    text->set_text(playoff_rules_text(*team, *rules).c_str());
    box->apply_row_height(std::max(text->content_height, int32_t(gs_grid_row_height)));
    if (!box->set_cell_object(0, 1, text))
        delete text;
}

// Builds the selected view from the team's current state: roster flags first, then the panels for
// the tab, then the legend strip. The panel sizes are all taken from the frame's content area.
void TEAM_PAGE::create_transactions_view()
{
    // Reset before the early return, so that roster_panels entries from a previous build are not
    // counted even when nothing is built.
    roster_panel_count = 0;
    if (!team || !frame)
        return;
    // The lists must hold what the panels will show: released players
    // gone, the active marks and minimum salaries in line.
    team->update_roster_status_flags();
    const LEAGUE* rules = team->get_rules_league();
    // The way to the farm system's report goes in the frame's toolbar
    // strip: in the header row it would cover the last sub-tabs on a
    // 1024-pixel screen.
    if (team->has_affiliates()) {
        auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, BUTTON_HEIGHT},
                                                                      .style = STYLE_PANEL_BUTTON,
                                                                      .caption = "Minor League System Report",
                                                                      .code = TEAM_CODE_MINOR_LEAGUE_SYSTEM_REPORT});
        if (button)
            frame->add_toolbar_button(button);
    }
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The -1 turns a pixel count into a distance to the last pixel. A holder 1000 wide gives (1000
    // - 4) / 2 - 1 = 497: the left panel covers 0 to 497, the right one 502 to 999.
    const int32_t half_width = (width - GAP) / 2 - 1;
    const int32_t half_height = (height - FIXED_ROWS_RESERVE) / 2 - 1;
    // Two by two fixed panels; the fourth cell may hold the rules box.
    auto two_by_two = [&](SMALL_PLAYER_LIST_SETTINGS* slots, const int16_t* kinds, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            add_roster_panel((i % 2) * (half_width + 1 + GAP), (i / 2) * (half_height + 1 + GAP), half_width,
                             half_height, &slots[i], kinds[i]);
    };
    // Panels in a grid of the arrangement, from the top left, row by row.
    auto flexible = [&](const ROSTER_PANEL_ARRANGEMENT& a, SMALL_PLAYER_LIST_SETTINGS* slots,
                        const std::vector<int16_t>& kinds) {
        // There is one GAP fewer than panels, hence the GAP added back. Three across 1000 give 992
        // / 3 - 1 = 329, at 0, 334 and 668; the last ends at 997, as the division's remainder is
        // left at the right edge.
        const int32_t panel_width = (width - GAP * a.per_row + GAP) / a.per_row - 1;
        const int32_t panel_height = (height - GAP * a.rows - LEGEND_RESERVE) / a.rows - 1;
        for (int32_t i = 0; i < a.shown; ++i) {
            const int16_t kind = i < int32_t(kinds.size()) ? kinds[size_t(i)] : int16_t(SMALL_LIST_ACTIVE);
            add_roster_panel((i % a.per_row) * (panel_width + 1 + GAP), (i / a.per_row) * (panel_height + 1 + GAP),
                             panel_width, panel_height, &slots[i], kind);
        }
    };
    int32_t view = frame->selected_id;
    // Only the local view changes, not the frame's selection; the transactions tab has no case of
    // its own and is built by the default one.
    if (view == TEAM_TAB_MINOR_LEAGUES && !team->has_affiliates())
        view = TEAM_TAB_TRANSACTIONS;
    switch (view) {
    case TEAM_TAB_DISABLED_LIST: {
        const int32_t bottom = height - 1 - FIXED_ROW_RESERVE;
        add_roster_panel(0, 0, half_width, bottom, &disabled_list_slots[0], SMALL_LIST_ACTIVE);
        add_roster_panel(half_width + 1 + GAP, 0, half_width, bottom, &disabled_list_slots[1], SMALL_LIST_DISABLED);
        break;
    }
    case TEAM_TAB_MINOR_LEAGUES: {
        std::vector<int16_t> kinds;
        for (int32_t k = 0; k < TEAM_AFFILIATE_SLOTS; ++k)
            if (team->affiliates[k] > 0)
                kinds.push_back(int16_t(SMALL_LIST_FIRST_AFFILIATE + k));
        // The records go by panel position, so the slots are shared between teams whatever their
        // number of affiliates. There are never more kinds than TEAM_AFFILIATE_SLOTS, so the table
        // is large enough.
        flexible(minor_league_panel_arrangement(int32_t(kinds.size()), width, height), minor_league_slots, kinds);
        break;
    }
    case TEAM_TAB_WAIVERS: {
        constexpr int16_t kinds[4] = {SMALL_LIST_ACTIVE, SMALL_LIST_40_MAN, SMALL_LIST_WAIVERS, SMALL_LIST_DESIGNATED};
        two_by_two(waiver_slots, kinds, 4);
        break;
    }
    case TEAM_TAB_TRADE_STATUS: {
        constexpr int16_t kinds[4] = {SMALL_LIST_ACTIVE, SMALL_LIST_TRADING_BLOCK, SMALL_LIST_UNTOUCHABLE,
                                      SMALL_LIST_NOT_INTERESTED};
        two_by_two(trade_slots, kinds, 4);
        break;
    }
    case TEAM_TAB_PLAYOFF_ROSTER: {
        if (!playoff_roster_view_open(*team, rules)) {
            WM_GRID* grid = create_grid_with_background(frame, 0, 0, clamp16(width - 1), clamp16(height - 1), 0, 1,
                                                        ONE, skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                        skin_style(STYLE_TABLE_SCROLLBAR));
            if (grid) {
                frame->add_child(grid, true);
                grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), NOT_IN_PLAYOFFS_TEXT);
            }
            // Leaves before the legend: the message grid fills the whole holder, including the
            // strip's place.
            return;
        }
        constexpr int16_t kinds[3] = {SMALL_LIST_PLAYOFF, SMALL_LIST_PLAYOFF_ELIGIBLE, SMALL_LIST_ACTIVE};
        two_by_two(playoff_slots, kinds, 3);
        // Same position and size as two_by_two would give a fourth panel, index 3.
        build_playoff_rules_box(half_width + 1 + GAP, half_height + 1 + GAP, half_width, half_height);
        break;
    }
    default: {
        // The clamp keeps the count a valid row of overview_slots. The row follows the lists
        // wanted, not those shown, so resizing the window from nine panels to six keeps the
        // choices in the first six.
        const int32_t count = std::clamp(overview_panel_count(*team, rules), 2, MAX_OVERVIEW_PANELS);
        const ROSTER_PANEL_ARRANGEMENT a = overview_panel_arrangement(count, width, height);
        flexible(a, overview_slots[count], overview_default_kinds(*team, rules, a.shown));
        break;
    }
    }
    // The strip must stay clear of the panels: a drop on it asks whether to release the player,
    // while a drop over a panel is taken as a move to that list.
    build_roster_legend();
}
