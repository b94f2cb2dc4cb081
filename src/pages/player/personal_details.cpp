/*
 * Builds the left column of a player's details: an upper grid of personal facts and, except on the
 * contract page, a lower grid showing either his status or his popularity and morale.
 * add_player_personal_details is the entry for the host pages. It fills a DETAILS_BLOCK that the
 * grid builders share, builds the upper grid, works out where the lower band starts, and hands the
 * measurements back through the layout. The builders read the global current_database, and which
 * lower grid the player page gets depends on the shared show_popularity_and_morale. The functions
 * after the unnamed namespace mostly turn plain numbers into display texts and bands, so other
 * views can word them the same way.
 */
#include "pages/player/personal_details.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/staff/human_manager.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/utility_functions.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t LABEL_WIDTH = 120;
constexpr int DATE_STYLE_NUMERIC = 2;
constexpr int DATE_STYLE_LONG = 18;

// Indexed by mood_level, best mood first. MOOD_PICTURES has to keep the same order and length, or
// a word would appear beside another mood's face.
constexpr const char* MOOD_WORDS[] = {"Great", "Very Good", "Good", "Normal", "Unhappy", "Very Unhappy", "Angry"};
constexpr const char* MOOD_PICTURES[] = {
    "PLAYER_MOOD_GREAT",   "PLAYER_MOOD_VERY_GOOD",    "PLAYER_MOOD_GOOD",  "PLAYER_MOOD_UNDECIDED",
    "PLAYER_MOOD_UNHAPPY", "PLAYER_MOOD_VERY_UNHAPPY", "PLAYER_MOOD_ANGRY",
};
// Expectation codes start at 1, so code 1 is the first entry; expectation_text does the shift and
// the range check.
constexpr const char* EXPECTATIONS[] = {
    "No expectation", "Starting lineup",   "Starting rotation",     "Bullpen",           "Closer",
    "Bench player",   "Top of the lineup", "Middle of the lineup ", "Playing in majors",
};

// Where the block is built and what it leaves for the view beside it.
struct DETAILS_BLOCK {
    PLAYER_VIEW_HOST_KIND kind = PLAYER_VIEW_ON_PLAYER_PAGE;
    PANEL_FRAME* frame = nullptr;
    int32_t left_column_width = 0;
    int32_t lower_band_top = 0;
    GAME_SCREEN_DETAILS on_game;  // the game screen's additions, or none
    // Stays null when no lower grid could be built; add_switch_button then places its button as if
    // there were no scroll bar.
    const WM_GRID* lower_grid = nullptr;  // the grid under the switch button
};

// The pitcher on the game's mound, either side's.
bool on_the_mound(const GAME_SCREEN_DETAILS& on_game, const PLAYER* player)
{
    const GAME* game = on_game.game;
    return game && player && (game->side_pitcher[0] == player || game->side_pitcher[1] == player);
}

// His league by the id, or its parent when it has one; null for none.
LEAGUE* top_league_of(int32_t league_id)
{
    return league_id > 0 ? get_parent_league(league_id, current_database) : nullptr;
}

// The league whose service rules count his major-league time: his own (or
// its parent), else his last one, else the main league.
LEAGUE* service_league_of(const PLAYER& player, const WORLD* world)
{
    // Without a world neither of the player's own leagues is looked up and the main league answers
    // directly. The result can still be null, so callers check it.
    LEAGUE* league = world ? top_league_of(player.league_id) : nullptr;
    if (!league && world)
        league = top_league_of(player.last_league_id);
    return league ? league : DATABASE::get_main_league(current_database);
}

void set_mood_row(DUVA_PROFILE_PANEL_GRID* grid, int16_t row, const char* label, int32_t mood)
{
    // The face goes beside the word as its icon, apart from it like the
    // flag: as the label's whole picture the small face would be
    // stretched over the row.
    if (WM_SCRIPT* value = grid->set_row_text(row, label, morale_text(mood), 0)) {
        int32_t cached = -1;
        if (const IMAGE* face = get_skin_image(mood_picture_name(mood), &cached)) {
            // A wider gap already set on the row is kept; the icon gap is only a minimum.
            value->x_spacing = std::max<int16_t>(value->x_spacing, WM_LINE_ICON_GAP);
            value->icon.copy_image(face);
        }
    }
}

std::string team_text(const PLAYER& player, const TEAM& team, bool complex_form)
{
    // The complex wording is asked for only on the player page; the other hosts get the ordinary
    // club name even while he is at the complex.
    if (complex_form && player.is_in_international_complex())
        return std::string(team.abbr.c_str()) + " International Complex";
    std::string text = DATABASE::get_team_name(team.team_id, current_database, true);
    const LEAGUE* league = current_database->get_league(team.league_id);
    text += " (";
    text += league ? league->abbr.c_str() : "";
    // A club with a parent reads "Name (LGE, ORG)", one without reads "Name (LGE)". The second
    // abbreviation is looked up through the player's organization.
    if (team.parent_team_id > 0) {
        text += ", ";
        text += DATABASE::get_team_abbreviation(player.organization_id, current_database);
    }
    return text + ")";
}

