// The wizard's last pages: the world's picture rules, and on the game being
// created the user's manager (names, nation, birth date, team, commissioner
// mode) with the game's name, first year and auto-save frequency.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/league_wizard.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_composition.h"
#include "model/staff/human_manager.h"
#include "model/staff/new_human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "pictures/face_generator.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int32_t SECTION_GAP = 8;
// Longest text accepted by the first name and last name fields alike.
constexpr int32_t NAME_LENGTH = 18;
constexpr int32_t YEAR_LENGTH = 18;
// Sets the earliest year offered for the manager's birth: a world starting in 2000 offers 1910 and
// later.
constexpr int32_t YEARS_BEFORE_START = 90;
constexpr const char* UNEMPLOYED = "Start Unemployed";
// Two parts caption to three parts control, shared by the forms made through make_form: a width of
// 500 splits into about 200 and 300.
constexpr int16_t FORM_WEIGHTS[2] = {2, 3};

// ---- The pictures page's four sections.

struct PICTURE_LIST {
    // One row of the pictures page. The code names the control when it reports, the setting names
    // the world rule behind it, and each entry pairs a text with the value stored for that rule.
    const char* caption;
    int32_t code;
    WORLD_PICTURE_SETTING setting;
    std::vector<WM_LIST_ITEM> entries;
};

// Built on the first call and kept for the rest of the run, so pointers into the entries stay
// valid. The order counts: build_pictures_page picks lists by index, so inserting or moving one
// means adjusting its section table. handle_page_control searches by code and does not care about
// order.
const std::vector<PICTURE_LIST>& picture_lists()
{
    static const std::vector<PICTURE_LIST> lists = {
        {"Player Pictures",
         WIZARD_CODE_PLAYER_PICTURES,
         WORLD_PICTURE_SETTING::PLAYER_PICTURES,
         {{"All Players", 2}, {"Major League Players Only", 1}, {"No Fictional Pictures", 0}}},
        {"Coach Pictures",
         WIZARD_CODE_COACH_PICTURES,
         WORLD_PICTURE_SETTING::COACH_PICTURES,
         {{"All Coaches/Scouts/Managers", 1}, {"No Fictional Pictures", 0}}},
        {"Create Player Pictures",
         WIZARD_CODE_CREATE_PICTURES,
         WORLD_PICTURE_SETTING::CREATE_PICTURES,
         {{"Upon Player Creation", 1}, {"On Demand", 0}}},
        {"Update Player Pictures",
         WIZARD_CODE_UPDATE_PICTURES,
         WORLD_PICTURE_SETTING::UPDATE_PICTURES,
         {{"Each Jan. 1st", 2}, {"Always if needed", 1}}},
        {"FaceGen Color Mode",
         WIZARD_CODE_COLOUR_MODE,
         WORLD_PICTURE_SETTING::COLOUR_MODE,
         {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}}},
    };
    return lists;
}

constexpr const char* HISTORICAL_PICTURES_TEXT =
    "DUVA can create fictional player & coach pictures using FaceGen technology. Since this is a historical league, "
    "it is disabled by default. The game will search the custom photo folder (i.e. My Documents\\Duvanelle "
    "Developments\\DUVA Baseball 14\\photos) und use matching photos. Please search the internet for historical "
    "DUVA photo sets.";
constexpr const char* PICTURES_TEXT =
    "DUVA can create fictional player & coach pictures using FaceGen technology. Player data like age, weight and "
    "team is used in order to create the best looking fictional photos possible! Please select if you want "
    "pictures for all players, only major league players or no players at all.";
constexpr const char* CREATE_PICTURES_TEXT =
    "Please specify when you want the game to initially create a picture for a player. 'Upon Player Creation' "
    "creates a picture immediately when the player is created or after an inaugural draft is finished. 'On Demand' "
    "creates the picture when it is first being displayed in the game, i.e. when opening a player profile.";
constexpr const char* UPDATE_PICTURES_TEXT =
    "Now please select when pictures should be updated in order to reflect changes like signing with a new team, "
    "aging or losing/gaining weight.";
constexpr const char* COLOUR_MODE_TEXT =
    "DUVA supports changing the color of fictional pictures. You can select normal mode, black & white or sepia.";

