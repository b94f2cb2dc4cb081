// The player list's identity, status and team cells (ids 1-28 and 31-40):
// name links, biography, position and role, team and league, status and
// mood icons, popularity, personality, tag boxes and injury history.

#include <algorithm>
#include <cstdio>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/app/link_dispatcher.h"
#include "ui/columns/player_columns.h"
#include "ui/framework/page_factory.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/player_list_cells.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table_cell_styles.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The team page and its view whose status column shows assigned positions.
constexpr int32_t TEAM_PAGE_ASSIGNMENT_VIEW = 23;

// Null without a loaded database or world, which the cells below treat as a setting or date they
// cannot read.
const WORLD* game_world() { return current_database ? current_database->world : nullptr; }

// True only if the active human manager has the player on his shortlist; a missing world or
// manager counts as not shortlisted.
bool is_scouted(const PLAYER& player)
{
    const WORLD* world = game_world();
    const HUMAN_MANAGER* manager =
        world && current_database ? current_database->get_human_manager(world->settings.active_manager_id) : nullptr;
    return manager && manager->is_player_shortlisted(player.id);
}

// A name button: a left click opens his page through the panel, a right
// click his action menu, and he can be dragged onto roster areas.
WM_SCREEN_OBJECT* name_cell(PLAYER_LIST_PANEL* panel, const PLAYER& player, const WM_STYLE_SET* style,
                            const KELM_STRING& name)
{
    // The name is copied because to_upper changes its string in place and the caller's name is
    // const. Capitals mark a shortlisted player.
    KELM_STRING text(name.c_str());
    if (is_scouted(player))
        text.to_upper();
    // The left click carries the player in its code, as PLAYER_LIST_PLAYER_LINK plus his id, so
    // the panel's callback can get the id back by subtracting the base.
    auto* button = new (std::nothrow) WM_BUTTON(style, 0, 0, -1, -1, text.c_str(), nullptr,
                                                &PLAYER_LIST_PANEL::handle_callback, panel,
                                                PLAYER_LIST_PLAYER_LINK + player.id, WM_BUTTON_EVENT_CLICK);
    // The nothrow allocation can give null, and the lines below write into the button, so this
    // test has to come before them.
    if (button == nullptr)
        return nullptr;
    // Unlike the left click, this one keeps the link code and the player id in separate fields and
    // goes to the framework's global handler, not to the panel.
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    make_roster_drag_source(button, player.id, 0);
    button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
    // A view's name column has the width the view gives it; a long real
    // name ends in dots inside it rather than at its edge.
    button->elide = true;
    return button;
}

// The button gets no callback and code 0: it serves only to show a picture with a tip. The picture
// may be null, as mood_cell passes it when moods are switched off.
WM_SCREEN_OBJECT* icon_cell(const WM_STYLE_SET* style, const IMAGE* picture, const char* tip)
{
    auto* button = new (std::nothrow) WM_BUTTON(style, 0, 0, -1, -1, "", tip, nullptr, nullptr, 0, 0);
    show_cell_picture(button, picture);
    return button;
}

// Guards the picture table: a missing table, a negative index or one at or beyond
// PLAYER_PICTURE_COUNT gives null instead of a read outside the array.
const IMAGE* picture_of(const PLAYER_LIST_CELL_STYLES& styles, int32_t index)
{
    return styles.pictures && index >= 0 && index < PLAYER_PICTURE_COUNT ? styles.pictures[index] : nullptr;
}

const char* birth_date_text(const CALENDAR_DATE& date)
{
    // One buffer is shared by all calls, so the returned text holds only until the next date is
    // formatted; use or copy it before that.
    static char text[16];
    // A date with any part at 0 counts as unknown and leaves the cell blank. A full one is padded,
    // so April 7, 1998 reads "04/07/1998".
    if (date.year == 0 || date.month == 0 || date.day == 0)
        return "";
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", int(date.month), int(date.day), int(date.year));
    return text;
}

// Worked out from the birth date and the world's current date, while the list's filter compares
// the stored age field. Without a world the age is 0, and a birth date after the current date is
// held at 0 too.
int32_t age_in_years(const PLAYER& player)
{
    const WORLD* world = game_world();
    if (world == nullptr)
        return 0;
    return std::max<int32_t>(0, player.date_of_birth.years_between(world->current_date));
}

const char* position_abbreviation_of(const PLAYER& player)
{
    // Pitchers with roles 11-13 show the role in place of the position, using the role number as a
    // position code: role 12 prints position_text(12). A pitcher with another role shows the text
    // of position 1.
    if (player.position == 1 && player.role >= 11 && player.role <= 13)
        return position_text(player.role);
    return position_text(player.position);
}

