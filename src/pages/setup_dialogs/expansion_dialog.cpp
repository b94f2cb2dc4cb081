/*
 * Builds and runs a popup form that collects new teams and draft rules for one league, then hands
 * them to expand_league. The panel is thrown away and laid out again by setup() whenever a choice
 * changes what is shown, while typed texts and targets survive in the teams records. Widget events
 * arrive through two static callbacks that both end in handle(), which sorts them by code. A
 * handler only sets the rebuild flag; monitor() acts on it at its next call, so widgets are not
 * replaced in the middle of their own callback.
 */
#include "pages/setup_dialogs/expansion_dialog.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_expansion.h"
#include "model/league/league_rules.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/text_box.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 600;
constexpr int32_t BASE_HEIGHT = 660;
// Measured up from the bottom of the client area to the top of the Cancel and Expand League
// buttons.
constexpr int32_t BUTTON_ROW_ABOVE_BOTTOM = 29;
constexpr int32_t MARGIN = 10;
constexpr int32_t TEAM_TEXT_LENGTH = 20;
// Also counts in setup()'s height budget, so a change here moves both the draft grid and the space
// left for the team grid.
constexpr int32_t DRAFT_GRID_ROWS = 6;
constexpr int32_t GRID_FRAME = 8;  // a form grid's border and spacing beyond its rows
constexpr int32_t SECTION_GAP = 10;
// handle() treats any code from here to LAST_HELP_TOPIC as a help topic, so widget codes of this
// dialog must stay outside the range.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
constexpr int32_t HELP_ALIGNMENT = 20000019;
constexpr int16_t TEAM_WEIGHTS[4] = {3, 3, 1, 5};
constexpr int16_t RULE_WEIGHTS[2] = {3, 1};

// Must keep its %n: setup() passes the result of find() straight to replace(), which throws when
// the marker is absent.
constexpr const char* INTRO_TEXT =
    "You are about to expand your league %n. Please select the number of expansion teams below.";
constexpr const char* TEAMS_TEXT =
    "Now please enter the most vital data of the new teams. You also have to select a destination Division. The "
    "resulting alignment must have an even number of teams in each sub-league.";
constexpr const char* DRAFT_TEXT =
    "The next step is to specify whether you want to hold an expansion draft, and if that is the case, set the "
    "rules.";
constexpr const char* FINISH_TEXT =
    "If you have entered the complete info, hit the 'Expand League' button now. DUVA will then expand the league and "
    "if desired schedule the expansion draft. The protection lists have to be submitted tomorrow, the draft is the "
    "day after tomorrow.";
constexpr const char* NO_TARGET_TEXT = "You have not selected a target division for one of the expansion teams!";
constexpr const char* ODD_TEXT = "Cannot expand league this way, a sub-league would end up with an odd number of teams!";

// The items of a count list: the first for 0, then n and its unit.
std::vector<std::string> count_texts(const char* none, int32_t last, const char* one, const char* many)
{
    // The index of each text equals the number it stands for: with last = 25 there are 26 entries,
    // and entry 1 takes the singular unit. That lets items_of use its default start and step for
    // these lists.
    std::vector<std::string> texts{none};
    for (int32_t n = 1; n <= last; ++n)
        texts.push_back(std::to_string(n) + (n == 1 ? one : many));
    return texts;
}

// Numbers the texts evenly: with first_value 2 and step 2, the fourth text gets 2 + 3 * 2 = 8. The
// items hold pointers into the strings, so texts must neither change nor go away while the items
// are in use.
std::vector<WM_LIST_ITEM> items_of(const std::vector<std::string>& texts, int32_t first_value = 0, int32_t step = 1)
{
    std::vector<WM_LIST_ITEM> items;
    for (size_t i = 0; i < texts.size(); ++i)
        items.push_back({texts[i].c_str(), first_value + int32_t(i) * step});
    return items;
}

// A commissioner is asked for only when a human manager is active; with no active manager, or no
// database at all, the answer is true.
bool may_expand(const DATABASE* database)
{
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager == nullptr || manager->is_commissioner();
}