// The PERSONAL DETAILS grid; the next free row is left for the caller's
// sake only in the rows themselves. The contract page's grid is shorter:
// no birth date and place, and the salary rows for every player with a club.
void build_details_grid(DETAILS_BLOCK* page, PLAYER* player, WORLD* world)
{
    const int16_t row_height = gs_grid_row_height;
    const bool contract_host = page->kind == PLAYER_VIEW_ON_CONTRACT_PAGE;
    // add_player_personal_details makes the same choice of row count to find the top of the lower
    // band. The two must agree, or the lower grid would overlap this one or leave a gap.
    const int16_t rows = contract_host ? CONTRACT_PAGE_DETAILS_ROWS : PERSONAL_DETAILS_ROWS;
    auto* grid = new (std::nothrow) DUVA_PROFILE_PANEL_GRID(0, 0, int16_t(page->left_column_width),
                                                            int16_t(row_height * rows), rows,
                                                            "PERSONAL DETAILS", LABEL_WIDTH);
    if (!grid)
        return;
    const CALENDAR_DATE today = world ? world->current_date : CALENDAR_DATE();
    grid->set_row_text(1, "Age", player_age_text(player->age, player->date_of_birth, today).c_str(), 0);
    // Rows below the birth rows move up by this amount: Nationality sits on row 4, or on row 2 on
    // the contract page, and Team on row 6 or 4.
    const int16_t skipped = contract_host ? 2 : 0;
    if (!contract_host) {
        grid->set_row_text(2, "Date of Birth",
                           player->date_of_birth.year > 0 ? get_date_text(player->date_of_birth, DATE_STYLE_LONG) : "",
                           0);
        grid->set_row_text(3, "City of Birth", player->get_birth_place_text(true), 0);
    }
    // Without a nation or a world there is nothing to link to, so the row is plain text instead of
    // a button.
    if (player->nation_id < 1 || !world) {
        grid->set_row_text(int16_t(4 - skipped), "Nationality", "Unknown", 0);
    } else if (WM_BUTTON* nation = grid->set_row_button(int16_t(4 - skipped), "Nationality",
                                                        world->get_nation_demonym(player->nation_id).c_str(),
                                                        LINK_NATION, player->nation_id)) {
        // The flag at the text's height: at its own size it is cut to the
        // line, a flag of three bands to a stripe.
        if (const IMAGE* flag = world->get_nation_flag(player->nation_id)) {
            nation->set_line_icon(flag, WM_LINE_ICON_GAP);
        }
    }
    const std::string hands = std::string(bats_text(player->bats, true)) + " / " + bats_text(player->throws, true);
    grid->set_row_text(int16_t(5 - skipped), "Bats / Throws", hands.c_str(), 0);

    // The first free row under Team. From here on rows are optional and each one shown moves this
    // on, so the later rows close up without gaps. With both money rows and the morale rows
    // present, Position lands on row 13, or on row 11 on the contract page, and the grid's row
    // count has to cover that.
    int16_t row = int16_t(7 - skipped);
    const TEAM* team = player->team_id != 0 ? current_database->get_team(player->team_id) : nullptr;
    if (team) {
        grid->set_row_button(int16_t(6 - skipped), "Team",
                             team_text(*player, *team, page->kind == PLAYER_VIEW_ON_PLAYER_PAGE).c_str(), LINK_TEAM,
                             team->team_id);
        const LEAGUE* own = world ? current_database->get_league(player->league_id) : nullptr;
        // Outside the contract page the money rows need a league that deals in money; the contract
        // page shows them for a player with a club whatever his league's rules.
        if (contract_host || (own && own->rules_financials)) {
            const PLAYER_CONTRACT& contract = player->contract;
            grid->set_row_text(row, "Salary",
                               contract.is_major && contract.years > 0
                                   ? DATABASE::format_money(current_database, player->get_current_salary())
                                   : "Minor League Contract",
                               0);
            ++row;
            // An empty contract (no years) names no last season.
            if (contract.is_major && contract.years > 0) {
                // The arbitration and free agency limits come from the top league, not from the
                // minor league he may be playing in. Without a league the limits are passed as 0
                // and early arbitration as false.
                LEAGUE* rules = top_league_of(player->league_id);
                const SALARY_STATUS status = classify_salary_status(
                    player->mlb_service_years, rules ? rules->rules_salary_arbitration_minimum_years : 0,
                    rules ? rules->rules_fa_minimum_years : 0,
                    rules && rules->is_early_arbitration_eligible(player, false));
                // The first season counts as one of the years: a contract from 2020 over 3 years
                // gives 2020 + 3 - 1, so "2022", followed by the status suffix.
                const std::string through =
                    std::to_string(contract.season_year + contract.years - 1) + salary_status_suffix(status);
                grid->set_row_text(row, "Signed through", through.c_str(), 0);
                ++row;
            }
        }
    } else {
        grid->set_row_text(int16_t(6 - skipped), "Team", player->retired ? "Retired" : "No Team", 0);
    }
    // Its minimum service days serve as the length of a service year in the text below. With no
    // league that length is 0, and all his days are shown without whole years taken off.
    const LEAGUE* service = service_league_of(*player, world);
    grid->set_row_text(row, "Major Service",
                       major_service_text(player->mlb_service_years, player->mlb_service_days,
                                          service ? service->rules_min_service_days : 0)
                           .c_str(),
                       0);
    grid->set_row_text(int16_t(row + 1), "Nat. Popularity", popularity_text(player->national_pop), 0);
    row = int16_t(row + 2);
    // With morale switched off these two rows are left out and Position moves up into their place.
    if (world && world->settings.morale_system) {
        set_mood_row(grid, row, "Morale", player->compute_morale());
        grid->set_row_text(int16_t(row + 1), "Expectation", expectation_text(player->expectation), 0);
        row = int16_t(row + 2);
    }
    std::string position = position_text(player->position, true);
    if (player->position == POSITION_PITCHER)
        position += std::string(" (") + pitcher_role_text(player->role, true) + ")";
    grid->set_row_text(row, "Position", position.c_str(), 0);
    // The picture comes from the game screen's additions, which stay empty for the other hosts, so
    // only that screen can show one here.
    if (page->on_game.picture && page->on_game.picture->has_pixels())
        grid->set_picture(page->on_game.picture);
    page->frame->add_child(grid, true);
}

