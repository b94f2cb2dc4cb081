// The commands of the finances view (focus, ticket price, the season
// switch, the way to the editor) and of the team editor. Each passes the
// widget's value to one team, park or owner operation, which bounds and
// checks it; who may send it is checked here again, since a command can
// arrive from a page built before the user's rights changed.

#include <cstdlib>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/league/league_names.h"
#include "model/league/league_settings_changes.h"
#include "model/page_ids.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_editing.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/sys/window.h"
#include "reports/kml_export.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_factory.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

namespace {

// Who may send an editor command.
enum EDIT_RIGHT : uint8_t {
    RIGHT_ANYONE,        // the park's map, shown to every user
    RIGHT_UNLOCKED,      // the online lock off, or a commissioner
    RIGHT_COMMISSIONER,  // a commissioner only
};

// What an editor command does with its widget's value.
enum EDIT_KIND : uint8_t {
    EDIT_NAME,
    EDIT_TEXT,
    EDIT_NATION,
    EDIT_CITY_SEARCH,
    EDIT_CITY,
    EDIT_PARK,
    EDIT_PARK_NAME,
    EDIT_ROSTER_HOLD,
    EDIT_NUMBER,
    EDIT_MONEY,
    EDIT_OWNER_FIRST_NAME,
    EDIT_OWNER_LAST_NAME,
    EDIT_OWNER_BIRTH_DATE,
    EDIT_OWNER_TRAIT,
    OPEN_OWNER,
    OPEN_PARK,
    SHOW_PARK_MAP,
};

// One row of the table that drives editor_command: the code finds the row, the right decides
// whether the command goes on, and the kind picks the case that carries it out.
struct EDITOR_COMMAND {
    int32_t code;
    EDIT_KIND kind;
    EDIT_RIGHT right;
    // Read for EDIT_TEXT, EDIT_NUMBER, EDIT_MONEY and EDIT_OWNER_TRAIT, where it is cast to the
    // enumeration that belongs to the kind. The other rows carry 0.
    int32_t field;  // the TEAM_TEXT, TEAM_NUMBER, TEAM_MONEY or OWNER_TRAIT
    // Looked at after the switch, so it counts only for kinds whose case breaks instead of
    // returning.
    bool marks_pages;  // the change shows on other pages
};
// A new command needs a row here, and a case in editor_command if its kind is new. The cash row,
// for example, lets a commissioner alone send an amount of money to TEAM_MONEY_CASH and leaves the
// other pages unmarked.
constexpr EDITOR_COMMAND EDITOR_COMMANDS[] = {
    {TEAM_CODE_EDIT_NAME, EDIT_NAME, RIGHT_UNLOCKED, 0, true},
    {TEAM_CODE_EDIT_ABBREVIATION, EDIT_TEXT, RIGHT_UNLOCKED, TEAM_TEXT_ABBREVIATION, true},
    {TEAM_CODE_EDIT_NICKNAME, EDIT_TEXT, RIGHT_UNLOCKED, TEAM_TEXT_NICKNAME, true},
    {TEAM_CODE_EDIT_HISTORICAL_ID, EDIT_TEXT, RIGHT_UNLOCKED, TEAM_TEXT_HISTORICAL_ID, true},
    {TEAM_CODE_EDIT_FRANCHISE_ID, EDIT_TEXT, RIGHT_UNLOCKED, TEAM_TEXT_HISTORICAL_FRANCHISE_ID, true},
    {TEAM_CODE_EDIT_NATION, EDIT_NATION, RIGHT_UNLOCKED, 0, true},
    {TEAM_CODE_EDIT_CITY_SEARCH, EDIT_CITY_SEARCH, RIGHT_UNLOCKED, 0, false},
    {TEAM_CODE_EDIT_CITY, EDIT_CITY, RIGHT_UNLOCKED, 0, true},
    {TEAM_CODE_EDIT_PARK_NAME, EDIT_PARK_NAME, RIGHT_UNLOCKED, 0, false},
    {TEAM_CODE_EDIT_PARK, EDIT_PARK, RIGHT_COMMISSIONER, 0, true},
    {TEAM_CODE_EDIT_ROSTER_HOLD, EDIT_ROSTER_HOLD, RIGHT_COMMISSIONER, 0, false},
    {TEAM_CODE_EDIT_FAN_INTEREST, EDIT_NUMBER, RIGHT_COMMISSIONER, TEAM_NUMBER_FAN_INTEREST, false},
    {TEAM_CODE_EDIT_FAN_MODIFIER, EDIT_NUMBER, RIGHT_COMMISSIONER, TEAM_NUMBER_FAN_MODIFIER, false},
    {TEAM_CODE_EDIT_FAN_LOYALTY, EDIT_NUMBER, RIGHT_COMMISSIONER, TEAM_NUMBER_FAN_LOYALTY, false},
    {TEAM_CODE_EDIT_MARKET, EDIT_NUMBER, RIGHT_COMMISSIONER, TEAM_NUMBER_MARKET, false},
    {TEAM_CODE_EDIT_NATIONAL_MEDIA_YEARS, EDIT_NUMBER, RIGHT_COMMISSIONER, TEAM_NUMBER_NATIONAL_MEDIA_YEARS, false},
    {TEAM_CODE_EDIT_LOCAL_MEDIA_YEARS, EDIT_NUMBER, RIGHT_COMMISSIONER, TEAM_NUMBER_LOCAL_MEDIA_YEARS, false},
    {TEAM_CODE_EDIT_CASH, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_CASH, false},
    {TEAM_CODE_EDIT_BUDGET, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_BUDGET, false},
    {TEAM_CODE_EDIT_PROJECTED_BUDGET, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_PROJECTED_BUDGET, false},
    {TEAM_CODE_EDIT_NATIONAL_MEDIA, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_NATIONAL_MEDIA_CONTRACT, false},
    {TEAM_CODE_EDIT_LOCAL_MEDIA, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_LOCAL_MEDIA_CONTRACT, false},
    {TEAM_CODE_EDIT_MEDIA_REVENUE, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_MEDIA_REVENUE, false},
    {TEAM_CODE_EDIT_MERCHANDISING, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_MERCHANDISING_REVENUE, false},
    {TEAM_CODE_EDIT_LAST_MERCHANDISING, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_LAST_MERCHANDISING_REVENUE,
     false},
    {TEAM_CODE_EDIT_PLAYER_EXPENSES, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_PLAYER_EXPENSES, false},
    {TEAM_CODE_EDIT_STAFF_EXPENSES, EDIT_MONEY, RIGHT_COMMISSIONER, TEAM_MONEY_STAFF_EXPENSES, false},
    {TEAM_CODE_EDIT_OWNER_FIRST_NAME, EDIT_OWNER_FIRST_NAME, RIGHT_COMMISSIONER, 0, false},
    {TEAM_CODE_EDIT_OWNER_LAST_NAME, EDIT_OWNER_LAST_NAME, RIGHT_COMMISSIONER, 0, false},
    {TEAM_CODE_EDIT_OWNER_BIRTH_DATE, EDIT_OWNER_BIRTH_DATE, RIGHT_COMMISSIONER, 0, false},
    {TEAM_CODE_EDIT_OWNER_PATIENCE, EDIT_OWNER_TRAIT, RIGHT_COMMISSIONER, OWNER_TRAIT_PATIENCE, false},
    {TEAM_CODE_EDIT_OWNER_SPENDING, EDIT_OWNER_TRAIT, RIGHT_COMMISSIONER, OWNER_TRAIT_SPENDING, false},
    {TEAM_CODE_OPEN_OWNER, OPEN_OWNER, RIGHT_COMMISSIONER, 0, false},
    {TEAM_CODE_OPEN_PARK, OPEN_PARK, RIGHT_COMMISSIONER, 0, false},
    {TEAM_CODE_SHOW_PARK_MAP, SHOW_PARK_MAP, RIGHT_ANYONE, 0, false},
};

// Null means that the code is not an editor command, which editor_command reports as -1.
const EDITOR_COMMAND* editor_command_of(int32_t code)
{
    for (const EDITOR_COMMAND& command : EDITOR_COMMANDS)
        if (command.code == code)
            return &command;
    return nullptr;
}

constexpr int32_t OPENED_TAB = 1;

const HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// False when there is no database or no active manager, so commands that need a commissioner are
// then refused.
bool is_commissioner()
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->has_commissioner_rights();
}

