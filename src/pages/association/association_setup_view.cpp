// The "Association Setup & Options" tab: the chosen association's rules in
// two grids, each change stored through the model at once and copied into
// the member leagues; or the form that makes a new association of
// unassociated top leagues.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/association.h"
#include "model/world/association_setup.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/association/association_page.h"
#include "pages/setup_dialogs/association_playoff_dialog.h"
#include "platform/date_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

using namespace draft_views;

namespace {

constexpr int32_t NAME_LENGTH = 100;
// Far longer than an age needs, so a typed 300 reaches the model whole and is refused with a
// message instead of being cut short by the field.
constexpr int32_t AGE_LENGTH = 50;
constexpr int32_t DATE_WIDTH = 220;
constexpr int32_t DATE_HEIGHT = 20;
constexpr int32_t DATE_STYLE_LONG = 2;
// These are column weights, not pixels: in the left grid the label gets 11 parts of 18 and the
// control 7.
constexpr int16_t LEFT_LABELS = 11;
constexpr int16_t LEFT_CONTROLS = 7;
constexpr int16_t RIGHT_LABELS = 5;
constexpr int16_t RIGHT_CONTROLS = 6;
// A row whose short label stands beside a long check box.
constexpr int16_t CHECK_ROW_COLUMNS[2] = {1, 4};

// The entries of a list box: texts[i] is shown for values[i]. Both vectors grow together through
// add(), so they have the same length. Widgets are given pointers into the texts, so the entries
// must not change while a row is being made.
struct CHOICES {
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    void add(const std::string& text, int32_t value)
    {
        texts.push_back(text);
        values.push_back(value);
    }
    // Both ends are included, and a start above the end adds nothing, which the callers below use.
    // The step must be positive. From 5 to 75 by 5 gives 15 entries.
    void add_range(int32_t from, int32_t to, const char* unit, int32_t step = 1)
    {
        for (int32_t n = from; n <= to; n += step)
            add(std::to_string(n) + unit, n);
    }
};

// A null text for zero leaves out the "off" entry, so the rule can't be disabled from that list.
// The active roster size is built that way.
CHOICES players_from(int32_t from, int32_t to, const char* zero)
{
    CHOICES c;
    if (zero)
        c.add(zero, 0);
    c.add_range(from, to, " Players");
    return c;
}

// Zero stands for no limit. One is added apart for its singular text; with a limit of 1 the range
// from 2 to 1 is empty and the list ends there.
CHOICES limit_choices(int32_t most)
{
    CHOICES c;
    c.add("No Limit", 0);
    if (most >= 1)
        c.add("1 Player", 1);
    c.add_range(2, most, " Players");
    return c;
}

// Built like limit_choices(), with the caller's text for zero. If the highest value is 0, zero is
// the single entry, as when arbitration has no year left before free agency.
CHOICES years_choices(const char* zero, int32_t most)
{
    CHOICES c;
    c.add(zero, 0);
    if (most >= 1)
        c.add("1 Year", 1);
    c.add_range(2, most, " Years");
    return c;
}

// The widget's own state wins over the value sent with the command. A null object or another kind
// of widget gives the fallback, which is how a command sent without a widget still carries its
// value.
int32_t chosen_value(const WM_SCREEN_OBJECT* object, int32_t fallback)
{
    if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(object))
        return list->selected_value;
    if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object))
        return box->is_checked() ? 1 : 0;
    return fallback;
}

void label(WM_GRID* grid, int32_t row, const char* text) { text_cell(grid, 0, row, text); }

// A title spans the grid, so its row is made with one column; afterwards the grid goes back to the
// two columns the next rows expect. The row counter moves on by one.
void title(WM_GRID* grid, int32_t* row, const char* text, const int16_t* weights)
{
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, (*row)++, capitals(text).c_str(), STYLE_GRID_TITLE_LEFT);
    grid->set_columns(2, weights);
}

