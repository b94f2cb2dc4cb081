/*
 * Keeps the choices of a report set (leagues, kinds of report, single pages, how far back to go)
 * and moves them between memory and two files per set name: a ".cfg" with the page switches and a
 * binary ".cfgb" with the rest. load_settings reads both, falls back to defaults where one is
 * unreadable and then adds leagues the set does not know yet; save_settings writes both. Names
 * pass is_report_set_name before they become file names. World, date and settings folder come from
 * the global current_database, so loading and saving need a loaded game.
 */
#include "reports/reports_set.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player_involvement_caches.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/option_list.h"
#include "platform/progress_dialog.h"
#include "platform/sys/pump.h"

namespace {

// A set file starts either with this number or, in the oldest layout, directly with its league
// count; read_set_file tells the two apart by it.
constexpr uint16_t SET_FILE_MAGIC = 12345;
// read_set_file refuses a higher version, so raising this number needs a matching branch there as
// well as in write_set_file.
constexpr uint32_t SET_FILE_VERSION = 3;
// Set files travel with the league folders online leagues exchange: no
// text of ours is longer.
constexpr uint32_t SET_FILE_TEXT_MAX = 4096;
constexpr int32_t SET_NAME_MAX = 64;

// The position in this table is the switch id: define_options passes both to the option list.
// Inserting or moving a name would shift the ids behind it, and with them the ranges in
// is_history_switch and define_options. A new name therefore goes at the end, as the preseason
// prediction page did with id 112, behind the history block.
const char* const report_switch_names[REPORT_SWITCH_COUNT] = {
    "Include pages for retired players",
    "coach_report",
    "evaluate_schedule",
    "box_score_file",
    "game_log_file",
    "history_report_all_managers_index",
    "history_report_all_managers_leaders",
    "history_report_all_players_index",
    "history_report_all_teams_index",
    "history_report_index",
    "history_report_players_batting_reg_by_letter",
    "history_report_players_by_letter",
    "human_manager_report",
    "league_batting_report",
    "league_fielding_report",
    "league_financial_page",
    "league_free_agents_report",
    "league_history_page",
    "league_home_page",
    "league_injuries_report",
    "league_news_article_page",
    "league_pitching_report",
    "league_players_page",
    "league_players_page_letter",
    "league_positional_strength_overview_positions",
    "league_positional_strength_overview_teams",
    "league_rookie_draft_pool_report",
    "league_scores_page",
    "league_standings_page",
    "league_stats_page",
    "league_team_power_rankings_page",
    "league_available_coaches_page",
    "league_team_vs_team",
    "league_teams_page",
    "league_top_game_performances_page",
    "league_top_minor_league_systems_page",
    "league_top_players_page",
    "league_top_prospects_page",
    "league_trading_block_page",
    "league_waiver_wire_block_page",
    "player_report",
    "schedule_report_grid_page",
    "duz_home_page",
    "team_batting_stats_report",
    "team_fielding_stats_report",
    "team_financial_report",
    "team_minor_league_system_report",
    "team_personnel_report",
    "team_pitching_stats_report",
    "team_positional_strength_overview",
    "team_potential_ratings_report",
    "team_ratings_report",
    "team_report",
    "team_roster_page",
    "team_schedule_page",
    "team_stats_report",
    "team_top_prospects_page",
    "team_player_salary_report",
    "txt_league_all_transactions",
    "txt_league_draft_log",
    "txt_league_injuries",
    "txt_league_news",
    "txt_league_transactions",
    "txt_team_all_transaction",
    "txt_team_development",
    "txt_team_injuries",
    "txt_team_news",
    "txt_team_transactions",
    "history_report_leaderboard_career",
    "history_report_leaderboard_position_1b",
    "history_report_leaderboard_position_2b",
    "history_report_leaderboard_position_3b",
    "history_report_leaderboard_position_c",
    "history_report_leaderboard_position_cf",
    "history_report_leaderboard_position_lf",
    "history_report_leaderboard_position_rf",
    "history_report_leaderboard_position_ss",
    "history_report_leaderboard_regular_season",
    "history_report_leaderboard_season",
    "history_report_leaderboard_stats_career",
    "history_report_leaderboard_stats_season",
    "history_report_leaderboard_team_leaderboards",
    "history_report_leaderboards",
    "history_report_league_accomplishments",
    "history_report_league_awards_index",
    "history_report_league_hall_of_fame_inductees",
    "history_report_league_index",
    "history_report_players_pitching_reg_by_letter",
    "history_report_sub_league_stats",
    "history_report_team_batting_leaders",
    "history_report_team_batting_register",
    "history_report_team_draft_history",
    "history_report_team_index",
    "history_report_team_pitching_leaders",
    "history_report_team_pitching_register",
    "history_report_team_starters_pitchers",
    "history_report_team_starters_positional",
    "history_report_team_year",
    "txt_league_history_injuries",
    "txt_league_history_transactions",
    "txt_team_history_injuries",
    "txt_team_history_transactions",
    "history_report_sub_league_award_winners",
    "history_report_sub_league_custom_award_winners",
    "history_report_sub_league_batters",
    "history_report_sub_league_division",
    "history_report_sub_league_draft",
    "history_report_sub_league_fielders",
    "history_report_sub_league_golden_glove_award_winners",
    "history_report_sub_league_pitchers",
    "history_report_sub_league_posleaders",
    "history_report_sub_league_rookies",
    "league_preseason_prediction_report",
};

// The ids that define_options turns off unless history is wanted. The ranges go by table position,
// not by name: "league_history_page" is id 17 and does not count as history here.
bool is_history_switch(int32_t id)
{
    return id == SWITCH_RETIRED_PLAYERS || (id >= 5 && id <= 11) || (id >= 68 && id <= 111);
}

// Null while no game is loaded; callers must test the result.
WORLD* current_world_of_game()
{
    return current_database ? current_database->world : nullptr;
}

const FOLDER* settings_folder()
{
    return current_database ? current_database->settings_folder : nullptr;
}

std::string with_ending(const char* name, const char* ending)
{
    return std::string(name) + ending;
}

// Writes the bytes as the file: beside it first, renamed over it once
// whole, so a failed write leaves the file saved before.
bool replace_file(const FOLDER* folder, const char* file_name, const std::vector<uint8_t>& bytes)
{
    const std::string temp_name = with_ending(file_name, ".tmp");
    DATA_FILE* file = open_data_file(folder, temp_name.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    // A short write counts as failure. The flag goes into the close, and a false from there ends
    // the function before the rename, so the old file is not touched.
    const bool written = file->write(bytes.data(), int32_t(bytes.size())) == int32_t(bytes.size());
    if (!close_written_data_file(&file, written))
        return false;
    const std::string temp_path = folder->get_file_path(temp_name.c_str());
    // When the rename fails, the finished temporary file is removed so that it does not stay
    // behind in the settings folder.
    if (std::rename(temp_path.c_str(), folder->get_file_path(file_name)) != 0) {
        std::remove(temp_path.c_str());
        return false;
    }
    return true;
}

// Reads a byte count and then that many bytes. The count is checked against the cap and the bytes
// left before memory is taken, so a damaged count such as 4000000000 is refused at once. The cap
// test comes first because it also makes the cast to int32_t harmless. On failure the text keeps
// its old value; a zero byte inside the text ends it there.
bool read_capped_text(DATA_DEVICE* device, KELM_STRING* text)
{
    uint32_t length = 0;
    if (!read_ulong(device, &length) || length > SET_FILE_TEXT_MAX || int32_t(length) > device->remaining())
        return false;
    std::string bytes(length, '\0');
    if (length > 0 && device->read(bytes.data(), int32_t(length)) != int32_t(length))
        return false;
    text->set(bytes.c_str());
    return true;
}

// The counterpart of read_capped_text: the length without the closing zero, then the bytes. An
// empty text is just its zero length.
bool write_text(DATA_DEVICE* device, const KELM_STRING& text)
{
    const uint32_t length = uint32_t(std::strlen(text.c_str()));
    return write_ulong(device, length) &&
           (length == 0 || device->write(text.c_str(), int32_t(length)) == int32_t(length));
}

// A growing byte buffer as a data device, so a set file is written whole
// before it replaces the old one.
class BYTE_SINK : public DATA_DEVICE {
public:
    int32_t tell() override { return int32_t(bytes.size()); }
    // The sink can only append, so moving and reading do nothing. Code that goes back to patch an
    // earlier field cannot write to it.
    void seek(int32_t, bool) override {}
    int32_t read(void*, int32_t) override { return 0; }
    int32_t write(const void* buffer, int32_t n) override
    {
        const auto* from = static_cast<const uint8_t*>(buffer);
        bytes.insert(bytes.end(), from, from + n);
        return n;
    }
    std::vector<uint8_t> bytes;
};

}  // namespace

// Decides whether a name may become a file name in the settings folder. Letters, digits, dot,
// underscore, hyphen and space pass, up to 64 characters; slashes, a lone "." and ".." anywhere
// are refused, so the name cannot lead out of the folder. "my set-2" passes, "a/b" and "a..b" do
// not. Null and empty names are refused too.
bool is_report_set_name(const char* name)
{
    if (!name || !name[0] || std::strlen(name) > size_t(SET_NAME_MAX) || std::strcmp(name, ".") == 0 ||
        std::strstr(name, "..") != nullptr)
        return false;
    for (const char* c = name; *c; ++c) {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                           *c == '.' || *c == '_' || *c == '-' || *c == ' ';
        if (!plain)
            return false;
    }
    return true;
}

// ---- League entries

REPORTS_SET_LEAGUE::REPORTS_SET_LEAGUE()
{
    init_league_entry(this);
}

// Puts an entry back to its defaults: no league, and all report kinds on except history. The
// widget pointers are dropped, not deleted, so whoever made the widgets must still free them. Null
// is accepted.
void init_league_entry(REPORTS_SET_LEAGUE* entry)
{
    if (!entry)
        return;
    entry->league = nullptr;
    entry->league_name.set("");
    for (int32_t& value : entry->dialog_values)
        value = 0;
    for (void*& widget : entry->dialog_widgets)
        widget = nullptr;
    for (int32_t i = 0; i < REPORT_KIND_COUNT; ++i)
        entry->report_kinds[i] = i == REPORT_KIND_HISTORY ? 0 : 1;
}

// ---- The set

REPORTS_SET::REPORTS_SET()
{
    if (const WORLD* world = current_world_of_game())
        upload_mode = world->settings.report_upload_method;
    // Called with the value already held, because this call is what works out first_date.
    set_days_back(days_back);
}

// The set owns its switches and its league entries, but not the leagues the entries point to.
REPORTS_SET::~REPORTS_SET()
{
    delete switches;
    for (int32_t i = 0; i < leagues.count; ++i)
        delete entry(i);
    leagues.remove_all();
    // These caches are not held per set: the end of a set clears them, even that of a short-lived
    // one as in create_season_almanac_report_set.
    clear_player_involvement_caches();
}

REPORTS_SET_LEAGUE* REPORTS_SET::entry(int32_t index) const
{
    return static_cast<REPORTS_SET_LEAGUE*>(leagues.get(index));
}

// Compares by pointer, not by id or name. A null league matches an entry that has no league.
bool REPORTS_SET::has_league(const LEAGUE* league) const
{
    for (int32_t i = 0; i < leagues.count; ++i)
        if (entry(i) && entry(i)->league == league)
            return true;
    return false;
}

// Takes ownership in both outcomes: a second entry for the same league is deleted, so the caller
// must not use its pointer after the call.
void REPORTS_SET::add_league(REPORTS_SET_LEAGUE* new_entry)
{
    if (!new_entry)
        return;
    if (has_league(new_entry->league)) {
        delete new_entry;
        return;
    }
    leagues.add(new_entry);
}

// Appends an entry with default kinds for each league of the world that is not deleted and not in
// the set yet. Existing entries keep their place and choices, so calling it again changes nothing.
void REPORTS_SET::add_missing_leagues()
{
    WORLD* world = current_world_of_game();
    if (!world)
        return;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted || has_league(league))
            continue;
        auto* added = new REPORTS_SET_LEAGUE();
        added->league = league;
        added->league_name.set(league->name.c_str());
        leagues.add(added);
    }
}