// Null without a database or with a team id of 0 or less, so the cells below need only one test
// for "no team".
const TEAM* team_of(const PLAYER& player)
{
    return current_database && player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
}

WM_SCREEN_OBJECT* team_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles)
{
    const TEAM* team = team_of(player);
    // "Retired" appears only for a player without a team; with a team, the team is shown whatever
    // the flag says.
    if (team == nullptr)
        return make_text_cell(styles.label, player.retired ? "Retired" : "-", false);
    // Id 19 shows the name and 20 the abbreviation. An empty name becomes a blank and an empty
    // abbreviation a dash, so the link always has some text.
    const char* text = id == 19 ? (team->name.is_empty() ? " " : team->name.c_str())
                                : (team->abbr.is_empty() ? "-" : team->abbr.c_str());
    return make_link_cell(styles.label, text, LINK_TEAM, team->team_id);
}

// Ids 21-24: without a team "-", in the international complex "INT"
// ("International" as league name), else the team's league.
WM_SCREEN_OBJECT* league_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles)
{
    const TEAM* team = team_of(player);
    if (team == nullptr)
        return make_text_cell(styles.label, "-", false);
    // Tested before the league lookup, so the complex hides the team's own league, and its level,
    // in all four columns.
    if (player.is_in_international_complex())
        return make_text_cell(styles.label, id == 21 ? "International" : "INT", false);
    // A team from team_of implies that current_database is set, so it is used here without another
    // test. The league may still be null: name and abbreviation then show a blank, and the level
    // texts use level 0.
    const LEAGUE* league = current_database->get_league(team->league_id);
    switch (id) {
    case 21: return make_text_cell(styles.label, league ? league->name.c_str() : " ", false);
    case 22: return make_text_cell(styles.label, league ? league->abbr.c_str() : " ", false);
    case 23: return make_text_cell(styles.label, league_level_text(league ? league->league_level : 0, true), false);
    default: return make_text_cell(styles.label, league_level_text(league ? league->league_level : 0, false), false);
    }
}

// The tests run left to right, so the view reader is called only on the team page and only if one
// has been set.
bool team_page_assigns_positions()
{
    return get_area_page_id(-1) == TEAM_PAGE_ID && player_list_page_view_reader &&
           player_list_page_view_reader() == TEAM_PAGE_ASSIGNMENT_VIEW;
}

// One column serves several purposes, and the first that applies wins: the draft mark, then the
// team that claimed him on waivers, then the assigned position, then the status icon. Changing the
// order changes what hides what; a claimed player who is injured shows the team and not the
// injury.
WM_SCREEN_OBJECT* status_cell(const PLAYER_LIST_PANEL* panel, const PLAYER& player,
                              const PLAYER_LIST_CELL_STYLES& styles)
{
    // In the draft list a player with college 0 gets a star, and his status is not shown at all.
    if (panel && panel->kind == PLAYER_LIST_DRAFT && player.college == 0)
        return make_text_cell(styles.label, "*", false);
    if (player.is_on_waivers && player.claimed_team_id != 0)
        return make_text_cell(styles.label, DATABASE::get_team_abbreviation(player.claimed_team_id, current_database),
                              false);
    // In this view the function returns even when no position is assigned, leaving the cell blank,
    // so status icons do not appear there.
    if (team_page_assigns_positions()) {
        const uint8_t assigned = player.game_block.game_position;
        return make_text_cell(styles.label, assigned == 0 ? "" : position_text(assigned), false);
    }
    // player_status_text fills the picture index as well as the text. With an icon the text
    // becomes its tip; without one the cell stays empty.
    int32_t picture = PLAYER_PICTURE_NONE;
    const char* text = player_status_text(player, &picture);
    if (picture != PLAYER_PICTURE_NONE)
        return icon_cell(styles.icon, picture_of(styles, picture), text);
    return make_text_cell(styles.icon, "", false);
}

WM_SCREEN_OBJECT* mood_cell(const PLAYER& player, const PLAYER_LIST_CELL_STYLES& styles)
{
    int32_t picture = PLAYER_PICTURE_NONE;
    const char* text = player_mood_text(player.compute_morale(), &picture);
    const WORLD* world = game_world();
    // The morale setting decides only whether a picture is handed over; the mood text is passed as
    // the tip either way.
    const bool shown = world && world->settings.morale_system;
    return icon_cell(styles.icon, shown ? picture_of(styles, picture) : nullptr, text);
}

