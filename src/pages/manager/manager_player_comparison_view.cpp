// The comparison tab of the player desk: both players' profiles with their
// pickers and action buttons, the scouting source, the comparable-players
// lists and the table of the five categories.

#include <algorithm>
#include <cmath>
#include <utility>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_player_search_page.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/utility_functions.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/rating_panel.h"
#include "ui/panels/star_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Limits the career list alone; the by-age list has at most one line per age and isn't cut.
constexpr int32_t MOST_COMPARABLE = 9;
// Must match the rows fill_profile writes: it starts at row 1 and writes sixteen, whichever way
// its team row goes. A row added there needs a larger count here.
constexpr int32_t PROFILE_ROWS = 17;  // the title and sixteen rows
constexpr int16_t PROFILE_LABEL_WIDTH = 120;
// Measured from the top of the content, so it takes in the strip with the picker: the profile runs
// from 24 to 319, and the list below it starts at 320 + 6 = 326.
constexpr int32_t PROFILE_HEIGHT = 320;
constexpr int32_t MENU_HEIGHT = 22;
constexpr int32_t COLUMN_GAP = 6;
constexpr int32_t SCOUT_MENU_MARGIN = 16;

// Null stands for an empty side: an id of 0 or below, no database, or an id the database doesn't
// know. The view tests for it before it uses a side.
PLAYER* player_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// Position 1 is the pitcher. Besides the texts, this decides who may be compared: the comparable
// lists pass over candidates who differ from the reference here.
bool is_pitcher(const PLAYER& player)
{
    return player.position == 1;
}

// The source whose reports the ratings show: the chosen one, else the
// club's head scout (who becomes the source), else the agency.
void load_side_ratings(PLAYER& player, const HUMAN_MANAGER& manager)
{
    // A shown_scout of 0 skips this step and goes straight to the head scout. A chosen source that
    // has no report on this player falls through to the next one as well.
    if (shown_scout != 0 && load_scouted_ratings(player.id, shown_scout))
        return;
    const TEAM* team = manager.team_id != 0 ? current_database->get_team(manager.team_id) : nullptr;
    if (team && team->head_scout > 0 && load_scouted_ratings(player.id, team->head_scout)) {
        // The choice is kept in shown_scout, which outlives the call, so the second player's
        // ratings are first looked for with the source that served the first.
        shown_scout = team->head_scout;
        return;
    }
    // The last resort is -1, the value the scout menu's first item sends too. The result isn't
    // tested, as there is no further source to try.
    shown_scout = -1;
    load_scouted_ratings(player.id, -1);
}

// Gives "Club (League)", and for a club with a parent "Club (League, Organisation)". It reads the
// database without a check; fill_profile calls it only after it has found the player's club there.
std::string team_text(const PLAYER& player)
{
    std::string text = DATABASE::get_team_name(player.team_id, current_database, true);
    text += " (";
    text += DATABASE::get_league_abbreviation(current_database, player.league_id);
    const TEAM* team = current_database->get_team(player.team_id);
    if (team && team->parent_team_id != 0) {
        text += ", ";
        text += DATABASE::get_team_abbreviation(player.organization_id, current_database);
    }
    return text + ")";
}

// A pitcher's role follows his position in brackets, while other players get the position alone.
std::string position_line(const PLAYER& player)
{
    std::string text = position_text(player.position, true);
    if (is_pitcher(player))
        text += std::string(" (") + pitcher_role_text(player.role, true) + ")";
    return text;
}

// Writes the rows from top to bottom with one running row number. Each entry must use up exactly
// one row, since the panel was made with a fixed PROFILE_ROWS.
void fill_profile(DUVA_PROFILE_PANEL_GRID& profile, PLAYER& player)
{
    // Row 0 holds the panel's title, so the entries start at 1. The lambda below takes the counter
    // by reference, and the button rows advance the same one.
    int16_t row = 1;
    const auto text = [&profile, &row](const char* label, const std::string& value) {
        profile.set_row_text(row++, label, value.c_str(), 0);
    };
    text("First Name", player.get_first_name().c_str());
    text("Last Name", player.get_last_name().c_str());
    text("Nickname", player.get_nick_name().c_str());
    text("Uniform Number", std::to_string(player.uniform_number));
    // The height is brought into 0 to 255 before it is narrowed to eight bits; without the clamp
    // 260 would wrap round to 4.
    text("Height", UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(player.height, 0, 255))));
    text("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    text("Date of Birth", date_formatter.format_date(player.date_of_birth, 2));
    text("Age", std::to_string(player.age));
    text("City of Birth", player.get_birth_place_text(true));
    WORLD* world = current_database->world;
    const char* demonym = world ? world->get_nation_demonym(player.nation_id).c_str() : "";
    WM_BUTTON* nation = profile.set_row_button(row++, "Nationality", demonym, LINK_NATION, player.nation_id);
    // The flag at the text's height, apart from it: at its own size it is
    // cut to the line.
    if (const IMAGE* flag = world && nation ? world->get_nation_flag(player.nation_id) : nullptr) {
        nation->set_line_icon(flag, WM_LINE_ICON_GAP);
    }
    text("Bats", bats_text(player.bats, true));
    text("Throws", bats_text(player.throws, true));
    text("Position", position_line(player));
    // A club id alone isn't enough for the link, the club must also exist. Otherwise the row
    // becomes plain text, so the rows after it keep their places either way.
    if (player.team_id != 0 && current_database->get_team(player.team_id))
        profile.set_row_button(row++, "Team", team_text(player).c_str(), LINK_TEAM, player.team_id);
    else
        text("Team", player.retired ? "Retired" : "No Team");
    text("National Popularity", popularity_text(player.national_pop));
    text("Local Popularity", popularity_text(player.local_pop));
}