void REPORTS_SET::define_options(OPTION_LIST* list, bool with_history)
{
    if (!list)
        return;
    auto declare = [&](int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id) {
            uint16_t state = 1;
            if (id == SWITCH_EVALUATE_SCHEDULE)
                state = 0;
            else if (is_history_switch(id))
                state = with_history ? 1 : 0;
            list->add_option(id, report_switch_names[id], state, -1, -1);
        }
    };
    // The ranges cover ids 0 to 112 once each, but not in id order: the prediction page joins the
    // other league pages and the history pages come last. A switch's position in the list can
    // therefore differ from its id.
    declare(0, 4);
    declare(12, 39);
    declare(112, 112);
    declare(40, 67);
    declare(5, 11);
    declare(68, 111);
}

// Writes a ".cfg" with the default switches: history pages and the schedule evaluation off, the
// others on.
bool REPORTS_SET::create_default_settings(const char* set_name)
{
    const FOLDER* folder = settings_folder();
    if (!folder || !is_report_set_name(set_name))
        return false;
    OPTION_LIST list;
    list.set_file(folder, with_ending(set_name, ".cfg").c_str());
    define_options(&list, false);
    return list.save();
}

// False has two meanings, told apart by the set's name. An empty name means nothing could be
// loaded, and save_settings will refuse the set; a filled name means that a file was unreadable
// and the set goes on with defaults. The previous switches are deleted here, so pointers to them
// end with this call.
bool REPORTS_SET::load_settings(const char* set_name, REPORTS_SET* set)
{
    if (!set)
        return false;
    set->name.set("");
    const FOLDER* folder = settings_folder();
    if (!folder || !current_world_of_game())
        return false;
    if (!is_report_set_name(set_name)) {
        add_to_log_file("REPORTS_SET::load_settings", "refused a set name that is no plain file name");
        return false;
    }
    delete set->switches;
    set->switches = new OPTION_LIST();
    const std::string switch_file = with_ending(set_name, ".cfg");
    // When set_file fails, a default ".cfg" is written and loading goes on; the call gives up only
    // if that fails as well.
    if (!set->switches->set_file(folder, switch_file.c_str()) && !create_default_settings(set_name))
        return false;
    set->name.set(set_name);
    bool loaded = set->switches->load();
    if (!loaded)
        add_to_log_file("REPORTS_SET::load_settings", (switch_file + " could not be read; defaults used").c_str());
    // Runs whether or not the load worked, so that a list that could not be read still has all its
    // switches.
    define_options(set->switches, false);

    const std::string set_file = with_ending(set_name, ".cfgb");
    // A set without a ".cfgb" is no failure: loaded stays as it is, and the leagues come from
    // add_missing_leagues below.
    if (folder->file_exists(set_file.c_str())) {
        DATA_FILE* file = open_data_file(folder, set_file.c_str(), DATA_FILE_READ, DATA_FILE_HEADER);
        if (!file || !set->read_set_file(file)) {
            add_to_log_file("REPORTS_SET::load_settings", (set_file + " is damaged; defaults used").c_str());
            loaded = false;
        }
        if (file)
            close_data_file(&file);
    }
    set->add_missing_leagues();
    return loaded;
}