// ---- The manager page's texts.

constexpr const char* MANAGER_TEXT =
    "Your DUVA Baseball universe is now ready to start. The last step is to create your manager profile, please "
    "enter your personal data below.";
constexpr const char* TEAM_TEXT = "Now please select the team from your universe you would like to manage.";
constexpr const char* COMMISSIONER_TEXT =
    "The last manager option is whether you would like to play in commissioner mode or not. While in commissioner "
    "mode you can not be fired and switch teams at any time. You may also edit players, teams and leagues. If the "
    "commissioner mode is disabled, you may only manage your team and not modify any game variables. If you do not "
    "meet your owner's expectations you can get fired.";
constexpr const char* UNIVERSE_TEXT =
    "Now please select the name of your DUVA universe and the year you want your universe to start. Also, please "
    "specify how often you want to automatically save your game. Back up your game often! Otherwise a system crash "
    "will result in loss of data.";
// The second member is the value stored as the world's auto-save frequency and matched against it
// to select the entry; the position in the list plays no part.
constexpr WM_LIST_ITEM AUTO_SAVE_ENTRIES[] = {
    {"Once a Year", 1}, {"Once a Month", 2}, {"Once a Week", 3}, {"Daily", 4}};

// Character filter of the starting year field. It lets through no sign, space or point, so the
// text typed there can be read as a plain non-negative number.
bool is_digit_char(uint8_t character)
{
    return character >= '0' && character <= '9';
}

// A two-column form in the column: captions left, controls right.
WM_GRID* make_form(WM_SCRIPT* content, int32_t left, int32_t top, int32_t width, int32_t rows)
{
    const int32_t row_height = dialog_form_row_height();
    return make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {left, top, width, rows * row_height + 2},
                                                        .style = STYLE_GRID_BLANK,
                                                        .columns = 2,
                                                        .column_weights = FORM_WEIGHTS,
                                                        .row_height = row_height});
}

void add_caption(WM_GRID* grid, int32_t row, const char* caption)
{
    grid->add_text_cell(0, row, skin_style(STYLE_WIZARD_FORM_LABEL), caption);
}

// The bottom of an object of the content, in the content's terms.
int32_t bottom_of(const WM_SCREEN_OBJECT* content, const WM_SCREEN_OBJECT* object, int32_t fallback)
{
    return object ? object->y - content->y + object->height : fallback;
}

// Returns a string of its own, so a caller using c_str() on the result must keep it or finish with
// it in the same statement.
std::string team_caption(const TEAM& team)
{
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

}  // namespace

// Four sections of a text and a list each; without the face generator the
// lists show their values but take no choice.
void WIZARD_DIALOG::build_pictures_page()
{
    // The world supplies the stored settings; the league is needed only to choose between the
    // historical text and the general one. Without a league the page stays empty.
    WORLD* world = database ? database->world : nullptr;
    const LEAGUE* league = world && league_id > 0 ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    const bool faces = myfacegen != nullptr;
    const std::vector<PICTURE_LIST>& lists = picture_lists();
    struct SECTION {
        const char* text;
        int32_t first_list;
        int32_t list_count;
    };
    // Each row gives a text, the index of its first list in picture_lists() and how many lists
    // follow: player and coach pictures share the first section as lists 0 and 1, and the other
    // three sections have one list each.
    const SECTION sections[] = {
        {league->historical_league ? HISTORICAL_PICTURES_TEXT : PICTURES_TEXT, 0, 2},
        {CREATE_PICTURES_TEXT, 2, 1},
        {UPDATE_PICTURES_TEXT, 3, 1},
        {COLOUR_MODE_TEXT, 4, 1},
    };
    int32_t top = SECTION_GAP;
    for (const SECTION& section : sections) {
        top = add_paragraph(section.text, top) + SECTION_GAP / 2;
        // If the grid cannot be made, the section keeps its paragraph and the loop goes on below
        // it.
        WM_GRID* grid = make_form(content, column_left(), top, column_width(), section.list_count);
        if (!grid)
            continue;
        for (int32_t i = 0; i < section.list_count; ++i) {
            const PICTURE_LIST& list = lists[size_t(section.first_list + i)];
            add_caption(grid, i, list.caption);
            // The entries are handed over by pointer, which is fine because picture_lists() keeps
            // them for the whole run. The selected value comes straight from the world, so the
            // list opens on the rule in force.
            auto* box = make_cell_widget<WM_LIST_BOX>(
                grid, GRID_COLUMN{1}, GRID_ROW{i},
                WM_LIST_BOX_LAYOUT{.items = list.entries.data(),
                                   .item_count = int32_t(list.entries.size()),
                                   .selected_value = world_picture_setting(*world, list.setting)});
            bind_list(box, list.code);
            if (box && !faces)
                box->set_enabled(false);
        }
        top = bottom_of(content, grid, top) + SECTION_GAP;
    }
}