WM_SCREEN_OBJECT* personality_cell(int32_t value, bool sorted)
{
    // Color and word come from separate steps: the band from get_rating_on_scale picks the style,
    // while personality_trait_text works out the word from the raw value. A band outside 1-5 falls
    // back to style 0.
    const int32_t band = get_rating_on_scale(int16_t(value), 1);
    return make_text_cell(rating_band_style(band >= 1 && band <= 5 ? band : 0, sorted), personality_trait_text(value),
                          false);
}

const char* competition_text(int32_t level)
{
    static const char* const words[6] = {"-", "Poor", "Fair", "Average", "Good", "Great"};
    // Clamping keeps the index inside the six words: -1 reads "-" and 9 reads "Great".
    return words[std::clamp(level, 0, 5)];
}

WM_SCREEN_OBJECT* tag_cell(PLAYER_LIST_PANEL* panel, PLAYER* player)
{
    // A fresh -1 on each call, so the style index is looked up anew and not kept between cells.
    int32_t cached = -1;
    const WM_STYLE_SET* style = get_style_set(nullptr, "MASS_SELECT_CHECK_BOX", &wm_skin, &cached);
    // As with the name link, the player's id is added to a base code, here PLAYER_LIST_TAG_BOX, so
    // the panel's callback can tell whose box was clicked.
    auto* box = new (std::nothrow) WM_CHECK_BOX(style, 0, 0, "", &PLAYER_LIST_PANEL::handle_callback, panel,
                                                PLAYER_LIST_TAG_BOX + player->id);
    // The box starts from the database's shortlist test. The capitals in name_cell come from the
    // active manager's own test, so a change to one does not carry over to the other.
    if (box && current_database)
        box->set_checked(current_database->is_shortlisted(player));
    return box;
}

WM_SCREEN_OBJECT* injury_cell(const PLAYER& player, const PLAYER_LIST_CELL_STYLES& styles)
{
    const WORLD* world = game_world();
    // The setting is checked before the durability is read, so a hidden rating shows the same dash
    // for each player.
    if (world && world->settings.hide_injury_rating)
        return make_text_cell(styles.label, "-", false);
    KELM_STRING text;
    player.get_durability_text(&text);
    return make_text_cell(styles.label, text.c_str(), false);
}

WM_SCREEN_OBJECT* nation_cell(const PLAYER& player, const PLAYER_LIST_CELL_STYLES& styles)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (player.nation_id < 1 || world == nullptr)
        return make_text_cell(styles.label, "", false);
    // The cast is unchecked and relies on make_link_cell building a WM_BUTTON; if it ever returned
    // another kind of object, show_cell_flag would work on the wrong type.
    auto* button = static_cast<WM_BUTTON*>(
        make_link_cell(styles.icon, world->get_nation_abbreviation(player.nation_id).c_str(), LINK_NATION, player.nation_id));
    show_cell_flag(button, world->get_nation_flag(player.nation_id));
    return button;
}

}  // namespace

// The first rule that matches wins, so the order is the ranking: a suspended player with status
// code 5 reads "Suspended", and hot or cold streaks show only when no injury or fatigue applies.
// The picture is written in every case, so the pointer must not be null; without a status the text
// is empty and the picture PLAYER_PICTURE_NONE.
const char* player_status_text(const PLAYER& player, int32_t* picture)
{
    struct RULE {
        const char* text;
        int32_t picture;
    };
    RULE rule{"", PLAYER_PICTURE_NONE};
    if (player.suspended)
        rule = {"Suspended", PLAYER_PICTURE_SUSPENDED};
    else if (player.status_code == 5)
        rule = {"Injured", PLAYER_PICTURE_INJURED};
    else if (player.status_code == 6)
        rule = {"Day-to-Day Injury", PLAYER_PICTURE_LIGHTLY_INJURED};
    else if (player.status_code == 4)
        rule = {"Exhausted", PLAYER_PICTURE_EXHAUSTED};
    else if (player.status_code == 3)
        rule = {"Tired", PLAYER_PICTURE_TIRED};
    else if (player.is_hot)
        rule = {"On Hot Streak", PLAYER_PICTURE_HOT};
    else if (player.is_cold)
        rule = {"In Slump", PLAYER_PICTURE_COLD};
    *picture = rule.picture;
    return rule.text;
}