// Adds a caption with a list box and moves the row counter on, even if no widget could be made, so
// later rows keep their places. When locked, the box still shows the rule but can't be used.
void list_row(WM_GRID* grid, int32_t* row, const char* caption, const CHOICES& choices, int32_t selected,
              int32_t code, bool locked)
{
    label(grid, *row, caption);
    // The items point into the choices and are passed by address, so both must live through the
    // call that makes the box.
    std::vector<WM_LIST_ITEM> items;
    for (size_t i = 0; i < choices.texts.size(); ++i)
        items.push_back({choices.texts[i].c_str(), choices.values[i]});
    WM_LIST_BOX* box = make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{*row},
                                                     WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                                        .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                                        .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                                        .alternate_item_style =
                                                                            STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                                        .items = items.data(),
                                                                        .item_count = int32_t(items.size()),
                                                                        .selected_value = selected,
                                                                        .code = code});
    if (box && locked)
        box->set_enabled(false);
    ++*row;
}

// The caller passes whether the rule is on, not the stored field, which matters for fields that
// store the opposite, such as disabled play-offs. Without a box caption the locked text is just "
// (On)" or " (Off)".
void check_row(WM_GRID* grid, int32_t* row, const char* caption, const char* box_caption, bool checked,
               int32_t code, bool locked)
{
    label(grid, *row, caption);
    // A locked rule is shown, not offered.
    if (locked)
        text_cell(grid, 1, *row, (std::string(box_caption ? box_caption : "") + (checked ? " (On)" : " (Off)")).c_str());
    else
        make_cell_widget<WM_CHECK_BOX>(
            grid, GRID_COLUMN{1}, GRID_ROW{*row},
            WM_CHECK_BOX_LAYOUT{.caption = box_caption ? box_caption : "", .code = code, .checked = checked});
    ++*row;
}

// Returns the edit so that a caller can adjust it further, as age_row() does with its filter. The
// result may be null, and the row counter moves on in either case.
WM_TEXT_EDIT* edit_row(WM_GRID* grid, int32_t* row, const char* caption, const char* text, int32_t code,
                       bool locked, int32_t length = NAME_LENGTH)
{
    label(grid, *row, caption);
    WM_TEXT_EDIT* edit = edit_cell(grid, 1, *row, text, length, code, 0);
    // Each change of the text is stored at once, as the other rules are.
    if (edit)
        edit->report_changes = 1;
    // Read-only instead of left out, so that a locked name or age can still be read.
    if (edit && locked)
        edit->set_read_only(true);
    ++*row;
    return edit;
}

// Compares the byte itself, so the result does not depend on the locale. It is passed to the edit
// as a filter and decides on one character at a time.
bool is_decimal_digit(uint8_t character)
{
    return character >= '0' && character <= '9';
}

// An age is typed as a number: the field takes digits only, and the model
// refuses what is still no age.
void age_row(WM_GRID* grid, int32_t* row, const char* caption, uint8_t age, int32_t code, bool locked)
{
    // The byte is widened to int by to_string(), so an age of 21 reads "21" and is not taken as a
    // character. The text lives until edit_row() returns.
    if (WM_TEXT_EDIT* edit = edit_row(grid, row, caption, std::to_string(age).c_str(), code, locked, AGE_LENGTH))
        edit->character_filter = &is_decimal_digit;
}