// The lock holds only in online mode, and a commissioner is exempt from it. Without a world there
// is no lock.
bool online_locked()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode && !is_commissioner();
}

bool may_send(EDIT_RIGHT right)
{
    switch (right) {
    case RIGHT_ANYONE: return true;
    case RIGHT_UNLOCKED: return !online_locked();
    case RIGHT_COMMISSIONER: return is_commissioner();
    }
    // Reached only by a value outside the enumeration, which gets no right.
    return false;
}

// The edit's text; null when the command did not come from an edit.
const char* edit_text(const WM_SCREEN_OBJECT* object)
{
    // The cast of a null object gives null as well, so commands without a widget need no check of
    // their own.
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? edit->get_text() : nullptr;
}

// A number typed: a text that is no number is 0, and one too long for 64
// bits saturates, so the field's bounds hold it.
int64_t typed_integer(const char* text)
{
    // Parsing stops at the first character that is no digit, so "12abc" gives 12. The text must
    // not be null; the caller checks it first.
    return std::strtoll(text, nullptr, 10);
}

// A list box tells its choice as its selected value; other widgets send
// theirs with the command.
int32_t chosen_value(const WM_SCREEN_OBJECT* object, int32_t value)
{
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    return list ? list->selected_value : value;
}

// Opens another page for the given id. If the page cannot be created the result is WM_RESULT_NONE,
// which asks for no switch.
int32_t open_page_of(int32_t page_id, int32_t id)
{
    const int32_t arguments[] = {id, OPENED_TAB};
    return create_page_from_arguments(page_id, arguments, 2) == PAGE_CREATED ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

}  // namespace