// Reads a set file in one of three layouts. Version 1 has no magic number and no upload mode, but
// one extra byte after the copy folder; version 2 has magic, version and mode; version 3 adds the
// raw messages byte at the end. Everything goes into local variables first, so a false leaves the
// set as it was.
bool REPORTS_SET::read_set_file(DATA_DEVICE* device)
{
    WORLD* world = current_world_of_game();
    if (!device || !world)
        return false;
    uint16_t first = 0;
    if (!read_ushort(device, &first))
        return false;
    uint32_t version = 1;
    // Version 1 stores no upload mode, so the world's setting serves for it.
    uint32_t mode = uint32_t(world->settings.report_upload_method);
    uint16_t count = first;
    if (first == SET_FILE_MAGIC) {
        // A file with the magic number must be version 2 or later, since version 1 never carried
        // it.
        if (!read_ulong(device, &version) || version < 2 || version > SET_FILE_VERSION || !read_ulong(device, &mode) ||
            !read_ushort(device, &count))
            return false;
    }
    // Each entry takes at least its id, an empty name and its kinds.
    if (int64_t(count) * (4 + 4 + REPORT_KIND_COUNT) > device->remaining())
        return false;
    struct STORED_ENTRY {
        int32_t league_id;
        KELM_STRING name;
        uint8_t kinds[REPORT_KIND_COUNT];
    };
    // The count has been held against the bytes left by now, so a short file cannot ask for a
    // large table.
    std::vector<STORED_ENTRY> stored(count);
    for (STORED_ENTRY& one : stored)
        if (!read_long(device, &one.league_id) || !read_capped_text(device, &one.name) ||
            !read_chars(device, one.kinds, REPORT_KIND_COUNT))
            return false;
    uint8_t level = 0, images = 0, pictures = 0, raw = 0, ignored = 0;
    uint16_t days = 0;
    KELM_STRING folder_text;
    if (!read_char(device, &level) || !read_ushort(device, &days) || !read_char(device, &images) ||
        !read_char(device, &pictures) || !read_capped_text(device, &folder_text))
        return false;
    // The extra byte of version 1 is read and dropped. It still has to be there, or the file
    // counts as damaged.
    if (version == 1 && !read_char(device, &ignored))
        return false;
    if (version > 2 && !read_char(device, &raw))
        return false;

    // The whole file read: only now does the set change.
    for (int32_t i = 0; i < leagues.count; ++i)
        delete entry(i);
    leagues.remove_all();
    for (const STORED_ENTRY& one : stored) {
        // The file holds league ids, and an entry whose league is gone or deleted is dropped here.
        LEAGUE* league = world->get_league(one.league_id);
        if (!league || league->deleted)
            continue;
        auto* added = new REPORTS_SET_LEAGUE();
        added->league = league;
        // This is the name as saved, which can differ from the league's present name.
        added->league_name.set(one.name.c_str());
        std::memcpy(added->report_kinds, one.kinds, REPORT_KIND_COUNT);
        // add_league keeps the first entry of a league: if the file lists id 3 twice, the second
        // is deleted.
        add_league(added);
    }
    upload_mode = int32_t(mode);
    report_level = level;
    // Goes through the setter so that first_date follows. The day count is stored unsigned, so a
    // saved -1 is 65535 in the file and turns back into -1 in this cast.
    set_days_back(int16_t(days));
    include_images = images;
    update_pictures = pictures;
    copy_folder.set(folder_text.c_str());
    copy_raw_messages = raw;
    return true;
}