// Routes a widget's events to the dialog under the given code. A null widget passes through
// unchanged, so creation calls can be wrapped directly and the caller still sees the failure.
template <class T>
T* bound(T* widget, EXPANSION_DIALOG* dialog, int32_t code)
{
    if (widget) {
        widget->event_callback = &EXPANSION_DIALOG::handle_callback;
        widget->user_data = dialog;
        widget->callback_code = code;
    }
    return widget;
}

// Lists go through list_callback instead of the general one because handle() needs their selected
// value along with the code.
WM_LIST_BOX* bound_list(WM_LIST_BOX* list, EXPANSION_DIALOG* dialog, int32_t code)
{
    if (list) {
        list->callback = &EXPANSION_DIALOG::list_callback;
        list->list_user_data = dialog;
        list->code = code;
    }
    return list;
}

// The selection is given as an item's value, not its position: a target list takes 102, say, and
// not the row that shows it.
WM_LIST_BOX* cell_list(WM_GRID* grid, int32_t column, int32_t row, const std::vector<WM_LIST_ITEM>& items,
                       int32_t selected)
{
    return make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                         WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                            .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                            .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                            .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                            .items = items.data(),
                                                            .item_count = int32_t(items.size()),
                                                            .selected_value = selected});
}

}  // namespace

EXPANSION_DIALOG::EXPANSION_DIALOG(int32_t league_id)
    : DIALOG_BASE("LEAGUE EXPANSION WIZARD", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      league_id(league_id)
{
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t third = room_width / 3;
    const int32_t row_height = dialog_form_row_height();
    const int32_t button_height = std::max<int32_t>(gs_grid_row_height, 21);
    const int32_t button_top = room_height - BUTTON_ROW_ABOVE_BOTTOM;
    // Both buttons are children of the dialog and not of the panel, so they stay in place when
    // setup() empties the panel. Cancel therefore remains available even if setup() fails.
    cancel_button = bound(make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {0, button_top, third, button_height},
                                                                        .style = STYLE_DIALOG_BUTTON_CANCEL,
                                                                        .caption = "Cancel"}),
                          this, EXPANSION_CODE_CLOSE);
    expand_button =
        bound(make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {room_width - third, button_top, third, button_height},
                                                            .style = STYLE_DIALOG_BUTTON_ACKNOWLEDGE,
                                                            .caption = "Expand League"}),
              this, EXPANSION_CODE_EXPAND);
    // Holds everything setup() creates. The height stops a form row and 10 units short of the
    // client area to leave the button row free, and never drops below 1.
    panel = make_widget<WM_SCRIPT>(
        this, WM_LABEL_LAYOUT{.rect = {0, 0, room_width, std::max(room_height - row_height - 10, 1)}, .style = STYLE_BLANK});
    if (!setup())
        error_msgbox("EXPANSION_DIALOG::EXPANSION_DIALOG - unable to setup");
}

EXPANSION_DIALOG::~EXPANSION_DIALOG() = default;

// Looks the league up by id on every call instead of keeping a pointer, so a league that has gone
// or been marked deleted is noticed. Callers must expect null.
LEAGUE* EXPANSION_DIALOG::league() const
{
    LEAGUE* found = current_database && current_database->world ? current_database->world->get_league(league_id)
                                                                 : nullptr;
    return found && !found->deleted ? found : nullptr;
}

// A paragraph at least as tall as given, taller while its lines need more.
int32_t EXPANSION_DIALOG::add_paragraph(const char* text, int32_t top, int32_t height)
{
    // Returns the y position just below the paragraph, which the caller uses to place the next
    // element. With height 40 the sizes tried are 40, 44, 48 and so on up to 100.
    constexpr int32_t GROWTH = 4, MOST_GROWTH = 60;
    for (int32_t tall = height; tall <= height + MOST_GROWTH; tall += GROWTH) {
        TEXT_BOX_BASE* paragraph = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr,
                                                 clamp16(panel->width - MARGIN), clamp16(tall), text);
        // The planned space is still reserved when no text box could be made, so the rest of the
        // form keeps its layout.
        if (!paragraph)
            return top + height;
        // A box that still needs scrolling is discarded and retried one step taller. At the last
        // size the second condition fails, so that box is kept and its text scrolls.
        if (text_box_needs_scrolling(paragraph) && tall + GROWTH <= height + MOST_GROWTH) {
            delete paragraph;
            continue;
        }
        paragraph->move_to(clamp16(MARGIN / 2), clamp16(top));
        panel->add_child(paragraph, true);
        return top + tall;
    }
    return top + height;
}

