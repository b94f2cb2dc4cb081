// The league settings editor: the tab sets, the build of a tab view and
// the write-back of a change, the structure plan read from a league, and
// the game setup page's league menu.

#include "pages/league_settings/league_settings_editor.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_settings_changes.h"
#include "model/newgame/new_game.h"
#include "model/world/world.h"
#include "pages/league_settings/league_financials_tab.h"
#include "pages/league_settings/league_historical_tab.h"
#include "pages/league_settings/league_modifier_rows.h"
#include "pages/game_setup/game_setup_online.h"
#include "pages/game_setup/world_option_rows.h"
#include "pages/league_settings/league_names_tab.h"
#include "pages/league_settings/league_options_tab.h"
#include "pages/league_settings/league_player_options.h"
#include "pages/league_settings/league_evolution_rows.h"
#include "pages/league_settings/league_season_options.h"
#include "pages/league_settings/league_rules_tab.h"
#include "pages/league_settings/league_strategy_tab.h"
#include "pages/league_settings/league_structure_tab.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "ui/framework/panel_frame.h"

// The list is built on the first call and then kept for the program's life, so the pointers to
// tabs and rows that the lookups below hand out stay valid. Changing it at run time would break
// them.
const std::vector<SETTINGS_TAB>& league_settings_tabs()
{
    // Lookups take the first match, by tab id or by row code. The season rows carry the options
    // tab's id, so the options tab, whose build lays them out, has to stand ahead of them. A row
    // table left out of this list could still be drawn, but its changes would end in the "invalid
    // object" box.
    static const std::vector<SETTINGS_TAB> tabs = {
        league_structure_tab(),
        league_names_tab(),
        league_rules_tab(),
        league_strategy_tab(),
        league_historical_tab(),
        league_financials_tab(),
        league_options_tab(),
        // Laid out by the options tab, found by the editor with its rows.
        league_player_option_rows(),
        league_season_option_rows(),
        league_evolution_rows(),
        // Laid out by the strategy tab, found by the editor with its rows.
        league_modifier_rows(),
        setup_global_options_tab(),
        setup_player_options_tab(),
        setup_ai_options_tab(),
        setup_almanac_options_tab(),
        setup_online_options_tab(),
        new_game_options_tab(),
        new_game_source_databases_tab(),
    };
    return tabs;
}

LEAGUE* find_selected_league(LEAGUE_SETTINGS_HOST* host)
{
    if (!host)
        return nullptr;
    DATABASE* database = host->settings_database();
    const int32_t id = host->selected_league_id();
    if (!database || !database->world)
        return nullptr;
    if (id == 0) {
        // The game setup page always edits some league: the world's first.
        if (host->settings_page() != SETTINGS_PAGE::SETUP)
            return nullptr;
        const WORLD* world = database->world;
        // Empty slots and leagues marked deleted are passed over, so the fallback is the first
        // usable league in the world's order, not simply slot 0.
        for (int32_t i = 0; i < world->leagues.count; ++i)
            if (auto* first = static_cast<LEAGUE*>(world->leagues.get(i)); first && !first->deleted)
                return first;
        return nullptr;
    }
    // A selected id that is gone gives null and not the fallback above; otherwise a change meant
    // for a deleted league would land in another one.
    LEAGUE* league = database->get_league(id);
    return league && !league->deleted ? league : nullptr;
}

bool select_settings_league(LEAGUE_SETTINGS_HOST* host, int32_t league_id)
{
    if (!host)
        return false;
    DATABASE* database = host->settings_database();
    // An id of 0 or less is refused without a lookup. It must not reach the host, where 0 means
    // "no selection".
    const LEAGUE* league = database && league_id > 0 ? database->get_league(league_id) : nullptr;
    if (!league || league->deleted) {
        host->show_error("That league is no longer there.");
        return false;
    }
    // Everything that can refuse comes before this line, so a failed call leaves selection and
    // plan as they were. The plan is read before the rebuild is requested, so the new view does
    // not show the previous league's structure.
    host->select_league(league_id);
    read_structure_plan(*league, host->structure_plan());
    host->request_rebuild();
    return true;
}