// Writes the version 3 layout in exactly the order in which read_set_file reads it; a field
// changed here must change there too. The first failed write stops the rest.
bool REPORTS_SET::write_set_file(DATA_DEVICE* device) const
{
    bool written = write_ushort(device, SET_FILE_MAGIC) && write_ulong(device, SET_FILE_VERSION) &&
                   write_ulong(device, uint32_t(upload_mode)) && write_ushort(device, uint16_t(leagues.count));
    for (int32_t i = 0; written && i < leagues.count; ++i) {
        const REPORTS_SET_LEAGUE* one = entry(i);
        // An entry without a league is written with id 0.
        written = write_long(device, one->league ? one->league->league_id : 0) && write_text(device, one->league_name) &&
                  write_chars(device, one->report_kinds, REPORT_KIND_COUNT);
    }
    return written && write_char(device, report_level) && write_ushort(device, uint16_t(days_back)) &&
           write_char(device, include_images) && write_char(device, update_pictures) &&
           write_text(device, copy_folder) && write_char(device, copy_raw_messages);
}

// Saves both files under the set's present name, so changing the name first saves a copy under the
// new one. Without a settings folder, switches or an acceptable name nothing is written.
bool REPORTS_SET::save_settings()
{
    const FOLDER* folder = settings_folder();
    if (!folder || !switches || !is_report_set_name(name.c_str()))
        return false;
    switches->set_file(folder, with_ending(name.c_str(), ".cfg").c_str());
    bool saved = switches->save();
    BYTE_SINK sink;
    // load_settings opens the file with DATA_FILE_HEADER and read_set_file begins at the magic
    // number, so this one byte has to stand before it. The sink does not add it by itself.
    const uint8_t swap_flag = 0;
    sink.write(&swap_flag, 1);
    // The earlier result stands last in the chain on purpose: the set file is still written when
    // saving the switches failed, and the call then returns false all the same.
    saved = write_set_file(&sink) && replace_file(folder, with_ending(name.c_str(), ".cfgb").c_str(), sink.bytes) &&
            saved;
    if (!saved)
        add_to_log_file("REPORTS_SET::save_settings", "the settings could not be written");
    return saved;
}