// Rebuilds the whole panel from the dialog's fields and the league's current rules. It returns
// false without a panel or a league; in the second case the old contents have already been
// removed.
bool EXPANSION_DIALOG::setup()
{
    track_dialog_usage(this, EXPANSION_DIALOG_ID);
    if (!panel)
        return false;
    // Must come before the children are removed: the edit pointers refer to widgets in the panel,
    // and whatever the user typed exists only there until it is copied.
    take_edits();
    while (!panel->children.empty())
        panel->remove_child(panel->children.last(), true, true);
    // These pointed at widgets just taken out of the panel. Clearing them here, ahead of the
    // league check, keeps a later take_edits() from reading them even if setup() stops early.
    team_grid = draft_grid = nullptr;
    edits.fill(nullptr);
    const LEAGUE* shown = league();
    if (!shown)
        return false;
    const int32_t row_height = dialog_form_row_height();
    std::string intro = INTRO_TEXT;
    intro.replace(intro.find("%n"), 2, shown->name.c_str());
    // Built once, in steps of two. The items_of call below must use the same start and step, or
    // the text shown would differ from the value sent, and handle() refuses odd counts.
    static const std::vector<std::string> count_names = [] {
        std::vector<std::string> names;
        for (int32_t n = EXPANSION_FEWEST_TEAMS; n <= EXPANSION_MOST_TEAMS; n += 2)
            names.push_back(std::to_string(n) + " Teams");
        return names;
    }();
    // An intro of the minimum height ends at 4 + 36 = 40, and 40 + 6 = 46 is raised to 50. If it
    // grows one step to 40 units, 4 + 40 + 6 gives 50 exactly; from then on the text pushes the
    // form down.
    const int32_t below_intro = std::max(add_paragraph(intro.c_str(), 4, 36) + 6, 50);
    WM_GRID* count_row =
        make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = {MARGIN, below_intro, panel->width - 21, row_height + GRID_FRAME},
                                                   .style = STYLE_DIALOG_FORM_GRID,
                                                   .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                   .row_height = row_height});
    if (count_row)
        bound_list(cell_list(count_row, 0, 0, items_of(count_names, EXPANSION_FEWEST_TEAMS, 2), team_count), this,
                   EXPANSION_CODE_TEAM_COUNT);

    const int32_t team_top = add_paragraph(TEAMS_TEXT, below_intro + row_height + GRID_FRAME + 10, 40) + 6;
    // The club grid scrolls when the rules and the closing text would not
    // fit below it.
    const int32_t rest = 50 + DRAFT_GRID_ROWS * row_height + GRID_FRAME + 70 + 3 * SECTION_GAP;
    // With rows of 20, rest is 278. In a panel 600 high with team_top at 180, 142 remain: four
    // teams need 5 * 20 + 8 = 108 and fit, ten need 228 and are cut to 142. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    const int32_t team_height = std::clamp((team_count + 1) * row_height + GRID_FRAME, 2 * row_height,
                                           std::max(panel->height - team_top - rest, 2 * row_height));
    build_team_grid(team_top, team_height);
    const int32_t draft_top = add_paragraph(DRAFT_TEXT, team_top + team_height + SECTION_GAP, 40) + 6;
    build_draft_grid(draft_top);
    add_paragraph(FINISH_TEXT, draft_top + DRAFT_GRID_ROWS * row_height + GRID_FRAME + SECTION_GAP, 60);
    return true;
}