const char* player_mood_text(int32_t morale, int32_t* picture)
{
    // Each band holds its lowest morale, sorted from high to low. The loop takes the first one
    // reached, so the order must be kept: 60 misses 91 and 76, meets 56 and reads "Happy".
    static const struct {
        int32_t from;
        const char* text;
        int32_t picture;
    } bands[] = {
        {91, "Ecstatic", PLAYER_PICTURE_MOOD_GREAT},      {76, "Very Happy", PLAYER_PICTURE_MOOD_VERY_GOOD},
        {56, "Happy", PLAYER_PICTURE_MOOD_GOOD},          {41, "Normal", PLAYER_PICTURE_MOOD_UNDECIDED},
        {31, "Unhappy", PLAYER_PICTURE_MOOD_UNHAPPY},     {11, "Very Unhappy", PLAYER_PICTURE_MOOD_VERY_UNHAPPY},
    };
    for (const auto& band : bands)
        if (morale >= band.from) {
            *picture = band.picture;
            return band.text;
        }
    *picture = PLAYER_PICTURE_MOOD_ANGRY;
    // What is left is morale of 10 or less, negative values included.
    return "Angry";
}

const char* personality_trait_text(int32_t value)
{
    static const char* const words[5] = {"Very Low", "Low", "Normal", "High", "Very High"};
    // Steps of 40 points: 85 / 40 + 1 = 3, which reads "Normal". The clamp holds 200, which would
    // give 6, at "Very High" and keeps negative values at "Very Low".
    return words[std::clamp(value / 40 + 1, 1, 5) - 1];
}

// Picks the builder for a column id. The player must not be null, since he is dereferenced before
// the switch. An id without a case, such as 29 or 30, clears known, which sets it apart from a
// handled id whose button could not be allocated.
WM_SCREEN_OBJECT* make_identity_cell(PLAYER_LIST_PANEL* panel, PLAYER* player, int16_t id,
                                     const PLAYER_LIST_CELL_STYLES& styles, bool sorted, bool* known)
{
    *known = true;
    const PLAYER& p = *player;
    const WM_STYLE_SET* label = styles.label;
    switch (id) {
    // Ids 1-5 differ only in the form of the name; link, menu, dragging and capitals are the same
    // in all of them.
    case 1: return name_cell(panel, p, styles.link, p.get_first_name());
    case 2: return name_cell(panel, p, styles.link, p.get_last_name());
    case 3: return name_cell(panel, p, styles.link, p.get_nick_name());
    case 4: return name_cell(panel, p, styles.link, p.get_full_name(false));
    case 5: return name_cell(panel, p, styles.link, p.get_short_name(true));
    case 6: return make_text_cell(label, birth_date_text(p.date_of_birth), false);
    case 7: return make_text_cell(label, int_to_text(age_in_years(p)), true);
    case 8: return make_text_cell(label, p.get_birth_place_text(true), false);
    case 9: return nation_cell(p, styles);
    case 10:
        // The height is limited before it is narrowed to 8 bits; without the clamp 260 would wrap
        // around to 4.
        return make_text_cell(label, UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(p.height, 0, 255))),
                              false);
    case 11: return make_text_cell(label, UTILITY_FUNCTIONS::get_player_weight_string(p.weight), false);
    case 12: return make_text_cell(label, bats_text(p.bats, true), false);
    case 13: return make_text_cell(label, throws_text(p.throws, true), false);
    case 14: return make_text_cell(label, bats_text(p.bats, false), false);
    case 15: return make_text_cell(label, throws_text(p.throws, false), false);
    case 16: return make_text_cell(label, position_abbreviation_of(p), false);
    // Prints the role field of any player, pitcher or not; only the position column above combines
    // role and position.
    case 17: return make_text_cell(label, pitcher_role_text(p.role, false), false);
    case 18: return make_text_cell(label, int_to_text(p.experience), false);
    case 19:
    case 20: return team_cell(p, id, styles);
    case 21:
    case 22:
    case 23:
    case 24: return league_cell(p, id, styles);
    case 25: return status_cell(panel, p, styles);
    case 26: return mood_cell(p, styles);
    case 27: return make_text_cell(label, popularity_text(p.national_pop), false);
    case 28: return make_text_cell(label, popularity_text(p.local_pop), false);
    case 31: return make_text_cell(label, int_to_text(p.uniform_number), false);
    // The personality columns are the only ones here that use the sorted flag, which reaches the
    // band style.
    case 32: return personality_cell(p.personality_leader, sorted);
    case 33: return personality_cell(p.personality_loyalty, sorted);
    case 34: return personality_cell(p.personality_play_for_winner, sorted);
    case 35: return personality_cell(p.personality_greed, sorted);
    case 36: return personality_cell(p.personality_work_ethic, sorted);
    case 37: return personality_cell(p.personality_intelligence, sorted);
    case 38: return make_text_cell(label, competition_text(p.amateur_year), false);
    // Takes the pointer and not the const reference, because tag_cell works with a PLAYER that is
    // not const.
    case PLAYER_COLUMN_TAG_CONTROLS: return tag_cell(panel, player);
    case 40: return injury_cell(p, styles);
    default: *known = false; return nullptr;
    }
}
