// The nation page's editor tab: the nation's basic facts and its languages,
// and the tools that add a language or a whole new nation. Every change is
// one checked edit of model/world/nation_edits.h.

#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/nation_edits.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/world/nation_page.h"
#include "platform/number_texts.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"

using namespace draft_views;

namespace {

// Builds the nation editor's grid and applies the changes made in it. build_editor_view gives each
// input a command code, and for a language row also the language's id; handle_editor_command gets
// both back, checks the rights and calls the matching edit of the model. Most edits take effect
// without redrawing, but changing or adding a language rebuilds the page, because the rows carry
// language ids. Adding a nation takes two commands, the question and its confirmation.
constexpr int32_t EDIT_LENGTH = 50;
// The lengths of the two weight lists must match the column counts given to set_columns, 2 here
// and 3 for the languages.
constexpr int16_t BASIC_WEIGHTS[] = {1, 1};
constexpr int16_t LANGUAGE_WEIGHTS[] = {3, 2, 1};

struct BASIC_ROW {
    const char* label;
    int32_t code;
};
// A new row here also needs a case in basic_value, which otherwise shows the population for it,
// and one in handle_editor_command, which otherwise ignores the change.
constexpr BASIC_ROW BASIC_ROWS[] = {
    {"Nation Name", NATION_CODE_NAME},
    {"Nation Abbreviation", NATION_CODE_ABBREVIATION},
    {"Nationality", NATION_CODE_DEMONYM},
    {"Population", NATION_CODE_POPULATION},
};

std::string basic_value(const NATION& nation, int32_t code)
{
    switch (code) {
    case NATION_CODE_NAME: return nation.name.c_str();
    case NATION_CODE_ABBREVIATION: return nation.abbreviation.c_str();
    case NATION_CODE_DEMONYM: return nation.demonym.c_str();
    default: return int_to_text(nation.population);
    }
}

// Null when the command came from something other than a text field, a null object included. The
// handler takes null as "nothing typed", which is not the same as an emptied field.
const char* typed_text(const WM_SCREEN_OBJECT* object)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? edit->get_text() : nullptr;
}

// Falls back on the value sent with the command when the object is no list box.
int32_t chosen_value(const WM_SCREEN_OBJECT* object, int32_t value)
{
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    return list ? list->selected_value : value;
}

std::vector<WM_LIST_ITEM> quality_items()
{
    std::vector<WM_LIST_ITEM> items;
    // The upper bound is included, so the list has BASEBALL_QUALITY_MAX + 1 entries, and the
    // item's value is the quality itself.
    for (int32_t quality = 0; quality <= BASEBALL_QUALITY_MAX; ++quality)
        items.push_back({baseball_quality_label(quality), quality});
    return items;
}

std::vector<WM_LIST_ITEM> language_items(const WORLD& world)
{
    std::vector<WM_LIST_ITEM> items;
    for (int32_t i = 0; i < world.languages.count; ++i)
        if (const auto* language = static_cast<const WORLD_LANGUAGE*>(world.languages.get(i)))
            items.push_back({language->name.c_str(), language->id});
    return items;
}

// A whole number typed; 0 when the text does not begin with one.
int64_t typed_integer(const char* text)
{
    // Stays 64 bits wide so that the setters see the number as typed: 3000000000 arrives as it is
    // and can be refused, where 32 bits would have turned it negative.
    return text ? std::strtoll(text, nullptr, 10) : 0;
}

}  // namespace