// The picker of a side: sub-menus of the recently visited players, the
// shortlist and the manager's club.
void fill_picker(WM_MENU& menu, int32_t code, const HUMAN_MANAGER& manager)
{
    int32_t cached = -1;
    const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, &cached);
    // Returns null when the sub-menu or its popup couldn't be made. The callers test just the
    // returned pointer, so the add lambda can use the popup without a check of its own.
    const auto submenu = [&menu, arrow](const char* caption) -> WM_MENU* {
        WM_MENU* sub = menu.popup->add_submenu(caption, false);
        if (!sub || !sub->popup)
            return nullptr;
        sub->button_flags |= WM_BUTTON_ICON_RIGHT;
        if (arrow)
            sub->set_image(arrow);
        return sub;
    };
    // The item carries the side's code and the player's id as its value, so one event tells both
    // which side is meant and whom to put there.
    const auto add = [code](WM_MENU* sub, const PLAYER& player) {
        sub->popup->add_item(&page_event_callback, widget_code(code), player.id, false,
                             player_pick_text(player).c_str());
    };
    if (WM_MENU* recent = submenu("Recently visited players   ")) {
        for (PLAYER* player : recently_visited_players(*current_database, manager))
            add(recent, *player);
        recent->position_popup();
    }
    if (WM_MENU* shortlist = submenu("Shortlisted players")) {
        for (int32_t i = 0; i < manager.player_shortlist.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(manager.player_shortlist.get(i)))
                add(shortlist, *player);
        shortlist->position_popup();
    }
    TEAM* team = manager.team_id != 0 ? current_database->get_team(manager.team_id) : nullptr;
    if (team) {
        const std::string caption =
            std::string(DATABASE::get_team_name(team->team_id, current_database, false)) + " players";
        if (WM_MENU* club = submenu(caption.c_str())) {
            // The roster list has to be built before player_list is read below. The entries are
            // then copied into a vector of their own, so the sort leaves the club's list in its
            // order.
            team->build_roster_list();
            std::vector<const PLAYER*> roster;
            for (int32_t i = 0; i < team->player_list.count; ++i)
                if (const auto* player = static_cast<const PLAYER*>(team->player_list.get(i)))
                    roster.push_back(player);
            // Sorted by position, then role, then full name. Pitchers, at position 1, come before
            // the fielders and are grouped among themselves by role.
            std::stable_sort(roster.begin(), roster.end(), [](const PLAYER* a, const PLAYER* b) {
                if (a->position != b->position)
                    return a->position < b->position;
                if (a->role != b->role)
                    return a->role < b->role;
                // Names are compared as strings, because comparing the two c_str() results
                // directly would compare addresses and not letters.
                return std::string(a->get_full_name(false).c_str()) < std::string(b->get_full_name(false).c_str());
            });
            for (const PLAYER* player : roster)
                add(club, *player);
            club->position_popup();
        }
    }
    // The main popup is placed last, once its sub-menus are filled and placed.
    menu.position_popup();
}

// ---- The comparison table

struct TABLE_BUILDER {
    // Borrowed from the view, which made it. Column 0 holds the left player's value, column 1 the
    // caption and column 2 the right player's value.
    WM_GRID* grid;
    // The next free row. It starts at 1 because the view has already written the "PLAYER #1" and
    // "PLAYER #2" headings in row 0.
    int32_t row = 1;

    // Writes the caption without moving on, so that the values can go into the same row. Whoever
    // calls it must advance the row afterwards, as rating, text and overall_rows do.
    void label(const char* text) const
    {
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY), text);
    }
    // The two panels get the same scale, so the values can be compared across the row. Their last
    // argument is true for the left column and false for the right.
    void rating(const char* caption, int32_t left, int32_t right, int32_t scale)
    {
        label(caption);
        put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, new (std::nothrow) RATING_PANEL(0, left, scale, true, true));
        put_in_cell(grid, GRID_COLUMN{2}, GRID_ROW{row}, new (std::nothrow) RATING_PANEL(0, right, scale, true, false));
        ++row;
    }
    void text(const char* caption, const std::string& left, const std::string& right)
    {
        label(caption);
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_RIGHT), left.c_str());
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_LEFT), right.c_str());
        ++row;
    }
    // A spacer takes up a row of its own, so the counter moves on here too.
    void blank()
    {
        add_blank_grid_row(grid, int16_t(row));
        ++row;
    }
};

