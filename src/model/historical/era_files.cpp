// The era calibration files of a historical league.

#include "model/historical/era_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/text_file.h"

namespace {

// The result stays 64 bits wide, so sums and products are made in int64_t first and callers cast
// only after the clamp.
int64_t clamp_to_int32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return value;
}

// The loop ends before the terminating zero, which strchr would otherwise count as a match in any
// removed set.
std::string without_characters(const char* text, const char* removed)
{
    std::string kept;
    for (const char* p = text; *p; ++p)
        if (!std::strchr(removed, *p))
            kept.push_back(*p);
    return kept;
}

// The first line of the year in the file; false when the file has none.
bool find_year_line(TEXT_FILE* file, int32_t year, char* line)
{
    // Reading stops at the first match, which leaves that line in the caller's buffer. A heading
    // line without leading digits parses as year 0 and is passed over for any real year. After
    // false the buffer holds nothing of use.
    while (read_era_line(file, line, ERA_LINE_SIZE))
        if (ERA_LINE(line).get_int(0) == year)
            return true;
    return false;
}

// Null means either that the folder failed, which is already logged under the operation name, or
// that the file did not open. On success the caller must close the file with close_text_file.
TEXT_FILE* open_era_file(const char* name, const char* operation)
{
    FOLDER folder;
    if (!open_era_database_folder(&folder, operation))
        return nullptr;
    return open_text_file(&folder, name, TEXT_FILE_READ);
}

// The club a ballpark line names: the league's team of that historical id
// (inactive ones too), else the last team of the database of that name.
TEAM* find_ballpark_club(const LEAGUE* league, const char* club)
{
    // An empty club field names nobody. Without this test it would equal the name of any team that
    // has none.
    if (!current_database || !club[0])
        return nullptr;
    if (TEAM* team = current_database->find_team_by_hist_id(club, league->league_id, true))
        return team;
    const PTRARRAY& teams = current_database->teams;
    // The walk runs from the end, so the last of several namesakes wins. It looks at every
    // league's teams, so a club of another league can be found by name, but by historical id only
    // this league's clubs are.
    for (int32_t i = teams.count - 1; i >= 0; --i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (team && std::strcmp(team->name.c_str(), club) == 0)
            return team;
    }
    return nullptr;
}

}  // namespace

// A null line counts as an empty one, and even that yields one empty field. "a,,b," gives four:
// "a", "", "b" and "".
ERA_LINE::ERA_LINE(const char* line)
{
    std::string field;
    for (const char* p = line ? line : ""; *p; ++p) {
        if (*p == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field.push_back(*p);
        }
    }
    // The text after the last comma has no comma of its own to end it, so it is added here.
    fields.push_back(field);
}

const char* ERA_LINE::get_text(int32_t n) const
{
    // Every reader below goes through this check, so a short row gives empty texts and zeros, not
    // a read past the vector. The pointer returned for a real field lives only as long as this
    // ERA_LINE.
    if (n < 0 || n >= count())
        return "";
    return fields[n].c_str();
}

int32_t ERA_LINE::get_int(int32_t n) const
{
    // strtoll stops at the 64-bit limits by itself, so even a longer run of digits reaches the
    // clamp with the right sign. "12abc" gives 12.
    return static_cast<int32_t>(clamp_to_int32(std::strtoll(get_text(n), nullptr, 10)));
}

double ERA_LINE::get_double(int32_t n) const
{
    const double value = std::strtod(get_text(n), nullptr);
    // strtod accepts "inf" and "nan" and turns 1e999 into infinity. All of these become 0, so no
    // such value enters the league's rates.
    return std::isfinite(value) ? value : 0.0;
}

int32_t ERA_LINE::get_money(int32_t n) const
{
    return parse_money_text(get_text(n));
}

int32_t parse_money_text(const char* text)
{
    // The point goes too, as it may group thousands: "1.250.000" is 1250000, but "12.50" becomes
    // 1250. Amounts with cents must be read with get_price.
    const std::string digits = without_characters(text ? text : "", "$,/.");
    const double value = std::strtod(digits.c_str(), nullptr);
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // as 0 together with negative amounts.
    if (!(value > 0.0))
        return 0;
    // Tested before rounding, because a double beyond the int range cannot be converted.
    if (value >= 2147483647.0)
        return INT32_MAX;
    return round_to_int(value);
}