// The manager the page edits: the database's first, else a new one made of
// the user's remembered choices, whose names the page then types.
void WIZARD_DIALOG::find_or_make_manager()
{
    if (manager || !database)
        return;
    // Must be read before find_or_create_wizard_manager, which may add a manager and so hide
    // whether there was one already.
    const bool had_one = database->human_managers.count > 0;
    NEW_MANAGER_CHOICES choices;
    // These strings must outlive the call below, as the choices hold only pointers to their
    // characters. An empty remembered name falls back to the default.
    const std::string first = local_user.first_name.is_empty() ? "Jim" : local_user.first_name.c_str();
    const std::string last = local_user.last_name.is_empty() ? "Smith" : local_user.last_name.c_str();
    choices.first_name = first.c_str();
    choices.last_name = last.c_str();
    choices.date_of_birth = local_user.birth_date;
    choices.nation_id = local_user.nation_id;
    manager = find_or_create_wizard_manager(database, choices);
    if (!manager)
        return;
    // A manager of an earlier run keeps his names unless they are typed
    // anew: the page starts from them, not from the defaults.
    first_name.set(had_one ? manager->get_first_name().c_str() : first.c_str());
    last_name.set(had_one ? manager->get_last_name().c_str() : last.c_str());
}

// Lays out four sections, each taking the height at which the one before ended. It runs again on
// every rebuild, so whatever must survive one is kept in the manager, the world, the database or
// the dialog's name members, not in the widgets.
void WIZARD_DIALOG::build_manager_page()
{
    find_or_make_manager();
    if (!manager || !database || !database->world)
        return;
    int32_t top = add_paragraph(MANAGER_TEXT, SECTION_GAP) + SECTION_GAP / 2;
    top = build_manager_form(top) + SECTION_GAP;
    top = add_paragraph(TEAM_TEXT, top) + SECTION_GAP / 2;
    top = build_team_menu(top) + SECTION_GAP;
    top = add_paragraph(COMMISSIONER_TEXT, top) + SECTION_GAP / 2;
    // Made by hand and not through add_check_box, so the height has to be advanced here too. If
    // the allocation fails the box is missing and the form below moves up.
    if (auto* box = new (std::nothrow)
            WM_CHECK_BOX(skin_style(STYLE_WIZARD_CHECK_BOX), clamp16(column_left()), clamp16(top),
                         "Play in Commissioner Mode", &handle_callback, this, WIZARD_CODE_COMMISSIONER)) {
        box->set_checked(manager->has_commissioner_rights());
        content->add_child(box, true);
        top += box->height;
    }
    top = add_paragraph(UNIVERSE_TEXT, top + SECTION_GAP) + SECTION_GAP / 2;
    build_universe_form(top);
}