// The display setting picks the form: 0 draws stars, 2 leaves out both rows and the spacer after
// them, and any other value prints the grade as a number in a style chosen by that grade.
void overall_rows(TABLE_BUILDER& table, PLAYER& left, PLAYER& right, const HUMAN_MANAGER& manager)
{
    const WORLD* world = current_database->world;
    const int32_t display = world ? world->settings.overall_rating_display : 0;
    if (display == 2)
        return;
    const int32_t league_id = manager.league_id;
    // Indexed by side, then by caption: the first entry of each pair, asked for with true, goes
    // under "Overall Rating" and the second under "Potential Rating". The grades are taken for the
    // manager's league.
    const int32_t grades[2][2] = {{left.get_rating_20_80(league_id, true), left.get_rating_20_80(league_id, false)},
                                  {right.get_rating_20_80(league_id, true), right.get_rating_20_80(league_id, false)}};
    const char* captions[2] = {"Overall Rating", "Potential Rating"};
    for (int32_t k = 0; k < 2; ++k) {
        table.label(captions[k]);
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t grade = grades[side][k];
            // The side times two gives the column, so side 0 writes to 0 and side 1 to 2, round
            // the caption in the middle. A grade of 0 or below shows zero stars and isn't
            // converted.
            if (display == 0)
                put_in_cell(table.grid, GRID_COLUMN{side * 2}, GRID_ROW{table.row},
                            new (std::nothrow) STAR_PANEL(k == 0, skin_style(STYLE_GRID_ENTRY), side == 0,
                                                          grade > 0 ? rating_to_stars(grade) : 0.0));
            else
                table.grid->add_text_cell(side * 2, table.row, get_rating_grid_style(int16_t(grade)),
                                          std::to_string(grade).c_str());
        }
        // This loop fills the cells itself and doesn't go through rating or text, so it has to
        // advance the row; otherwise the second caption would land on the first.
        ++table.row;
    }
    table.blank();
}

// Writes four blocks with a spacer after each (present, potential, against left-handers, against
// right-handers), then bunting and running without one. The order of the calls is the order on the
// page.
void batting_rows(TABLE_BUILDER& t, const PLAYER& a, const PLAYER& b)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    struct ROW {
        const char* caption;
        int32_t BATTING_RATINGS::*field;
    };
    // Takes two member pointers, one for the group of ratings and one for the field in it. With
    // batting_ratings_vsl and power it reads a.batting_ratings_vsl.power for the left value and
    // the same of b for the right.
    const auto now = [&t, &a, &b](const char* caption, const BATTING_RATINGS PLAYER::*group, auto field,
                                  int32_t scale) { t.rating(caption, (a.*group).*field, (b.*group).*field, scale); };
    now("Contact", &PLAYER::batting_ratings_overall, &BATTING_RATINGS::contact, scales.actual);
    now("Gap Power", &PLAYER::batting_ratings_overall, &BATTING_RATINGS::gap, scales.actual);
    now("HR Power", &PLAYER::batting_ratings_overall, &BATTING_RATINGS::power, scales.actual);
    now("Eye", &PLAYER::batting_ratings_overall, &BATTING_RATINGS::eye, scales.actual);
    now("Avoid K's", &PLAYER::batting_ratings_overall, &BATTING_RATINGS::strikeouts, scales.actual);
    t.blank();
    // The talent group goes with the potential scale, while the overall and split groups use the
    // actual one. A mismatch would still compile, as both scales are plain integers.
    now("Contact Potential", &PLAYER::batting_ratings_talent, &BATTING_RATINGS::contact, scales.potential);
    now("Gap Power Potential", &PLAYER::batting_ratings_talent, &BATTING_RATINGS::gap, scales.potential);
    now("HR Power Potential", &PLAYER::batting_ratings_talent, &BATTING_RATINGS::power, scales.potential);
    now("Eye Potential", &PLAYER::batting_ratings_talent, &BATTING_RATINGS::eye, scales.potential);
    now("Avoid K's Potential", &PLAYER::batting_ratings_talent, &BATTING_RATINGS::strikeouts, scales.potential);
    t.blank();
    now("Contact vs. LHP", &PLAYER::batting_ratings_vsl, &BATTING_RATINGS::contact, scales.actual);
    now("HR Power vs. LHP", &PLAYER::batting_ratings_vsl, &BATTING_RATINGS::power, scales.actual);
    now("Eye vs. LHP", &PLAYER::batting_ratings_vsl, &BATTING_RATINGS::eye, scales.actual);
    t.blank();
    now("Contact vs. RHP", &PLAYER::batting_ratings_vsr, &BATTING_RATINGS::contact, scales.actual);
    now("HR Power vs. RHP", &PLAYER::batting_ratings_vsr, &BATTING_RATINGS::power, scales.actual);
    now("Eye vs. RHP", &PLAYER::batting_ratings_vsr, &BATTING_RATINGS::eye, scales.actual);
    t.blank();
    // These ratings don't belong to the batting groups, so they are passed straight to rating,
    // with the scale named other.
    t.rating("Sacrifice Bunt", a.batting_ratings_misc.bunt, b.batting_ratings_misc.bunt, scales.other);
    t.rating("Bunt for Hit", a.batting_ratings_misc.bunt_for_hit, b.batting_ratings_misc.bunt_for_hit, scales.other);
    t.rating("Running Speed", a.running_ratings.speed, b.running_ratings.speed, scales.other);
    t.rating("Stealing Bases", a.running_ratings.stealing, b.running_ratings.stealing, scales.other);
    t.rating("Baserunning Instincts", a.running_ratings.baserunning, b.running_ratings.baserunning, scales.other);
}

