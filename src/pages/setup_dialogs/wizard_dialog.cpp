/*
 * Leads the user through creating a league, with a road and a step that together select one row of
 * the STEPS table, and that row gives the title, the page and the button states. Presses arrive in
 * handle_callback() and go on to handle(), which mostly changes road or step and raises
 * rebuild_requested. The rebuild waits for monitor(), so a control is not destroyed while its own
 * callback is still running. setup() then saves typed values, empties the content panel and builds
 * the new page in it. The last step ends in finish(), which either asks for a new game to start or
 * completes a league for a running one.
 */
#include "pages/setup_dialogs/wizard_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/league_wizard.h"
#include "model/newgame/new_game.h"
#include "model/newgame/running_game_leagues.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "pages/setup_dialogs/load_template_dialog.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/upper_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

using B = WIZARD_BUTTON;
using P = WIZARD_PAGE;

// Used for the button's first caption and in the table, so stepping back from a final page, which
// sets its own caption, brings this one back.
constexpr const char* NEXT_STEP = "NEXT STEP";

// Road by road, step by step: the title, the page and the buttons.
constexpr WIZARD_STEP STEPS[] = {
    {0, 0, nullptr, P::WELCOME, B::KEEP, B::OFF, B::OFF, nullptr},
    {2, 1, "Standard League Creation Wizard - Step 1 out of 5", P::PRESETS, B::KEEP, B::OFF, B::OFF, nullptr},
    {2, 2, "Standard League Creation Wizard - Step 2 out of 5", P::NAMES, B::ON, B::OFF, B::ON, NEXT_STEP},
    {2, 3, "Standard League Creation Wizard - Step 3 out of 5", P::DRAFT_OPTIONS, B::ON, B::ON, B::ON, NEXT_STEP},
    {2, 4, "Standard League Creation Wizard - Step 4 out of 5", P::PICTURES, B::ON, B::ON, B::ON, NEXT_STEP},
    {2, 5, "Standard League Creation Wizard - Step 5 out of 5", P::FINAL, B::ON, B::ON, B::ON, nullptr},
    {1, 1, "Fictional League Creation Wizard - Step 1 out of 7", P::STRUCTURE, B::ON, B::OFF, B::ON, NEXT_STEP},
    {1, 2, "Fictional League Creation Wizard - Step 2 out of 7", P::NAMES, B::ON, B::ON, B::ON, NEXT_STEP},
    {1, 3, "Fictional League Creation Wizard - Step 3 out of 7", P::MINOR_LEAGUES, B::ON, B::ON, B::ON, NEXT_STEP},
    {1, 4, "Fictional League Creation Wizard - Step 4 out of 7", P::DRAFT_OPTIONS, B::ON, B::OFF, B::ON, NEXT_STEP},
    {1, 5, "Fictional League Creation Wizard - Step 5 out of 7", P::SCHEDULE, B::ON, B::ON, B::ON, NEXT_STEP},
    {1, 6, "Fictional League Creation Wizard - Step 6 out of 7", P::PICTURES, B::ON, B::ON, B::ON, NEXT_STEP},
    {1, 7, "Fictional League Creation Wizard - Step 7 out of 7", P::FINAL, B::ON, B::ON, B::ON, nullptr},
    {3, 1, "Historical League Creation Wizard - Step 1 out of 6", P::HISTORICAL_SETTINGS, B::KEEP, B::OFF, B::ON,
     NEXT_STEP},
    {3, 2, "Historical League Creation Wizard - Step 2 out of 6", P::NAMES, B::ON, B::OFF, B::ON, NEXT_STEP},
    {3, 3, "Historical League Creation Wizard - Step 3 out of 6", P::HISTORICAL_RULES, B::ON, B::ON, B::ON,
     NEXT_STEP},
    {3, 4, "Historical League Creation Wizard - Step 4 out of 6", P::HISTORICAL_SEASONS, B::ON, B::OFF, B::ON,
     NEXT_STEP},
    {3, 5, "Historical League Creation Wizard - Step 5 out of 6", P::PICTURES, B::ON, B::ON, B::ON, NEXT_STEP},
    {3, 6, "Historical League Creation Wizard - Step 6 out of 6", P::FINAL, B::ON, B::ON, B::ON, nullptr},
    {4, 1, "League Creation Wizard - Step 2 out of 2", P::FINAL, B::OFF, B::OFF, B::ON, nullptr},
};