// One label and value row of the STATUS grid.
void status_row(WM_GRID* grid, int32_t* row, const char* label, const char* value, const char* style)
{
    // The caller's row counter moves on with each call, so the order of the calls is the order on
    // screen and a skipped call leaves no hole.
    grid->add_text_cell(0, *row, skin_style(STYLE_PANEL_PROFILE_LABEL), label);
    grid->add_text_cell(1, *row, skin_style(style), value);
    ++*row;
}
// The same row for a style already looked up, as the band and injury history colours are; the
// other overload takes a skin style name.
void status_row(WM_GRID* grid, int32_t* row, const char* label, const char* value, const WM_STYLE_SET* style)
{
    grid->add_text_cell(0, *row, skin_style(STYLE_PANEL_PROFILE_LABEL), label);
    grid->add_text_cell(1, *row, style, value);
    ++*row;
}

// How worrying his injury record is, from iron man (1) to wrecked (5).
const WM_STYLE_SET* injury_history_style(int32_t category)
{
    // Low categories are the good ones while high bands are the good colours, so the numbers run
    // against each other: category 1 takes band 5 and category 2 band 4. A category outside 1 to 4
    // gets the worst style.
    switch (category) {
    case 1: return get_band_grid_style(5);
    case 2: return get_band_grid_style(4);
    case 3: return skin_style(STYLE_GRID_ENTRY_LEFT);
    case 4: return skin_style(STYLE_GRID_ENTRY_LOW_VALUE);
    default: return skin_style(STYLE_GRID_ENTRY_VERY_LOW_VALUE);
    }
}

// He is shown as a prospect of the draft of league P: marked eligible, or
// playing in a league that feeds P's draft and too old for P's rosters on
// its draft day; only for a league that deals in money.
bool is_draft_prospect(const PLAYER& player, const LEAGUE* p)
{
    if (player.draft_league_id == 0 || !p || !p->rules_financials || player.retired)
        return false;
    // The mark alone is enough; the feeder league and the age are looked at only for players
    // without it.
    if (player.draft_eligible)
        return true;
    const LEAGUE* own = player.league_id > 0 ? current_database->get_league(player.league_id) : nullptr;
    // The comparison is strict: with a roster maximum of 22, a player who is 22 on draft day is
    // not shown as a prospect, and one who is 23 is. The age is taken on the draft date, so the
    // answer does not change as the season goes on.
    return own && own->feeding_league_id == p->league_id &&
           player.date_of_birth.years_between(p->draft_date) > p->roster_age_maximum;
}

std::string school_text(const SCHOOL& school)
{
    std::string text = std::string(school.school_name.c_str()) + " (";
    // A school named after its city would repeat the name, so the city is dropped: "Name (Region)"
    // instead of "Name (City, Region)". Wrapping one side in a std::string makes this compare the
    // letters and not two pointers.
    if (std::string(school.city_name.c_str()) != school.school_name.c_str())
        text += std::string(school.city_name.c_str()) + ", ";
    return text + school.region_name.c_str() + ")";
}

const char* competition_level_text(int32_t level)
{
    static constexpr const char* LEVELS[] = {"-", "Poor", "Fair", "Average", "Good", "Great"};
    // The level is clamped to the table, so -3 reads "-" and 9 reads "Great".
    return LEVELS[level < 0 ? 0 : level > 5 ? 5 : level];
}