double ERA_LINE::get_price(int32_t n) const
{
    const std::string price = without_characters(get_text(n), "$,/");
    const double value = std::strtod(price.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

bool read_era_line(TEXT_FILE* file, char* buffer, int32_t size)
{
    bool line_ended = true;
    return read_era_line(file, buffer, size, &line_ended);
}

bool read_era_line(TEXT_FILE* file, char* buffer, int32_t size, bool* line_ended)
{
    while (file->read_line(buffer, size)) {
        // Remembered from the first piece, since each further read sets line_cut anew and the last
        // piece of a long line is no longer cut.
        const bool too_long = file->line_cut;
        // Each pass overwrites the buffer with the next piece until the line is used up. What
        // remains there is only a tail, hence the skip that follows.
        while (file->line_cut && file->read_line(buffer, size)) {
        }
        *line_ended = file->last_line_end != 0;
        if (too_long)
            continue;
        if (buffer[0])
            return true;
    }
    // Blank and skipped lines update line_ended as well, so at the end of the file it describes
    // the last piece read. A file that gives no piece leaves it as the caller set it.
    return false;
}

bool open_era_database_folder(FOLDER* folder, const char* operation)
{
    if (!select_macro_folder(folder, "$MYCUSTDATA") || !FOLDER::is_directory(folder->path)) {
        add_to_log_file(operation, "Error: could not open DAZE_CUST_DATA", true);
        return false;
    }
    // True creates a missing folder, so an importer that finds no data still leaves an empty
    // "database" folder behind.
    if (!folder->enter_sub_folder("database", true)) {
        add_to_log_file(operation, "Error: could not open database folder", true);
        return false;
    }
    return true;
}

ERA_SETTINGS get_era_settings(int32_t year)
{
    struct ROW {
        int32_t last_year;
        ERA_SETTINGS settings;
    };
    //                rotation relievers closers stamina ph_p ph_pos steal h&r starters-in-relief
    static const ROW rows[] = {
        {1878, {1, -2, -2, 2, -2, -1, 1, 2, 1}},
        {1885, {2, -2, -2, 2, -2, -1, 1, 2, 1}},
        {1894, {3, -2, -2, 2, -2, -1, 1, 2, 1}},
        {1900, {4, -2, -2, 2, -2, -1, 1, 2, 1}},
        {1909, {4, -2, -2, 2, -2, -1, 0, 2, 1}},
        {1918, {5, -2, -2, 1, -2, -1, 0, 2, 1}},
        {1930, {5, -2, -2, 1, -2, -1, 0, 1, 1}},
        {1940, {5, -2, -2, 1, -2, -1, 0, 1, 0}},
        {1959, {5, -1, -2, 1, -1, -1, -1, 1, 0}},
        {1974, {5, 0, -1, 0, 0, -1, -1, 0, 0}},
        {1992, {5, 1, 0, 0, 1, -1, -1, 0, 0}},
    };
    // The first row whose last year is not before the wanted one wins, so the rows must stay in
    // ascending order. 1900 still matches the fourth row, while 1901 falls to the 1909 row, where
    // stealing drops from 1 to 0.
    for (const ROW& row : rows)
        if (year <= row.last_year)
            return row.settings;
    return {5, 2, 2, -1, 2, -1, -1, -1, 0};
}

int32_t scale_media_contract_to_season(int32_t contract, int32_t games)
{
    // Without this test a season of 0 games would double the contract, as 324 / 162 is 2.
    if (games == 0 || games == 162)
        return contract;
    // The factor is 324 / (games + 162), which moves only about half as far as the season length
    // does: 154 games give 324 / 316, or about 1.025.
    const int64_t scaled = int64_t(round_to_int(double(contract) * 324.0 / double(games + 162)));
    return round_up_money_amount(static_cast<int32_t>(clamp_to_int32(scaled)), false);
}

void LEAGUE::import_historical_totals()
{
    TEXT_FILE* file = open_era_file("era_stats.txt", "LEAGUE::import_historical_totals");
    if (!file)
        return;
    char line[ERA_LINE_SIZE];
    // When the year has no line, all totals keep their earlier values.
    if (find_year_line(file, historical_year, line)) {
        const ERA_LINE fields(line);
        league_totals_ab = fields.get_int(1);
        league_totals_h = fields.get_int(2);
        league_totals_d = fields.get_int(3);
        league_totals_t = fields.get_int(4);
        league_totals_hr = fields.get_int(5);
        league_totals_bb = fields.get_int(6);
        league_totals_hp = fields.get_int(7);
        league_totals_k = fields.get_int(8);
        // At-bats, walks and hit batsmen are summed in 64 bits, since three fields near the 32-bit
        // limit would overflow an int. 5000 + 450 + 30 gives 5480.
        league_totals_pa = static_cast<int32_t>(
            clamp_to_int32(int64_t(league_totals_ab) + league_totals_bb + league_totals_hp));
        // Balls in play: a year without any (at-bats all home runs and
        // strikeouts) has no defined rate, and 0 keeps every user of it finite.
        const int64_t in_play = int64_t(league_totals_ab) - league_totals_hr - league_totals_k;
        // Home runs leave both sides of the rate: 1400 hits, 100 home runs, 5000 at-bats and 500
        // strikeouts give 1300 / 4400, about 0.295.
        league_totals_babip =
            in_play != 0 ? double(int64_t(league_totals_h) - league_totals_hr) / double(in_play) : 0.0;
    }
    close_text_file(&file);
}

void LEAGUE::import_ballparks(int32_t year)
{
    TEXT_FILE* file = open_era_file("era_ballparks.txt", "LEAGUE::import_ballparks");
    if (!file)
        return;
    char line[ERA_LINE_SIZE];
    // Unlike the other importers this one reads to the end of the file, as a year has a line for
    // each club. If two lines name the same club, the later one overwrites the earlier.
    while (read_era_line(file, line, ERA_LINE_SIZE)) {
        const ERA_LINE fields(line);
        if (fields.get_int(0) != year)
            continue;
        TEAM* team = find_ballpark_club(this, fields.get_text(2));
        PARK* park = team ? current_database->get_park(team->park_id) : nullptr;
        if (!park)
            continue;
        park->name.set(fields.get_text(5));
        park->avg = park->avg_l = park->avg_r = fields.get_double(7);
        park->d = fields.get_double(8);
        park->t = fields.get_double(9);
        park->hr = park->hr_l = park->hr_r = fields.get_double(10);
        park->capacity = fields.get_int(14);
        // Only the factors are made neutral, and only after the row has set them. Name, capacity,
        // distances and wall heights still come from the file.
        if (random_rookies_all_eras) {
            park->avg = park->avg_l = park->avg_r = 1.0;
            park->d = park->t = 1.0;
            park->hr = park->hr_l = park->hr_r = 1.0;
        }
        // An unknown roof letter leaves the park's type as it was, and the surface below works the
        // same way.
        const char* roof = fields.get_text(15);
        if (std::strcmp(roof, "o") == 0)
            park->type = 0;
        else if (std::strcmp(roof, "d") == 0)
            park->type = 1;
        else if (std::strcmp(roof, "r") == 0)
            park->type = 2;
        const char* surface = fields.get_text(16);
        if (std::strcmp(surface, "g") == 0)
            park->turf = 0;
        else if (std::strcmp(surface, "t") == 0)
            park->turf = 1;
        // Distances are fields 17 to 23 and wall heights fields 24 to 30. Fields missing from a
        // short row set 0.
        for (int32_t i = 0; i < 7; ++i) {
            park->distances[i] = static_cast<int16_t>(fields.get_int(17 + i));
            park->wall_heights[i] = static_cast<int16_t>(fields.get_int(24 + i));
        }
    }
    close_text_file(&file);
}

void LEAGUE::import_historical_creation_modifiers(int32_t mode)
{
    TEXT_FILE* file = open_era_file("era_modifiers.txt", "LEAGUE::import_historical_creation_modifiers");
    if (!file)
        return;
    char line[ERA_LINE_SIZE];
    // Any nonzero mode takes the line of the year after historical_year.
    if (find_year_line(file, historical_year + (mode ? 1 : 0), line)) {
        const ERA_LINE fields(line);
        player_creation_modifier_contact = fields.get_double(1);
        player_creation_modifier_gap = fields.get_double(2);
        player_creation_modifier_power = fields.get_double(3);
        player_creation_modifier_eye = fields.get_double(4);
        player_creation_modifier_strikeouts = fields.get_double(5);
        player_creation_modifier_stuff = fields.get_double(6);
        player_creation_modifier_movement = fields.get_double(7);
        player_creation_modifier_control = fields.get_double(8);
        player_creation_modifier_speed = fields.get_double(9);
        player_creation_modifier_fielding = fields.get_double(10);
    }
    close_text_file(&file);
}

void LEAGUE::import_financials(bool with_attendance)
{
    TEXT_FILE* file = nullptr;
    const FOLDER* custom = current_database ? current_database->get_custom_folder(0) : nullptr;
    // The custom file replaces the installed one as a whole. If it lacks the wanted year, the
    // installed file is not tried.
    if (custom && custom->file_exists("financials.txt")) {
        file = open_text_file(custom, "financials.txt", TEXT_FILE_READ);
    } else {
        FOLDER installed;
        // False here only looks for the folder and does not create it, and a missing file is
        // passed over without a log line.
        if (select_macro_folder(&installed, "$MYCUSTDATA") && installed.enter_sub_folder("database", false)
            && installed.file_exists("financials.txt"))
            file = open_text_file(&installed, "financials.txt", TEXT_FILE_READ);
    }
    if (!file)
        return;
    char line[FINANCIALS_LINE_SIZE];
    std::string previous_line;
    std::string year_line;
    bool have_previous = false;
    bool have_year = false;
    while (read_era_line(file, line, FINANCIALS_LINE_SIZE)) {
        const int32_t year = ERA_LINE(line).get_int(0);
        // Reading ends at the wanted year, so a row of the year before counts only if it stands
        // earlier in the file, and the last such row wins.
        if (year == historical_year) {
            year_line = line;
            have_year = true;
            break;
        }
        if (year == historical_year - 1) {
            previous_line = line;
            have_previous = true;
        }
    }
    close_text_file(&file);
    if (!have_year)
        return;
    const ERA_LINE row(year_line.c_str());
    // Without a row for the year before, the salary tiers come from the year's own row.
    const ERA_LINE previous(have_previous ? previous_line.c_str() : year_line.c_str());
    auto fine = [](int32_t amount) { return round_up_money_amount(amount, true); };

    rules_cash_maximum = fine(row.get_money(2));
    rules_average_coach_salary = fine(row.get_money(3));
    rules_minimum_salary = fine(row.get_money(4));
    const int64_t staff_budget = clamp_to_int32(int64_t(rules_average_coach_salary) * 30);
    average_scouting_budget = average_development_budget = static_cast<uint32_t>(staff_budget);
    // The file lists the tiers from the top down: field 5 is tier 7 and field 12 is tier 0. The
    // slot baseline below uses tier 2, which is field 10.
    for (int32_t tier = 7; tier >= 0; --tier)
        rules_player_salary[tier] = fine(previous.get_money(5 + (7 - tier)));
    rules_average_national_media_contract = fine(row.get_money(13));
    // Taken before the season scaling further down, so local media and merchandising follow the
    // full contract whatever the number of games. 101,000,000 gives 67,333,333 and 33,666,667
    // before rounding up.
    const double national = rules_average_national_media_contract;
    average_local_media_contract = fine(round_to_int(national * 2.0 / 3.0));
    average_merchandising_revenue = fine(round_to_int(national / 3.0));
    rules_national_media_contract_fixed = 1;
    slot_bonus_baseline = static_cast<int32_t>(rules_player_salary[2]);
    if (with_attendance)
        rules_average_attendance = static_cast<uint32_t>(std::max(0, round_to_int(row.get_int(14) * 1.1)));
    rules_average_ticket_price = row.get_price(15);

    rules_average_national_media_contract = static_cast<uint32_t>(scale_media_contract_to_season(
        static_cast<int32_t>(rules_average_national_media_contract), rules_schedule_games_per_team));

    auto raise = [](uint32_t* amount, uint32_t start) {
        // A tenth of 0 is 0, so an empty amount needs a start value or it would never grow. A
        // start of 100 becomes 110 and is then rounded up to the next money step.
        if (*amount == 0)
            *amount = start;
        const int32_t raised = round_to_int(double(*amount) * 1.1);
        *amount = static_cast<uint32_t>(round_up_money_amount(raised, false));
    };
    int32_t passes = 0;
    // The projection is asked again on every pass, because the raises below change the league's
    // income fields.
    while (project_budget(0) - project_budget(1) - project_budget(2) < 0) {
        // The count is compared before it is increased, so 100 raises are made and the next failed
        // check logs and stops.
        if (passes++ == FINANCIAL_BALANCE_PASSES) {
            add_to_log_file("LEAGUE::import_financials", "revenue still short of spending; money left as raised",
                            true);
            break;
        }
        raise(&rules_average_national_media_contract, 100);
        raise(&average_local_media_contract, 100);
        raise(&average_merchandising_revenue, 50);
    }
}

void LEAGUE::set_default_era_settings()
{
    const ERA_SETTINGS era = get_era_settings(historical_year);
    rotation_size = era.rotation_size;
    strategy_relievers = era.relievers;
    strategy_closers = era.closers;
    strategy_stamina = era.stamina;
    strategy_ph_pitchers = era.ph_pitchers;
    strategy_ph_position = era.ph_position;
    strategy_stealing = era.stealing;
    strategy_hit_and_run = era.hit_and_run;
    strategy_bunting = 0;
    starters_in_relief = era.starters_in_relief;
    // Must come after the strategy fields are set, because the roster targets depend on the new
    // rotation size.
    set_roster_composition_targets();
}