// Runs from the present and potential ratings to the splits, stamina, ground balls, velocity and
// the single pitches. Stuff alone is split by the batter's hand here.
void pitching_rows(TABLE_BUILDER& t, const PLAYER& a, const PLAYER& b)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    // Works as the lambda in batting_rows does, but fixes the field's type, so only eight-bit
    // members of PITCHING_RATINGS are accepted.
    const auto pair = [&t, &a, &b](const char* caption, const PITCHING_RATINGS PLAYER::*group,
                                   uint8_t PITCHING_RATINGS::*field, int32_t scale) {
        t.rating(caption, (a.*group).*field, (b.*group).*field, scale);
    };
    pair("Stuff", &PLAYER::pitching_ratings_overall, &PITCHING_RATINGS::stuff, scales.actual);
    pair("Movement", &PLAYER::pitching_ratings_overall, &PITCHING_RATINGS::movement, scales.actual);
    pair("Control", &PLAYER::pitching_ratings_overall, &PITCHING_RATINGS::control, scales.actual);
    t.blank();
    pair("Stuff Potential", &PLAYER::pitching_ratings_talent, &PITCHING_RATINGS::stuff, scales.potential);
    pair("Movement Potential", &PLAYER::pitching_ratings_talent, &PITCHING_RATINGS::movement, scales.potential);
    pair("Control Potential", &PLAYER::pitching_ratings_talent, &PITCHING_RATINGS::control, scales.potential);
    t.blank();
    pair("Stuff Vs. LHB", &PLAYER::pitching_ratings_vsl, &PITCHING_RATINGS::stuff, scales.actual);
    pair("Stuff Vs. RHB", &PLAYER::pitching_ratings_vsr, &PITCHING_RATINGS::stuff, scales.actual);
    t.rating("Stamina", a.pitching_ratings_misc.stamina, b.pitching_ratings_misc.stamina, scales.other);
    // Ground balls and velocity are shown as text and not on a rating scale, so they go through
    // text, which fills the same three columns.
    t.text("Groundball %", std::to_string(a.pitching_ratings_misc.ground_fly) + "%",
           std::to_string(b.pitching_ratings_misc.ground_fly) + "%");
    t.text("Velocity", velocity_text(a.pitching_ratings_misc.velocity), velocity_text(b.pitching_ratings_misc.velocity));
    struct PITCH {
        const char* caption;
        uint8_t PITCH_RATINGS::*field;
    };
    // The table's order is the order of the rows. To show another pitch, add its caption and
    // member here; the loop below needs no change.
    static const PITCH pitches[] = {
        {"Fastball", &PITCH_RATINGS::fastball},         {"Sinker", &PITCH_RATINGS::sinker},
        {"Cutter", &PITCH_RATINGS::cutter},             {"Curveball", &PITCH_RATINGS::curveball},
        {"Slider", &PITCH_RATINGS::slider},             {"Changeup", &PITCH_RATINGS::changeup},
        {"Splitter", &PITCH_RATINGS::splitter},         {"Forkball", &PITCH_RATINGS::forkball},
        {"Circle Change", &PITCH_RATINGS::circlechange}, {"Screwball", &PITCH_RATINGS::screwball},
        {"Knuckle Curve", &PITCH_RATINGS::knucklecurve}, {"Knuckleball", &PITCH_RATINGS::knuckleball},
    };
    // Writes a row for each pitch in the table, whatever the two values are, so the table keeps
    // its length for any pair of players.
    for (const PITCH& pitch : pitches)
        t.rating(pitch.caption, a.pitching_ratings_pitches.*pitch.field, b.pitching_ratings_pitches.*pitch.field,
                 scales.actual);
}

// Three groups of fielding skills come first, then the listed rating at each position, all on the
// scale named other. That makes nine skill rows, three spacers and nine position rows.
void defensive_rows(TABLE_BUILDER& t, const PLAYER& a, const PLAYER& b)
{
    const int32_t other = get_rating_display_scales().other;
    struct ROW {
        const char* caption;
        uint8_t FIELDING_RATINGS::*field;
    };
    // The catcher and outfield groups have fewer than four entries. The language fills the rest
    // with null pointers, and the loop below knows these by their null caption.
    static const ROW groups[3][4] = {
        {{"Catcher Ability", &FIELDING_RATINGS::catcher_ability}, {"Catcher Arm", &FIELDING_RATINGS::catcher_arm}},
        {{"Infield Range", &FIELDING_RATINGS::infield_range},
         {"Infield Error", &FIELDING_RATINGS::infield_error},
         {"Infield Arm", &FIELDING_RATINGS::infield_arm},
         {"Turn Double Play", &FIELDING_RATINGS::turn_doubleplay}},
        {{"Outfield Range", &FIELDING_RATINGS::outfield_range},
         {"Outfield Error", &FIELDING_RATINGS::outfield_error},
         {"Outfield Arm", &FIELDING_RATINGS::outfield_arm}},
    };
    for (const auto& group : groups) {
        for (const ROW& rating : group)
            if (rating.caption)
                t.rating(rating.caption, a.fielding_ratings.*rating.field, b.fielding_ratings.*rating.field, other);
        t.blank();
    }
    // Positions run from 1, the pitcher, to 9, and both players get a value at each, including
    // those that aren't their own position.
    for (int32_t position = 1; position <= 9; ++position) {
        const std::string caption = std::string("Rating at ") + position_text(position, true);
        t.rating(caption.c_str(), a.calc_listed_position_rating(true, position),
                 b.calc_listed_position_rating(true, position), other);
    }
}

// A block of statistics rows: each label with both players' values.
using STAT_LINES = std::vector<std::pair<const char*, std::string>>;

// Rounds to the nearest whole number, with halves going away from zero: 112.5 becomes "113", where
// a plain cast would cut it to 112.
std::string whole(double value)
{
    return std::to_string(int64_t(std::llround(value)));
}