// Names, nationality and date of birth.
int32_t WIZARD_DIALOG::build_manager_form(int32_t top)
{
    WORLD* world = database->world;
    WM_GRID* grid = make_form(content, column_left(), top, column_width(), 4);
    if (!grid)
        return top;
    add_caption(grid, 0, "First Name");
    // The text comes from the dialog's own name and not from the manager, because that is where
    // typed changes are kept between rebuilds.
    auto* first = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{1}, GRID_ROW{0},
        WM_TEXT_EDIT_LAYOUT{.text = first_name.c_str(), .maximum_length = NAME_LENGTH});
    add_caption(grid, 1, "Last Name");
    auto* last = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{1}, GRID_ROW{1},
        WM_TEXT_EDIT_LAYOUT{.text = last_name.c_str(), .maximum_length = NAME_LENGTH});
    // Both name fields are wired the same way. With report_changes set they report while being
    // typed in, so the names are up to date without a press of Return.
    for (auto [field, code] : {std::pair{first, WIZARD_CODE_FIRST_NAME}, std::pair{last, WIZARD_CODE_LAST_NAME}}) {
        bind(field, code);
        if (field)
            field->report_changes = 1;
    }
    if (first)
        first->take_focus();

    add_caption(grid, 2, "Nationality");
    // Sorts the world's own nation list, not a copy, so the loop below collects the nations in the
    // order the user sees.
    world->sort_nations_by_demonym();
    // The entries point at the nations' own demonym texts; only the array is local, and it is used
    // until the flags are set below.
    std::vector<WM_LIST_ITEM> nations;
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (const NATION* nation = world->get_nation_at(i))
            nations.push_back({nation->demonym.c_str(), nation->id});
    auto* nation_list = make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{2},
                                                      WM_LIST_BOX_LAYOUT{.items = nations.data(),
                                                                         .item_count = int32_t(nations.size()),
                                                                         .selected_value = manager->nation_id});
    bind_list(nation_list, WIZARD_CODE_NATION);
    // Each entry with its nation's flag, the shown one too.
    if (nation_list && nation_list->popup) {
        for (int32_t i = 0; i < int32_t(nations.size()); ++i)
            wm_set_entry_line_icon(nation_list->popup->get_item(i), world->get_nation_flag(nations[size_t(i)].value));
        nation_list->show_selected_item();
    }

    add_caption(grid, 3, "Date of Birth");
    const int32_t start = world->settings.starting_year;
    // The last year offered is the later of the starting year and the world's current year: a
    // start in 2000 with the world already in 2003 allows up to 2003.
    const int32_t latest = std::max<int32_t>(start, world->current_date.year);
    // The selector needs its size when it is constructed, so the cell is measured first. A cell
    // from 120 to 320 gives a width of 200, and an empty cell still gives 1.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(1, 3, &x1, &y1, &x2, &y2);
    auto* selector = new (std::nothrow)
        DATE_SELECTOR(&handle_callback, this, WIZARD_CODE_BIRTH_DATE, clamp16(std::max(x2 - x1, 1)),
                      clamp16(std::max(y2 - y1, 1)), manager->date_of_birth, clamp16(latest),
                      clamp16(start - YEARS_BEFORE_START), nullptr);
    // On success the grid has the selector in its cell. If it is refused, nobody else owns it, so
    // it is deleted here and the pointer cleared.
    if (selector && !grid->set_cell_object(1, 3, selector)) {
        delete selector;
        selector = nullptr;
    }
    // Kept for handle_page_control, which reads the date from this member and not from the control
    // passed to it. Null is allowed and makes the handler refuse the change.
    birth_date_selector = selector;
    return bottom_of(content, grid, top);
}