constexpr const char* FRAME_TITLE = "LEAGUE CREATION WIZARD";
// Text column width in pixels at the normal font size. Each font size step adds or takes away
// COLUMN_FONT_STEP.
constexpr int32_t COLUMN_BASE_WIDTH = 640;
constexpr int32_t COLUMN_FONT_STEP = 80;
constexpr int32_t SECTION_GAP = 8;
constexpr int32_t HELP_CANCEL_QUESTION = 20000027;

constexpr int32_t ROAD_BUTTON_WIDTH = 150;
constexpr int32_t ROAD_BUTTON_HEIGHT = 210;
// The text is centred under its picture: 60 pixels to the left, the 150 of the button and 60 to
// the right make 270.
constexpr int32_t ROAD_TEXT_WIDTH = 270;
constexpr int32_t ROAD_TEXT_LEFT_OF_BUTTON = 60;
constexpr int32_t ROAD_BUTTONS_GAP = 16;  // below the welcome text
constexpr int32_t ALWAYS_OPEN_LEFT = 6;
constexpr int32_t ALWAYS_OPEN_ABOVE_BOTTOM = 28;

struct ROAD_BUTTON {
    const char* image;
    int32_t code;
    const char* text;
};
// Listed from left to right. build_welcome_page() lays out exactly three, so another entry needs
// its loop and its gap sum changed as well.
constexpr ROAD_BUTTON ROAD_BUTTONS[] = {
    {IMAGE_SELECT_MAJOR_LEAGUE_BUTTON, WIZARD_CODE_STANDARD_ROAD,
     "Select your league from one of the pre-defined real world league setups, for example the major leagues, "
     "Japanese pro leagues, winter leagues etc. The league rules closely match those of their real-life "
     "counterparts. Players are fictional."},
    {IMAGE_SELECT_FICTIONAL_LEAGUE_BUTTON, WIZARD_CODE_FICTIONAL_ROAD,
     "A fictional league can have any structure you want, you can choose the number of sub-leagues, divisions and "
     "teams. Players are fictional as well, created by the DUVA player generator. You may also add minor leagues, "
     "select financial rules, schedule length and other league options."},
    {IMAGE_SELECT_HISTORICAL_LEAGUE_BUTTON, WIZARD_CODE_HISTORICAL_ROAD,
     "Use the historical database to create any historical major league from 1871 to 2012. Teams and players are "
     "imported, rated and added to the league. Options include minor leagues, financials and special historical "
     "options, such as era-specific strategies."},
};

constexpr const char* WELCOME_TEXT =
    "Welcome to the DUVA Baseball league creation wizard! It will guide you through the process of adding leagues "
    "to your baseball universe.\n"
    "You have the choice to add a standard league (Major League, Japanese League etc.), a historical league, a "
    "league based on a template or an entirely fictional league of any setup you like.";
constexpr const char* TEMPLATE_ADDED_TEXT =
    "The template has been added to your baseball universe. Please press the 'Finish' button in order to return to "
    "the league setup screen.";
constexpr const char* LEAGUE_READY_TEXT =
    "The league is now ready to be added to your existing baseball universe. All it needs now is a proper playing "
    "schedule and season events. The game will generate these automatically once your press the 'Add League' "
    "button!";
constexpr const char* CANCEL_QUESTION = "Are you sure? This will delete the league you are currently creating.";

// The last step of each road, where NEXT finishes.
bool is_last_step(int32_t road, int32_t step)
{
    // These numbers repeat where each road ends in STEPS and must change together with it. next()
    // asks here and not the table whether to finish.
    return (road == WIZARD_ROAD_TEMPLATE && step == 1) || (road == WIZARD_ROAD_HISTORICAL && step == 6) ||
           (road == WIZARD_ROAD_STANDARD && step == 5) || (road == WIZARD_ROAD_FICTIONAL && step == 7);
}

