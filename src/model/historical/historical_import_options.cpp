/*
 * Turns single control changes of the import options dialog into stored options, and reads the
 * team choices for one season from a CSV file. A change comes in as a callback code with the edit
 * text and the list or check value; the code picks one option, and the value is clamped,
 * range-checked or reduced to 0 or 1 before it is stored. Changes share nothing but the options
 * record, so they may come in any order. The team list is independent of the options: the caller
 * passes the folder and the year.
 */
#include "model/historical/historical_import_options.h"

#include <algorithm>
#include <vector>

#include "model/codes.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

using namespace historical_teams_file;

// A year typed this far is taken as a whole year below the first season,
// not as one still being typed.
constexpr int32_t LAST_TYPED_YEAR = 1800;
constexpr int32_t TEAM_LIST_LINE_SIZE = 1024;

// The clamp comes before the narrowing cast, so a leading number of 3000000000 gives 2147483647
// instead of wrapping to a negative one.
int32_t typed_number(const char* text)
{
    return static_cast<int32_t>(std::clamp<int64_t>(leading_number(text), INT32_MIN, INT32_MAX));
}

// A list box's value kept only when one of its items gives it.
void set_choice(int32_t* option, int32_t value, int32_t items)
{
    if (value >= 0 && value < items)
        *option = value;
}

}  // namespace

bool set_historical_import_option(HISTORICAL_IMPORT_SETTINGS* options, int32_t mode, int32_t code,
                                  const char* text, int32_t value, KELM_STRING* shown_text)
{
    if (!options)
        return false;
    const char* typed = text ? text : "";
    const uint8_t checked = value ? 1 : 0;
    switch (code) {
    case HISTORICAL_OPTION_YEAR: {
        // Correcting the edit at the first digit would make a year impossible to type: on the way
        // to 1950, the texts 1, 19 and 195 each store 1871 but stay as typed. A typed 1850 is
        // complete, so the edit is corrected too.
        const int32_t year = typed_number(typed);
        options->hist_year = year;
        if (mode != HISTORICAL_OPTIONS_PLAYER && year < FIRST_HISTORICAL_SEASON) {
            options->hist_year = FIRST_HISTORICAL_SEASON;
            if (year > LAST_TYPED_YEAR && shown_text)
                shown_text->set("1871");
        }
        return true;
    }
    case HISTORICAL_OPTION_POTENTIAL_BASIS:
        set_choice(&options->hist_potential_basis, value, 4);
        return true;
    case HISTORICAL_OPTION_ADJUST_HITTERS:
        options->hist_adjust_hitters_ab = std::max(0, typed_number(typed));
        return true;
    case HISTORICAL_OPTION_WEAKEN_HITTERS:
        options->hist_weaken_hitters_ab = std::max(0, typed_number(typed));
        return true;
    case HISTORICAL_OPTION_ADJUST_PITCHERS:
        options->hist_adjust_pitchers_ip = std::max(0, typed_number(typed));
        return true;
    case HISTORICAL_OPTION_WEAKEN_PITCHERS:
        options->hist_weaken_pitchers_ip = std::max(0, typed_number(typed));
        return true;
    case HISTORICAL_OPTION_RANDOM_SPLITS:
        options->hist_random_splits = checked;
        return true;
    case HISTORICAL_OPTION_KEEP_SEASON_STATS:
        options->hist_keep_season_stats = checked;
        return true;
    case HISTORICAL_OPTION_PLAYER_ID:
        options->hist_player_id.set(typed);
        return true;
    case HISTORICAL_OPTION_COMPLETE_HISTORY:
        options->hist_complete_history = checked;
        return true;
    case HISTORICAL_OPTION_NEUTRALIZED:
        // Stricter than the check boxes: a value of 2 stores 0 here, where they would store 1.
        options->hist_neutralized = value == 1 ? 1 : 0;
        return true;
    case HISTORICAL_OPTION_FIELDING_BASIS: {
        // The option is a byte and set_choice writes an int32_t, hence the local copy. It starts
        // from the stored basis, so a rejected value writes the old one back: with basis 1 stored,
        // value 3 leaves 1.
        int32_t basis = options->hist_fielding_basis;
        set_choice(&basis, value, 3);
        options->hist_fielding_basis = static_cast<uint8_t>(basis);
        return true;
    }
    case HISTORICAL_OPTION_STAMINA_BASIS: {
        int32_t basis = options->hist_stamina_basis;
        set_choice(&basis, value, 3);
        options->hist_stamina_basis = static_cast<uint8_t>(basis);
        return true;
    }
    case HISTORICAL_OPTION_INTO_DRAFT_POOL:
        options->hist_into_draft_pool = checked;
        return true;
    case HISTORICAL_OPTION_ALL_ERAS:
        options->hist_all_eras = checked;
        return true;
    default:
        return false;
    }
}

std::vector<HISTORICAL_TEAM_CHOICE> load_historical_team_list(const FOLDER* folder, int32_t year)
{
    std::vector<HISTORICAL_TEAM_CHOICE> teams;
    TEXT_FILE* file = folder ? open_historical_file(folder, "Teams.csv") : nullptr;
    if (!file)
        return teams;
    std::vector<char> line(TEAM_LIST_LINE_SIZE);
    PTRARRAY row(15);
    while (file->read_line(line.data(), TEAM_LIST_LINE_SIZE)) {
        // The rest of a line too long for the buffer is no line of its own.
        bool cut = file->line_cut;
        // Remembered before the loop below clears cut while reading up to the line's end. Without
        // that loop, the tail of a long line would be tested as a row of its own.
        const bool dropped = cut;
        std::vector<char> rest(TEAM_LIST_LINE_SIZE);
        while (cut && file->read_line(rest.data(), TEAM_LIST_LINE_SIZE))
            cut = file->line_cut;
        // The year is tested on the raw text, so rows of other seasons are never split into
        // fields.
        if (dropped || raw_line_year(line.data()) != year)
            continue;
        make_csv_field_list(&row, line.data());
        if (is_major_league_code(row_text(&row, COL_LEAGUE)))
            teams.push_back({std::string(row_text(&row, COL_YEAR)) + " " + row_text(&row, COL_NAME),
                             row_text(&row, COL_CLUB_ID)});
        // The choice holds its own strings by now, so the fields can go. Skipped lines never
        // filled the row, which is therefore empty again for each line that is split.
        delete_list_items(&row);
    }
    free_csv_field_list(&row);
    close_text_file(&file);
    return teams;
}