// Row 0 holds the headers, so team i sits in row i + 1. The member team_grid is set only once both
// the grid and the league are there.
void EXPANSION_DIALOG::build_team_grid(int32_t top, int32_t height)
{
    const LEAGUE* shown = league();
    WM_GRID* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = {MARGIN, top, panel->width - 21, height},
                                                               .style = STYLE_DIALOG_FORM_GRID,
                                                               .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                               .columns = 4,
                                                               .column_weights = TEAM_WEIGHTS,
                                                               .row_height = dialog_form_row_height()});
    if (!grid || !shown)
        return;
    team_grid = grid;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const char* const headers[] = {"Team Name", "Nickname", "Abbr", "Target Division"};
    for (int32_t c = 0; c < 4; ++c)
        grid->add_text_cell(c, 0, label, headers[c]);
    // Names and values run in parallel, and -1 is the value of the entry that stands for no
    // choice.
    std::vector<std::string> target_names{"No Target Selected!"};
    std::vector<int32_t> target_values{-1};
    for (int32_t s = 0; s < shown->sub_leagues.count; ++s) {
        const SUB_LEAGUE* side = shown->get_sub_league(s);
        for (int32_t d = 0; side && d < side->divisions.count; ++d) {
            const DIVISION* division = side->get_division(d);
            target_names.push_back(std::string(side->abbr.c_str()) + " " + (division ? division->name.c_str() : ""));
            // Packs both indexes into one number: division 2 of sub-league 1 becomes 102. The
            // values stay distinct as long as a sub-league has fewer than 100 divisions.
            target_values.push_back(100 * s + d);
        }
    }
    // Filled only after target_names is complete, because growing that vector can move its strings
    // and leave earlier c_str() pointers dangling.
    std::vector<WM_LIST_ITEM> targets;
    for (size_t i = 0; i < target_names.size(); ++i)
        targets.push_back({target_names[i].c_str(), target_values[i]});
    for (int32_t i = 0; i < team_count && i < EXPANSION_DIALOG_RECORDS; ++i) {
        const EXPANSION_TEAM& team = teams[size_t(i)];
        const KELM_STRING* texts[3] = {&team.name, &team.nickname, &team.abbr};
        // Field k of team i lives in slot 3 * i + k, the same mapping take_edits() reads back; the
        // abbreviation of team 2 is slot 8. Its code is EXPANSION_CODE_NAME + 22, since each field
        // has a block of ten codes, which keeps them distinct for up to ten teams.
        for (int32_t k = 0; k < 3; ++k)
            edits[size_t(3 * i + k)] = bound(
                make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{k}, GRID_ROW{i + 1},
                                               WM_TEXT_EDIT_LAYOUT{.text = texts[k]->c_str(),
                                                                   .maximum_length = TEAM_TEXT_LENGTH}),
                this, EXPANSION_CODE_NAME + 10 * k + i);
        bound_list(cell_list(grid, 3, i + 1, targets, team.placement), this, EXPANSION_CODE_TARGET + i);
    }
}

// Lays out the draft check box, three rule lists and an optional hint from top to bottom. The
// column setup changes between them, so the order of the set_columns calls and the cells matters.
void EXPANSION_DIALOG::build_draft_grid(int32_t top)
{
    const LEAGUE* shown = league();
    const int32_t row_height = dialog_form_row_height();
    WM_GRID* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = {MARGIN, top, panel->width - 21,
                                                                        DRAFT_GRID_ROWS * row_height + GRID_FRAME},
                                                               .style = STYLE_DIALOG_FORM_GRID,
                                                               .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                               .row_height = row_height});
    if (!grid || !shown)
        return;
    draft_grid = grid;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    bound(make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{0}, GRID_ROW{0},
                                         WM_CHECK_BOX_LAYOUT{.caption = "Schedule Expansion Draft",
                                                             .checked = expansion_draft}),
          this, EXPANSION_CODE_HOLD_DRAFT);
    grid->set_columns(2, RULE_WEIGHTS);
    // The three text lists do not depend on the league, so they are built once and outlive every
    // rebuild of the grid that points into them.
    static const std::vector<std::string> protected_texts = count_texts("No Players", 60, " Player", " Players");
    static const std::vector<std::string> years_texts = count_texts("No Auto-Protect", 6, " Year", " Years");
    static const std::vector<std::string> limit_texts = count_texts("No Limit", 25, " Pick", " Picks");
    struct RULE_ROW {
        const char* caption;
        const std::vector<std::string>* texts;
        int32_t value;
        int32_t code;
    };
    // The draft switch is a field of the dialog, but these values are read from the league, so
    // after a refused change the rebuild shows the value still in force.
    const RULE_ROW rows[] = {
        {"Number of protected Players", &protected_texts, shown->expansion_protected_players,
         EXPANSION_CODE_PROTECTED_PLAYERS},
        {"Auto-protect Players with less than X Pro Service Years", &years_texts, shown->expansion_auto_protect_years,
         EXPANSION_CODE_AUTO_PROTECT},
        {"Limit of Picks from a single Team", &limit_texts, shown->expansion_pick_limit, EXPANSION_CODE_PICK_LIMIT},
    };
    for (int32_t r = 0; r < 3; ++r) {
        grid->add_text_cell(0, r + 1, label, rows[r].caption);
        WM_LIST_BOX* list = bound_list(cell_list(grid, 1, r + 1, items_of(*rows[r].texts), rows[r].value), this,
                                       rows[r].code);
        // The rule lists stay visible without a draft but cannot be changed; toggling the check
        // box triggers the rebuild that updates them.
        if (list)
            list->set_enabled(expansion_draft);
    }
    if (const std::string hint = pick_limit_hint(); !hint.empty()) {
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, 4, label, hint.c_str());
    }
}