std::string selected_league_header(LEAGUE_SETTINGS_HOST* host)
{
    // On the game setup page this also names the fallback league when nothing is selected,
    // matching what the tabs then edit.
    const LEAGUE* league = find_selected_league(host);
    if (!league)
        return "No League Selected";
    return std::string("Selected League: ") + league->name.c_str();
}

namespace {

// Needs a host that is not null. The league may be null, as it is for world-wide views. Sub and
// index keep their defaults here; only a write fills them in.
SETTINGS_CONTEXT context_of(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, LEAGUE* league)
{
    SETTINGS_CONTEXT context;
    context.host = host;
    context.database = host->settings_database();
    context.page = page;
    context.league = league;
    context.plan = host->structure_plan();
    context.user = host->settings_user();
    return context;
}

// World-wide tabs are skipped because their tab id is a page's view id, a separate numbering that
// may use the same value as a league tab.
const SETTINGS_TAB* find_league_tab(int32_t tab_id)
{
    for (const SETTINGS_TAB& tab : league_settings_tabs())
        if (!tab.world && tab.tab_id == tab_id)
            return &tab;
    return nullptr;
}

const SETTINGS_TAB* find_world_tab(SETTINGS_PAGE page, int32_t view)
{
    for (const SETTINGS_TAB& tab : league_settings_tabs())
        if (tab.world && tab.world_page == page && tab.tab_id == view)
            return &tab;
    return nullptr;
}

// The tab of the page whose table holds the row of that code: a world-wide
// row may sit in both pages' views under one code.
const SETTINGS_TAB* tab_of_row(SETTINGS_PAGE page, int32_t code)
{
    // League tabs match on either page, world-wide ones only on their own. Whether the row is
    // really offered there is settled later, when the change is answered.
    for (const SETTINGS_TAB& tab : league_settings_tabs())
        if ((!tab.world || tab.world_page == page) && find_option_row<SETTINGS_CONTEXT>(tab.rows, code))
            return &tab;
    return nullptr;
}

}  // namespace

bool build_league_settings_tab(LEAGUE_SETTINGS_HOST* host, SETTINGS_GRID* grid)
{
    if (!host || !grid)
        return false;
    LEAGUE* league = find_selected_league(host);
    const SETTINGS_TAB* tab = find_league_tab(host->selected_tab());
    // Having no league or no such tab counts as success with an untouched grid: end() is called
    // only after a build function has run.
    if (!league || !tab || !tab->build)
        return true;  // nothing to show yet
    SETTINGS_BUILD build;
    build.host = host;
    build.grid = grid;
    build.context = context_of(host, host->settings_page(), league);
    tab->build(build);
    grid->end();
    return true;
}

bool build_world_settings_tab(LEAGUE_SETTINGS_HOST* host, int32_t view, SETTINGS_GRID* grid)
{
    if (!host || !grid)
        return false;
    const SETTINGS_TAB* tab = find_world_tab(host->settings_page(), view);
    // Unlike a league tab, an unknown view is a failure here. No league is looked up, so the
    // database is the one thing the view can't do without.
    if (!tab || !tab->build || !host->settings_database())
        return false;
    SETTINGS_BUILD build;
    build.host = host;
    build.grid = grid;
    build.context = context_of(host, host->settings_page(), nullptr);
    tab->build(build);
    grid->end();
    return true;
}

const char* settings_invalid_object_text(SETTINGS_PAGE page)
{
    return page == SETTINGS_PAGE::SETUP ? "GAME_SETUP_PAGE::handle_callback - invalid object"
                                        : "GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object";
}

