// The draft's exchange files in the database's export folder: draft.csv
// (the order out, the results back in) and draft_eligible_players.csv (the
// pool). draft.csv comes back from outside the game and is read as such:
// every number is checked before it is used.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_common.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"

using namespace draft_common;

namespace {

constexpr size_t LINE_BUFFER = 4096;
const char* const DRAFT_FILE = "draft.csv";
const char* const POOL_FILE = "draft_eligible_players.csv";

// A field as RFC 4180 writes it: quoted, with doubled quotes, when it holds
// a comma, a quote or a line break.
std::string csv_field(const char* text)
{
    const std::string value = text ? text : "";
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The fields of a line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> split_csv(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r' && c != '\n') {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// A number field: 0 for an empty or non-numeric one; kept within 32 bits.
int64_t number_of(const std::vector<std::string>& fields, size_t index)
{
    if (index >= fields.size())
        return 0;
    const char* text = fields[index].c_str();
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text)
        return 0;
    return std::clamp<long long>(value, INT32_MIN, INT32_MAX);
}

// Writes the text; false when the file cannot be written completely.
bool write_file(const std::string& path, const std::string& text, bool* created)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    *created = file != nullptr;
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

int32_t demand_of(const PLAYER& player, int32_t draft_type)
{
    return draft_type == DRAFT_TYPE_FIRST_YEAR ? player.amateur_value : player.draft_demand;
}

// The pool file's demand column: a number where the player will not sign
// for the slot bonus, else "slot".
std::string demand_column(const PLAYER& player, int32_t draft_type)
{
    const std::string number = int_to_text(demand_of(player, draft_type));
    if (player.is_draft_exempt())
        return number;
    if (player.college) {
        const LEAGUE* league = league_by_id(player.league_id);
        if (league && player.age >= league->roster_age_maximum && player.draft_class_flag != 1)
            return "slot";
    }
    return player.draft_class_flag <= 2 ? number : "slot";
}

// The common name order of the player lists: last name, first name, id.
bool name_before(const PLAYER* a, const PLAYER* b)
{
    const int last = std::string(a->get_last_name().c_str()).compare(b->get_last_name().c_str());
    if (last != 0)
        return last < 0;
    const int first = std::string(a->get_first_name().c_str()).compare(b->get_first_name().c_str());
    if (first != 0)
        return first < 0;
    return a->id < b->id;
}

struct IMPORT_RECORD {
    int32_t round = 0;
    bool supplemental = false;
    int32_t pick = 0;
    int32_t team_id = 0;
    int32_t player_id = 0;
    int64_t key = 0;
};

}  // namespace

KELM_STRING DRAFT::export_csv()
{
    DATABASE* database = current_database;
    if (database == nullptr || database->import_export_folder == nullptr)
        return KELM_STRING("ERROR!");
    LEAGUE* league = league_by_id(league_id);
    WORLD* world = database->world;
    // The projected order of a first-year draft still to come; a draft
    // under way keeps its order.
    if (draft_type == DRAFT_TYPE_FIRST_YEAR && !started && league && world
        && !world->is_event_today(true, league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT)) {
        if (league->next_draft_type == 0)
            create_draft_order();
        apply_pick_transfers(false);
    }

    std::string order = "//Format: Draft Round, Supplemental (1 = yes or 0 = no), Pick in Round, Team Name, Team ID, "
                        "Player ID\n";
    auto add_row = [&](int32_t round, bool supplemental, int32_t pick, int32_t team_id) {
        order += std::string(int_to_text(round)) + "," + (supplemental ? "1" : "0") + "," + int_to_text(pick) + ",";
        const TEAM* team = team_by_id(team_id);
        if (team)
            order += csv_field(team->get_team_name_alt(true)) + "," + int_to_text(team_id) + ",";
        else
            order += "No Team,0,";
        order += "0,\n";
    };
    auto add_round = [&](int32_t round) {
        const int32_t count = count_picks_in_round(round, false);
        const bool backwards = serpentine == 1 && round % 2 == 0;
        for (int32_t k = 1; k <= count; ++k)
            add_row(round, false, k, get_pick_team_id(round, backwards ? count + 1 - k : k, false));
    };
    add_round(1);
    // The supplemental round names its compensation entries, whatever the
    // draft's state.
    for (int32_t k = 1; k <= compensation_picks.count; ++k) {
        const auto* entry = static_cast<const COMPENSATION_PICK*>(compensation_picks.get(k - 1));
        add_row(1, true, k, entry ? entry->team_id : 0);
    }
    for (int32_t round = 2; round <= std::min<int32_t>(rounds, DRAFT_MAX_ROUNDS); ++round)
        add_round(round);

    const std::string order_path = database->import_export_folder->get_file_path(DRAFT_FILE);
    bool created = false;
    if (!write_file(order_path, order, &created))
        return KELM_STRING(((created ? "Could not write file: \n " : "Could not create file: \n ") + order_path).c_str());

    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < eligible_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(eligible_players.get(i)))
            pool.push_back(player);
    std::stable_sort(pool.begin(), pool.end(), name_before);
    std::string players = "//Format: Player ID, Player Name, Draft Demand\n";
    for (const PLAYER* player : pool)
        players += std::string(int_to_text(player->id)) + "," + csv_field(player->get_full_name(false).c_str()) + ","
                   + demand_column(*player, draft_type) + ",eol\n";
    const std::string pool_path = database->import_export_folder->get_file_path(POOL_FILE);
    if (!write_file(pool_path, players, &created))
        return KELM_STRING(((created ? "Could not write file: \n " : "Could not create file: \n ") + pool_path).c_str());
    return KELM_STRING(("Done! Exported files :\n" + order_path + "\n" + pool_path).c_str());
}