void add_prospect_rows(WM_GRID* grid, int32_t* row, const PLAYER& player, const LEAGUE& p, const WORLD* world,
                       PLAYER_VIEW_HOST_KIND kind)
{
    // The user may have no manager or no club. Eligibility is then asked for club 0, and the
    // signability row, which is about one club, is left out.
    const HUMAN_MANAGER* user = current_database->active_human_manager;
    const TEAM* user_team = user && user->team_id > 0 ? current_database->get_team(user->team_id) : nullptr;
    const bool before_draft = p.next_draft_type == 0;
    // "Slot" replaces the amount only before the draft and only while he is eligible for the
    // user's club; in other cases his own figure is shown.
    const bool slot = before_draft && player.is_draft_eligible(user_team ? user_team->team_id : 0);
    status_row(grid, row, kind == PLAYER_VIEW_ON_GAME_SCREEN ? "Draft Bonus Demand" : "Bonus Demand",
               slot ? "Slot" : DATABASE::format_money(current_database, player.amateur_value), STYLE_GRID_ENTRY_LEFT);
    // Once next_draft_type has moved from 0 only the bonus row remains; school and signability
    // belong to the time before the draft.
    if (!before_draft)
        return;
    status_row(grid, row, "Eligible from", player.college ? "College" : "High School", STYLE_GRID_ENTRY_LEFT);
    if (const SCHOOL* school = world && player.school_id > 0 ? world->get_school(player.school_id) : nullptr) {
        status_row(grid, row, "School", school_text(*school).c_str(), STYLE_GRID_ENTRY_LEFT);
        status_row(grid, row, "Competition Level", competition_level_text(school->competition_level),
                   STYLE_GRID_ENTRY_LEFT);
    }
    if (p.advanced_draftee_signing && user_team) {
        // The game screen names the club in full (without its nickname).
        const std::string label =
            std::string("Signability for ") + (kind == PLAYER_VIEW_ON_GAME_SCREEN
                                                   ? DATABASE::get_team_name(user_team->team_id, current_database, false)
                                                   : user_team->abbr.c_str());
        status_row(grid, row, label.c_str(),
                   negotiation_difficulty_text(player.get_signability_for_team(user_team->team_id)),
                   STYLE_GRID_ENTRY_LEFT);
    }
}

std::string disabled_list_text(const PLAYER& player)
{
    const TEAM* team = player.team_id != 0 ? current_database->get_team(player.team_id) : nullptr;
    // The club's list decides whether he counts as being on the DL at all. His own fields only
    // fill in the wording: 12 days left with is_on_dl60 set gives "12 day(s) left (60-day DL)",
    // and no days left gives "May return".
    if (!team || !team->is_on_60_day_dl(player.id, false))
        return "Not on DL";
    std::string text =
        player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + " day(s) left" : "May return";
    if (player.is_on_dl60)
        text += " (60-day DL)";
    return text;
}