// first_date is the world's date less the given days: 3 days on 7 April 2014 give 4 April. Without
// a world or a set date it counts back from 1 January 1900. It is worked out once and does not
// move on with the world's date, so call this again after days have passed.
void REPORTS_SET::set_days_back(int32_t days)
{
    days_back = int16_t(days);
    const WORLD* world = current_world_of_game();
    if (world && world->current_date.is_set())
        first_date = world->current_date;
    else
        first_date.set_date(1, 1900, 1);
    first_date.subtract_days(days);
}

// Turns on every kind for the leagues already in the set, history included, which is off by
// default. The page switches are not touched, so history pages switched off there stay off.
bool REPORTS_SET::select_all_leagues()
{
    report_level = 0;
    update_pictures = 1;
    for (int32_t i = 0; i < leagues.count; ++i)
        for (uint8_t& kind : entry(i)->report_kinds)
            kind = 1;
    return true;
}

KELM_STRING REPORTS_SET::progress_line() const
{
    char total[48];
    // The longest int takes 11 characters, so the text fits well within the 48. For "Teams" and 12
    // files the line reads "Teams (Total: 12)".
    std::snprintf(total, sizeof total, " (Total: %d)", file_count);
    KELM_STRING line(progress_text.c_str());
    line.append(total);
    return line;
}