// KEEP leaves the button as the step before had it, so the result then depends on where the user
// came from.
void set_button_state(DIALOG_BASE* dialog, int32_t code, WIZARD_BUTTON state)
{
    if (state != WIZARD_BUTTON::KEEP)
        dialog->enable_buttons_by_code(state == WIZARD_BUTTON::ON, code);
}

}  // namespace

const WIZARD_STEP* find_wizard_step(int32_t road, int32_t step)
{
    // On the welcome road the step is ignored, so any step finds the welcome row. Elsewhere both
    // must match: road 2 with step 6 has no row and gives null.
    for (const WIZARD_STEP& each : STEPS)
        if (each.road == road && (road == WIZARD_ROAD_WELCOME || each.step == step))
            return &each;
    return nullptr;
}

WIZARD_DIALOG::WIZARD_DIALOG(DATABASE* wizard_database, bool historical)
    : FULLSCREEN_DIALOG_BASE(FRAME_TITLE), database(wizard_database)
{
    template_added_flag = false;
    if (database && !on_game_being_created())
        start_world_in_current_year(database->world);
    // Each of the four buttons takes a fifth of the width, so a dialog 1000 pixels wide gets
    // buttons of 200.
    const int16_t fifth = clamp16(width / 5);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "ADVANCED MODE", WIZARD_CODE_ADVANCED, WIZARD_CODE_ADVANCED,
               &handle_callback, nullptr, fifth);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "CANCEL", WIZARD_CODE_CANCEL, WIZARD_CODE_CANCEL, &handle_callback,
               nullptr, fifth);
    add_button(nullptr, 7, "PREVIOUS STEP", WIZARD_CODE_PREVIOUS, WIZARD_CODE_PREVIOUS, &handle_callback, nullptr,
               fifth);
    add_button(nullptr, 8, NEXT_STEP, WIZARD_CODE_NEXT, WIZARD_CODE_NEXT, &handle_callback, nullptr, fifth);
    // handle_callback() finds its wizard through user_data and rejects a null one, so the buttons
    // would do nothing without this loop. Slots may be empty.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button)
            each.button->user_data = this;
    layout_buttons();
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The controls of a step go into this one panel, so clear_content() can drop them without
    // touching the wizard's own buttons. The height leaves one grid row free at the bottom, and
    // the lower limits of 1 keep the panel valid in a very small window.
    content = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, clamp16(std::max(room_width - 2, 1)),
                  clamp16(std::max(room_height - std::max<int32_t>(gs_grid_row_height, 1) - 1, 1)), "");
    if (content)
        add_child(content, true);
    // Opens straight on the first historical step. Road and step have to be set before setup()
    // looks up the row.
    if (historical) {
        road = WIZARD_ROAD_HISTORICAL;
        step = 1;
    }
    // The order of the test matters: without the panel setup() is not called, because the page
    // builders use content without checking it.
    if (!content || !setup())
        error_msgbox("WIZARD_DIALOG::WIZARD_DIALOG - unable to setup");
}

WIZARD_DIALOG::~WIZARD_DIALOG() = default;

// Compares the database by identity, not by what it holds. The answer decides the final page, its
// button caption, the way finish() goes and whether ADVANCED MODE starts out enabled.
bool WIZARD_DIALOG::on_game_being_created() const
{
    return database && database == creation_database;
}

int32_t WIZARD_DIALOG::column_width() const
{
    const int32_t room = content ? content->width : width;
    // With a font modifier of 1 the column is 640 + 80 = 720 pixels wide, but a panel of 700 cuts
    // it to 692. The inner limit keeps the upper bound at 1 or more, since std::clamp needs its
    // bounds in order.
    return std::clamp<int32_t>(COLUMN_BASE_WIDTH + COLUMN_FONT_STEP * gs_font_size_modifier, 1, std::max(room - 8, 1));
}

int32_t WIZARD_DIALOG::column_left() const
{
    const int32_t room = content ? content->width : width;
    // Half of what the column leaves free: a panel of 1000 with a column of 640 starts it at 180.
    return std::max((room - column_width()) / 2, 0);
}