void build_status_grid(DETAILS_BLOCK* page, PLAYER* player)
{
    const int16_t row_height = gs_grid_row_height;
    const int32_t holder_height = page->frame->get_content_height();
    // The grid takes as many whole rows as fit below the upper grid: a height of 500, a band top
    // of 244 and 16-pixel rows give 256 / 16 = 16. A row height of 0 gives no rows instead of a
    // division by zero.
    const int32_t rows = row_height > 0 ? (holder_height - page->lower_band_top) / row_height : 0;
    // One row goes to the title, so a grid with fewer than two could show nothing; it is then not
    // built and lower_grid stays null.
    if (rows < 2)
        return;
    const int16_t widths[] = {-LABEL_WIDTH, 1};
    WM_GRID* grid = create_styled_grid_with_background(
        page->frame, 0, int16_t(page->lower_band_top), int16_t(page->left_column_width), int16_t(holder_height - 1),
        2, widths, int16_t(rows), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "STATUS");
    // Recorded before the rows are filled, so the early returns for retired players leave it set
    // as well.
    page->lower_grid = grid;
    int32_t row = 1;
    // A retired player leaves the function inside this block, so health, rest, draft and contract
    // rows are never worked out for him. Each way out must add the grid to the frame itself.
    if (player->retired) {
        status_row(grid, &row, "Status", "Retired", STYLE_GRID_ENTRY_LOW_VALUE);
        // The game screen has no room for his career's end.
        if (page->kind == PLAYER_VIEW_ON_GAME_SCREEN) {
            page->frame->add_child(grid, true);
            return;
        }
        if (player->retirement_year > 0)
            status_row(grid, &row, "Retirement Year", std::to_string(player->retirement_year).c_str(),
                       STYLE_GRID_ENTRY_LEFT);
        if (player->hall_of_fame)
            status_row(grid, &row, "HoF Induction", std::to_string(player->inducted).c_str(), STYLE_GRID_ENTRY_LEFT);
        page->frame->add_child(grid, true);
        return;
    }
    // Stands outside the chain below, so a player on rehab also gets his health rows.
    if (player->rehab_days_left > 0)
        status_row(grid, &row, "Rehab Time Left", (std::to_string(player->rehab_days_left) + " Day(s)").c_str(),
                   STYLE_GRID_ENTRY_LEFT);
    // Only the first case that holds is shown: an injury hides a suspension, and time left on the
    // DL without an injury comes before a suspension too. "OK" needs all three to be absent.
    if (player->injury_is_injured) {
        const bool day_to_day = player->injury_dtd_injury != 0;
        status_row(grid, &row, "Health Status", day_to_day ? "Day-to-Day " : "OUT ",
                   day_to_day ? STYLE_GRID_ENTRY_LOW_VALUE : STYLE_GRID_ENTRY_VERY_LOW_VALUE);
        if (player->injury_date.year > 1800)
            status_row(grid, &row, "Date of Injury", get_date_text(player->injury_date, DATE_STYLE_NUMERIC),
                       STYLE_GRID_ENTRY_LEFT);
        std::string diagnosis = player->get_injury_name();
        // Only a plain lower-case first letter is raised: "strained elbow" becomes "Strained
        // elbow", and a name starting with a digit or a capital is left as it is.
        if (!diagnosis.empty() && diagnosis[0] >= 'a' && diagnosis[0] <= 'z')
            diagnosis[0] = char(diagnosis[0] - 'a' + 'A');
        status_row(grid, &row, "Diagnosis", diagnosis.c_str(), STYLE_GRID_ENTRY_LEFT);
        // The order matters: a career-ending injury wins over any time left, and exactly 1000 is a
        // marker for a pending diagnosis that must not be printed as a duration.
        const std::string recovery = player->injury_career_ending ? "Career Over!"
                                     : player->injury_left == 1000
                                         ? "Diagnosis pending"
                                         : duration_text(player->injury_left, true);
        status_row(grid, &row, "Recovery Time", recovery.c_str(), STYLE_GRID_ENTRY_LEFT);
        if (day_to_day)
            status_row(grid, &row, "Performance Loss", (std::to_string(player->dtd_injury_effect) + "%").c_str(),
                       STYLE_GRID_ENTRY_LEFT);
        status_row(grid, &row, "Disabled List", disabled_list_text(*player).c_str(), STYLE_GRID_ENTRY_LEFT);
    } else if (player->injury_dl_left > 0) {
        status_row(grid, &row, "Disabled List Status", disabled_list_text(*player).c_str(), STYLE_GRID_ENTRY_LEFT);
    } else if (player->suspended) {
        status_row(grid, &row, "Status", "SUSPENDED", STYLE_GRID_ENTRY_LOW_VALUE);
        status_row(grid, &row, "Duration", (std::to_string(player->suspension_games) + " Games ").c_str(),
                   STYLE_GRID_ENTRY_LOW_VALUE);
    } else {
        status_row(grid, &row, "Health Status", "OK ", get_band_grid_style(4));
    }
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The history is hidden only by an explicit setting; without a world to ask, the row is shown.
    if (!world || !world->settings.hide_injury_rating) {
        KELM_STRING proneness;
        player->get_durability_text(&proneness);
        status_row(grid, &row, "Injury History", proneness.c_str(), injury_history_style(player->get_durability_class()));
    }
    if (page->kind == PLAYER_VIEW_ON_GAME_SCREEN && on_the_mound(page->on_game, player)) {
        // His rest on the mound is this game's pitches against his limit,
        // as the broadcast's pitcher card reads it.
        const PLAYER_GAME_BLOCK& block = player->game_block;
        const REST_STATUS rest = mound_rest_status(block.game_stamina, block.game_pitch_count);
        status_row(grid, &row, "Rest Status", rest.text.c_str(), get_band_grid_style(rest.band));
    } else if (!player->free_agent) {
        FATIGUE_STATE state;
        player->calc_fatigue_state(&state, player->position == POSITION_PITCHER && player->role == 11);
        const REST_STATUS rest = rest_status(state.percent_ready);
        status_row(grid, &row, "Rest Status", rest.text.c_str(), get_band_grid_style(rest.band));
    } else {
        // A free agent has no rest row, but its place is kept empty, so the rows that follow start
        // where they do for other players.
        ++row;
    }
    // The league whose draft and market concern him: his current one, else his last one, else the
    // one that holds his draft rights. The first two are raised to their parent league, the draft
    // league is used as it is. It may remain null, which both tests below allow for.
    const LEAGUE* prospect_league = top_league_of(player->league_id);
    if (!prospect_league)
        prospect_league = top_league_of(player->last_league_id);
    if (!prospect_league && player->draft_league_id > 0)
        prospect_league = current_database->get_league(player->draft_league_id);
    const bool open_free_agent = player->free_agent && !player->draft_eligible && prospect_league &&
                                 prospect_league->rules_financials && prospect_league->league_state != 2 &&
                                 !player->injury_career_ending;
    // Tested before free agency, so a prospect who is also a free agent gets the draft rows. A
    // pitcher reaches his pitch counts only when neither case applies, because the three blocks
    // share the same place in the grid.
    if (is_draft_prospect(*player, prospect_league)) {
        add_prospect_rows(grid, &row, *player, *prospect_league, world, page->kind);
    } else if (open_free_agent) {
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        // Club 0 stands for a user without a manager; the demand is still worked out and shown,
        // but the offer button cannot appear.
        const int32_t user_team_id = user ? user->team_id : 0;
        CONTRACT_OFFER demand;
        player->get_contract_demand(user_team_id, &demand);
        status_row(grid, &row, "Contract Demand", DATABASE::format_money(current_database, demand.salary[0]),
                   STYLE_GRID_ENTRY_LEFT);
        constexpr const char* TYPES[] = {"No Compensation", "Type C", "Type B", "Type A", "Compensation"};
        const int32_t type = player->free_agent_type;
        // The type is checked before it indexes the table; one outside 0 to 4 leaves the value
        // empty.
        const char* kind = type >= 0 && type <= 4 ? TYPES[type] : "";
        if (type == 4 && page->kind == PLAYER_VIEW_ON_GAME_SCREEN)
            kind = "Compensation elig.";
        status_row(grid, &row, "Free Agent Type", kind, STYLE_GRID_ENTRY_LEFT);
        // The button only where his signing is allowed: the user's league
        // must deal in money and its foreigner limits must let him in.
        const TEAM* user_team = user_team_id > 0 ? current_database->get_team(user_team_id) : nullptr;
        const LEAGUE* user_league = user_team ? current_database->get_league(user_team->league_id) : nullptr;
        // The game screen offers no contracts: its player view is no place to
        // open talks from.
        if (page->kind == PLAYER_VIEW_ON_PLAYER_PAGE && user_league && user_league->rules_financials &&
            user_league->check_foreigner_rules(player->id, user_team_id, true, false))
            grid->add_button_cell(0, row, "Offer Contract", skin_style(STYLE_PANEL_BUTTON_SMALL), &page_event_callback,
                                  widget_code(PLAYER_CODE_OFFER_CONTRACT), 0, WM_BUTTON_EVENT_CLICK);
    } else if (player->position == POSITION_PITCHER) {
        constexpr const char* LABELS[] = {"Pitches Today", "Pitches Yesterday", "2 Days ago",
                                          "3 Days ago",    "4 Days ago",        "5 Days ago"};
        // The stored counts run from oldest to newest, so they are read backwards: "Pitches Today"
        // takes entry 5, "Pitches Yesterday" entry 4, and "5 Days ago" entry 0.
        for (int32_t day = 0; day < 6; ++day)
            status_row(grid, &row, LABELS[day], std::to_string(player->fatigue_pitches[5 - day]).c_str(),
                       STYLE_GRID_ENTRY_LEFT);
    }
    page->frame->add_child(grid, true);
}