void date_row(WM_GRID* grid, int32_t* row, const char* caption, const CALENDAR_DATE& date, int32_t code,
              bool locked)
{
    label(grid, *row, caption);
    // An unset date has no usable year, so 2000 is put in its place and the selector offers 1999
    // to 2050. A date in 2027 gives 2026 to 2077.
    const int16_t year = date.year > 0 ? date.year : 2000;
    auto* selector = new (std::nothrow) DATE_SELECTOR(&page_event_callback, widget_code(code), code, DATE_WIDTH,
                                                      DATE_HEIGHT, date, int16_t(year - 1), int16_t(year + 50),
                                                      "DIALOG");
    // Locked, the date is plain text and the selector is deleted. Otherwise it goes into the cell,
    // and nothing here deletes it afterwards. If the allocation failed, deleting null does
    // nothing, and an unlocked row keeps just its label.
    if (locked) {
        delete selector;
        text_cell(grid, 1, *row, get_date_string(date, DATE_STYLE_LONG).c_str());
    } else if (selector) {
        put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{*row}, selector);
    }
    ++*row;
}

// Maps the codes whose whole effect is one number in one rule. Names, ages, dates and play-offs
// have their own cases in handle_setup() and are not listed. A code without an entry gives -1 and
// is ignored by the caller, so a new rule row needs a line here as well.
ASSOCIATION_RULE rule_of(int32_t code)
{
    switch (code) {
    case ASSOCIATION_CODE_ACTIVE_ROSTER: return ASSOCIATION_RULE_ACTIVE_ROSTER;
    case ASSOCIATION_CODE_RESERVE_ROSTER: return ASSOCIATION_RULE_RESERVE_ROSTER;
    case ASSOCIATION_CODE_EXPANDED_ROSTER: return ASSOCIATION_RULE_EXPANDED_ROSTER;
    case ASSOCIATION_CODE_POSTSEASON_ROSTER: return ASSOCIATION_RULE_POSTSEASON_ROSTER;
    case ASSOCIATION_CODE_SECONDARY_ROSTER: return ASSOCIATION_RULE_SECONDARY_ROSTER;
    case ASSOCIATION_CODE_WAIVER_DAYS: return ASSOCIATION_RULE_WAIVER_DAYS;
    case ASSOCIATION_CODE_DFA_DAYS: return ASSOCIATION_RULE_DFA_DAYS;
    case ASSOCIATION_CODE_MINOR_OPTIONS: return ASSOCIATION_RULE_MINOR_OPTIONS;
    case ASSOCIATION_CODE_NO_REFUSING: return ASSOCIATION_RULE_NO_REFUSING_ASSIGNMENT;
    case ASSOCIATION_CODE_SHARED_RULE5: return ASSOCIATION_RULE_SHARED_RULE5_DRAFT;
    case ASSOCIATION_CODE_DISABLED_LIST: return ASSOCIATION_RULE_DISABLED_LIST_DAYS;
    case ASSOCIATION_CODE_FOREIGN_LIMIT: return ASSOCIATION_RULE_FOREIGN_LIMIT;
    case ASSOCIATION_CODE_FOREIGN_HITTERS: return ASSOCIATION_RULE_FOREIGN_HITTERS;
    case ASSOCIATION_CODE_FOREIGN_PITCHERS: return ASSOCIATION_RULE_FOREIGN_PITCHERS;
    case ASSOCIATION_CODE_FOREIGN_BASE: return ASSOCIATION_RULE_FOREIGN_BASE;
    case ASSOCIATION_CODE_FA_YEARS: return ASSOCIATION_RULE_FA_YEARS;
    case ASSOCIATION_CODE_ARBITRATION_YEARS: return ASSOCIATION_RULE_ARBITRATION_YEARS;
    case ASSOCIATION_CODE_MINOR_FA_YEARS: return ASSOCIATION_RULE_MINOR_FA_YEARS;
    case ASSOCIATION_CODE_SHARED_AMATEUR: return ASSOCIATION_RULE_SHARED_AMATEUR_DRAFT;
    case ASSOCIATION_CODE_GENERATE_ROUNDS: return ASSOCIATION_RULE_GENERATE_ROUNDS;
    case ASSOCIATION_CODE_DRAFT_ROUNDS: return ASSOCIATION_RULE_DRAFT_ROUNDS;
    case ASSOCIATION_CODE_REVEAL_DAYS: return ASSOCIATION_RULE_REVEAL_DAYS;
    default: return ASSOCIATION_RULE(-1);
    }
}

}  // namespace