// Turns the totals into finished texts, so the result stays valid when the player's totals are
// worked out anew. The captions are literals, so storing their pointers is enough. Rates keep
// three decimals, while OPS+ is rounded to a whole number.
STAT_LINES batting_lines(const BATTING_STATS& s)
{
    return {{"Games", std::to_string(s.g)},
            {"Plate Appearances", std::to_string(s.pa)},
            {"At Bats", std::to_string(s.ab)},
            {"Hits", std::to_string(s.h)},
            {"Doubles", std::to_string(s.d)},
            {"Triples", std::to_string(s.t)},
            {"Home Runs", std::to_string(s.hr)},
            {"RBI", std::to_string(s.rbi)},
            {"Runs", std::to_string(s.r)},
            {"Bases on Balls", std::to_string(s.bb)},
            {"Strikeouts", std::to_string(s.k)},
            {"Stolen Bases", std::to_string(s.sb)},
            {"Batting AVG", decimal_to_text(3, s.avg)},
            {"On-Base PCT", decimal_to_text(3, s.obp)},
            {"Slugging PCT", decimal_to_text(3, s.slg)},
            {"On-Base + Slugging", decimal_to_text(3, s.ops)},
            {"OPS+", whole(s.ops_plus)},
            {"wOBA", decimal_to_text(3, s.woba)},
            {"VORP", decimal_to_text(1, s.vorp)}};
}

// The pitching counterpart of batting_lines, with the same kind of result, so stats_rows can treat
// both alike. Innings join two counts with a point: ip 6 and ipf 2 read "6.2", which isn't a
// decimal fraction.
STAT_LINES pitching_lines(const PITCHING_STATS& s)
{
    return {{"Games", std::to_string(s.g)},
            {"Games Started", std::to_string(s.gs)},
            {"Wins", std::to_string(s.w)},
            {"Losses", std::to_string(s.l)},
            {"Saves", std::to_string(s.s)},
            {"Innings Pitched", std::to_string(s.ip) + "." + std::to_string(s.ipf)},
            {"Hits Against", std::to_string(s.ha)},
            {"Runs", std::to_string(s.r)},
            {"Earned Runs", std::to_string(s.er)},
            {"Home Runs Against", std::to_string(s.hra)},
            {"Bases on Balls", std::to_string(s.bb)},
            {"Strikeouts", std::to_string(s.k)},
            {"ERA", decimal_to_text(2, s.era)},
            {"Opponents AVG", decimal_to_text(3, s.avg)},
            {"BABIP", decimal_to_text(3, s.babip)},
            {"WHIP", decimal_to_text(2, s.whip)},
            {"VORP", decimal_to_text(1, s.vorp)},
            {"ERA+", whole(s.era_plus)},
            {"BB/9", decimal_to_text(1, s.bb9)},
            {"K/9", decimal_to_text(1, s.k9)},
            {"K/BB", decimal_to_text(1, s.kbb)},
            {"HR/9", decimal_to_text(1, s.hr9)}};
}

// The season block, then the career block, of the current league.
void stats_rows(TABLE_BUILDER& t, PLAYER& a, PLAYER& b, bool pitching)
{
    // The statistics are those of current_league_id, the league the view also passes to the
    // comparable lists. The grades in overall_rows are taken for the manager's league instead.
    const int32_t league_id = current_league_id;
    const std::string abbreviation = DATABASE::get_league_abbreviation(current_database, league_id);
    // Block 0 is the season and block 1 the career. Both calculations leave their figures in the
    // same totals of the player, so each block is calculated and turned into text before the next
    // one starts.
    for (int32_t block = 0; block < 2; ++block) {
        STAT_LINES sides[2];
        PLAYER* players[2] = {&a, &b};
        for (int32_t k = 0; k < 2; ++k) {
            PLAYER& player = *players[k];
            // The flag picks the kind of statistics for both players at once, whatever their
            // positions, so a fielder can be shown with pitching lines.
            if (pitching) {
                if (block == 0)
                    player.calc_season_pitching_line(league_id);
                else
                    player.calc_career_pitching_stats(league_id, 1, 0, 0);
                sides[k] = pitching_lines(player.pitching_totals);
            } else {
                if (block == 0)
                    player.calc_season_batting_line(league_id);
                else
                    player.calc_career_batting_stats(league_id, 1, 0, 0, 0);
                sides[k] = batting_lines(player.batting_totals);
            }
        }
        const std::string heading = abbreviation + (block == 0 ? " Season Stats" : " Career Stats");
        t.grid->add_text_cell(1, t.row++, skin_style(STYLE_GRID_TITLE), heading.c_str());
        // The two lists can be paired by index because one function built both, with the same
        // captions in the same order. The left side's caption serves for the row.
        for (size_t i = 0; i < sides[0].size(); ++i)
            t.text(sides[0][i].first, sides[0][i].second, sides[1][i].second);
    }
}

}  // namespace

// Walks the manager's list from its last entry back to its first. Ids that no longer lead to a
// player are left out, so callers get no null pointers and the result may be shorter than the
// list.
std::vector<PLAYER*> recently_visited_players(const DATABASE& database, const HUMAN_MANAGER& manager)
{
    std::vector<PLAYER*> players;
    for (int32_t i = manager.recently_visited.count - 1; i >= 0; --i)
        if (PLAYER* player = database.get_player(manager.get_recently_visited(i)))
            players.push_back(player);
    return players;
}

// Makes the short text of a picker's item, a position followed by the full name.
std::string player_pick_text(const PLAYER& player)
{
    // A pitcher whose role is 11 to 13 is shown by that role: position 1 with role 12 looks up 12.
    // With any other role he is looked up as 1, and a fielder always by his position, whatever his
    // role says.
    const int32_t shown = is_pitcher(player) && player.role >= 11 && player.role <= 13 ? player.role : player.position;
    return std::string(position_text(shown)) + " " + player.get_full_name(false).c_str();
}