// The button in the lower grid's title row that flips the two grids.
void add_switch_button(DETAILS_BLOCK* page, const char* caption, int32_t width)
{
    // The button's right edge, from which its width is taken leftwards. In a column of 395 it is
    // 393; with a 16-pixel scroll bar and a right gap of 2 it becomes 395 - 16 - 2 - 2 = 375, so a
    // button of 180 starts at 195. A negative gap counts as 0.
    int32_t right = page->left_column_width - 2;
    // Rows that overflow the grid are drawn beside its scroll bar, which
    // runs up beside the title row: the button ends left of it.
    if (const WM_GRID* grid = page->lower_grid;
        grid && grid->is_scrollable() && (grid->style.ssef_flags & SSEF_GRID_NO_SCROLLBAR) == 0)
        right = std::min(right, page->left_column_width - grid->style.grid_scrollbar_width -
                                    std::max<int32_t>(grid->style.border_right_gap, 0) - 2);
    const int32_t top = page->lower_band_top + 2;
    // Both captions send the same code, so the click does not tell which grid is showing; that is
    // held in show_popularity_and_morale.
    make_widget<WM_BUTTON>(page->frame, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(right - width, top, right, top - 1),
                                                       .style = STYLE_PANEL_BUTTON_SMALL,
                                                       .caption = caption,
                                                       .code = PLAYER_CODE_POPULARITY_AND_MORALE});
}

void build_popularity_and_morale_grid(DETAILS_BLOCK* page, PLAYER* player)
{
    const int16_t row_height = gs_grid_row_height;
    // An edge, not a height: the constructor below is given it as the lower corner, while the row
    // count uses its distance from the top of the band.
    const int32_t bottom = page->frame->get_content_height() - 1;
    const int32_t rows = row_height > 0 ? (bottom - page->lower_band_top) / row_height : 0;
    auto* grid = new (std::nothrow)
        DUVA_PROFILE_PANEL_GRID(0, int16_t(page->lower_band_top), int16_t(page->left_column_width), int16_t(bottom),
                                int16_t(rows), "POPULARITY & MORALE", LABEL_WIDTH);
    if (!grid)
        return;
    grid->set_row_text(1, "Nationally", popularity_text(player->national_pop), 0);
    grid->set_row_text(2, "Locally", popularity_text(player->local_pop), 0);
    // Row 3 stays empty to set the popularity rows apart from the morale parts. The role is stored
    // on a scale ten times as large as the other parts, hence its divisor of 100.
    set_mood_row(grid, 4, "Team Record", mood_from_morale_part(player->morale_team_performance, 10));
    set_mood_row(grid, 5, "Transactions", mood_from_morale_part(player->morale_team_transactions, 10));
    set_mood_row(grid, 6, "Performance", mood_from_morale_part(player->morale_player_performance, 10));
    set_mood_row(grid, 7, "Role on Team", mood_from_morale_part(player->morale_player_role, 100));
    grid->set_row_text(8, "Expected Role", expectation_text(player->expectation), 0);
    // The panel wraps an inner grid, and it is this inner one whose scroll bar the switch button
    // has to avoid.
    page->lower_grid = grid->grid;
    page->frame->add_child(grid, true);
}

}  // namespace