// With 30 for count_teams, a limit of 2 and 4 new teams this gives 30 * 2 / 4 = 15; fractions are
// dropped. A limit of 0 means no limit and yields no hint, and the team_count test also guards the
// division.
std::string EXPANSION_DIALOG::pick_limit_hint() const
{
    const LEAGUE* shown = league();
    if (!shown || shown->expansion_pick_limit == 0 || team_count <= 0)
        return "";
    const int32_t picks = shown->count_teams(-1) * shown->expansion_pick_limit / team_count;
    return "This limit results in " + std::to_string(picks) + " maximum picks per expansion team.";
}

// Copies the text of every existing edit into its team record. Empty slots are skipped, so teams
// hidden by a smaller count keep their data: going from six teams to four and back brings the last
// two back as typed.
void EXPANSION_DIALOG::take_edits()
{
    for (int32_t i = 0; i < EXPANSION_DIALOG_RECORDS; ++i) {
        EXPANSION_TEAM& team = teams[size_t(i)];
        KELM_STRING* texts[3] = {&team.name, &team.nickname, &team.abbr};
        for (int32_t k = 0; k < 3; ++k)
            if (const WM_TEXT_EDIT* edit = edits[size_t(3 * i + k)])
                texts[k]->set(edit->get_text());
    }
}

// ---- Callbacks -----------------------------------------------------------------

int32_t EXPANSION_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("EXPANSION_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<EXPANSION_DIALOG*>(dialog)->handle(sender, code, 0);
}

int32_t EXPANSION_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("EXPANSION_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<EXPANSION_DIALOG*>(dialog)->handle(list, code, list->selected_value);
}

// Returns 0 to stay open or WM_RESULT_REMOVE_POPUP to close whatever popup raised the event. Help
// and close are answered before the league is looked up, so both still work when the league is
// gone.
int32_t EXPANSION_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value)
{
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    if (code == EXPANSION_CODE_CLOSE)
        return WM_RESULT_REMOVE_POPUP;
    LEAGUE* target = league();
    if (!target)
        return 0;
    // Indexed by the distance of the code from EXPANSION_CODE_PROTECTED_PLAYERS, so the three
    // codes must be consecutive and in this order.
    const LEAGUE_RULE rules[] = {LEAGUE_RULE_EXPANSION_PROTECTED_PLAYERS, LEAGUE_RULE_EXPANSION_AUTO_PROTECT_YEARS,
                                 LEAGUE_RULE_EXPANSION_PICK_LIMIT};
    switch (code) {
    case EXPANSION_CODE_EXPAND: return expand();
    case EXPANSION_CODE_TEAM_COUNT:
        // Any other value leaves team_count as it was, and the rebuild puts the list back to it.
        if (value >= EXPANSION_FEWEST_TEAMS && value <= EXPANSION_MOST_TEAMS && value % 2 == 0)
            team_count = value;
        // setup() is not called here because it would remove the very list whose callback is still
        // running.
        rebuild = true;
        return 0;
    case EXPANSION_CODE_HOLD_DRAFT:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender))
            expansion_draft = box->is_checked();
        rebuild = true;
        return 0;
    case EXPANSION_CODE_PROTECTED_PLAYERS:
    case EXPANSION_CODE_AUTO_PROTECT:
    case EXPANSION_CODE_PICK_LIMIT: {
        // A rule change goes to the league at once and does not wait for the Expand League button.
        // A refusal without a reason falls back to a general message.
        const char* why = nullptr;
        if (!may_expand(current_database))
            msgbox("Error", "Only the commissioner can change the expansion draft rules.");
        else if (!set_league_rule(current_database, target, rules[code - EXPANSION_CODE_PROTECTED_PLAYERS], value,
                                  true, &why))
            msgbox("Error", why ? why : "The value was refused.");
        // The shown value is the league's, and the hint follows the limit.
        rebuild = true;
        return 0;
    }
    default: break;
    }
    // The code does not matter beyond its range, since take_edits() reads all fields anyway.
    if (code >= EXPANSION_CODE_NAME && code < EXPANSION_CODE_TARGET) {
        take_edits();
        return 0;
    }
    // Stores the packed 100 * sub-league + division value, or -1 when the user goes back to no
    // target.
    if (code >= EXPANSION_CODE_TARGET && code < EXPANSION_CODE_TARGET + EXPANSION_DIALOG_RECORDS)
        teams[size_t(code - EXPANSION_CODE_TARGET)].placement = value;
    return 0;
}