bool write_league_setting(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, const SETTINGS_CONTROL_ID* control,
                          const SETTINGS_VALUE& value)
{
    // The row is searched by code in the tables of the given page. A row that is found implies a
    // control and a tab, so the single test of the row below covers the later uses of all three.
    const SETTINGS_TAB* tab = control ? tab_of_row(page, control->code) : nullptr;
    const SETTINGS_ROW* row = tab ? find_option_row<SETTINGS_CONTEXT>(tab->rows, control->code) : nullptr;
    if (!host || !row) {
        error_msgbox(settings_invalid_object_text(page));
        return false;
    }
    // Found again by id: a league deleted since the view was built takes
    // nothing. A world-wide row is written without one.
    const bool world = tab->world;
    LEAGUE* league = world ? nullptr : find_selected_league(host);
    // A league row needs its league, a world-wide row just the database. Either one missing ends
    // quietly, without an error box.
    if (!league && (!world || !host->settings_database()))
        return false;
    SETTINGS_CONTEXT context = context_of(host, page, league);
    // One row code can stand for several controls; sub and index tell the row which of them
    // changed.
    context.sub = control->sub;
    context.index = control->index;
    const OPTION_REPORT report = answer_option(*row, context, value);
    // STORED and REBUILD both mean the value was written, the second also changing what the view
    // shows. A refusal brings a box only if it carries a reason, and a row that is not offered is
    // dropped silently.
    switch (report.result) {
    case OPTION_RESULT::STORED: return true;
    case OPTION_RESULT::REBUILD: host->request_rebuild(); return true;
    case OPTION_RESULT::REFUSED:
    case OPTION_RESULT::NOT_ALLOWED:
        if (!report.why.empty())
            host->show_error(report.why.c_str());
        return false;
    case OPTION_RESULT::NOT_OFFERED: return false;
    }
    // Reached only by a result outside the listed ones. The switch has no default, which lets a
    // compiler warn when a new result is added and not handled.
    return false;
}

int32_t league_tab_set(SETTINGS_PAGE page, bool historical, PANEL_TAB* tabs, int32_t capacity)
{
    // A sub_tab of 0 marks a main tab and 1 a sub tab of the main tab before it. The order in the
    // tables is the order in which the tabs are written out.
    struct TAB_TEXT {
        const char* caption;
        uint8_t sub_tab;
        int32_t id;
    };
    static const TAB_TEXT new_game[] = {
        {"Structure", 0, LEAGUE_TAB_STRUCTURE}, {"Names & Affiliations", 0, LEAGUE_TAB_NAMES},
        {"Rules", 0, LEAGUE_TAB_RULES},         {"Financials", 0, LEAGUE_TAB_FINANCIALS},
        {"Options", 0, LEAGUE_TAB_OPTIONS},     {"Strategy & More", 0, LEAGUE_TAB_STRATEGY},
    };
    static const TAB_TEXT new_game_historical[] = {
        {"Structure", 0, LEAGUE_TAB_STRUCTURE},
        {"Names", 0, LEAGUE_TAB_NAMES},
        {"Rules", 0, LEAGUE_TAB_RULES},
        {"Financials", 0, LEAGUE_TAB_FINANCIALS},
        {"Options", 0, LEAGUE_TAB_OPTIONS},
        {"Historical Settings", 0, LEAGUE_TAB_HISTORICAL},
        {"Strategy", 0, LEAGUE_TAB_STRATEGY},
    };
    // "League Setup" carries the same id as its first sub tab, "Functions", so an id alone does
    // not tell the two apart.
    static const TAB_TEXT setup[] = {
        {"League Setup", 0, LEAGUE_TAB_FUNCTIONS},      {"Functions", 1, LEAGUE_TAB_FUNCTIONS},
        {"Names & Affiliations", 1, LEAGUE_TAB_NAMES}, {"Rules", 1, LEAGUE_TAB_RULES},
        {"Financials", 1, LEAGUE_TAB_FINANCIALS},      {"Options", 1, LEAGUE_TAB_OPTIONS},
        {"Strategy", 1, LEAGUE_TAB_STRATEGY},
    };
    static const TAB_TEXT setup_historical[] = {
        {"League Setup", 0, LEAGUE_TAB_FUNCTIONS},      {"Functions", 1, LEAGUE_TAB_FUNCTIONS},
        {"Names & Affiliations", 1, LEAGUE_TAB_NAMES}, {"Rules", 1, LEAGUE_TAB_RULES},
        {"Financials", 1, LEAGUE_TAB_FINANCIALS},      {"Options", 1, LEAGUE_TAB_OPTIONS},
        {"Historical", 1, LEAGUE_TAB_HISTORICAL},       {"Strategy", 1, LEAGUE_TAB_STRATEGY},
    };
    const TAB_TEXT* set = nullptr;
    int32_t count = 0;
    if (page == SETTINGS_PAGE::SETUP) {
        set = historical ? setup_historical : setup;
        count = historical ? int32_t(std::size(setup_historical)) : int32_t(std::size(setup));
    } else {
        set = historical ? new_game_historical : new_game;
        count = historical ? int32_t(std::size(new_game_historical)) : int32_t(std::size(new_game));
    }
    if (!tabs || capacity < 0)
        return 0;
    // A short array cuts the set off at its end: with room for 3, the plain new-game set gives
    // Structure, Names & Affiliations and Rules, and returns 3. The longest set, the historical
    // one of the setup page, needs room for 8.
    count = std::min(count, capacity);
    for (int32_t i = 0; i < count; ++i)
        set_panel_tab(&tabs[i], set[i].caption, set[i].sub_tab, set[i].id);
    return count;
}