std::string player_title_details(const PLAYER& player)
{
    DATABASE* database = current_database;
    // A pitcher is named by his role, others by their position. Codes outside 1 to 13 read "-".
    const int32_t code = player.position == POSITION_PITCHER ? player.role : player.position;
    std::string sub = std::string(code >= 1 && code <= 13 ? position_text(code) : "-") + " | ";
    const TEAM* team = database && player.team_id > 0 ? database->get_team(player.team_id) : nullptr;
    if (team) {
        const LEAGUE* league = database->get_league(player.league_id);
        sub += DATABASE::get_team_name(team->team_id, database, true);
        // The league and its level are named only when he plays for a club other than the
        // organization's own. A league that is not found counts as level 0.
        if (player.organization_id != player.team_id)
            sub += std::string(" - ") + DATABASE::get_league_name(database, player.league_id) + " (" +
                   league_level_text(league ? league->league_level : 0, false) + ")";
        sub += " | ";
    }
    sub += player.position == POSITION_PITCHER ? std::string("Throws: ") + throws_text(player.throws, true)
                                      : std::string("Bats: ") + bats_text(player.bats, true);
    sub += " | Age " + std::to_string(player.age) + " | ";
    // The height is passed on in one byte, so a value that does not fit is sent as 0; a bare cast
    // would wrap 300 to 44 and print a believable but wrong height.
    sub += UTILITY_FUNCTIONS::get_player_height_string(
        uint8_t(player.height > 0 && player.height < 256 ? player.height : 0));
    sub += std::string(" - ") + UTILITY_FUNCTIONS::get_player_weight_string(player.weight);
    return sub;
}

// One unit is a twelfth of the width less gaps, rounded, and the result is four units plus 11. For
// a width of 1000: 996 / 12 - 4 = 79, and 79 * 4 + 11 = 327.
int32_t layout_columns_width_of_four(int32_t width)
{
    return int32_t(std::lround((width - 4) / 12.0 - 4)) * 4 + 11;
}

std::string player_age_text(int32_t age, const CALENDAR_DATE& birth, const CALENDAR_DATE& today)
{
    std::string text = std::to_string(age) + " years";
    // With an incomplete birth date or no current date the days cannot be counted, and the text
    // stops after the years.
    if (birth.year <= 0 || birth.month == 0 || birth.day == 0 || today.year <= 0)
        return text;
    // The days since his last birthday, from the places of the two dates in their years. Born on
    // day 300 with today day 10 gives -290, and adding 365 gives 75. The years are the caller's
    // number and are not checked against the dates.
    int32_t days = day_of_year(today) - day_of_year(birth);
    if (days < 0)
        days += 365;
    text += ", " + std::to_string(days) + " day";
    if (days > 1)
        text += "s";
    return text;
}

// Each suffix brings its own leading space, so it can be put straight after the year. A status
// without a case gives an empty text, and the year stands alone.
const char* salary_status_suffix(SALARY_STATUS status)
{
    switch (status) {
    case SALARY_STATUS_MINIMUM: return " (minimum)";
    case SALARY_STATUS_POSSIBLE_ARBITRATION: return " (poss. arb.)";
    case SALARY_STATUS_ARBITRATION: return " (arbitration)";
    case SALARY_STATUS_ARBITRATION_POSSIBLE_FA: return " (arbitration, poss. FA)";
    case SALARY_STATUS_FREE_AGENT: return " (free agent)";
    }
    return "";
}

std::string major_service_text(int32_t service_years, int32_t service_days, int32_t days_per_year)
{
    // service_days is the total over his career, not the rest after whole years, so 0 means he has
    // no service at all. With 400 days, 2 years and 172 days a year the text is "2 Year(s), 56
    // Days", from 400 - 344.
    if (service_days == 0)
        return "None";
    return std::to_string(service_years) + " Year(s), " +
           std::to_string(service_days - service_years * days_per_year) + " Days";
}

// The limits are tested from the top and belong to the better level: 91 is level 0, 90 is level 1,
// 50 is level 3. Values above 100 or below 0 fall into the end levels, so the result is always 0
// to 6 and fits both mood tables without another check.
int32_t mood_level(int32_t mood)
{
    if (mood >= 91)
        return 0;
    if (mood >= 76)
        return 1;
    if (mood >= 56)
        return 2;
    if (mood >= 41)
        return 3;
    if (mood >= 31)
        return 4;
    if (mood >= 11)
        return 5;
    return 6;
}

const char* morale_text(int32_t mood)
{
    return MOOD_WORDS[mood_level(mood)];
}

const char* mood_picture_name(int32_t mood)
{
    return MOOD_PICTURES[mood_level(mood)];
}

int32_t mood_from_morale_part(int32_t value, double divisor)
{
    // Moves a part that swings around 0 onto the scale of mood_level, where 0 becomes 50,
    // "Normal". With a divisor of 10, 300 becomes 80, "Very Good", and -250 becomes 25, "Very
    // Unhappy". The divisor is a double so fractions survive until the rounding: 57 gives 55.7 and
    // then 56, "Good", where whole division would stop at 55, "Normal".
    return round_to_int(value / divisor + 50.0);
}