// "Start Unemployed", then a sub-menu per league of its teams, sorted by
// name; a team another human runs or has chosen is not offered.
int32_t WIZARD_DIALOG::build_team_menu(int32_t top)
{
    WM_GRID* grid = make_form(content, column_left(), top, column_width(), 1);
    if (!grid)
        return top;
    add_caption(grid, 0, "Select Team");
    // A team id of zero or less means no team. An id that finds no team is treated the same way
    // and shows the unemployed caption.
    const TEAM* held = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    const std::string caption = held ? team_caption(*held) : UNEMPLOYED;
    auto* menu = make_cell_widget<WM_MENU>(grid, GRID_COLUMN{1}, GRID_ROW{0},
                                           WM_MENU_LAYOUT{.style = STYLE_DIALOG_MENU_BUTTON,
                                                          .caption = caption.c_str(),
                                                          .popup_style = STYLE_DIALOG_MENU_POPUP,
                                                          .item_style = STYLE_DIALOG_MENU_ITEM,
                                                          .alternate_item_style = STYLE_DIALOG_MENU_ITEM_ALTERNATE,
                                                          .separator_style = STYLE_DIALOG_MENU_SEPARATOR});
    if (!menu || !menu->popup)
        return bottom_of(content, grid, top);
    menu->popup->add_item(&handle_callback, this, WIZARD_CODE_UNEMPLOYED, false, UNEMPLOYED);
    WORLD* world = database->world;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted)
            continue;
        // Where the teams are found depends on the stage: while a game is being created they come
        // from the creation database, later from the league itself.
        PTRARRAY listed;
        if (on_game_being_created())
            league->get_teams_from_creation_database(&listed);
        else
            league->get_teams(&listed, true);
        // Both list calls fill an untyped array, so entries are cast back and nulls skipped. The
        // manager is passed along so that the check can tell his own claim on a team from
        // another's.
        std::vector<const TEAM*> teams;
        for (int32_t t = 0; t < listed.count; ++t)
            if (const auto* team = static_cast<const TEAM*>(listed.get(t));
                team && team_is_free_for_manager(database, team, manager))
                teams.push_back(team);
        // Compares the name only, character by character, so capitals come before small letters.
        // Two teams with the same name may appear in either order, since the nickname is not
        // looked at.
        std::sort(teams.begin(), teams.end(),
                  [](const TEAM* a, const TEAM* b) { return std::string(a->name.c_str()) < b->name.c_str(); });
        const std::string title =
            std::string(league->name.c_str()) + " (" + league_level_text(league->league_level, false) + ")";
        WM_MENU* sub = menu->popup->add_submenu(title.c_str(), false);
        if (!sub || !sub->popup)
            continue;
        // The arrow marks the line as one that opens a further menu.
        sub->set_image(get_skin_image(IMAGE_MENU_ARROW_RIGHT, nullptr));
        // The team travels inside the code: team 7 is sent as WIZARD_CODE_TEAM + 7, and
        // handle_page_control subtracts the base again. A code beyond WIZARD_CODE_TEAM_LAST would
        // not be recognised as a team, so the range must cover the ids in use.
        for (const TEAM* team : teams)
            sub->popup->add_item(&handle_callback, this, WIZARD_CODE_TEAM + team->team_id, false,
                                 team_caption(*team).c_str());
    }
    return bottom_of(content, grid, top);
}

// The game's name, its first year and the auto-save frequency.
int32_t WIZARD_DIALOG::build_universe_form(int32_t top)
{
    WORLD* world = database->world;
    WM_GRID* grid = make_form(content, column_left(), top, column_width(), 3);
    if (!grid)
        return top;
    add_caption(grid, 0, "Enter Game Name");
    auto* name = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{1}, GRID_ROW{0},
        WM_TEXT_EDIT_LAYOUT{.text = database->league_name.c_str(), .maximum_length = LONGEST_NEW_GAME_NAME});
    bind(name, WIZARD_CODE_GAME_NAME);
    if (name) {
        // Keeps characters that cannot stand in a file name from being typed at all.
        name->character_filter = &is_file_name_char;
        name->report_changes = 1;
    }
    add_caption(grid, 1, "Enter Starting Year");
    // A named string, so its characters are still there while the field is being made from them.
    const std::string year = std::to_string(world->settings.starting_year);
    // Remembered in the dialog because commit_start_year has to reach the field without being
    // given a control.
    start_year_field = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{1},
                                                      WM_TEXT_EDIT_LAYOUT{.text = year.c_str(),
                                                                          .maximum_length = YEAR_LENGTH});
    bind(start_year_field, WIZARD_CODE_START_YEAR);
    if (start_year_field)
        start_year_field->character_filter = &is_digit_char;
    add_caption(grid, 2, "Auto-Save");
    bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{2},
                                            WM_LIST_BOX_LAYOUT{.items = AUTO_SAVE_ENTRIES,
                                                               .item_count = int32_t(std::size(AUTO_SAVE_ENTRIES)),
                                                               .selected_value = world->settings.auto_save_frequency}),
              WIZARD_CODE_AUTO_SAVE);
    return bottom_of(content, grid, top);
}