// Shows the text in a box whose buttons report to this dialog: Help carries a topic code and OK
// the close code, both resolved by handle(). If the box cannot be allocated, a plain message
// replaces it.
void EXPANSION_DIALOG::show_error(const char* text)
{
    last_error = text;
    auto* box = new (std::nothrow)
        MESSAGE_BOX("Error", text, DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_ALIGNMENT, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", 0, EXPANSION_CODE_CLOSE, DIALOG_BUTTON_POSITIVE}, DIALOG_BUTTON_LAYOUT{},
                    &handle_callback);
    if (!box) {
        msgbox("Error", text);
        return;
    }
    // handle_callback rejects a null dialog and casts the pointer without a check, so each button
    // must carry this dialog. Unused slots have no button and are skipped.
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
}

// Closes the dialog only on success. Each refusal shows its reason and returns 0, so the form
// stays open with its entries and the user can correct them.
int32_t EXPANSION_DIALOG::expand()
{
    if (!may_expand(current_database)) {
        show_error("Only the commissioner can expand the league.");
        return 0;
    }
    // Picks up text typed since the last edit event before the records are copied.
    take_edits();
    // Only the first team_count records are passed on; those kept from a larger earlier count are
    // left out.
    const std::vector<EXPANSION_TEAM> chosen(teams.begin(), teams.begin() + std::clamp(team_count, 0, 10));
    switch (expand_league(league(), chosen, expansion_draft)) {
    case EXPANSION_RESULT::EXPANDED: mark_all_pages_for_update(); return WM_RESULT_REMOVE_POPUP;
    case EXPANSION_RESULT::NO_TARGET: show_error(NO_TARGET_TEXT); return 0;
    case EXPANSION_RESULT::ODD_SUB_LEAGUE: show_error(ODD_TEXT); return 0;
    case EXPANSION_RESULT::DRAFT_PENDING:
        show_error("Cannot expand the league before the inaugural / FA draft is held!");
        return 0;
    case EXPANSION_RESULT::NO_LEAGUE:
    case EXPANSION_RESULT::BAD_COUNT:
    case EXPANSION_RESULT::BAD_TARGET: show_error("The league cannot be expanded this way."); return 0;
    }
    return 0;
}

int32_t EXPANSION_DIALOG::monitor()
{
    // The flag is cleared first, so one request leads to one rebuild, and the new widgets are in
    // place before input is processed.
    if (rebuild) {
        rebuild = false;
        setup();
    }
    open_key_queue();
    // F1 is consumed here, ahead of the base class, and last_key is reset so that the same press
    // is not handled again. This early return has to close the key queue just as the normal path
    // does.
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, EXPANSION_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

// ---- Opening -------------------------------------------------------------------

bool open_expansion_dialog(int32_t league_id)
{
    // Checked before anything is created, so an unknown id returns false without a window
    // appearing.
    if (!current_database || !current_database->world || !current_database->world->get_league(league_id))
        return false;
    auto* dialog = new (std::nothrow) EXPANSION_DIALOG(league_id);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_expansion_dialog()
{
    // Makes the dialog reachable by name. The opener's second argument is ignored, as the league
    // id is all it needs.
    register_screen_opener("EXPANSION_DIALOG",
                           [](int32_t league_id, const char*) { return open_expansion_dialog(league_id); });
}