// Returns -1 for a code that is not one of these. A refused command returns WM_RESULT_NONE just as
// a handled one does. Focus and ticket price need control of the team, the way to the editor needs
// a commissioner, and the season switch needs neither.
int32_t TEAM_PAGE::finance_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    const HUMAN_MANAGER* manager = active_manager();
    const bool controls = manager && manager->can_control_team(team->team_id);
    switch (code) {
    case TEAM_CODE_TEAM_FOCUS:
        if (controls)
            set_team_focus(*team, chosen_value(object, value));
        return WM_RESULT_NONE;
    case TEAM_CODE_TICKET_PRICE: {
        const char* text = edit_text(object);
        LEAGUE* league = current_database->world ? current_database->world->get_league(team->league_id) : nullptr;
        // The price is parsed only when the user controls the team, the text came from an edit and
        // the league was found.
        if (controls && text && league)
            set_ticket_price(*team, *league, parse_decimal_text(text, current_database));
        return WM_RESULT_NONE;
    }
    case TEAM_CODE_SWITCH_FINANCE_SEASON:
        // This flips a setting of the page, not of the team, so it needs no right. The refresh
        // lets the view show the other season.
        show_last_season_finances = show_last_season_finances ? 0 : 1;
        request_refresh();
        return WM_RESULT_NONE;
    case TEAM_CODE_EDIT_FINANCES:
        // The right is tested first, so the editor page is not even created for other users. The
        // page in view is switched only if the new one opened.
        if (!is_commissioner() || !open_page<TEAM_PAGE>(team_id, TEAM_TAB_EDITOR, strategy_player_id))
            return WM_RESULT_NONE;
        return WM_RESULT_SWITCH;
    default: return -1;
    }
}