void ASSOCIATION_PAGE::build_setup()
{
    ASSOCIATION* association = selected();
    if (!frame)
        return;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Dissolved associations stay in the list, so the count can be above zero with nothing to
    // select. Then the form below is skipped and the create button remains as the way on. With an
    // empty list, no world or create mode, the create form takes the tab.
    if (!world || world->associations.count == 0 || create_mode) {
        build_create_form();
        return;
    }
    if (!is_online_locked())
        tool_button(frame, "Create new Association", ASSOCIATION_CODE_CREATE_MODE);
    if (!association)
        return;
    build_setup_form(*association);
    if (!is_online_locked())
        tool_button(frame, "Delete this Association", ASSOCIATION_CODE_DELETE);
}

// Fills two grids row by row with a running counter; several rows exist only while another rule
// has a certain value. The column layout in force applies to the rows made next, so each change of
// it has to be turned back before the following row.
void ASSOCIATION_PAGE::build_setup_form(ASSOCIATION& a)
{
    const bool locked = is_online_locked();
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The left grid's labels are long, the right grid's check boxes.
    const int16_t two[2] = {LEFT_LABELS, LEFT_CONTROLS};
    const int16_t right_two[2] = {RIGHT_LABELS, RIGHT_CONTROLS};
    // At a width of 1024 the left grid covers 0 to 514 and the right one 518 to 1023, which leaves
    // a small gap between them.
    WM_GRID* left = background_grid(frame, WM_RECT::from_corners(0, 0, width / 2 + 2, height - 1), 2, two);
    WM_GRID* right =
        background_grid(frame, WM_RECT::from_corners(width / 2 + 6, 0, width - 1, height - 1), 2, right_two);
    if (!left || !right)
        return;
    // Must come before the rows: the expanded roster list starts at the active size, so a smaller
    // stored value would match no entry. With 26 active, a stored 20 becomes 26, while 0 stays as
    // "Rule Disabled". Building the form can therefore change the association.
    raise_expanded_roster(&a);
    int32_t row = 0;
    title(left, &row, "Association Basics", two);
    edit_row(left, &row, "Association Name", a.name.c_str(), ASSOCIATION_CODE_NAME, locked);
    edit_row(left, &row, "Association Abbreviation", a.abbreviation.c_str(), ASSOCIATION_CODE_ABBREVIATION, locked);
    title(left, &row, "Association Roster Rules", two);
    // The note needs the full width, so the grid has one column for this row and gets its two back
    // right after.
    left->set_columns(1, nullptr);
    paragraph_row(left, row++,
                  "Changing any of the following rules/settings will automatically sync all the rules of the "
                  "associated leagues. You may change individual league rules in the league setup after you have "
                  "set the association rules.");
    left->set_columns(2, two);
    list_row(left, &row, "Active Roster Size", players_from(15, 50, nullptr), a.rules_active_roster_limit,
             ASSOCIATION_CODE_ACTIVE_ROSTER, locked);
    age_row(left, &row, "Active Roster Age Minimum (0 = None)", a.roster_age_minimum, ASSOCIATION_CODE_AGE_MINIMUM,
            locked);
    age_row(left, &row, "Active Roster Age Maximum (0 = None)", a.roster_age_maximum, ASSOCIATION_CODE_AGE_MAXIMUM,
            locked);
    // Zero and "none" are different here: 0 means no limit, and -1 means that no foreign player is
    // allowed.
    CHOICES foreign;
    foreign.add("No Limit", 0);
    foreign.add("No Foreigners allowed", -1);
    foreign.add("1 Player", 1);
    foreign.add_range(2, 10, " Players");
    list_row(left, &row, "Foreign Players on Active Roster Limit", foreign, a.rules_foreigner_limit,
             ASSOCIATION_CODE_FOREIGN_LIMIT, locked);
    // Any limit, the -1 included, needs to know whose nationality counts. The separate limits for
    // pitchers and hitters below make sense only for a positive number, and neither can be above
    // it: a limit of 3 offers 1 to 3.
    if (a.rules_foreigner_limit != 0) {
        CHOICES base;
        base.add("League Nationality", 0);
        base.add("Team Nationality", 1);
        list_row(left, &row, "Base Limit on", base, a.foreign_limit_base, ASSOCIATION_CODE_FOREIGN_BASE, locked);
    }
    if (a.rules_foreigner_limit > 0) {
        list_row(left, &row, "Foreign Pitcher Limit", limit_choices(a.rules_foreigner_limit),
                 a.rules_foreigner_pitcher_limit, ASSOCIATION_CODE_FOREIGN_PITCHERS, locked);
        list_row(left, &row, "Foreign Hitter Limit", limit_choices(a.rules_foreigner_limit),
                 a.rules_foreigner_hitter_limit, ASSOCIATION_CODE_FOREIGN_HITTERS, locked);
    }
    list_row(left, &row, "Reserve Roster Size (Leagues w/o Minors)", players_from(15, 50, "No Limit"),
             a.reserve_roster_limit, ASSOCIATION_CODE_RESERVE_ROSTER, locked);
    list_row(left, &row, "Expanded Roster Size", players_from(a.rules_active_roster_limit, 70, "Rule Disabled"),
             a.rules_expanded_roster_limit, ASSOCIATION_CODE_EXPANDED_ROSTER, locked);
    // This row depends on the rule just above, which is why handle_setup() requests a refresh when
    // the expanded roster changes.
    if (a.rules_expanded_roster_limit != 0) {
        CHOICES postseason;
        postseason.add("Disabled", 0);
        postseason.add("Enabled", 1);
        list_row(left, &row, "Post-Season Roster Rules", postseason, a.postseason_roster_rules,
                 ASSOCIATION_CODE_POSTSEASON_ROSTER, locked);
    }
    list_row(left, &row, "40-Man Roster Size (Leagues w/ Minors)", players_from(15, 70, "Rule Disabled"),
             a.rules_secondary_roster_limit, ASSOCIATION_CODE_SECONDARY_ROSTER, locked);
    CHOICES waiver;
    waiver.add("Waiver Rule Disabled", 0);
    waiver.add_range(1, 50, " Days");
    list_row(left, &row, "Waiver Period Length", waiver, a.rules_waiver_period_length, ASSOCIATION_CODE_WAIVER_DAYS,
             locked);
    // There is no entry for zero, so this period can't be switched off; the shortest is 2 days.
    CHOICES dfa;
    dfa.add_range(2, 50, " Days");
    list_row(left, &row, "DFA Period Length", dfa, a.rules_dfa_period_length, ASSOCIATION_CODE_DFA_DAYS, locked);
    check_row(left, &row, "Enable Minor League Option Years", nullptr, a.rules_minor_league_options != 0,
              ASSOCIATION_CODE_MINOR_OPTIONS, locked);
    check_row(left, &row, "Disable Right to refuse Minor League Assignment", nullptr, a.disable_refuse_assignment != 0,
              ASSOCIATION_CODE_NO_REFUSING, locked);
    CHOICES dl;
    dl.add_range(1, 30, " Days");
    list_row(left, &row, "Disabled List Length", dl, a.disabled_list_length, ASSOCIATION_CODE_DISABLED_LIST, locked);
    title(left, &row, "SERVICE TIME SETTINGS", two);
    list_row(left, &row, "Minimum Service Years for Free Agency", years_choices("No Free Agency", 25),
             a.rules_fa_minimum_years, ASSOCIATION_CODE_FA_YEARS, locked);
    // The highest entry follows from the free agency years: with 3 the list ends at "2 Years", so
    // that arbitration comes first.
    list_row(left, &row, "Service Years Required for Arbitration",
             years_choices("No Arbitration", highest_arbitration_years(a.rules_fa_minimum_years)),
             a.rules_salary_arbitration_minimum_years, ASSOCIATION_CODE_ARBITRATION_YEARS, locked);
    list_row(left, &row, "Minimum Service Yrs for Minor League FA", years_choices("No Minor League Free Agency", 12),
             a.rules_minor_league_fa_minimum_years, ASSOCIATION_CODE_MINOR_FA_YEARS, locked);
    fit_cells(left);

    row = 0;
    title(right, &row, "DRAFT SETTINGS", right_two);
    // Check box captions in this grid are long, so these rows use the 1 to 4 split and the layout
    // is set back for the lists and dates.
    right->set_columns(2, CHECK_ROW_COLUMNS);
    check_row(right, &row, "Drafts", "Enable Shared Amateur & Inaugural Draft", a.shared_amateur_draft != 0,
              ASSOCIATION_CODE_SHARED_AMATEUR, locked);
    right->set_columns(2, right_two);
    // The date, the rounds and the reveal day are of use only with a shared amateur draft, so they
    // are left out without one.
    if (a.shared_amateur_draft) {
        date_row(right, &row, "Amateur Draft Date", a.draft_date, ASSOCIATION_CODE_DRAFT_DATE, locked);
        CHOICES rounds, generated, reveal;
        rounds.add_range(1, 100, "");
        generated.add_range(0, 150, "");
        reveal.add_range(5, 75, " Days prior to Draft", 5);
        list_row(right, &row, "Amateur Draft Number of Rounds", rounds, a.rules_amateur_draft_rounds,
                 ASSOCIATION_CODE_DRAFT_ROUNDS, locked);
        list_row(right, &row, "Generate Players for X Rounds", generated, a.generate_draft_rounds,
                 ASSOCIATION_CODE_GENERATE_ROUNDS, locked);
        list_row(right, &row, "Amateur Draft Pool Reveal Date", reveal, a.draft_pool_reveal_days,
                 ASSOCIATION_CODE_REVEAL_DAYS, locked);
    }
    right->set_columns(2, CHECK_ROW_COLUMNS);
    check_row(right, &row, "Rule 5 Draft", "Enable Shared Rule 5 Draft", a.shared_rule5_draft != 0,
              ASSOCIATION_CODE_SHARED_RULE5, locked);
    right->set_columns(2, right_two);
    date_row(right, &row, "Rule 5 Draft Date", a.rule5_date, ASSOCIATION_CODE_RULE5_DATE, locked);
    title(right, &row, "PLAY-OFF SETTINGS", right_two);
    // While play-offs are running there is a plain text in place of the check box, so they can't
    // be switched off from this form.
    if (a.playoffs_running) {
        label(right, row, "Play-Offs");
        text_cell(right, 1, row++, "Currently active!");
    } else {
        right->set_columns(2, CHECK_ROW_COLUMNS);
        // The model stores whether play-offs are disabled, the box shows whether they are enabled,
        // so the field is turned round here.
        check_row(right, &row, "Play-Offs", "Enable Play-Offs between associated Leagues", a.disable_playoffs == 0,
                  ASSOCIATION_CODE_PLAYOFFS, locked);
        if (a.disable_playoffs == 0 && !locked) {
            // The empty label fills the left cell; the counter moves on with the button, so both
            // stand in one row.
            text_cell(right, 0, row, "");
            page_button_cell(right, 1, row++, "Set up Playoffs", ASSOCIATION_CODE_PLAYOFF_SETUP, 0);
        }
    }
    fit_cells(right);
}

