// The league menu: the league selector, the day's special events, the
// league's everyday screens, its history and logs, and its reports.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_order.h"
#include "model/season/league_allstars.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/app_settings.h"
#include "ui/menus/complex_menu.h"
#include "ui/menus/complex_menu_parts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Callback for the selector's sort. Null leagues are filtered out before sorting, so both casts
// yield real leagues.
int selector_order(const void* a, const void* b, void*)
{
    return compare_leagues_by_level_and_rating(static_cast<const LEAGUE*>(a), static_cast<const LEAGUE*>(b), 1);
}

// Either link is enough to make a league subordinate. The selector uses this both to keep such a
// league out of the top level and to indent its text.
bool has_parent(const LEAGUE* league)
{
    return league->parent_league_id != 0 || league->feeding_league_id != 0;
}

int32_t menu_row_height_constant()
{
    // The cache slot is a local that starts at -1, so nothing is carried over from one call to the
    // next.
    int16_t cached = -1;
    return get_skin_constant(CONSTANT_COMPLEX_MENU_ROW_HEIGHT, &wm_skin, &cached);
}

// The spring coverage of an opening day: the league's first team of the
// database's list has played spring games, or the league has no team.
bool spring_games_played(DATABASE* database, const LEAGUE* league)
{
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!team || team->league_id != league->league_id)
            continue;
        WIN_LOSS_RECORD record;
        team->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_AWAY);
        // The first team found in the league settles the answer and ends the loop. A record of 0
        // wins and 2 losses sums to 2 and counts as played; 0 and 0 does not.
        return record.wins + record.losses != 0;
    }
    return true;
}

}  // namespace

// The league selector: top leagues by level and rating, each followed by
// the leagues under it, indented.
static void fill_league_selector(COMPLEX_MENU_POPUP* popup, WM_MENU* selector, WORLD* world)
{
    // Leagues are filtered and sorted once, then walked by both loops below, so the leagues under
    // a parent come in the same level and rating order as the top ones.
    PTRARRAY sorted;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        // An id outside the selector's code range could not be chosen.
        if (league && !league->deleted && league->league_id > 0 && league->league_id < 100000)
            sorted.add(league);
    }
    sorted.sort(&selector_order);
    bool first_group = true;
    auto add_item = [&](LEAGUE* league, bool separator) {
        std::string text = has_parent(league) ? "    " : "";
        text += league->name.c_str();
        text += std::string(" (") + league_level_text(league->league_level, true) + ")";
        // The league id is added to the base to form the item's code, which is why the filter
        // above limits ids to 1 through 99999.
        WM_BUTTON* item = selector->popup->add_item(&COMPLEX_MENU_POPUP::handle_callback, popup,
                                                    COMPLEX_MENU_LEAGUE_ITEM_BASE + league->league_id, separator,
                                                    text.c_str());
        if (item) {
            // A missing or empty logo leaves the item without an icon. The image is copied into
            // the item first, so scaling changes the item's icon and not the league's logo; the
            // size is checked because the logo may not come back as 16 by 16.
            if (const IMAGE* logo = league->get_logo_image(16, 16); logo && logo->has_pixels()) {
                item->icon.copy_image(logo);
                if (item->icon.width != 16 || item->icon.height != 16)
                    item->icon.scale_to(16, 16);
            }
        }
    };
    for (int32_t i = 0; i < sorted.count; ++i) {
        auto* top = static_cast<LEAGUE*>(sorted.get(i));
        // Subordinate leagues are reached only through the inner loop, under the league they
        // belong to.
        if (has_parent(top))
            continue;
        // Puts a separator before each group except the first, so the list does not open with one.
        add_item(top, !first_group);
        first_group = false;
        for (int32_t j = 0; j < sorted.count; ++j) {
            auto* child = static_cast<LEAGUE*>(sorted.get(j));
            // A match on either link is enough, so a league whose parent and feeding links name
            // two different top leagues is listed under both.
            if (child != top && (child->parent_league_id == top->league_id || child->feeding_league_id == top->league_id))
                add_item(child, false);
        }
    }
    sorted.remove_all();
    selector->position_popup();
}