// Finds the command's row, checks the right and only then touches the team. The result is -1 for
// an unknown code and WM_RESULT_NONE for a refused one, so the two can be told apart.
int32_t TEAM_PAGE::editor_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    const EDITOR_COMMAND* command = editor_command_of(code);
    if (!command)
        return -1;
    if (!may_send(command->right))
        return WM_RESULT_NONE;
    DATABASE* database = current_database;
    const char* text = edit_text(object);
    // Can be null, so each case that uses the owner checks it first.
    COACH* owner = database->get_coach(team->owner);
    // Done once before the switch, so that nation, city and park can all come from a list box. A
    // command from another widget, such as the one for the park's map, keeps the value it was sent
    // with.
    value = chosen_value(object, value);
    bool changed = false;
    switch (command->kind) {
    // Without a text the operation is not called and changed stays false; the other cases that
    // take a text work the same way.
    case EDIT_NAME: changed = text && rename_team(database, team, text, false); break;
    case EDIT_TEXT: changed = text && set_team_text(team, TEAM_TEXT(command->field), text); break;
    case EDIT_NATION:
        changed = set_team_nation(database, team, value, false);
        // The search text is cleared even when the nation was not changed, and the city case below
        // does the same.
        city_search_text.set("");
        break;
    // A search changes only the page's own text, not the team. It asks for a refresh of this page
    // and returns before other pages could be marked.
    case EDIT_CITY_SEARCH:
        if (text) {
            city_search_text.set(text);
            request_refresh();
        }
        return WM_RESULT_NONE;
    case EDIT_CITY:
        changed = set_team_city(*database, *team, value);
        city_search_text.set("");
        break;
    case EDIT_PARK: changed = set_team_park(*database, *team, value); break;
    case EDIT_PARK_NAME: changed = text && rename_team_park(*database, *team, text); break;
    case EDIT_ROSTER_HOLD:
        // A command that came from anything but a check box is ignored. The setter's result is not
        // used, so changed is set by hand.
        if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object)) {
            set_team_roster_hold(*team, box->is_checked());
            changed = true;
        }
        break;
    case EDIT_NUMBER:
        changed = text && set_team_number_text(*team, TEAM_NUMBER(command->field), text);
        break;
    case EDIT_MONEY:
        // Money is parsed here, with the database at hand, and passed on as an amount; the number
        // case above hands its text over unparsed.
        changed = text && set_team_money(*team, TEAM_MONEY(command->field), parse_money_text(text, database));
        break;
    case EDIT_OWNER_FIRST_NAME:
    case EDIT_OWNER_LAST_NAME:
        // Both names share the check for an owner and a text, and the kind then picks the setter.
        if (owner && text) {
            if (command->kind == EDIT_OWNER_FIRST_NAME)
                owner->set_first_name(database, text);
            else
                owner->set_last_name(database, text);
        }
        return WM_RESULT_NONE;
    case EDIT_OWNER_BIRTH_DATE:
        // The world's current date is passed along with the chosen one, so without a world the
        // birth date stays as it is.
        if (const auto* selector = dynamic_cast<const DATE_SELECTOR*>(object); selector && owner && database->world)
            set_owner_birth_date(*owner, selector->date, database->world->current_date);
        return WM_RESULT_NONE;
    case EDIT_OWNER_TRAIT:
        // A text of twenty nines becomes 9223372036854775807, the largest 64-bit value, so it does
        // not wrap around to a small or negative number before set_owner_trait gets it.
        if (owner && text)
            set_owner_trait(*owner, OWNER_TRAIT(command->field), typed_integer(text));
        return WM_RESULT_NONE;
    case OPEN_OWNER: return owner ? open_page_of(COACH_PAGE_ID, owner->id) : WM_RESULT_NONE;
    // The park is looked up first, so an id that leads to no park opens nothing.
    case OPEN_PARK: return database->get_park(team->park_id) ? open_page_of(PARK_PAGE_ID, team->park_id) : WM_RESULT_NONE;
    // The park comes from the command's value, not from the team, so the map can be that of
    // another park. Deleted parks are passed over, and the file is opened only after an export
    // that succeeded, which also supplies its name.
    case SHOW_PARK_MAP: {
        const PARK* park = database->get_park(value);
        KELM_STRING file_name;
        if (park && !park->deleted && export_kml_files(KML_PARK, &file_name, 0, park))
            shell_open_regular_file(database->kml_folder, file_name.c_str());
        return WM_RESULT_NONE;
    }
    }
    // Both conditions are needed: a new abbreviation marks the other pages, a new cash amount does
    // not, and neither does a name that was not accepted.
    if (changed && command->marks_pages)
        mark_all_pages_for_update();
    return WM_RESULT_NONE;
}