const char* expectation_text(int32_t code)
{
    return code >= 1 && code <= 9 ? EXPECTATIONS[code - 1] : "";
}

REST_STATUS rest_status(double x)
{
    const char* word = x < 10 ? "Totally Exhausted" : x < 35 ? "Exhausted" : x <= 50 ? "Tired"
                                                      : x <= 75 ? "Slightly Tired"
                                                                : "Rested";
    REST_STATUS rest;
    // The bands are cut differently from the words: 20 and 45 read "Exhausted" and "Tired" but
    // share band 2, while "Rested" is band 4 at 80 and band 5 from 100. Both are chosen from the
    // unrounded value, so 99.6 prints as 100% and still has band 4.
    rest.band = int16_t(x < 10 ? 1 : x <= 50 ? 2 : x <= 75 ? 3 : x < 100 ? 4 : 5);
    rest.text = std::to_string(round_to_int(x)) + "% - " + word + " ";
    return rest;
}

REST_STATUS mound_rest_status(int32_t pitch_limit, int32_t pitches)
{
    REST_STATUS rest;
    // For a limit of 90 the upper mark is 108: 90 pitches are "OK", 91 to 108 "Tired", and 109
    // "Exhausted". The higher mark has to be tested first, because whoever passes it is past the
    // limit as well.
    if (pitches > round_to_int(pitch_limit * 1.2)) {
        rest.text = "Exhausted";
        rest.band = 1;
    } else if (pitches > pitch_limit) {
        rest.text = "Tired";
        rest.band = 2;
    } else {
        rest.text = "OK ";
        rest.band = 5;
    }
    return rest;
}

bool add_player_personal_details(PANEL_FRAME* frame, PLAYER_VIEW_HOST_KIND kind, PLAYER* player,
                                 PLAYER_DETAILS_LAYOUT* layout, GAME_SCREEN_DETAILS on_game)
{
    // The builders use the frame, the player and current_database without checking them again. On
    // false nothing has been built and the layout is untouched.
    if (!player || !frame || !current_database || !layout)
        return false;
    WORLD* world = current_database->world;
    DETAILS_BLOCK block;
    block.kind = kind;
    block.frame = frame;
    // Additions passed by another host are dropped here, which keeps the game's picture and the
    // rest on the mound off the other pages.
    if (kind == PLAYER_VIEW_ON_GAME_SCREEN)
        block.on_game = on_game;
    // The contract page gives the left column more room for its money rows
    // and puts its own summary grid under the shorter details grid.
    const bool contract_host = kind == PLAYER_VIEW_ON_CONTRACT_PAGE;
    const int32_t rows = contract_host ? CONTRACT_PAGE_DETAILS_ROWS : PERSONAL_DETAILS_ROWS;
    // For a frame 1000 wide the contract page's column is 1000 / 2.5 - 4 = 396, against 327 for
    // the other hosts.
    block.left_column_width = contract_host ? int32_t(frame->get_content_width() / 2.5 - 4)
                                            : layout_columns_width_of_four(frame->get_content_width());
    build_details_grid(&block, player, world);
    // Four pixels below the upper grid. The lower builders size themselves from this, so it must
    // be set before either is called; it is set even if the upper grid could not be made.
    block.lower_band_top = gs_grid_row_height * rows + 4;
    // Filled in before the contract page returns, so each host that gets true has the measurements
    // to place its own parts.
    layout->band_rows = rows;
    layout->left_column_width = block.left_column_width;
    layout->lower_band_top = block.lower_band_top;
    if (contract_host)
        return true;
    // Without the morale system the switch has nothing to show: the next
    // page starts from STATUS again. The game screen always shows STATUS.
    const bool morale_on = world && world->settings.morale_system;
    if (!morale_on)
        show_popularity_and_morale = 0;
    if (kind != PLAYER_VIEW_ON_PLAYER_PAGE) {
        build_status_grid(&block, player);
    } else if (morale_on && show_popularity_and_morale) {
        // The grid comes before its button: add_switch_button reads lower_grid and whether it
        // scrolls, which is known only once the rows are in.
        build_popularity_and_morale_grid(&block, player);
        add_switch_button(&block, "Show Status", 100);
    } else {
        build_status_grid(&block, player);
        if (morale_on)
            add_switch_button(&block, "Show Popularity & Morale", 180);
    }
    return true;
}

// Builds the block for the player page and copies the measurements into the page for the parts
// beside and below it. When the player is not found or nothing was built, the page keeps the
// values it had.
void add_player_page_personal_details(PLAYER_PAGE* page)
{
    PLAYER* player = page ? find_shown_player(page->player_id) : nullptr;
    PLAYER_DETAILS_LAYOUT layout;
    if (!player || !add_player_personal_details(page->frame, PLAYER_VIEW_ON_PLAYER_PAGE, player, &layout))
        return;
    page->band_rows = layout.band_rows;
    page->left_column_width = layout.left_column_width;
    page->lower_band_top = layout.lower_band_top;
}