void ASSOCIATION_PAGE::build_create_form()
{
    const int32_t middle = frame->get_content_width() / 2;
    // The grid is centred, 200 pixels to each side: a content width of 1024 gives 312 to 712. In a
    // narrow frame the left edge stops at 0.
    WM_GRID* grid = background_grid(frame, WM_RECT::from_corners(std::max(0, middle - 200), 0, middle + 200, 300), 1);
    if (!grid)
        return;
    int32_t row = 0;
    text_cell(grid, 0, row++, capitals("Create a new Association").c_str(), STYLE_GRID_TITLE_LEFT);
    // The list is filled once and kept, so a rebuilt form shows the same leagues and the create
    // command can go through them. handle_setup() empties it after a creation, and the next form
    // then collects the free leagues anew.
    if (candidates.empty()) {
        PTRARRAY free_leagues;
        list_unassociated_top_leagues(&free_leagues);
        for (int32_t i = 0; i < free_leagues.count; ++i) {
            auto* league = static_cast<LEAGUE*>(free_leagues.get(i));
            candidates.push_back(league);
        }
    }
    std::string note =
        "Associations enable leagues to share certain rules, draft pools and also match up teams from the different "
        "leagues in association play-offs.\n\nPlease select the leagues you would like to group under an association "
        "and hit 'Create Association'. Only major leagues can be associated.";
    if (candidates.size() < 2)
        note += "\n\n ERROR! There are not enough unaffiliated/unassociated leagues available to create an "
                "association. Please go to the league setup and add more leagues!";
    paragraph_row(grid, row++, note.c_str());
    // With too few leagues, or under the online lock, the note is all there is: no check boxes and
    // no button.
    if (candidates.size() < 2 || is_online_locked())
        return;
    text_cell(grid, 0, row++, "Select Leagues for Association:");
    // Each box carries its league's id as the value, and its state is taken from the noted
    // choices, so a rebuild keeps what was checked.
    for (const LEAGUE* league : candidates)
        make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{0}, GRID_ROW{row++},
                                       WM_CHECK_BOX_LAYOUT{.caption = league->name.c_str(),
                                                           .code = ASSOCIATION_CODE_CANDIDATE,
                                                           .value = league->league_id,
                                                           .checked = is_checked_candidate(league->league_id)});
    page_button_cell(grid, 0, row++, "Create Association!", ASSOCIATION_CODE_CREATE, 0);
}