void REPORTS_SET::show_progress()
{
    set_progress_bar_text(progress_line().c_str(), false);
    last_progress_tick = get_tick_count();
}

// Prepares the stored almanac set for one of two uses. Kind 1 takes all report kinds except
// history, with pictures and images; any other value takes just box scores, game logs and scores,
// without them. The choices are saved to the set's files and no page is written here.
bool create_season_almanac_report_set(int32_t kind)
{
    REPORTS_SET set;
    const bool loaded = REPORTS_SET::load_settings("reports_set_season_almanac", &set);
    if (loaded) {
        for (int32_t i = 0; i < set.leagues.count; ++i) {
            auto* one = static_cast<REPORTS_SET_LEAGUE*>(set.leagues.get(i));
            for (int32_t k = 0; k < REPORT_KIND_COUNT; ++k)
                one->report_kinds[k] = kind == 1 ? (k != REPORT_KIND_HISTORY)
                                                 : (k == REPORT_KIND_BOX_SCORES || k == REPORT_KIND_GAME_LOGS ||
                                                    k == REPORT_KIND_SCORES);
        }
        // This goes by list position and the next call by switch id. The order matters: the loop
        // turns everything on, and then the retired players go off again.
        for (int32_t i = 0; i < set.switches->count(); ++i)
            set.switches->set_state_at(i, 1);
        set.switches->set_state(SWITCH_RETIRED_PLAYERS, 0);
        set.report_level = 0;
        set.set_days_back(0);
        set.copy_folder.set("");
        set.upload_mode = 0;
        set.update_pictures = kind == 1 ? 1 : 0;
        set.include_images = kind == 1 ? 1 : 0;
    }
    // The save runs even when loading failed. If a file was damaged, the set still has its name,
    // so its defaults replace the damaged file and the call returns false, while a later call can
    // load them. If nothing was loaded, the empty name makes save_settings refuse.
    return set.save_settings() && loaded;
}