KELM_STRING DRAFT::import_results_csv(bool auto_complete)
{
    DATABASE* database = current_database;
    if (database == nullptr || database->import_export_folder == nullptr)
        return KELM_STRING("ERROR!");
    const std::string path = database->import_export_folder->get_file_path(DRAFT_FILE);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return KELM_STRING(("ERROR: Could not open file:\n " + path).c_str());

    std::vector<IMPORT_RECORD> records;
    int64_t highest = 0;
    char buffer[LINE_BUFFER];
    bool skipping = false;  // inside a line longer than the buffer
    while (std::fgets(buffer, sizeof buffer, file)) {
        const std::string line = buffer;
        const bool complete = !line.empty() && line.back() == '\n';
        if (skipping) {
            skipping = !complete;
            continue;
        }
        if (!complete && !std::feof(file)) {
            // Longer than a line may be: the whole line is dropped.
            skipping = true;
            continue;
        }
        if (line.empty() || line[0] == '/')
            continue;
        const std::vector<std::string> fields = split_csv(line);
        IMPORT_RECORD record;
        record.team_id = static_cast<int32_t>(number_of(fields, 4));
        if (record.team_id <= 0)
            continue;
        record.round = static_cast<int32_t>(number_of(fields, 0));
        record.supplemental = number_of(fields, 1) == 1;
        record.pick = static_cast<int32_t>(number_of(fields, 2));
        record.player_id = static_cast<int32_t>(number_of(fields, 5));
        record.key = int64_t{record.round} * 10000 + record.pick + (record.supplemental ? 1000 : 0);
        highest = std::max(highest, int64_t{record.round} * 1000 + record.pick);
        records.push_back(record);
    }
    std::fclose(file);
    if (records.empty())
        return KELM_STRING("Error: Draft file is empty.");
    std::stable_sort(records.begin(), records.end(),
                     [](const IMPORT_RECORD& a, const IMPORT_RECORD& b) { return a.key < b.key; });

    int32_t made = 0;
    for (const IMPORT_RECORD& record : records) {
        TEAM* team = team_by_id(record.team_id);
        if (team == nullptr)
            continue;
        // A place outside the draft is no place to pick at.
        PLACE place;
        place.supplemental = record.supplemental && record.round == 1 && compensation_picks.count > 0;
        place.round = std::clamp(record.round, 1, std::max<int32_t>(rounds, 1));
        const int32_t count =
            place.supplemental ? compensation_picks.count : std::max(count_picks_in_round(place.round, false), 1);
        place.shown = std::clamp(record.pick, 1, count);
        place.place = !place.supplemental && serpentine == 1 && place.round % 2 == 0 ? count + 1 - place.shown
                                                                                      : place.shown;
        const int32_t display_round =
            place.supplemental ? 2 : place.round + (place.round > 1 && compensation_picks.count > 0 ? 1 : 0);
        place.overall = place.shown;
        for (int32_t round = 1; round < display_round; ++round)
            place.overall += count_picks_in_round(round, true);

        build_eligible_player_list();
        PLAYER* player = database->get_player(record.player_id);
        // Only a player of the pool can be drafted: an id naming nobody, or
        // a player taken by an earlier line, makes no pick.
        if (player == nullptr || player->deleted || !is_in_pool(player)) {
            const std::string line = "Round " + std::string(int_to_text(place.round))
                                     + (place.supplemental ? " (Supplemental)" : "") + ", Pick "
                                     + int_to_text(place.shown) + " - " + team->get_html_link(true) + ": No Pick! ";
            if (LEAGUE* team_league = league_by_id(team->league_id))
                team_league->add_draft_log_line(line.c_str());
            continue;
        }
        made += record_pick(team, player, place, true);
    }
    if (made > 0) {
        in_supplemental_round = 0;
        supplemental_index = 0;
        if (auto_complete) {
            const int32_t round = static_cast<int32_t>(std::clamp<int64_t>(highest / 1000, 1, std::max<int32_t>(rounds, 1)));
            const int32_t count = std::max(count_picks_in_round(round, false), 1);
            current_round = static_cast<int16_t>(round);
            current_pick = static_cast<int16_t>(std::clamp<int64_t>(highest % 1000, 1, count));
            advance_pick();
            if (!finished)
                run_draft_to_end();
        } else {
            current_round = static_cast<int16_t>(std::min<int32_t>(rounds + 1, INT16_MAX));
            advance_pick();
        }
    }
    std::string result = "Done! Executed " + std::to_string(made) + " draft picks.";
    result += auto_complete ? " The remaining draft has been auto-completed."
                            : " Remaining players have been declared free agents (does not apply to expansion draft).";
    return KELM_STRING(result.c_str());
}