// Called from create_page only once a nation has been found, which means that the database and its
// world exist.
void NATION_PAGE::build_editor_view(NATION& nation)
{
    const WORLD* world = current_database->world;
    // The grid takes the left half of the frame. The lower limit of 1 keeps a very narrow frame
    // from giving it no width: 1 / 2 is 0 and becomes 1.
    const int32_t width = std::max(frame->get_content_width() / 2, 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{0, 0, width, std::max<int32_t>(frame->get_content_height(), 1)}, 1);
    editor_grid = grid;
    if (!grid)
        return;
    // Counts rows across all the blocks. It moves on only with the last cell of a row, so cells
    // side by side share one number.
    int32_t row = 0;
    text_cell(grid, 0, row++, capitals("Basic Information").c_str(), STYLE_GRID_TITLE_LEFT);
    grid->set_columns(2, BASIC_WEIGHTS);
    for (const BASIC_ROW& basic : BASIC_ROWS) {
        text_cell(grid, 0, row, basic.label);
        edit_cell(grid, 1, row++, basic_value(nation, basic.code).c_str(), EDIT_LENGTH, basic.code, 0);
    }
    text_cell(grid, 0, row, "Baseball Program");
    list_cell(grid, 1, row++, quality_items(), nation.baseball_quality, NATION_CODE_QUALITY);
    // The column layout is switched between blocks: one column for a heading, two for the basic
    // facts, three for the languages. Each switch has to come before the cells that rely on it.
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, row++, capitals("Language Information (last column is ratio)").c_str(), STYLE_GRID_TITLE_LEFT);
    grid->set_columns(3, LANGUAGE_WEIGHTS);
    const std::vector<WM_LIST_ITEM> languages = language_items(*world);
    for (int32_t i = 0; i < nation.language_count(); ++i, ++row) {
        const int32_t id = nation.language_at(i);
        const std::string label = "Language / Name Origin #" + std::to_string(i + 1);
        text_cell(grid, 0, row, label.c_str());
        // All language rows share one code, so the row's present language id goes along as the
        // value that tells them apart. If a row shows language 4 and the user picks 7, the handler
        // receives value 4 and reads 7 from the list.
        list_cell(grid, 1, row, languages, id, NATION_CODE_LANGUAGE, nullptr, id);
        edit_cell(grid, 2, row, int_to_text(nation.language_weight_at(i)), EDIT_LENGTH, NATION_CODE_LANGUAGE_RATIO, id);
    }
    fit_cells(grid);
    tool_button(frame, "Add a language", NATION_CODE_ADD_LANGUAGE);
    tool_button(frame, "Add a new nation", NATION_CODE_ASK_NEW_NATION);
}

// Applies one change from the editor. The value counts only for the language rows, where it is the
// id of the language the row was built with, and as the fallback of chosen_value.
int32_t NATION_PAGE::handle_editor_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The rights are asked again at every change: a view kept from another
    // manager's session must not edit the world.
    NATION* nation = shown_nation();
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!user_is_commissioner() || !nation || !world)
        return WM_RESULT_NONE;
    const char* text = typed_text(object);
    switch (code) {
    case NATION_CODE_NAME:
        // The setter answers false for a name it refuses; the message is then the only effect
        // here, and the page is not redrawn.
        if (text && !set_nation_name(*nation, text))
            show_message_box_with_help(0, -1, "Error", "Please enter a name for the nation.");
        return WM_RESULT_NONE;
    case NATION_CODE_ABBREVIATION:
        if (text)
            set_nation_abbreviation(*nation, text);
        return WM_RESULT_NONE;
    case NATION_CODE_DEMONYM:
        if (text)
            set_nation_demonym(*nation, text);
        return WM_RESULT_NONE;
    case NATION_CODE_POPULATION:
        if (text && !set_nation_population(*nation, typed_integer(text)))
            show_message_box_with_help(0, -1, "Error", "Please enter a population from 0 to 2,147,483,647.");
        return WM_RESULT_NONE;
    case NATION_CODE_QUALITY: set_nation_baseball_quality(*nation, chosen_value(object, value)); return WM_RESULT_NONE;
    case NATION_CODE_LANGUAGE:
        // A language another row shows already changes nothing; the
        // rebuild puts the row's own language back.
        replace_nation_language(*world, *nation, value, chosen_value(object, value));
        // Needed after a successful change as well: the row's cells still carry the old id, and a
        // following change of the ratio would be sent for the language just replaced.
        return WM_RESULT_REBUILD_PAGE;
    case NATION_CODE_LANGUAGE_RATIO:
        if (text && !set_nation_language_ratio(*nation, value, typed_integer(text)))
            show_message_box_with_help(0, -1, "Error", "Please enter a ratio from 0 to 1,000,000.");
        return WM_RESULT_NONE;
    case NATION_CODE_ASK_NEW_NATION:
        // Only asks. A yes comes back to this page as NATION_CODE_ADD_NEW_NATION and passes the
        // check of the rights above once more; WM_RESULT_REMOVE_POPUP then takes the box away.
        show_confirm_box(nullptr, -1, this, NATION_CODE_ADD_NEW_NATION, PAGE_CODE_DISMISS, nullptr, "Question",
                         "ARE YOU SURE? This will add a new nation. Keep in mind that nations can not deleted!");
        return WM_RESULT_NONE;
    case NATION_CODE_ADD_NEW_NATION: add_new_nation_to_world(); return WM_RESULT_REMOVE_POPUP;
    case NATION_CODE_ADD_LANGUAGE: add_nation_language(*world, *nation); return WM_RESULT_REBUILD_PAGE;
    default: return WM_RESULT_NONE;
    }
}

// Relies on handle_editor_command having found a world. When a nation was made, the page moves to
// it by taking over its id; when none was, the shown nation stays, and the refresh is asked for
// either way.
void NATION_PAGE::add_new_nation_to_world()
{
    WORLD* world = current_database->world;
    if (NATION* added = add_new_nation(*world))
        nation_id = added->id;
    request_refresh();
}