void league_level_choices(SETTINGS_CHOICES* out)
{
    if (!out)
        return;
    // Cleared first, so a list that is filled again does not gather the levels twice.
    out->clear();
    for (int32_t level = LEAGUE_LEVEL_FIRST; level <= LEAGUE_LEVEL_LAST; ++level)
        out->push_back(SETTINGS_CHOICE{league_level_text(level, true), level, false});
}

std::vector<LEAGUE_MENU_ENTRY> setup_league_menu(const WORLD* world)
{
    std::vector<LEAGUE_MENU_ENTRY> entries;
    if (!world)
        return entries;
    // These pointers are borrowed from the world and used only within this call; the entries
    // returned hold copied text and ids.
    std::vector<const LEAGUE*> leagues;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            leagues.push_back(league);
    // Lower level numbers come first. Names are compared byte by byte, so capitals sort ahead of
    // small letters, and leagues equal in both keep the world's order.
    std::stable_sort(leagues.begin(), leagues.end(), [](const LEAGUE* a, const LEAGUE* b) {
        if (a->league_level != b->league_level)
            return a->league_level < b->league_level;
        return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    auto entry_of = [](const LEAGUE& league, bool indented, bool separator) {
        LEAGUE_MENU_ENTRY entry;
        entry.text = indented ? "    " : "";
        entry.text += league.name.c_str();
        entry.text += " (";
        entry.text += league_level_text(league.league_level, false);
        entry.text += ")";
        entry.league_id = league.league_id;
        entry.separator_before = separator;
        return entry;
    };
    for (const LEAGUE* top : leagues) {
        // A league opens a group only if it has neither a parent nor a league it feeds.
        if (top->parent_league_id != 0 || top->feeding_league_id != 0)
            continue;
        // The first group finds the list still empty and gets no separator; each later one does.
        entries.push_back(entry_of(*top, false, !entries.empty()));
        // Children keep the sorted order within their group. With 100 as a top league, 101 having
        // it as parent and 102 feeding it, the group is 100 followed by both, indented. A league
        // whose two links name different top leagues is listed under each of them.
        for (const LEAGUE* child : leagues)
            if (child != top && (child->parent_league_id == top->league_id || child->feeding_league_id == top->league_id))
                entries.push_back(entry_of(*child, true, false));
    }
    return entries;
}