// The year typed moves the world once, when it is given (Return) or when
// the wizard closes with it, so that a year typed digit by digit never moves
// the dates through the years between.
void WIZARD_DIALOG::commit_start_year()
{
    if (!start_year_field || !database || !database->world)
        return;
    const char* text = start_year_field->get_text();
    // An empty field leaves the world's year as it is; without this test it would be read as year
    // 0.
    if (!*text)
        return;
    // strtoll reports overflow through errno but does not reset it on success, so an old error
    // would otherwise be taken for one of this call.
    errno = 0;
    const long long typed = std::strtoll(text, nullptr, 10);
    // The value is narrowed in range before the cast: 999999999999 becomes 2147483647 and not
    // whatever its low 32 bits happen to hold.
    const int32_t year = int32_t(std::clamp<long long>(errno == ERANGE ? LLONG_MAX : typed, INT32_MIN, INT32_MAX));
    // Compared after limiting to the allowed years, so a typed year that comes to the present
    // starting year does not move the world's dates again.
    if (std::clamp(year, FIRST_WORLD_START_YEAR, LAST_WORLD_START_YEAR) == database->world->settings.starting_year)
        return;
    // The world decides the final year, which may differ from the typed one, and the field is then
    // set to what was really stored.
    const int32_t stored = set_world_start_year(database, year);
    start_year_field->set_text(std::to_string(stored).c_str());
}

// Takes a choice from the pictures or manager page to the world, the manager or the database. True
// means it was taken; false covers an unknown code, a control of the wrong kind and a value that
// was refused.
bool WIZARD_DIALOG::handle_page_control(WM_SCREEN_OBJECT* control, int32_t code)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return false;
    // Both casts are made up front and at most one is expected to succeed; each case tests the one
    // it needs, so a code sent by the wrong kind of control changes nothing.
    auto* list = dynamic_cast<WM_LIST_BOX*>(control);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(control);
    // The picture codes are looked up in the table and not listed in the switch, so a new picture
    // list needs no case of its own here.
    for (const PICTURE_LIST& picture : picture_lists())
        if (picture.code == code)
            return list && set_world_picture_setting(world, picture.setting, list->selected_value);
    // Team codes form a range and are handled before the switch. The difference is the team id,
    // and the rebuild brings the new team into the menu's caption.
    if (code >= WIZARD_CODE_TEAM && code <= WIZARD_CODE_TEAM_LAST) {
        if (manager)
            choose_manager_team(database, *manager, code - WIZARD_CODE_TEAM);
        rebuild_requested = true;
        return true;
    }
    switch (code) {
    case WIZARD_CODE_FIRST_NAME:
    case WIZARD_CODE_LAST_NAME:
        // The typed name goes to two places: the dialog's member, which refills the field after a
        // rebuild, and the local user, whose name is the default for the next new manager. The
        // manager himself is not renamed here.
        if (!field)
            return false;
        (code == WIZARD_CODE_FIRST_NAME ? first_name : last_name).set(field->get_text());
        (code == WIZARD_CODE_FIRST_NAME ? local_user.first_name : local_user.last_name).set(field->get_text());
        return true;
    case WIZARD_CODE_NATION:
        // The manager is changed first, and the nation is remembered for the local user only if
        // that succeeded, so a refused choice does not become the next default.
        if (!list || !set_manager_nation(*world, manager, list->selected_value))
            return false;
        local_user.nation_id = list->selected_value;
        return true;
    case WIZARD_CODE_BIRTH_DATE:
        // The world's current date is passed as the measure for the birth date. As with the
        // nation, only a date that was accepted is remembered for the local user.
        if (!birth_date_selector || !set_manager_birth_date(manager, birth_date_selector->date, world->current_date))
            return false;
        local_user.birth_date = birth_date_selector->date;
        return true;
    case WIZARD_CODE_UNEMPLOYED:
        // Team 0 stands for no team, matching build_team_menu, which looks up a team only for ids
        // above 0.
        if (manager)
            choose_manager_team(database, *manager, 0);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_COMMISSIONER:
        // Needs no rebuild: the box already shows its new state, and nothing else on the page
        // depends on the mode.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(control); box && manager) {
            manager->set_commissioner_mode(box->is_checked());
            return true;
        }
        return false;
    case WIZARD_CODE_GAME_NAME: return field && set_wizard_game_name(database, field->get_text());
    // Counts as handled even when the field was empty or the year unchanged, since the commit
    // reports no result.
    case WIZARD_CODE_START_YEAR: commit_start_year(); return true;
    case WIZARD_CODE_AUTO_SAVE: return list && set_world_auto_save_frequency(world, list->selected_value);
    default: return false;
    }
}