// Scores every eligible player of the database against the reference and keeps the best nine. The
// reference isn't const because his career totals and comparison position are written on his own
// record along the way.
std::vector<COMPARABLE_PLAYER> comparable_players(const DATABASE& database, PLAYER& reference, int32_t league_id)
{
    std::vector<COMPARABLE_PLAYER> found;
    // The reference is prepared once before the loop, since each candidate is scored against him.
    // These calls overwrite his totals, so code that shows totals later has to work them out
    // again, as stats_rows does.
    reference.calc_career_pitching_stats(league_id, 1, 0, 0);
    reference.calc_career_batting_stats(league_id, 1, 0, 0, 0);
    reference.choose_comparison_position(league_id, 0);
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* candidate = static_cast<PLAYER*>(database.players.get(i));
        // Passes over empty slots, the reference himself, deleted players, players on the other
        // side of the pitcher divide and those without statistics in this league.
        if (!candidate || candidate == &reference || candidate->deleted ||
            is_pitcher(*candidate) != is_pitcher(reference) || !candidate->has_stats_in_league(league_id))
            continue;
        candidate->calc_similarity_score(reference, league_id, 0);
        // The score is left on the candidate's own record, where a later comparison overwrites it,
        // so it is copied into the line straight away. Rank and years stay empty until the list
        // has been cut.
        found.push_back({{}, candidate, candidate->similarity_score, {}});
    }
    // Highest score first. The sort is stable, so players with equal scores keep the order of the
    // database and the list comes out the same each time.
    std::stable_sort(found.begin(), found.end(),
                     [](const COMPARABLE_PLAYER& a, const COMPARABLE_PLAYER& b) { return a.score > b.score; });
    if (found.size() > size_t(MOST_COMPARABLE))
        found.resize(MOST_COMPARABLE);
    // Ranks and years are filled in after the cut, so the seasons are looked up for at most nine
    // players and the ranks run from #1 without gaps.
    int32_t rank = 0;
    for (COMPARABLE_PLAYER& line : found) {
        line.rank = "#" + std::to_string(++rank);
        const int32_t first = line.player->get_first_season_year_in_league(league_id);
        const int32_t last = line.player->get_last_season_year_in_league(league_id);
        // A career from 1990 to 1995 reads "(1990-1995)", and one that began and ended in 1990
        // reads "(1990)".
        line.years = "(" + std::to_string(first) + (last != first ? "-" + std::to_string(last) : "") + ")";
    }
    return found;
}

// For each age the reference had in the league, finds the one player most like him up to then. The
// whole database is scanned once per age, so a long career costs many passes. The same player may
// win at several ages.
std::vector<COMPARABLE_PLAYER> comparable_players_by_age(const DATABASE& database, PLAYER& reference,
                                                         int32_t league_id)
{
    std::vector<COMPARABLE_PLAYER> found;
    const int32_t first_season = reference.get_first_season_year_in_league(league_id);
    // A first season of 0 means that he has none in this league, so there are no ages to go
    // through and the list is empty.
    if (first_season == 0)
        return found;
    const int32_t first_age = reference.get_age_in_season(first_season);
    const int32_t last_age = reference.get_age_in_season(reference.get_last_season_year_in_league(league_id));
    for (int32_t age = first_age; age <= last_age; ++age) {
        // Counts the seasons since the reference's first: when he began at 21, the step at 23 is
        // 2. It is added to a candidate's own first season below, so careers are lined up by their
        // beginning.
        const int32_t step = age - first_age;
        // Unlike in the career list, the reference is prepared anew for each age, with the age
        // passed on, and this must come before the candidates of that age are scored.
        reference.calc_career_pitching_stats(league_id, 1, 0, age);
        reference.calc_career_batting_stats(league_id, 1, 0, 0, age);
        reference.choose_comparison_position(league_id, age);
        COMPARABLE_PLAYER best;
        int32_t best_first = 0;
        for (int32_t i = 0; i < database.players.count; ++i) {
            auto* candidate = static_cast<PLAYER*>(database.players.get(i));
            if (!candidate || candidate == &reference || candidate->deleted ||
                is_pitcher(*candidate) != is_pitcher(reference))
                continue;
            // With a step of 2, a candidate who began in 1990 needs a line in 1992. Those without
            // any season here, or without a line in that year, are out for this age but may return
            // at another.
            const int32_t own_first = candidate->get_first_season_year_in_league(league_id);
            if (own_first == 0 || !candidate->has_batting_line(own_first + step, -1, league_id))
                continue;
            candidate->calc_similarity_score(reference, league_id, age);
            // The first eligible candidate is taken whatever his score. After that only a higher
            // score replaces the best, so of two equal ones the earlier in the database stays.
            if (!best.player || candidate->similarity_score > best.score) {
                best.player = candidate;
                best.score = candidate->similarity_score;
                best_first = own_first;
            }
        }
        // An age for which nobody qualifies gets no line, so the ages in the list may have gaps.
        if (!best.player)
            continue;
        // The age takes the place of the rank, as in "23:". The years run from the candidate's
        // first season to the matched one, so 1990 with a step of 2 gives "(1990-1992)" and a step
        // of 0 just "(1990)".
        best.rank = std::to_string(age) + ":";
        best.years = "(" + std::to_string(best_first) +
                     (step > 0 ? "-" + std::to_string(best_first + step) : std::string()) + ")";
        found.push_back(best);
    }
    return found;
}