void WIZARD_DIALOG::clear_content()
{
    // These fields point at controls of the page about to go, so they are set to null before the
    // children are deleted. Code that runs between two pages then sees that there is no field.
    birth_date_selector = nullptr;
    start_year_field = nullptr;
    draft_date_selector = nullptr;
    season_start_selector = nullptr;
    allstar_date_selector = nullptr;
    games_field = nullptr;
    if (!content)
        return;
    while (!content->children.empty())
        content->remove_child(content->children.last(), true, true);
}

bool WIZARD_DIALOG::setup()
{
    // A year or a count typed but not yet given is not lost with its field.
    commit_start_year();
    // Both commits have to run before clear_content(), which forgets the fields they read.
    commit_games_per_team();
    clear_content();
    track_dialog_usage(this, WIZARD_DIALOG_ID);
    // Set before apply_step_buttons(), which may switch the same button off again for the import
    // settings. The other way round that would be undone.
    enable_buttons_by_code(on_game_being_created(), WIZARD_CODE_ADVANCED);
    const WIZARD_STEP* shown = current_step();
    // A road and step without a row lead back to the welcome page, so the wizard always has
    // something to show.
    if (!shown) {
        road = WIZARD_ROAD_WELCOME;
        step = 0;
        shown = current_step();
    }
    // The welcome row has no title and takes the frame's. Template titles keep their case and the
    // others are put in capitals. The temporary string lives until set_title() has returned.
    set_title(shown->title ? (shown->road == WIZARD_ROAD_TEMPLATE ? std::string(shown->title)
                                                                   : upper_text(shown->title))
                                   .c_str()
                           : FRAME_TITLE);
    apply_step_buttons(*shown);
    build_page(shown->page);
    return true;
}

void WIZARD_DIALOG::apply_step_buttons(const WIZARD_STEP& shown)
{
    set_button_state(this, WIZARD_CODE_CANCEL, shown.cancel);
    set_button_state(this, WIZARD_CODE_PREVIOUS, shown.previous);
    set_button_state(this, WIZARD_CODE_NEXT, shown.next);
    // Final rows carry no caption because it depends on more than the row: START GAME for a game
    // being created, Finish after a template, ADD LEAGUE otherwise. A row without a caption that
    // is not final leaves the text as it was.
    if (shown.page == WIZARD_PAGE::FINAL)
        set_button_text(WIZARD_CODE_NEXT, on_game_being_created() ? "START GAME"
                                          : road == WIZARD_ROAD_TEMPLATE ? "Finish"
                                                                         : "ADD LEAGUE");
    else if (shown.next_caption)
        set_button_text(WIZARD_CODE_NEXT, shown.next_caption);
    // The import settings belong to the wizard: the setup page below it
    // has no place for them.
    if (shown.page == WIZARD_PAGE::HISTORICAL_SETTINGS)
        enable_buttons_by_code(false, WIZARD_CODE_ADVANCED);
}

void WIZARD_DIALOG::build_page(WIZARD_PAGE page)
{
    switch (page) {
    case WIZARD_PAGE::WELCOME: build_welcome_page(); return;
    case WIZARD_PAGE::PRESETS: build_presets_page(); return;
    case WIZARD_PAGE::PICTURES: build_pictures_page(); return;
    case WIZARD_PAGE::STRUCTURE: build_structure_page(); return;
    case WIZARD_PAGE::MINOR_LEAGUES: build_minor_leagues_page(); return;
    case WIZARD_PAGE::NAMES: build_names_page(); return;
    case WIZARD_PAGE::DRAFT_OPTIONS: build_draft_page(); return;
    case WIZARD_PAGE::SCHEDULE: build_schedule_page(); return;
    case WIZARD_PAGE::HISTORICAL_SETTINGS: build_historical_settings_page(); return;
    case WIZARD_PAGE::HISTORICAL_RULES: build_historical_rules_page(); return;
    case WIZARD_PAGE::HISTORICAL_SEASONS: build_historical_seasons_page(); return;
    // One table row serves two pages: a new game still needs its manager, while a running game
    // only needs a confirmation.
    case WIZARD_PAGE::FINAL:
        if (on_game_being_created())
            build_manager_page();
        else
            build_confirmation_page();
        return;
    default: return;
    }
}