// Sizes the popup twice. The first size fixes the width that the three columns are divided from;
// the final height is known only after the conditional rows have been counted. With no current
// league only the general title is set.
void COMPLEX_MENU_POPUP::build_league_menu()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(current_league_id) : nullptr;
    set_title("League Menu");
    if (!league)
        return;
    subject = league->league_id;
    const MENU_TERMS terms = menu_terms();
    const int32_t F = gs_font_size_modifier;
    set_title(upper_text(league->name.c_str()).c_str());
    // The height is provisional and is replaced at the end; the width stays. With F at 0 this is
    // 640 by 480.
    resize_popup(640 + 40 * F, 480 + 40 * F);

    // The nothrow form gives null when memory runs out, and the rest of the menu is then built
    // without a selector.
    auto* selector = new (std::nothrow)
        WM_MENU(0, 0, 259, 29, skin_style(STYLE_COMPLEX_MENU_HEADLINE_BUTTON), "Select active league...",
                WM_MENU_BELOW, skin_style(STYLE_MENU_BAR_MENU_POPUP), skin_style(STYLE_MENU_BAR_MENU_ITEM_ICON),
                skin_style(STYLE_MENU_BAR_MENU_ITEM_ICON_ALTERNATE), skin_style(STYLE_MENU_BAR_MENU_SEPARATOR),
                nullptr, nullptr, nullptr);
    if (selector) {
        canvas->add_child(selector, true);
        if (terms.loaded)
            fill_league_selector(this, selector, world);
        // Without a loaded game the selector stays visible but cannot be opened.
        selector->set_enabled(terms.loaded && selector->popup != nullptr);
    }
    const int32_t cw = client_width();
    add_image(cw - 25, 4, 25, 25, league->get_logo_image(150, 150));
    add_line(0, 37, cw - 1, 37);
    const int32_t skin_rows = menu_row_height_constant();
    // For a client width of 630 a third is 210: the first divider stands at 190 and column 2
    // starts at 196.
    const int32_t third = cw / 3;
    const int32_t top = 46;
    const int32_t bottom = client_height() - 1;

    // Column 1: the special events, then the league's everyday screens.
    WM_GRID* column_1 = add_column(0, top, third - skin_rows - 2, bottom);
    HUMAN_MANAGER* manager = database->active_human_manager;
    const bool manager_has_team = manager && manager->team_id > 0;
    const bool full_rights = !terms.online || terms.commissioner;
    const int32_t id = league->league_id;
    const uint8_t state = league->league_state;
    int32_t row = 0;
    bool special = false;
    // Adds the section headline together with the first entry that applies, so a day without
    // events shows no empty section. It changes row and special by reference. Entries flagged
    // for_event also store this league's id in event_league_id.
    auto special_entry = [&](const char* label, int32_t code, bool for_event) {
        if (!special) {
            add_headline(row++, "SPECIAL EVENTS", IMAGE_MENU_ICON_SEPCIAL_EVENT);
            special = true;
        }
        add_entry(0, row++, label, code, 0);
        if (for_event)
            event_league_id = id;
    };
    if (manager_has_team && state == LEAGUE_STATE_OFFSEASON &&
        world->is_event_upcoming(LEAGUE_EVENT_ARBITRATION_HEARINGS, id, 0))
        special_entry("Salary Arbitration", 103, false);
    if (state == LEAGUE_STATE_PLAYOFFS)
        special_entry("Playoff Coverage", 152, true);
    if (league->next_draft_type == 2) {
        // Code 62 is shared by the expansion, inaugural, free agent and first-year drafts; only
        // the label differs.
        special_entry("Expansion Draft", 62, true);
        special_entry("Submit Protection List", 131, true);
    }
    if (world->is_event_today(true, id, LEAGUE_EVENT_INAUGURAL_DRAFT))
        special_entry("Inaugural Draft", 62, true);
    if (world->is_event_today(true, id, LEAGUE_EVENT_FREE_AGENT_DRAFT))
        special_entry("Free Agent Draft", 62, true);
    // Kept in a variable because it is needed twice: draft day also opens negotiations when the
    // signing period flag is not set.
    const bool draft_today = world->is_event_today(true, id, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    if (draft_today)
        special_entry("First-Year Player Draft", 62, true);
    if (manager_has_team && (league->draft_signing_period || draft_today))
        special_entry("Negotiate with Draftees", 114, false);
    if (world->is_event_today(true, id, LEAGUE_EVENT_RULE_5_DRAFT)) {
        special_entry("Rule 5 Draft", 63, true);
        special_entry("Rule 5 Draft Pool", 19, true);
    }
    if (!league->use_historical_transactions &&
        (state == LEAGUE_STATE_OFFSEASON || state == LEAGUE_STATE_PRESEASON || state == LEAGUE_STATE_SPRING_TRAINING))
        special_entry("Offseason Center", 20, false);
    // Coverage runs through the spring state and also on opening day if spring games were played.
    // The scan of the teams comes last in the condition, so it runs only on opening day.
    if (league->rules_spring_training &&
        (state == LEAGUE_STATE_SPRING_TRAINING || (world->is_event_today(true, id, LEAGUE_EVENT_REGULAR_SEASON_BEGINS) &&
                                          spring_games_played(database, league)))) {
        special_entry("Spring Coverage", 30, false);
        special_entry("Preseason Predictions", 123, false);
    }
    if (full_rights && state == LEAGUE_STATE_OFFSEASON && !league->awards_chosen)
        special_entry("Manual Award Voting", 87, false);
    if (full_rights && allstar_vote_open(*league))
        special_entry("Manual All-Star Voting", 88, false);
    if (world->rts_running)
        special_entry("LIVE SCORES", 142, false);
    // Without special events no spacer is added and BASICS starts at row 0.
    if (special)
        add_spacer(row++, 8);
    add_headline(row++, "BASICS", IMAGE_MENU_ICON_BASICS);
    add_entry(0, row++, "League Home Screen", 13, 0);
    add_entry(0, row++, "Standings", 16, 0);
    add_entry(0, row++, "Scores & Schedule", 17, 0);
    add_entry(0, row++, "Stats & Leaders", 18, 0);
    add_entry(0, row++, "Newspaper", 14, 0);
    add_spacer(row++, 8);
    add_headline(row++, "TRANSACTIONS", IMAGE_MENU_ICON_TRANSACTIONS);
    const bool historical = league->use_historical_transactions != 0;
    // A league that replays real transactions gets their listing in place of both free agent
    // entries.
    if (historical) {
        add_entry(0, row++, "Real Transactions Listing", 122, 0);
    } else {
        add_entry(0, row++, "Free Agents", 22, 0);
        // Three things must hold for the amateur entry: an amount is set, the signing period is
        // not still ahead, and the list has at least one player. The array is filled only to be
        // counted.
        if (league->intl_amateur_fa_amount != 0 &&
            !world->is_event_upcoming(LEAGUE_EVENT_INTL_SIGNING_PERIOD, id, 0)) {
            PTRARRAY amateurs;
            league->get_international_free_agents(&amateurs);
            if (amateurs.count >= 1)
                add_entry(0, row++, "International Amateurs", 150, 0);
            amateurs.remove_all();
        }
    }
    if (league->show_draft_pool) {
        add_entry(0, row++, "Draft Pool", 19, 0);
        add_entry(0, row++, "Draft Order", 148, 0);
    }
    if (league->rules_trading) {
        add_entry(0, row++, "Trade Player(s)", 21, 0);
        add_entry(0, row++, "Trading Block", 132, 0);
    }
    if (league->rules_waiver_period_length != 0)
        add_entry(0, row++, "Waiver Wire", 23, 0);
    const std::string list_all = std::string("List all ") + league->abbr.c_str() + " Players";
    add_entry(0, row++, list_all.c_str(), 133, 0);
    // These are settings of the world, not of this league; either one is enough to show the entry.
    if (world->settings.complete_coaching || world->settings.complete_scouting)
        add_entry(0, row++, "Available Personnel", 24, 0);
    // Saved now because column 3 uses the same counter from 0 again.
    const int32_t column_1_rows = row;
    add_line(third - 20, top, third - 20, bottom);

    // Column 2: history and logs.
    WM_GRID* column_2 = add_column(third - 14, top, 2 * third - skin_rows - 2, bottom);
    // This column has no conditional entries. Its rows run from 0 to 14, which is the 15 used in
    // the height calculation below; a new row here must change that number too.
    add_headline(0, "HISTORY", IMAGE_MENU_ICON_HISTORY);
    add_entry(0, 1, "League History Index", 25, 0);
    add_entry(0, 2, "Hall of Fame", 26, 0);
    add_entry(0, 3, "Recently Retired Players", 147, 0);
    add_entry(0, 4, "Season & Career Records", 28, 0);
    add_entry(0, 5, "Milestone Watch", 27, 0);
    add_entry(0, 6, "Single Game Records", 29, 0);
    add_spacer(7, 8);
    add_headline(8, "LOGS", IMAGE_MENU_ICON_LOGS);
    add_entry(0, 9, "News Log", 505, 0);
    add_entry(0, 10, "Trade Log", 151, 0);
    add_entry(0, 11, "Major Transactions", 506, 0);
    add_entry(0, 12, "All Transactions", 507, 0);
    add_entry(0, 13, "Last Draft Log", 510, 0);
    add_entry(0, 14, "Injury Log", 508, 0);
    add_line(2 * third - 20, top, 2 * third - 20, bottom);

    // Column 3: reports and setup; a minor league has no prospects,
    // free-agent or financial reports of its own.
    WM_GRID* column_3 = add_column(2 * third - 14, top, cw - 1, bottom);
    // Looks at the parent link only, unlike has_parent, so a league that merely has a feeding link
    // still gets these reports.
    const bool no_parent = league->parent_league_id == 0;
    row = 0;
    add_headline(row++, "INFO & REPORTS", IMAGE_MENU_ICON_INFO);
    add_entry(0, row++, "News Listing", 15, 0);
    add_entry(0, row++, "League Events", 115, 0);
    add_entry(0, row++, "Reports Home", 528, 0);
    // Shown in all states but preseason, and in preseason only when the check for an upcoming
    // start of the regular season succeeds.
    if (state != LEAGUE_STATE_PRESEASON || world->is_event_upcoming(LEAGUE_EVENT_REGULAR_SEASON_BEGINS, id, 1))
        add_entry(0, row++, "Preseason Predictions", 527, 0);
    add_entry(0, row++, "Power Rankings", 518, 0);
    add_entry(0, row++, "Top Game Performances", 525, 0);
    add_entry(0, row++, "Top Players", 521, 0);
    if (no_parent) {
        add_entry(0, row++, "Top Prospects", 520, 0);
        add_entry(0, row++, "Top Minor League Systems", 524, 0);
    }
    add_entry(0, row++, "Positional Strength Report", 514, 0);
    add_entry(0, row++, "Injury Report", 509, 0);
    if (no_parent) {
        add_entry(0, row++, "Upcoming Free Agents", 515, 0);
        add_entry(0, row++, "Financial Report", 526, 0);
    }
    if (full_rights) {
        add_spacer(row++, 8);
        add_headline(row++, "ADVANCED", IMAGE_MENU_ICON_ADVANCED);
        add_entry(0, row++, "League Setup", 31, 0);
    }
    const int32_t column_3_rows = row;

    // The tallest column decides the height. If column 1 has its full 17 rows plus one special
    // event, the headline, entry and spacer make it 20; special then lowers that to 19, and the
    // height is 18 * row_height() + 108.
    int32_t rows = std::max({column_1_rows, 15, column_3_rows});
    if (special)
        --rows;
    resize_popup(640 + 40 * F, (rows - 1) * row_height() + 108);
    // Read again after the resize, since the earlier bottom belongs to the provisional height. At
    // least 1 keeps the grids from getting a zero or negative height.
    const int32_t grid_height = std::max(client_height() - 1 - top, 1);
    for (WM_GRID* column : {column_1, column_2, column_3}) {
        // Keeps each column's width and changes only its height. The cap at 32767 comes before the
        // cast because a larger value would not fit in int16_t.
        if (column)
            column->resize(column->width, int16_t(std::min(grid_height, 32767)), true);
    }
}