// Builds the tab from the page's two player ids, the chosen category and the by-age switch: first
// the scout menu, then each side with its profile, picker and list, and last the table between
// them. The sides come before the table because their loop loads the scouted ratings that the
// table shows.
void MANAGER_PLAYER_SEARCH_PAGE::create_comparison_view()
{
    HUMAN_MANAGER* manager = current_database->active_human_manager;
    PLAYER* sides[2] = {player_of(player1_id), player_of(player2_id)};
    // Just the first player counts as a visit. It is noted before the pickers are filled, as they
    // read the same list of recent visits.
    if (sides[0])
        manager->add_recently_visited_player(sides[0]->id);
    const WORLD* world = current_database->world;
    // The source can be chosen only with complete scouting on and a first player picked; without
    // these the header gets no such menu.
    if (world && world->settings.complete_scouting && sides[0]) {
        // Only a positive shown_scout is looked up as a coach. For 0, for -1 and for a coach who
        // isn't found, the caption names the agency.
        const COACH* scout = shown_scout > 0 ? current_database->get_coach(shown_scout) : nullptr;
        const std::string caption =
            std::string("Scouted by: ") + (scout ? scout->get_full_name(false).c_str() : "BREKKA");
        auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, MENU_HEIGHT},
                                                                .caption = caption.c_str(),
                                                                .direction = WM_MENU_BELOW});
        if (menu && menu->popup) {
            menu->set_text(caption.c_str(), true);
            // The margin is added to the width the menu has after its text is set, so this has to
            // follow set_text.
            menu->resize(clamp16(menu->width + SCOUT_MENU_MARGIN), menu->height, true);
            menu->popup->add_item(&page_event_callback, widget_code(MANAGER_PLAYER_SEARCH_CODE_SCOUT), -1, false,
                                  "BREKKA");
            const TEAM* team = manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
            // The director is offered only when the manager has a club and the club's director
            // exists. His id is the item's value, as -1 is the agency's.
            if (const COACH* director = team ? current_database->get_coach(team->get_scouting_director()) : nullptr) {
                const std::string text = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
                menu->popup->add_item(&page_event_callback, widget_code(MANAGER_PLAYER_SEARCH_CODE_SCOUT),
                                      director->id, false, text.c_str());
            }
            menu->position_popup();
            panel_frame->add_header_object(menu);
        }
    }

    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    // A content width of 1000 gives sides of 310 and a middle column of 1000 - 2 * 316 = 368 that
    // starts at 316. It ends at 684, six short of the right side at 690.
    const int32_t side_width = width * 31 / 100;
    const int32_t middle_left = side_width + COLUMN_GAP;
    const int32_t middle_width = width - 2 * (side_width + COLUMN_GAP);
    for (int32_t k = 0; k < 2; ++k) {
        PLAYER* player = sides[k];
        const int32_t left = k == 0 ? 0 : width - side_width;
        const std::string title = "Player #" + std::to_string(k + 1);
        // The picker and the action button stand in a strip above the profile.
        auto* profile = new (std::nothrow) DUVA_PROFILE_PANEL_GRID(
            clamp16(left), clamp16(MENU_HEIGHT + 2), clamp16(left + side_width - 1), clamp16(PROFILE_HEIGHT - 1),
            PROFILE_ROWS, title.c_str(), PROFILE_LABEL_WIDTH);
        if (profile) {
            panel_frame->add_child(profile, true);
            // Ratings are loaded for a chosen player only. An empty side keeps its panel, with a
            // single row that says so.
            if (player) {
                load_side_ratings(*player, *manager);
                fill_profile(*profile, *player);
            } else {
                profile->set_row_text(1, "No Player Selected!", "", 0);
            }
        }
        // Each side's picker has a code of its own; the items of both carry nothing but a player
        // id besides.
        const int32_t code = k == 0 ? MANAGER_PLAYER_SEARCH_CODE_PLAYER1 : MANAGER_PLAYER_SEARCH_CODE_PLAYER2;
        auto* picker = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, MENU_HEIGHT},
                                                                  .style = STYLE_PANEL_ACTION_BUTTON,
                                                                  .caption = "Select Player",
                                                                  .direction = WM_MENU_BELOW});
        // The strip is filled from the right edge inwards. On a left side 310 wide, a picker of
        // 100 stands at 210 and an action button of 60 at 210 - 60 - 4 = 146. Without a picker the
        // button moves to the edge.
        int32_t right = left + side_width;
        if (picker && picker->popup) {
            picker->set_text("Select Player", true);
            fill_picker(*picker, code, *manager);
            right -= picker->width;
            picker->move_to(clamp16(right), 0);
            panel_frame->add_child(picker, true);
        }
        // The action button carries the player's id, so an empty side has none.
        if (player)
            if (auto* action = make_widget<WM_BUTTON>(
                    nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, MENU_HEIGHT},
                                              .style = STYLE_PANEL_ACTION_BUTTON,
                                              .caption = "Action",
                                              .code = LINK_PLAYER_MENU,
                                              .value = player->id,
                                              .callback = &app_global_event})) {
                action->move_to(clamp16(right - action->get_width() - 4), 0);
                panel_frame->add_child(action, true);
            }

        // The four columns are rank or age, name, score and years, with the name given the most
        // room.
        const int16_t weights[4] = {2, 10, 3, 6};
        auto* list = make_widget<WM_GRID>(
            panel_frame, WM_GRID_LAYOUT{.rect = {left, PROFILE_HEIGHT + COLUMN_GAP, side_width,
                                                 std::max<int32_t>(height - PROFILE_HEIGHT - COLUMN_GAP, 1)},
                                        .columns = 4,
                                        .column_weights = weights});
        if (!list)
            continue;
        // The title row has two cells, the heading and the check box, while the lines have four.
        // The four-column layout therefore has to be set again below before any line is written.
        const int16_t heading[2] = {1, -72};
        list->set_columns(2, heading);
        list->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Comparable Players (Career)");
        // The box is made before the test for a player, so an empty side has it too. Both boxes
        // show the same compare_by_age, which rules both lists.
        if (auto* box = make_widget<WM_CHECK_BOX>(
                nullptr, WM_CHECK_BOX_LAYOUT{.caption = "By Age",
                                             .code = MANAGER_PLAYER_SEARCH_CODE_BY_AGE,
                                             .checked = compare_by_age != 0}))
            if (!list->set_cell_object(1, 0, box))
                delete box;
        // A box the grid didn't accept is still ours and was deleted above; an accepted one is
        // left to the grid.
        list->set_columns(4, weights);
        if (!player)
            continue;
        int32_t row = 1;
        // Both functions return the same kind of line, so the loop below doesn't need to know
        // which list it shows.
        const std::vector<COMPARABLE_PLAYER> lines =
            compare_by_age ? comparable_players_by_age(*current_database, *player, current_league_id)
                           : comparable_players(*current_database, *player, current_league_id);
        for (const COMPARABLE_PLAYER& line : lines) {
            list->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), line.rank.c_str());
            // An asterisk after the name marks a member of the hall of fame.
            const std::string name =
                std::string(line.player->get_full_name(false).c_str()) + (line.player->hall_of_fame ? "*" : "");
            // The name is a link that goes to the application's own handler, unlike the pickers'
            // items, which go to the page.
            list->add_button_cell(1, row, name.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                                  widget_code(LINK_PLAYER), line.player->id, WM_BUTTON_EVENT_CLICK);
            list->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_RIGHT), std::to_string(line.score).c_str());
            list->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY), line.years.c_str());
            ++row;
        }
        list->update_scroll_position();
    }

    // The caption names the category now shown, and the items below offer all categories by their
    // number.
    const std::string caption = std::string("Compare: ") + compare_category_name(compare_category);
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, MENU_HEIGHT},
                                                            .caption = caption.c_str(),
                                                            .direction = WM_MENU_BELOW});
    if (menu && menu->popup) {
        menu->set_text(caption.c_str(), true);
        // Relies on the categories being numbered without gaps from batting ratings to pitching
        // statistics. A category added after the last one needs a new end here and a case in the
        // switch below.
        for (int32_t category = COMPARE_BATTING_RATINGS; category <= COMPARE_PITCHING_STATS; ++category)
            menu->popup->add_item(&page_event_callback, widget_code(MANAGER_PLAYER_SEARCH_CODE_CATEGORY), category,
                                  false, compare_category_name(category));
        menu->position_popup();
        // Centred with the width the menu has after set_text: a menu of 120 in a middle column of
        // 368 that starts at 316 stands at 316 + 124 = 440.
        menu->move_to(clamp16(middle_left + (middle_width - menu->width) / 2), 0);
        panel_frame->add_child(menu, true);
        category_menu = menu;
    }
    const int16_t columns[3] = {4, 5, 4};
    comparison_grid = make_widget<WM_GRID>(
        panel_frame, WM_GRID_LAYOUT{.rect = {middle_left, MENU_HEIGHT + 2, middle_width,
                                             std::max<int32_t>(height - MENU_HEIGHT - 2, 1)},
                                    .columns = 3,
                                    .column_weights = columns});
    if (!comparison_grid)
        return;
    // The headings are written even when a side is empty, with a blank in place of its title.
    comparison_grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_RIGHT), sides[0] ? "PLAYER #1" : " ");
    comparison_grid->add_text_cell(1, 0, skin_style(STYLE_GRID_TITLE), " ");
    comparison_grid->add_text_cell(2, 0, skin_style(STYLE_GRID_TITLE_LEFT), sides[1] ? "PLAYER #2" : " ");
    // Every row needs a value from both players, so with one side empty the table ends at its
    // headings.
    if (!sides[0] || !sides[1])
        return;
    TABLE_BUILDER table{comparison_grid};
    // The overall and potential grades head the batting and pitching ratings alone. A category
    // outside the list adds no rows.
    switch (compare_category) {
    case COMPARE_BATTING_RATINGS:
        overall_rows(table, *sides[0], *sides[1], *manager);
        batting_rows(table, *sides[0], *sides[1]);
        break;
    case COMPARE_PITCHING_RATINGS:
        overall_rows(table, *sides[0], *sides[1], *manager);
        pitching_rows(table, *sides[0], *sides[1]);
        break;
    case COMPARE_DEFENSIVE_RATINGS: defensive_rows(table, *sides[0], *sides[1]); break;
    case COMPARE_BATTING_STATS: stats_rows(table, *sides[0], *sides[1], false); break;
    case COMPARE_PITCHING_STATS: stats_rows(table, *sides[0], *sides[1], true); break;
    default: break;
    }
    // Comes after the last row, when the table has its full length.
    comparison_grid->update_scroll_position();
}
