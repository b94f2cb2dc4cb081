// The contract and extension sections at the end of the player editor's
// left grid: type, guarantee, years and salaries, the options of the last
// two years, the promise, bonuses and the no-trade clause.

#include <string>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/player/player.h"
#include "model/player/player_editing.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_editor_row_writer.h"
#include "pages/player/player_editor_rows.h"
#include "pages/player/player_page.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/widget_choice.h"
#include "ui/ui_codes.h"

namespace {

// Writes the contract rows of the player editor and applies what is typed or chosen in them.
// fill_contract_editor_rows picks the major or minor league rows and adds the extension;
// apply_contract_editor_input finds the field behind a widget's code and passes the new value to
// edit_player_contract. The option widgets also carry their option's index, which comes back as
// the input's value. Input that adds, removes or changes other rows must end in a page refresh,
// while plain fields leave the page alone. BONUS_ROWS serves both directions, so a bonus is shown
// and read by the same entry.
constexpr int16_t OPTION_SPACER = 2;
constexpr int16_t PROMISE_SPACER = 4;
// Both the value of the list entry and the stored type that switches the option row to its
// five-column layout.
constexpr int32_t OPTION_TYPE_VESTING = 3;
// The option row: its label, the type, a label, the amount, the statistic
// (a vesting option) or the label and the buyout.
constexpr int16_t VESTING_COLUMNS[5] = {5, 7, 4, 3, 8};
// The number of entries must agree with the column count that fill_option_row passes: 4 here, 5
// for a vesting option.
constexpr int16_t BUYOUT_COLUMNS[4] = {5, 7, 4, 7};

// typed_money is the way back: it parses against the same database, so shown and typed amounts
// follow the same format.
const char* money_text(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// One bonus or threshold row. The money flag picks both the formatting when shown and the parser
// when typed, so a count such as the minimum PA is never treated as an amount.
struct MONEY_ROW {
    int32_t code;
    const char* label;
    PLAYER_CONTRACT_FIELD field;
    bool money;
};
// Shown in this order. A new entry also needs its case in bonus_value, and its code must fall in a
// range that is_contract_editor_code accepts.
constexpr MONEY_ROW BONUS_ROWS[] = {
    {PLAYER_EDITOR_HITTER_AWARD_BONUS, "Best Hitter Award Bonus", PLAYER_CONTRACT_HITTER_AWARD_BONUS, true},
    {PLAYER_EDITOR_PITCHER_AWARD_BONUS, "Best Pitcher Award Bonus", PLAYER_CONTRACT_PITCHER_AWARD_BONUS, true},
    {PLAYER_EDITOR_ALL_STAR_BONUS, "All-Star Bonus", PLAYER_CONTRACT_ALL_STAR_BONUS, true},
    {PLAYER_EDITOR_MINIMUM_PA, "Minimum PA", PLAYER_CONTRACT_MINIMUM_PA, false},
    {PLAYER_EDITOR_MINIMUM_PA_BONUS, "Minimum PA Bonus", PLAYER_CONTRACT_MINIMUM_PA_BONUS, true},
    {PLAYER_EDITOR_MINIMUM_IP, "Minimum IP", PLAYER_CONTRACT_MINIMUM_IP, false},
    {PLAYER_EDITOR_MINIMUM_IP_BONUS, "Minimum IP Bonus", PLAYER_CONTRACT_MINIMUM_IP_BONUS, true},
};

// The default case stands for the minimum IP bonus, so a field without its own case would show
// that amount. Results are widened to 64 bits so money and counts share one type.
int64_t bonus_value(const PLAYER_CONTRACT& contract, PLAYER_CONTRACT_FIELD field)
{
    switch (field) {
    case PLAYER_CONTRACT_HITTER_AWARD_BONUS: return contract.mvp_bonus;
    case PLAYER_CONTRACT_PITCHER_AWARD_BONUS: return contract.cyyoung_bonus;
    case PLAYER_CONTRACT_ALL_STAR_BONUS: return contract.allstar_bonus;
    case PLAYER_CONTRACT_MINIMUM_PA: return contract.minimum_pa;
    case PLAYER_CONTRACT_MINIMUM_PA_BONUS: return contract.minimum_pa_bonus;
    case PLAYER_CONTRACT_MINIMUM_IP: return contract.minimum_ip;
    default: return contract.minimum_ip_bonus;
    }
}

// Writes the row below an optional year's salary. The index selects the option in each of the
// contract's option arrays; the caller comes here only when that option's type is not 0.
void fill_option_row(const PLAYER& player, const PLAYER_CONTRACT& contract, int32_t index, EDITOR_ROW_WRITER& rows)
{
    const int32_t type = contract.option_type[index];
    const bool vesting = type == OPTION_TYPE_VESTING;
    EDITOR_ITEMS types;
    types.add("Team Option", 2);
    types.add("Player Option", 1);
    types.add("Vesting Option", OPTION_TYPE_VESTING);
    rows.spacer(OPTION_SPACER);
    rows.label_row("Option Type: ", vesting ? 5 : 4, vesting ? VESTING_COLUMNS : BUYOUT_COLUMNS);
    // The index goes along with the widget, because both options use the same code and the input
    // side must tell them apart.
    rows.list(1, PLAYER_EDITOR_OPTION_TYPE, types.items(), type, index);
    if (vesting) {
        EDITOR_ITEMS stats;
        // The statistics share one numbering, pitchers 2 to 4 and hitters 0 and 1, so a stored
        // number never means two things; only the entries that fit his position are offered.
        if (player.position == POSITION_PITCHER) {
            stats.add("Games Started", 2);
            stats.add("Innings Pitched", 3);
            stats.add("Games Finished", 4);
        } else {
            stats.add("Plate Appearances", 0);
            stats.add("Games Played", 1);
        }
        rows.text(2, "Needed: ");
        rows.text_field(3, PLAYER_EDITOR_VESTING_AMOUNT, std::to_string(contract.vesting_needed[index]).c_str(),
                        6, index);
        rows.list(4, PLAYER_EDITOR_VESTING_STAT, stats.items(), contract.vesting_stat[index], index);
    } else {
        rows.text(2, "Buyout: ");
        rows.text_field(3, PLAYER_EDITOR_BUYOUT, money_text(contract.option_buyout[index]), 16, index);
    }
    rows.next();
}

// Takes the player as non-const because the contract's length may be mended while the rows are
// written.
void fill_major_contract_rows(PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    PLAYER_CONTRACT& contract = player.contract;
    rows.label_row(nullptr);
    rows.check_box(1, PLAYER_EDITOR_NON_GUARANTEED, "Non-guaranteed", contract.non_guaranteed != 0);
    rows.next();
    rows.label_row("Contract signed in Year");
    rows.text_field(1, PLAYER_EDITOR_SIGNING_YEAR, std::to_string(contract.season_year).c_str(), 5);
    rows.next();
    // Must run before the lists and salary rows below, which all go by contract.years; contract is
    // a reference, so they see the mended length.
    mend_contract_length(player);
    EDITOR_ITEMS lengths, years;
    for (int32_t n = 1; n <= PLAYER_CONTRACT_MAX_YEARS; ++n)
        lengths.add(std::to_string(n), n);
    // The current year is stored from 0 but shown from 1: a three-year contract offers the
    // ordinals of 1, 2 and 3 with the values 0, 1 and 2.
    for (int32_t j = 0; j < contract.years; ++j)
        years.add(ordinal_text(j + 1), j);
    rows.label_row("Contract Length in Years");
    rows.list(1, PLAYER_EDITOR_CONTRACT_LENGTH, lengths.items(), contract.years);
    rows.next();
    rows.label_row("Current Year of Contract");
    rows.list(1, PLAYER_EDITOR_CURRENT_YEAR, years.items(), contract.current_year);
    rows.next();
    // The second bound keeps the salary index and the codes counted up from
    // PLAYER_EDITOR_SALARY_FIRST within the longest contract.
    for (int32_t j = 0; j < contract.years && j < PLAYER_CONTRACT_MAX_YEARS; ++j) {
        rows.label_row(("Salary in Year #" + std::to_string(j + 1)).c_str(), 3);
        rows.text_field(1, PLAYER_EDITOR_SALARY_FIRST + j, money_text(contract.salary[j]), 16);
        // Negative for a year that cannot be optional, which then gets neither the check box nor
        // an option row.
        const int32_t index = contract_option_index(contract, j);
        if (index >= 0)
            rows.check_box(2, PLAYER_EDITOR_OPTIONAL, "Optional", contract.option_type[index] != 0, index);
        rows.next();
        // The option row exists only while the box is ticked, which is why ticking it rebuilds the
        // page.
        if (index >= 0 && contract.option_type[index] != 0)
            fill_option_row(player, contract, index, rows);
    }
    rows.spacer(PROMISE_SPACER);
    EDITOR_ITEMS promises;
    promises.add("None specified", 0);
    // The same promised_role field holds a pitcher's role or a hitter's place in the lineup, so
    // the position decides both the entries and the label.
    const bool pitcher = player.position == POSITION_PITCHER;
    if (pitcher) {
        promises.add("Starting Rotation", ROLE_STARTER);
        promises.add("Closer", ROLE_CLOSER);
    } else {
        promises.add("Starting Lineup", 1);
    }
    // A closer's promise stored as 12 by older files shows as "Closer" too.
    const int32_t promised = contract.promised_role == ROLE_RELIEVER ? ROLE_CLOSER : contract.promised_role;
    rows.label_row(pitcher ? "Promised Role" : "Promised Position");
    rows.list(1, PLAYER_EDITOR_PROMISE, promises.items(), promised);
    rows.next();
    for (const MONEY_ROW& row : BONUS_ROWS) {
        const int64_t amount = bonus_value(contract, row.field);
        rows.label_row(row.label);
        // The text made by std::to_string lives until the end of this statement, so its pointer
        // may be used in the call but not kept in a variable.
        rows.text_field(1, row.code, row.money ? money_text(amount) : std::to_string(amount).c_str(), 16);
        rows.next();
    }
    rows.label_row(nullptr);
    rows.check_box(1, PLAYER_EDITOR_NO_TRADE, "No-trade clause", contract.no_trade != 0);
    rows.next();
}

// The check box is always written, so an extension can be started here; the other rows need a
// major league one.
void fill_extension_rows(PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    const PLAYER_CONTRACT& extension = player.contract_extension;
    rows.header("Contract Extension");
    rows.label_row("Contract Type");
    rows.check_box(1, PLAYER_EDITOR_EXTENSION, "Major League Contract", extension.is_major != 0);
    rows.next();
    if (!extension.is_major)
        return;
    EDITOR_ITEMS lengths;
    // Unlike the contract itself, an extension may have 0 years, and then no salary rows follow.
    for (int32_t n = 0; n <= PLAYER_CONTRACT_MAX_YEARS; ++n)
        lengths.add(std::to_string(n), n);
    rows.label_row("Contract Length in Years");
    rows.list(1, PLAYER_EDITOR_EXTENSION_LENGTH, lengths.items(), extension.years);
    rows.next();
    // k counts from 1 for the label and from 0 for storage: year 3 has the code
    // PLAYER_EDITOR_EXTENSION_SALARY_FIRST + 2 and shows salary[2].
    for (int32_t k = 1; k <= extension.years && k <= PLAYER_CONTRACT_MAX_YEARS; ++k) {
        rows.label_row(("Salary in Year #" + std::to_string(k)).c_str());
        rows.text_field(1, PLAYER_EDITOR_EXTENSION_SALARY_FIRST + k - 1, money_text(extension.salary[k - 1]),
                        16);
        rows.next();
    }
}

// A typed amount of money: the text read as the game shows money.
bool typed_money(WM_SCREEN_OBJECT* object, int64_t* amount)
{
    // An emptied field returns false and leaves the amount untouched, so clearing it does not
    // write a 0 to the contract.
    const char* text = widget_text(object);
    if (!text || !*text)
        return false;
    *amount = parse_money_text(text, current_database);
    return true;
}

// read_editor_number judges the text; when it returns false the callers make no edit.
bool typed_number(WM_SCREEN_OBJECT* object, int64_t* value)
{
    return read_editor_number(widget_text(object), value);
}

// Asks for the refresh and gives the usual result, so a case whose input changes the rows can end
// in one return.
int32_t rebuilt(PLAYER_PAGE& page)
{
    page.request_refresh();
    return WM_RESULT_NONE;
}

}  // namespace

// The page is not needed here; the player is non-const for the sake of the major league rows.
void fill_contract_editor_rows(PLAYER_PAGE&, PLAYER& player, EDITOR_ROW_WRITER& rows)
{
    PLAYER_CONTRACT& contract = player.contract;
    EDITOR_ITEMS types;
    types.add("Major League Contract", 1);
    types.add("Minor League Contract", 0);
    rows.header("Salary Data");
    rows.label_row("Contract Type");
    rows.list(1, PLAYER_EDITOR_CONTRACT_TYPE, types.items(), contract.is_major ? 1 : 0);
    rows.next();
    if (contract.is_major) {
        fill_major_contract_rows(player, rows);
    } else {
        rows.label_row(nullptr);
        rows.check_box(1, PLAYER_EDITOR_GUARANTEED_IF_PROMOTED, "Becomes guaranteed ML contract if promoted",
                       contract.major_league_option != 0);
        rows.next();
        // The guaranteed salary is the first year's: it shares salary[0] and the first salary
        // code, so typing in it takes the same path as year 1 of a major league contract.
        if (contract.major_league_option) {
            rows.label_row("Guaranteed Salary");
            rows.text_field(1, PLAYER_EDITOR_SALARY_FIRST, money_text(contract.salary[0]), 16);
            rows.next();
        }
    }
    fill_extension_rows(player, rows);
}

// Tells whether a code belongs to these sections. The ranges include both ends and rest on the
// order of the code constants, so moving or inserting one can change which codes are accepted
// here.
bool is_contract_editor_code(int32_t code)
{
    return (code >= PLAYER_EDITOR_SALARY_FIRST && code <= PLAYER_EDITOR_CONTRACT_TYPE) ||
           code == PLAYER_EDITOR_EXTENSION_LENGTH || code == PLAYER_EDITOR_EXTENSION ||
           (code >= PLAYER_EDITOR_HITTER_AWARD_BONUS && code <= PLAYER_EDITOR_NO_TRADE) ||
           (code >= PLAYER_EDITOR_OPTIONAL && code <= PLAYER_EDITOR_GUARANTEED_IF_PROMOTED);
}

// Salary ranges go first, then the bonus table, then the single codes. An unknown code changes
// nothing, and the result is WM_RESULT_NONE throughout.
int32_t apply_contract_editor_input(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code,
                                    int32_t value)
{
    int64_t n = 0;
    // Both are read before the code is known; each case uses only the one that suits its widget.
    const int32_t choice = widget_choice(object, value);
    const bool checked = widget_checked(object, value);
    // The distance from the first code is the year's index: PLAYER_EDITOR_SALARY_FIRST + 4 edits
    // salary 4, the fifth year.
    if (code >= PLAYER_EDITOR_SALARY_FIRST && code <= PLAYER_EDITOR_SALARY_LAST) {
        if (typed_money(object, &n))
            edit_player_contract(player, false, PLAYER_CONTRACT_SALARY, code - PLAYER_EDITOR_SALARY_FIRST, n);
        return WM_RESULT_NONE;
    }
    // The same edit with true as its second argument, which selects the extension instead of the
    // current contract.
    if (code >= PLAYER_EDITOR_EXTENSION_SALARY_FIRST && code <= PLAYER_EDITOR_EXTENSION_SALARY_LAST) {
        if (typed_money(object, &n))
            edit_player_contract(player, true, PLAYER_CONTRACT_SALARY, code - PLAYER_EDITOR_EXTENSION_SALARY_FIRST, n);
        return WM_RESULT_NONE;
    }
    for (const MONEY_ROW& row : BONUS_ROWS)
        if (row.code == code) {
            // The entry's flag picks the parser; if the text can't be read, the code still counts
            // as handled and the stored value stays.
            if (row.money ? typed_money(object, &n) : typed_number(object, &n))
                edit_player_contract(player, false, row.field, 0, n);
            return WM_RESULT_NONE;
        }
    switch (code) {
    // The two contract types have different rows, so the page is rebuilt.
    case PLAYER_EDITOR_CONTRACT_TYPE:
        edit_player_contract(player, false, PLAYER_CONTRACT_MAJOR, 0, choice == 1);
        return rebuilt(page);
    case PLAYER_EDITOR_NON_GUARANTEED:
        edit_player_contract(player, false, PLAYER_CONTRACT_NON_GUARANTEED, 0, checked);
        return WM_RESULT_NONE;
    // Rebuilds because the guaranteed salary row comes and goes with this box.
    case PLAYER_EDITOR_GUARANTEED_IF_PROMOTED:
        edit_player_contract(player, false, PLAYER_CONTRACT_GUARANTEED_IF_PROMOTED, 0, checked);
        return rebuilt(page);
    case PLAYER_EDITOR_NO_TRADE:
        edit_player_contract(player, false, PLAYER_CONTRACT_NO_TRADE, 0, checked);
        return WM_RESULT_NONE;
    case PLAYER_EDITOR_SIGNING_YEAR:
        if (typed_number(object, &n))
            edit_player_contract(player, false, PLAYER_CONTRACT_SIGNING_YEAR, 0, n);
        return WM_RESULT_NONE;
    // The length sets the number of salary rows, the entries of the current year list and which
    // years can be optional.
    case PLAYER_EDITOR_CONTRACT_LENGTH:
        edit_player_contract(player, false, PLAYER_CONTRACT_LENGTH, 0, choice);
        return rebuilt(page);
    case PLAYER_EDITOR_CURRENT_YEAR:
        edit_player_contract(player, false, PLAYER_CONTRACT_CURRENT_YEAR, 0, choice);
        return rebuilt(page);
    // Here value is the option's index, not the box's state; that comes from checked.
    case PLAYER_EDITOR_OPTIONAL:
        edit_player_contract(player, false, PLAYER_CONTRACT_OPTIONAL, value, checked);
        return rebuilt(page);
    // Switching to or from a vesting option swaps the amount field and adds or removes the
    // statistic list.
    case PLAYER_EDITOR_OPTION_TYPE:
        edit_player_contract(player, false, PLAYER_CONTRACT_OPTION_TYPE, value, choice);
        return rebuilt(page);
    case PLAYER_EDITOR_VESTING_STAT:
        edit_player_contract(player, false, PLAYER_CONTRACT_VESTING_STAT, value, choice);
        return rebuilt(page);
    case PLAYER_EDITOR_VESTING_AMOUNT:
        // The amount goes on with its sign, so n still tells below whether a minus was typed.
        if (typed_number(object, &n)) {
            edit_player_contract(player, false, PLAYER_CONTRACT_VESTING_NEEDED, value, n);
            // The field shows the typed minus sign until the view shows the 0 stored.
            if (n < 0)
                return rebuilt(page);
        }
        return WM_RESULT_NONE;
    case PLAYER_EDITOR_BUYOUT:
        if (typed_money(object, &n))
            edit_player_contract(player, false, PLAYER_CONTRACT_BUYOUT, value, n);
        return WM_RESULT_NONE;
    case PLAYER_EDITOR_PROMISE:
        edit_player_contract(player, false, PLAYER_CONTRACT_PROMISE, 0, choice);
        return WM_RESULT_NONE;
    // Ticking or clearing the box shows or hides the extension's length and salaries.
    case PLAYER_EDITOR_EXTENSION:
        edit_player_contract(player, true, PLAYER_CONTRACT_MAJOR, 0, checked);
        return rebuilt(page);
    case PLAYER_EDITOR_EXTENSION_LENGTH:
        edit_player_contract(player, true, PLAYER_CONTRACT_LENGTH, 0, choice);
        return rebuilt(page);
    default: return WM_RESULT_NONE;
    }
}
