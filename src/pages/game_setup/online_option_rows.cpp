// The online view's rows (see game_setup_online.h): what a manager sees
// follows the online mode, his commissioner rights and whether the online
// service has registered the league.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/world/world_options.h"
#include "model/world/world_settings.h"
#include "pages/game_setup/game_setup_online.h"
#include "pages/game_setup/world_option_rows.h"
#include "pages/league_settings/league_settings_editor.h"
#include "ui/wm/screen_areas.h"

namespace {

using ROW = SETTINGS_ROW;

// A note longer than this is laid out over several lines of its column.
constexpr size_t NOTE_LINE_LENGTH = 56;

// Describes the online view as two constant tables of rows and turns them into a grid of four
// columns. Each row names its own test for being shown, and getters and setters that work on the
// world's settings through the context. Those tests build on one another, from settings_of up to
// pairs that exclude each other, so that alternative rows never appear together. Drawing goes
// through add_side once for each table and build_online then joins the sides line by line, while
// the lookup of a row uses one merged table made from the same two arrays.
const WORLD_SETTINGS* settings_of(const SETTINGS_CONTEXT& context)
{
    const WORLD* world = world_of(context);
    return world ? &world->settings : nullptr;
}

// False as well when no world is loaded, so the tests built on it need no null check of their own.
bool online(const SETTINGS_CONTEXT& context)
{
    const WORLD_SETTINGS* settings = settings_of(context);
    return settings && settings->online_league_mode;
}

bool service_league(const SETTINGS_CONTEXT& context)
{
    const WORLD_SETTINGS* settings = settings_of(context);
    return settings && settings->online_registered;
}

// What the view shows follows the active manager's rights; who may change
// a row is the row's guard.
bool commissioner(const SETTINGS_CONTEXT& context)
{
    // Without a database or an active manager nobody counts as commissioner, and the rows that
    // need the rights stay hidden.
    const HUMAN_MANAGER* manager = context.database ? context.database->active_human_manager : nullptr;
    return manager && manager->has_commissioner_rights();
}

// True also when no world is loaded, since service_league is false then. It enables the mode check
// box, which is therefore locked only for a registered league.
bool not_service_league(const SETTINGS_CONTEXT& context) { return !service_league(context); }
bool online_commissioner(const SETTINGS_CONTEXT& context) { return online(context) && commissioner(context); }
// Together with online_service this splits the online commissioner's view in two: exactly one of
// them holds, so of the two rows captioned "Import all teams from server" he sees one.
bool online_outside_service(const SETTINGS_CONTEXT& context)
{
    return online_commissioner(context) && !service_league(context);
}
bool online_service(const SETTINGS_CONTEXT& context) { return online_commissioner(context) && service_league(context); }
bool open_for_requests(const SETTINGS_CONTEXT& context)
{
    const WORLD_SETTINGS* settings = settings_of(context);
    // The order matters: settings may be null, and online_service is true only when there is a
    // world, so the pointer is read only after that test passes.
    return online_service(context) && settings->online_open_for_requests;
}
bool closed_for_requests(const SETTINGS_CONTEXT& context)
{
    const WORLD_SETTINGS* settings = settings_of(context);
    // The counterpart of open_for_requests with the same order of tests. Both rows send the same
    // toggle command, and the one shown tells the current state.
    return online_service(context) && !settings->online_open_for_requests;
}
// Leaves out the commissioner test on purpose of its row: clearing the file version cache is
// offered to every manager of a registered online league.
bool online_service_anyone(const SETTINGS_CONTEXT& context) { return online(context) && service_league(context); }
// The league's name as a field, or as the service's name it cannot change.
bool name_editable(const SETTINGS_CONTEXT& context) { return online_commissioner(context) && !service_league(context); }
// Exactly the case name_editable leaves out, so an online commissioner sees either the field or
// the fixed label.
bool name_fixed(const SETTINGS_CONTEXT& context) { return online_commissioner(context) && service_league(context); }

OPTION_VALUE get_mode(const SETTINGS_CONTEXT& context, int32_t)
{
    return settings_number(online(context) ? 1 : 0);
}

OPTION_REPORT set_mode(const SETTINGS_CONTEXT& context, int32_t, const OPTION_VALUE& value)
{
    // Any number other than 0 asks for online mode. A refusal returns before the pages are marked,
    // so nothing is redrawn for a change that did not happen.
    if (!switch_online_league_mode(context.database, value.number != 0))
        return OPTION_REPORT{OPTION_RESULT::REFUSED, "A league of the online service stays an online league."};
    // Every open page shows what the mode lets its user see.
    mark_all_pages_for_update();
    return option_report(true);
}

OPTION_VALUE get_text(const SETTINGS_CONTEXT& context, int32_t option)
{
    const WORLD_SETTINGS* settings = settings_of(context);
    // The row's option number is turned back into the enumerator it was built from in text().
    // Without a world the text is empty, not null.
    return OPTION_VALUE{0, settings ? world_text_option(*settings, WORLD_TEXT_OPTION(option)) : ""};
}

OPTION_REPORT set_text(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return OPTION_REPORT{OPTION_RESULT::REFUSED, "No game is loaded."};
    // The setter's own verdict becomes the report; the message is the reason given when it does
    // not accept the text.
    return option_report(set_world_text_option(world->settings, WORLD_TEXT_OPTION(option), value.text),
                         "The text is too long.");
}

OPTION_VALUE get_number(const SETTINGS_CONTEXT& context, int32_t option)
{
    const WORLD_SETTINGS* settings = settings_of(context);
    return settings_number(settings ? world_option(*settings, WORLD_OPTION(option)) : 0);
}

OPTION_VALUE get_number_text(const SETTINGS_CONTEXT& context, int32_t option)
{
    // OPTION_VALUE carries only a pointer to its text, so the string must outlive this call. All
    // number rows share this one buffer: after reading 3 for the sims and then 2 for the days, the
    // first pointer no longer stands for "3". Use or copy a result before the next call.
    static std::string text;
    text = std::to_string(get_number(context, option).number);
    return OPTION_VALUE{0, text.c_str()};
}

OPTION_REPORT set_number(const SETTINGS_CONTEXT& context, int32_t option, const OPTION_VALUE& value)
{
    WORLD* world = world_of(context);
    if (!world)
        return OPTION_REPORT{OPTION_RESULT::REFUSED, "No game is loaded."};
    // A typed text that is no number is 0.
    const int64_t number = value.text ? option_value_number(value) : value.number;
    return option_report(set_world_option(world->settings, WORLD_OPTION(option), number),
                         "That value is not one of the option's.");
}

void format_choices(const SETTINGS_CONTEXT&, OPTION_CHOICES* out)
{
    *out = {{"Major league modern", 0}, {"Major league historical", 1}, {"Fictional", 2}};
}

void player_choices(const SETTINGS_CONTEXT&, OPTION_CHOICES* out)
{
    *out = {{"Fictional", 0}, {"Historical", 1}, {"Modern", 2}, {"Mixed", 3}};
}

constexpr ROW command(int32_t code, const char* caption, int32_t command, bool (*shown)(const SETTINGS_CONTEXT&),
                      const char* section = nullptr)
{
    // A command row has neither getter nor setter; its option field holds the command code instead
    // of a setting.
    return ROW{.code = code, .label = caption, .kind = OPTION_KIND::COMMAND, .option = command, .shown = shown,
               .section = section};
}

constexpr ROW note(int32_t code, const char* text, bool (*shown)(const SETTINGS_CONTEXT&) = online_commissioner)
{
    // The missing getter is what marks a note: add_side breaks such a label over several lines,
    // whereas a label with a getter is drawn as one row.
    return ROW{.code = code, .label = text, .kind = OPTION_KIND::LABEL, .shown = shown};
}

constexpr ROW text(int32_t code, WORLD_TEXT_OPTION option, bool (*shown)(const SETTINGS_CONTEXT&) = online_commissioner)
{
    // The empty label, unlike a null one, makes add_side drop the label cell, so the field stands
    // in the first column under its note.
    return ROW{.code = code, .label = "", .kind = OPTION_KIND::TEXT, .option = option, .get = get_text,
               .set = set_text, .may = SETTINGS_MAY, .shown = shown, .maximum_length = WORLD_TEXT_OPTION_LENGTH,
               .live = true};
}

constexpr ROW number(int32_t code, WORLD_OPTION option)
{
    // Shown as a text field although the setting is a number, hence get_number_text for reading
    // and set_number, which parses, for writing. At most six characters can be typed.
    return ROW{.code = code, .label = "", .kind = OPTION_KIND::TEXT, .option = option, .get = get_number_text,
               .set = set_number, .may = SETTINGS_MAY, .shown = online_commissioner, .maximum_length = 6,
               .live = true};
}

// The mode row has no shown test, because it must be reachable while the mode is off. The password
// row has none either and is merely disabled offline, while the gap and the settings command
// disappear.
constexpr ROW ONLINE_LEFT[] = {
    // Guarded as every setting: a manager without the rights cannot make
    // himself commissioner by switching the game online.
    ROW{.code = ROW_ONLINE_MODE, .label = "Enable Online League Mode", .kind = OPTION_KIND::CHECK, .get = get_mode,
        .set = set_mode, .may = SETTINGS_MAY, .enabled = not_service_league, .section = "Online League Options",
        .rebuild = true},
    ROW{.code = ROW_ONLINE_PASSWORD, .label = "Set Main Commish Password", .kind = OPTION_KIND::COMMAND,
        .option = ONLINE_CODE_SET_PASSWORD, .enabled = online},
    note(ROW_ONLINE_GAP, "", online),
    command(ROW_ONLINE_SETTINGS, "Online League Settings", ONLINE_CODE_SETTINGS, online),
};

// The section heading hangs on the first row, and add_side skips a hidden row together with its
// heading. Giving that row a shown test, or moving the heading to a row that has one, would make
// the heading vanish with it.
constexpr ROW ONLINE_RIGHT[] = {
    command(ROW_ONLINE_CREATE_REPORTS, "Create/upload reports", ONLINE_CODE_CREATE_REPORTS, nullptr,
            "Online League Functions"),
    command(ROW_ONLINE_FTP_IMPORT, "Import all teams from server", ONLINE_CODE_FTP_IMPORT, online_outside_service),
    command(ROW_ONLINE_FOLDER_IMPORT, "Import all teams from \\import_export folder", ONLINE_CODE_FOLDER_IMPORT,
            online_outside_service),
    command(ROW_ONLINE_UPDATE_DATA, "Update league data on server", ONLINE_CODE_UPDATE_DATA, online_service),
    command(ROW_ONLINE_SERVICE_IMPORT, "Import all teams from server", ONLINE_CODE_SERVICE_IMPORT, online_service),
    command(ROW_ONLINE_UPLOAD_FILES, "Upload league files", ONLINE_CODE_UPLOAD_FILES, online_commissioner),
    command(ROW_ONLINE_CLOSE_REQUESTS, "Open for GM requests - switch to 'Closed'", ONLINE_CODE_TOGGLE_REQUESTS,
            open_for_requests),
    command(ROW_ONLINE_OPEN_REQUESTS, "Closed for GM requests - switch to 'Open'", ONLINE_CODE_TOGGLE_REQUESTS,
            closed_for_requests),
    command(ROW_ONLINE_MAKE_CO_COMMISH, "Make a GM co-commish", ONLINE_CODE_MAKE_CO_COMMISH, online_service),
    command(ROW_ONLINE_RELEASE_CO_COMMISH, "Release a co-commish", ONLINE_CODE_RELEASE_CO_COMMISH, online_service),
    command(ROW_ONLINE_NOMINATE_OWNER, "Nominate a new owner for this league", ONLINE_CODE_NOMINATE_OWNER,
            online_service),
    command(ROW_ONLINE_DEACTIVATE, "Deactivate this league in SKARVET", ONLINE_CODE_DEACTIVATE, online_service),
    command(ROW_ONLINE_CLEAR_CACHE, "Clear league file version cache", ONLINE_CODE_CLEAR_CACHE, online_service_anyone),
    note(ROW_ONLINE_FUNCTIONS_GAP, "", online),
    note(ROW_ONLINE_NAME_NOTE, "League Name - the league name will be displayed in the DUVA online leagues list. It "
                               "will also be shown if you post DUVA news on Facebook or Twitter:"),
    text(ROW_ONLINE_NAME, WORLD_OPTION_ONLINE_LEAGUE_NAME, name_editable),
    ROW{.code = ROW_ONLINE_NAME_FIXED, .label = "", .kind = OPTION_KIND::LABEL, .option = WORLD_OPTION_ONLINE_LEAGUE_NAME,
        .get = get_text, .shown = name_fixed},
    note(ROW_ONLINE_WEBSITE_NOTE, "League Website URL - enter the complete URL of your online league's web space like "
                                  "for example https://www.example.org/my_league/index.html:"),
    text(ROW_ONLINE_WEBSITE, WORLD_OPTION_ONLINE_WEBSITE_URL),
    note(ROW_ONLINE_LOGO_NOTE, "League Logo URL - enter the complete URL of a league logo image file like for "
                               "example https://www.example.org/my_league/images/league_logo.png:"),
    text(ROW_ONLINE_LOGO, WORLD_OPTION_ONLINE_LOGO_URL),
    note(ROW_ONLINE_FORMAT_NOTE, "League Format:"),
    ROW{.code = ROW_ONLINE_FORMAT, .label = "", .kind = OPTION_KIND::LIST, .option = WORLD_OPTION_ONLINE_LEAGUE_FORMAT,
        .get = get_number, .set = set_number, .may = SETTINGS_MAY, .choices = format_choices,
        .shown = online_commissioner},
    note(ROW_ONLINE_PLAYERS_NOTE, "Players (Modern is for leagues with real current and fictional futuristic "
                                  "players; Mixed is for other combinations):"),
    ROW{.code = ROW_ONLINE_PLAYERS, .label = "", .kind = OPTION_KIND::LIST, .option = WORLD_OPTION_ONLINE_PLAYER_KIND,
        .get = get_number, .set = set_number, .may = SETTINGS_MAY, .choices = player_choices,
        .shown = online_commissioner},
    note(ROW_ONLINE_DEADLINES_NOTE, "Export Deadlines Days And Times (e.g. 'Tu, Th, Sa 10PM EST'):"),
    text(ROW_ONLINE_DEADLINES, WORLD_OPTION_ONLINE_EXPORT_DEADLINES),
    note(ROW_ONLINE_DESCRIPTION_NOTE, "League Description:"),
    text(ROW_ONLINE_DESCRIPTION, WORLD_OPTION_ONLINE_DESCRIPTION),
    note(ROW_ONLINE_SIMS_NOTE, "Sims per Week:"),
    number(ROW_ONLINE_SIMS, WORLD_OPTION_ONLINE_SIMS_PER_WEEK),
    note(ROW_ONLINE_DAYS_NOTE, "Game Days per Sim:"),
    number(ROW_ONLINE_DAYS, WORLD_OPTION_ONLINE_GAME_DAYS_PER_SIM),
};

// One table for the row lookup: both sides, the mode last, since the rows
// before it are shown only while it is on.
constexpr auto online_rows()
{
    std::array<ROW, std::size(ONLINE_LEFT) + std::size(ONLINE_RIGHT)> rows{};
    size_t n = 0;
    for (const ROW& row : ONLINE_RIGHT)
        rows[n++] = row;
    // The index is tested before it is lowered, so an unsigned counter ends cleanly: with four
    // left rows it visits 3, 2, 1, 0. The mode row, first in ONLINE_LEFT, thus lands at the very
    // end.
    for (size_t i = std::size(ONLINE_LEFT); i-- > 0;)
        rows[n++] = ONLINE_LEFT[i];
    return rows;
}
constexpr auto ONLINE_ROWS = online_rows();

// A note's words over lines of at most NOTE_LINE_LENGTH characters.
std::vector<std::string> note_lines(const char* text)
{
    std::vector<std::string> lines;
    std::string line;
    std::string word;
    auto flush_word = [&] {
        // Reached with an empty word after a leading or doubled space; returning here folds runs
        // of spaces into one.
        if (word.empty())
            return;
        // The 1 is the space between line and word. A line of 50 characters takes a word of 5,
        // giving 56, but a word of 6 would give 57 and starts a new line. A word longer than the
        // limit is never split and gets a line to itself.
        if (!line.empty() && line.size() + 1 + word.size() > NOTE_LINE_LENGTH) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (const char* c = text; *c; ++c) {
        if (*c == ' ')
            flush_word();
        else
            word += *c;
    }
    // The last word has no space after it to trigger the flush.
    flush_word();
    // Pushed even when empty, so a note without text yields one blank line. The gap rows rely on
    // this.
    lines.push_back(line);
    return lines;
}

// A side's lines: headings, a note's lines, a control under its (empty)
// label; two cells each.
void add_side(std::vector<std::vector<OPTION_CELL>>* lines, OPTION_TABLE<SETTINGS_CONTEXT> rows,
              const SETTINGS_CONTEXT& context)
{
    for (const ROW& row : rows) {
        if (!option_row_is_shown(row, context))
            continue;
        // Comes after the shown test and before the row's own cells, so a heading takes a separate
        // line directly above its row.
        if (row.section)
            lines->push_back({option_heading_cell(row.section), OPTION_CELL{}});
        // The fixed league name is a label too, but its text comes from its getter, so it must go
        // on to the ordinary cells below.
        if (row.kind == OPTION_KIND::LABEL && !row.get) {
            for (const std::string& line : note_lines(row.label))
                lines->push_back({option_label_cell(line.c_str()), OPTION_CELL{}});
            continue;
        }
        std::vector<OPTION_CELL> cells = option_row_cells(row, context);
        // A description control stands alone on its line, under its note.
        if (row.label && !row.label[0] && cells.size() >= 2)
            cells.erase(cells.begin());
        // Pads or cuts to two cells. Every line of a side must have exactly two, or the right side
        // would slip out of its columns when the sides are joined.
        cells.resize(2);
        lines->push_back(std::move(cells));
    }
}

void build_online(SETTINGS_BUILD& build)
{
    // Four columns, two for each side. Without a grid, or when it declines to begin, no row is
    // added.
    if (!build.grid || !build.grid->begin(4))
        return;
    std::vector<std::vector<OPTION_CELL>> left, right;
    add_side(&left, ONLINE_LEFT, build.context);
    add_side(&right, ONLINE_RIGHT, build.context);
    // Stands in for the shorter side. On the left it also holds the first two columns open, so the
    // right side's cells stay in the third and fourth.
    const std::vector<OPTION_CELL> blank = {option_label_cell(""), option_label_cell("")};
    // Runs to the longer side: with 5 lines on the left and 20 on the right, rows 5 to 19 get
    // blank left cells.
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // A copy, since the right side's cells are appended to it next.
        std::vector<OPTION_CELL> cells = i < left.size() ? left[i] : blank;
        const std::vector<OPTION_CELL>& more = i < right.size() ? right[i] : blank;
        cells.insert(cells.end(), more.begin(), more.end());
        build.grid->add_row(cells);
    }
}

}  // namespace

const SETTINGS_TAB& setup_online_options_tab()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The build function draws from the two side tables while rows points to their merged table; a
    // new row belongs in one of the side arrays, from which it reaches both.
    static const SETTINGS_TAB tab{.tab_id = 12, .build = build_online, .rows = ONLINE_ROWS, .world = true};
    return tab;
}