// Adds text in the centred column and returns the position just below it, so that calls can be
// chained. If memory runs out it returns top unchanged and what follows moves up.
int32_t WIZARD_DIALOG::add_paragraph(const char* text, int32_t top)
{
    const int32_t left = column_left();
    // The height is known only once the text has been broken into lines, so the box starts one
    // pixel high and is resized to its measured content.
    auto* paragraph = new (std::nothrow)
        HYPER_TEXT("WIZARD", clamp16(left), clamp16(top), clamp16(left + column_width() - 1), clamp16(top));
    if (!paragraph)
        return top;
    paragraph->set_text(text);
    paragraph->resize(clamp16(column_width()), clamp16(std::max<int32_t>(paragraph->content_height, 1)), true);
    content->add_child(paragraph, true);
    return top + paragraph->height;
}

// Sends a control's events to handle() under the given code. A null control is ignored, so a
// caller may pass the result of a failed allocation.
void WIZARD_DIALOG::bind(WM_SCREEN_OBJECT* control, int32_t code)
{
    if (!control)
        return;
    control->event_callback = &handle_callback;
    control->user_data = this;
    control->callback_code = code;
}

// List boxes have their own callback fields and signature, so they go through list_callback(),
// which joins them to the same path.
void WIZARD_DIALOG::bind_list(WM_LIST_BOX* list, int32_t code)
{
    if (!list)
        return;
    list->callback = &list_callback;
    list->list_user_data = this;
    list->code = code;
}

// Two lines of welcome, the three roads side by side, each its picture and
// what it builds, and the user's "Always open" box near the bottom.
void WIZARD_DIALOG::build_welcome_page()
{
    const int32_t top = add_paragraph(WELCOME_TEXT, SECTION_GAP) + ROAD_BUTTONS_GAP;
    // Three buttons leave four equal gaps. A panel of 1050 gives (1050 - 450) / 4 = 150, so the
    // buttons start at 150, 450 and 750. The texts are wider than the buttons, so they stay apart
    // only while the gap is at least 120, which means a panel of 930 or more.
    const int32_t quarter = (content->width - 3 * ROAD_BUTTON_WIDTH) / 4;
    for (int32_t i = 0; i < 3; ++i) {
        const ROAD_BUTTON& road_button = ROAD_BUTTONS[i];
        const int32_t left = quarter + i * (quarter + ROAD_BUTTON_WIDTH);
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_BLANK), clamp16(left), clamp16(top), clamp16(left + ROAD_BUTTON_WIDTH - 1),
                      clamp16(top + ROAD_BUTTON_HEIGHT - 1), "", nullptr, &handle_callback, this, road_button.code,
                      WM_BUTTON_EVENT_CLICK);
        // Skips the text as well, so no description stands without its picture.
        if (!button)
            continue;
        button->set_image(get_skin_image(road_button.image, nullptr));
        content->add_child(button, true);
        const int32_t text_left = left - ROAD_TEXT_LEFT_OF_BUTTON;
        const int32_t text_top = top + ROAD_BUTTON_HEIGHT + SECTION_GAP;
        // Measured in the same way as in add_paragraph(), but placed under its button and not in
        // the centred column.
        if (auto* text = new (std::nothrow) HYPER_TEXT("WIZARD", clamp16(text_left), clamp16(text_top),
                                                       clamp16(text_left + ROAD_TEXT_WIDTH - 1), clamp16(text_top))) {
            text->set_text(road_button.text);
            text->resize(ROAD_TEXT_WIDTH, clamp16(std::max<int32_t>(text->content_height, 1)), true);
            content->add_child(text, true);
        }
    }
    auto* always = new (std::nothrow)
        WM_CHECK_BOX(skin_style(STYLE_WIZARD_CHECK_BOX), ALWAYS_OPEN_LEFT,
                     clamp16(content->height - ALWAYS_OPEN_ABOVE_BOTTOM), "Always open wizard when creating a new game",
                     &handle_callback, this, WIZARD_CODE_ALWAYS_OPEN);
    if (always) {
        // Shows the stored choice. handle() writes it back as soon as the box is clicked, so it
        // holds even if the wizard is then cancelled.
        always->set_checked(local_user.new_game_option != 0);
        content->add_child(always, true);
    }
}