// Takes the two commands of the create form first, since they must work without a selected
// association. The rest need one: text, ages, dates and play-offs have cases of their own, and
// what remains is looked up as a plain rule. Every path gives WM_RESULT_NONE.
int32_t ASSOCIATION_PAGE::handle_setup(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (code == ASSOCIATION_CODE_CANDIDATE) {
        const bool was = is_checked_candidate(value);
        // Taking the id out before adding it keeps it in the list at most once, however often the
        // command comes. Without a widget the command turns the choice over: a checked league is
        // unchecked, an unchecked one is checked.
        std::erase(checked_candidates, value);
        if (chosen_value(object, was ? 0 : 1))
            checked_candidates.push_back(value);
        return WM_RESULT_NONE;
    }
    if (code == ASSOCIATION_CODE_CREATE) {
        PTRARRAY chosen;
        // Goes through the candidates and not through the noted ids, so the leagues are added in
        // the order shown and an id that is no candidate is ignored.
        for (LEAGUE* league : candidates)
            if (is_checked_candidate(league->league_id))
                chosen.add(league);
        if (chosen.count < 2) {
            show_message_box_with_help(0, -1, "Error!",
                                       "You need to select at least two leagues for an association. You can add "
                                       "more leagues to your game in the league setup screen.");
            return WM_RESULT_NONE;
        }
        WORLD* world = current_database ? current_database->world : nullptr;
        if (!world)
            return WM_RESULT_NONE;
        // The new association becomes the selection. Create mode has to end before the refresh, or
        // the create form would come up again instead of the new association's rules.
        association_id = world->create_default_association(&chosen);
        create_mode = 0;
        candidates.clear();
        checked_candidates.clear();
        show_message_box_with_help(0, -1, "Ready!",
                                   "The association has been created. You may now alter the rules and options of "
                                   "the association.");
        mark_all_pages_for_update();
        request_refresh();
        return WM_RESULT_NONE;
    }
    ASSOCIATION* association = selected();
    if (!association)
        return WM_RESULT_NONE;
    switch (code) {
    case ASSOCIATION_CODE_NAME:
    case ASSOCIATION_CODE_ABBREVIATION:
        // Both fields work alike, so the code merely picks the function that stores the text. A
        // command without an edit changes nothing.
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object))
            (code == ASSOCIATION_CODE_NAME ? set_association_name : set_association_abbreviation)(association,
                                                                                                edit->get_text());
        return WM_RESULT_NONE;
    case ASSOCIATION_CODE_AGE_MINIMUM:
    case ASSOCIATION_CODE_AGE_MAXIMUM: {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        // The text is passed on as typed and not turned into a number here, so that 300 can be
        // refused; squeezed into a byte first, it would pass as 44.
        const char* typed = edit ? edit->get_text() : nullptr;
        const ASSOCIATION_RULE rule =
            code == ASSOCIATION_CODE_AGE_MINIMUM ? ASSOCIATION_RULE_AGE_MINIMUM : ASSOCIATION_RULE_AGE_MAXIMUM;
        // An emptied field is a number not typed yet: the age stays as it was.
        if (typed && *typed && !set_association_rule_text(association, rule, typed))
            show_message_box_with_help(0, -1, "Error!",
                                       "An age limit is a whole number from 0 to 99 (0 = None). The limit stays "
                                       "as it was.");
        return WM_RESULT_NONE;
    }
    case ASSOCIATION_CODE_DRAFT_DATE:
    case ASSOCIATION_CODE_RULE5_DATE: {
        const auto* selector = dynamic_cast<const DATE_SELECTOR*>(object);
        if (!selector)
            return WM_RESULT_NONE;
        if (code == ASSOCIATION_CODE_RULE5_DATE) {
            // The Rule 5 date is stored without a message. The amateur draft date below may be
            // moved by the model: February 15 becomes March 15, and the user is told.
            set_association_rule5_date(association, selector->date);
            return WM_RESULT_NONE;
        }
        if (set_association_draft_date(association, selector->date) == ASSOCIATION_DATE_MOVED_TO_MARCH)
            show_message_box_with_help(0, -1, "Information", "The draft is only possible in March or later!");
        return WM_RESULT_NONE;
    }
    case ASSOCIATION_CODE_PLAYOFFS: {
        // The fallback is the disabled flag itself, so a command without a widget switches over:
        // disabled play-offs, 1, count as a wish to enable, and enabled ones, 0, as a wish to
        // disable.
        const bool enabled = chosen_value(object, association->disable_playoffs) != 0;
        // The dialog opens only if the model took the change and play-offs are now on; switching
        // them off needs no set-up.
        if (set_association_playoffs_enabled(association, enabled) && enabled)
            open_association_playoff_dialog(association_id);
        return WM_RESULT_NONE;
    }
    case ASSOCIATION_CODE_PLAYOFF_SETUP:
        // The form has no button for this while play-offs run, but a command may still arrive from
        // one drawn before they began.
        if (!association->playoffs_running)
            open_association_playoff_dialog(association_id);
        return WM_RESULT_NONE;
    default: break;
    }
    const ASSOCIATION_RULE rule = rule_of(code);
    if (int32_t(rule) < 0)
        return WM_RESULT_NONE;
    // A list box or check box supplies the value; a command without one uses its own. The result
    // is not looked at, so a value the model refuses leaves the rule as it was, with no message.
    set_association_rule(association, rule, chosen_value(object, value));
    if (code == ASSOCIATION_CODE_EXPANDED_ROSTER)
        request_refresh();
    return WM_RESULT_NONE;
}