void WIZARD_DIALOG::build_confirmation_page()
{
    add_paragraph(road == WIZARD_ROAD_TEMPLATE ? TEMPLATE_ADDED_TEXT : LEAGUE_READY_TEXT, SECTION_GAP);
}

int32_t WIZARD_DIALOG::handle_callback(WM_SCREEN_OBJECT* control, void* dialog, int32_t code)
{
    // The dialog pointer is cast without a check of its type, so whatever uses this callback must
    // carry the wizard itself as user data.
    if (!control || !dialog) {
        error_msgbox("WIZARD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<WIZARD_DIALOG*>(dialog)->handle(control, code);
}

int32_t WIZARD_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    return handle_callback(list, dialog, code);
}

// Codes are tried in a fixed order: first the two ranges, then the single codes, then the handlers
// of the separate pages. A result of 0 leaves the dialogs open, while the WM_RESULT values ask the
// window manager to close something.
int32_t WIZARD_DIALOG::handle(WM_SCREEN_OBJECT* control, int32_t code)
{
    if (code >= WIZARD_CODE_FIRST_HELP_TOPIC && code <= WIZARD_CODE_LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    if (code >= WIZARD_CODE_PRESET_FIRST && code <= WIZARD_CODE_PRESET_LAST)
        return choose_preset(code);
    switch (code) {
    case WIZARD_CODE_STANDARD_ROAD:
    case WIZARD_CODE_HISTORICAL_ROAD:
        road = code == WIZARD_CODE_STANDARD_ROAD ? WIZARD_ROAD_STANDARD : WIZARD_ROAD_HISTORICAL;
        step = 1;
        rebuild_requested = true;
        return 0;
    case WIZARD_CODE_FICTIONAL_ROAD: {
        road = WIZARD_ROAD_FICTIONAL;
        step = 1;
        rebuild_requested = true;
        // Runs at once, while the page is built only at the next monitor(), so the structure page
        // is built after this call has done its work.
        start_fictional_league();
        return 0;
    }
    case WIZARD_CODE_ALWAYS_OPEN:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(control))
            local_user.new_game_option = box->is_checked() ? 1 : 0;
        return 0;
    case WIZARD_CODE_NEXT: return next();
    case WIZARD_CODE_FOLDER_CONFIRM:
    case WIZARD_CODE_FOLDER_HELP: return handle_database_chooser(control, code);
    case WIZARD_CODE_PREVIOUS:
        // The first step has nothing before it, as the welcome page is a road of its own, so step
        // does not fall below 1 here.
        if (step > 1) {
            --step;
            rebuild_requested = true;
        }
        return 0;
    case WIZARD_CODE_CANCEL: return ask_to_cancel();
    // KEEP_LEAGUE is the No of the cancel question, so only that box is asked to go and the league
    // stays.
    case WIZARD_CODE_KEEP_LEAGUE:
    case WIZARD_CODE_EARLY_DRAFT_OK: return WM_RESULT_REMOVE_POPUP;
    case WIZARD_CODE_DISCARD:
        // This is the Yes of the same question. The box stands over the wizard, so the result asks
        // for the dialogs to close and not for a single popup.
        discard_league();
        return WM_RESULT_CLOSE_DIALOGS;
    case WIZARD_CODE_ADVANCED:
        // The typed year and names are stored first, because the wizard closes here without
        // passing through setup() or finish(). The refresh then lets the page below show them.
        commit_start_year();
        store_typed_names();
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))))
            page->request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    default: break;
    }
    // The first handler that returns true takes the code and the rest are not called, so their
    // order matters if two know the same code. What none of them takes goes to
    // handle_page_control().
    if (handle_structure_control(control, code) || handle_minor_level(control, code) ||
        handle_names_control(control, code) || handle_draft_control(control, code) ||
        handle_schedule_control(control, code) || handle_historical_control(control, code) ||
        handle_historical_rule(control, code))
        return 0;
    handle_page_control(control, code);
    return 0;
}

int32_t WIZARD_DIALOG::next()
{
    // Asked before anything else, so on a last step the step number is not raised past the end of
    // the table.
    if (is_last_step(road, step))
        return finish();
    const WIZARD_STEP* shown = current_step();
    // The step is not raised here as it is below: the import is called and next() leaves, so
    // moving on is not assumed.
    if (shown && shown->page == WIZARD_PAGE::HISTORICAL_SETTINGS) {
        import_historical_league();
        return 0;
    }
    // The minor leagues are added on leaving the page where they are chosen, before the step
    // changes. Each road that offers them has one such page.
    if (shown && (shown->page == WIZARD_PAGE::MINOR_LEAGUES || shown->page == WIZARD_PAGE::HISTORICAL_RULES))
        add_minor_leagues();
    ++step;
    rebuild_requested = true;
    return 0;
}

int32_t WIZARD_DIALOG::ask_to_cancel()
{
    // On the welcome page no road has been taken, so the wizard closes without a question.
    if (road == WIZARD_ROAD_WELCOME)
        return WM_RESULT_REMOVE_POPUP;
    auto* box = new (std::nothrow)
        MESSAGE_BOX("Question", CANCEL_QUESTION,
                    DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_CANCEL_QUESTION, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"Yes", 0, WIZARD_CODE_DISCARD, DIALOG_BUTTON_POSITIVE},
                    DIALOG_BUTTON_LAYOUT{"No", 0, WIZARD_CODE_KEEP_LEAGUE, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (!box) {
        error_msgbox("WIZARD_DIALOG::handle_callback - unable to ask");
        return 0;
    }
    // The answers use the wizard's callback, so their user data has to be the wizard. With the box
    // in its place the cast in handle_callback() would treat it as the wrong type.
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
    return 0;
}

void WIZARD_DIALOG::discard_league()
{
    // Ids start at 1, so a lower one means there is no league to delete. Setting the id to -1
    // afterwards makes a second call harmless.
    if (league_id < 1)
        return;
    discard_wizard_league(database, league_id);
    league_id = -1;
    mark_all_pages_for_update();
}

// Writes the names to the manager and also to the local user's settings. Without a manager or a
// database neither is changed.
void WIZARD_DIALOG::store_typed_names()
{
    if (!manager || !database)
        return;
    manager->set_first_name(database, first_name.c_str());
    manager->set_last_name(database, last_name.c_str());
    local_user.first_name.set(first_name.c_str());
    local_user.last_name.set(last_name.c_str());
}

// Marks the pages for update after either ending, since both may have changed what they show, and
// then asks for the wizard to be removed.
int32_t WIZARD_DIALOG::finish()
{
    if (on_game_being_created())
        finish_new_game();
    else
        finish_added_league();
    mark_all_pages_for_update();
    return WM_RESULT_REMOVE_POPUP;
}

void WIZARD_DIALOG::finish_new_game()
{
    commit_start_year();
    store_typed_names();
    // Only the request is raised here. It comes last, so the year and the names are already stored
    // when it is seen.
    start_game_requested = true;
}

void WIZARD_DIALOG::finish_added_league()
{
    if (!database || !database->world)
        return;
    start_world_in_current_year(database->world);
    // The league is looked up again by its id and not kept as a pointer. With no id, no match or a
    // deleted league the filling is skipped, and the wizard still closes.
    LEAGUE* league = league_id > 0 ? database->world->get_league(league_id) : nullptr;
    if (league && !league->deleted)
        fill_league_added_to_running_game(league);
}

int32_t WIZARD_DIALOG::monitor()
{
    if (rebuild_requested) {
        // Lowered before setup(), so a request raised during the rebuild is kept for the next call
        // and not lost.
        rebuild_requested = false;
        setup();
    }
    // Handled after an ordinary rebuild, so if both are due in one call the template's page is the
    // one that stays. Its road has a single step, which is also its last.
    if (template_added_flag) {
        template_added_flag = false;
        road = WIZARD_ROAD_TEMPLATE;
        step = 1;
        setup();
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // Takes the key out, so F1 opens the help once and is not read again on the next call. The
        // queue is closed before the help page opens, and the base class is left out for this one
        // call.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, WIZARD_DIALOG_ID, nullptr);
        return 0;
    }
    close_key_queue();
    return FULLSCREEN_DIALOG_BASE::monitor();
}
