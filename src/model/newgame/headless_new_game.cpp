// A fictional game with no window: options, composition, start, the days
// played and the save.

#include "model/newgame/headless_new_game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/preset_leagues.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/random.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int64_t MOST_DAYS = 5000;

// The saved game's folder ("<name>.lg") when this run is the one to make
// it; empty when it was there before the run or no run has composed yet.
std::string folder_made_by_run;

bool read_shape(const char* text, HEADLESS_NEW_GAME_OPTIONS* read)
{
    if (!text)
        return false;
    const std::string shape = text;
    const size_t first = shape.find(',');
    const size_t second = first == std::string::npos ? first : shape.find(',', first + 1);
    if (second == std::string::npos || shape.find(',', second + 1) != std::string::npos)
        return false;
    int64_t s = 0, d = 0, t = 0;
    if (!read_whole_number(shape.substr(0, first).c_str(), 1, 2, &s)
        || !read_whole_number(shape.substr(first + 1, second - first - 1).c_str(), 1, 50, &d)
        || !read_whole_number(shape.substr(second + 1).c_str(), 1, 50, &t))
        return false;
    read->sub_leagues = int32_t(s);
    read->divisions = int32_t(d);
    read->teams = int32_t(t);
    return true;
}

bool read_levels(const char* text, std::vector<int32_t>* levels)
{
    if (!text || !*text)
        return false;
    std::vector<int32_t> read;
    const std::string list = text;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        int64_t level = 0;
        if (!read_whole_number(list.substr(start, end - start).c_str(), 2, 10, &level) || level == 7 || level == 8)
            return false;
        read.push_back(int32_t(level));
        start = end + 1;
    }
    *levels = read;
    return true;
}

NEW_GAME_COUNTS counts_of(const HEADLESS_NEW_GAME_OPTIONS& options)
{
    NEW_GAME_COUNTS counts;
    counts.counts[0] = options.sub_leagues;
    for (int32_t s = 0; s < options.sub_leagues; ++s) {
        counts.counts[1 + s] = options.divisions;
        for (int32_t d = 0; d < options.divisions; ++d)
            counts.teams(s, d) = options.teams;
    }
    return counts;
}

// A saved game of that name would be written over by the new one.
bool saved_game_exists(const char* name)
{
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES"))
        return false;
    return saved_games.enter_sub_folder((std::string(name) + ".lg").c_str(), false);
}

bool compose_fictional_leagues(DATABASE* database, const HEADLESS_NEW_GAME_OPTIONS& options, std::string* refusal)
{
    const NEW_GAME_COUNTS counts = counts_of(options);
    const int32_t top_id = create_fictional_league(database, &counts, 0, 1, 0, nullptr);
    LEAGUE* top = top_id > 0 ? database->get_league(top_id) : nullptr;
    if (!top) {
        *refusal = "The league could not be built.";
        return false;
    }
    if (!options.inaugural_draft)
        top->start_fantasy_draft = 0;
    for (int32_t level : options.minor_levels) {
        if (create_fictional_league(database, &counts, top_id, level, 0, nullptr) <= 0) {
            *refusal = "A minor league could not be built.";
            return false;
        }
    }
    return true;
}

bool compose(const HEADLESS_NEW_GAME_OPTIONS& options, std::string* refusal)
{
    folder_made_by_run.clear();
    create_new_game();
    DATABASE* database = creation_database;
    if (!database || !database->world) {
        *refusal = "There is no new game to start.";
        return false;
    }
    if (!options.name.empty()) {
        if (!new_game_name_is_safe(options.name.c_str())) {
            *refusal = "The name of the new game cannot be a folder name.";
            return false;
        }
        if (saved_game_exists(options.name.c_str())) {
            *refusal = "A saved game of that name exists already.";
            return false;
        }
        database->league_name.set(options.name.c_str());
    }
    if (!saved_game_exists(database->league_name.c_str()))
        folder_made_by_run = std::string(database->league_name.c_str()) + ".lg";
    if (!options.keep_auto_save)
        database->world->settings.auto_save_frequency = 0;
    if (options.preset_united_states) {
        // A builder adds its league again when run twice: whatever the
        // creation database holds of the set goes first.
        remove_preset_united_states_leagues(database);
        create_preset_united_states_leagues(database);
        LEAGUE* majors = database->get_league(PRESET_MAJOR_LEAGUES_ID);
        if (!majors) {
            *refusal = "The league could not be built.";
            return false;
        }
        if (!options.inaugural_draft)
            majors->start_fantasy_draft = 0;
    } else if (!compose_fictional_leagues(database, options, refusal)) {
        return false;
    }
    // One manager without a club: the computer runs every club.
    database->add_human_manager(new HUMAN_MANAGER());
    return true;
}

template <typename T, typename F>
int32_t count_of(const PTRARRAY& list, F&& keep)
{
    int32_t count = 0;
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* item = static_cast<const T*>(list.get(i)))
            count += keep(*item) ? 1 : 0;
    return count;
}

// Every top-level club's roster against its league's rules, as a human
// manager's is checked before his games are played (the headless tool's
// audit, which the played-league check reads).
void audit_rosters(const WORLD& world, HEADLESS_NEW_GAME_SUMMARY* summary)
{
    const CALENDAR_DATE& today = world.current_date;
    ++summary->audited_days;
    for (int32_t i = 0; i < current_database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(current_database->teams.get(i));
        if (!team || team->deleted || team->allstar_team || team->parent_team_id != 0)
            continue;
        // A club out of the post-season has no roster to hold to its rules
        // until spring: its playoff roster stays empty.
        const LEAGUE* league = current_database->get_league(team->league_id);
        if (league && league->league_state == LEAGUE_STATE_PLAYOFFS && !league->team_in_playoffs(team->team_id))
            continue;
        KELM_STRING message;
        if (!team->check_roster_legality(&message))
            continue;
        summary->roster_faults.push_back(std::string(get_date_text(today, 12)) + " " + team->name.c_str() + ": " + message.c_str());
    }
}

// The starters of the regular-season games played on the day, kept while
// the schedule still holds them.
void keep_starts(const WORLD& world, const CALENDAR_DATE& day, HEADLESS_NEW_GAME_SUMMARY* summary)
{
    const std::string date = get_date_text(day, 12);
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        if (!game || game->deleted || !game->played || game->game_type != GAME_TYPE_REGULAR_SEASON ||
            game->day != day.day || game->month != day.month || game->year != day.year)
            continue;
        for (int32_t starter : game->starter)
            if (starter > 0)
                summary->starts.push_back({game->league_id, starter, date});
    }
}

// A start or a save that failed leaves the folder it made half written, and
// its name taken: the folder goes, and the saved-games list forgets it. The
// text lines still waiting for their files are written first, so that none
// lands in the folder after it went.
bool remove_folder_made_by_run()
{
    if (folder_made_by_run.empty())
        return false;
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    FOLDER saved_games;
    bool removed = false;
    if (saved_games.set_path("$SAVEDGAMES") && saved_games.delete_sub_folder(folder_made_by_run.c_str(), true)) {
        removed = true;
        rebuild_saved_games_list(&saved_games);
    }
    folder_made_by_run.clear();
    return removed;
}

}  // namespace

const char* headless_new_game_usage()
{
    return "usage: duva_new_game [--name TEXT] [--shape S,D,T] [--minors LEVELS] [--preset us]\n"
           "                     [--no-inaugural-draft] [--seed N] [--days N] [--reports]\n"
           "                     [--audit-rosters]\n"
           "  --shape S,D,T    sub-leagues (1-2), divisions each (1-50), teams each (1-50); default 2,2,4\n"
           "  --minors LEVELS  leagues below the top one, e.g. 2,3 (levels 2-6, 9 college, 10 high school)\n"
           "  --preset us      the real leagues of the United States, majors to rookie leagues\n"
           "  --days N         days to play after the start (0-5000); default 0\n"
           "  --reports        write the whole report set of every league after the save\n"
           "  --audit-rosters  hold every top-level roster to its rules on the 1st and 15th,\n"
           "                   and list each regular-season game's starters\n"
           "  --help           print this and stop\n";
}

bool parse_headless_new_game_options(int argc, char** argv, HEADLESS_NEW_GAME_OPTIONS* options, std::string* error)
{
    HEADLESS_NEW_GAME_OPTIONS read;
    bool shape_given = false;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i] ? argv[i] : "";
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // "--name --days 30" forgot the name: the next option is no value.
        const bool value_is_option = value && std::strncmp(value, "--", 2) == 0;
        int64_t number = 0;
        if (std::strcmp(name, "--no-inaugural-draft") == 0) {
            read.inaugural_draft = false;
            continue;
        }
        if (std::strcmp(name, "--reports") == 0) {
            read.reports = true;
            continue;
        }
        if (std::strcmp(name, "--audit-rosters") == 0) {
            read.audit_rosters = true;
            continue;
        }
        if (std::strcmp(name, "--help") == 0) {
            read.help = true;
            continue;
        }
        const bool takes_value = std::strcmp(name, "--name") == 0 || std::strcmp(name, "--shape") == 0
                                 || std::strcmp(name, "--minors") == 0 || std::strcmp(name, "--preset") == 0
                                 || std::strcmp(name, "--seed") == 0 || std::strcmp(name, "--days") == 0;
        if (takes_value && value_is_option) {
            *error = std::string(name) + " needs a value, not the option \"" + value + "\"";
            return false;
        }
        if (std::strcmp(name, "--name") == 0) {
            if (!value || !*value) {
                *error = "--name needs a text";
                return false;
            }
            // Checked with the other options, before anything is installed
            // or written: the name becomes a folder name.
            if (!new_game_name_is_safe(value)) {
                *error = std::string("--name \"") + value +
                         "\" cannot name a game: 1 to 28 letters, digits, blanks or @ ! # $ % ( ) + - . ; = [ ] _ { } "
                         "~, not beginning with '.' and without \"..\"";
                return false;
            }
            read.name = value;
        } else if (std::strcmp(name, "--shape") == 0) {
            if (!read_shape(value, &read)) {
                *error = "--shape needs S,D,T: 1 or 2 sub-leagues, 1 to 50 divisions, 1 to 50 teams";
                return false;
            }
            shape_given = true;
        } else if (std::strcmp(name, "--minors") == 0) {
            if (!read_levels(value, &read.minor_levels)) {
                *error = "--minors needs levels from 2 to 6, 9 or 10, separated by commas";
                return false;
            }
        } else if (std::strcmp(name, "--preset") == 0) {
            if (!value || std::strcmp(value, "us") != 0) {
                *error = "--preset needs \"us\"";
                return false;
            }
            read.preset_united_states = true;
        } else if (std::strcmp(name, "--seed") == 0) {
            if (!read_whole_number(value, 0, UINT32_MAX, &number)) {
                *error = "--seed needs a number from 0 to 4294967295";
                return false;
            }
            read.seeded = true;
            read.seed = uint32_t(number);
        } else if (std::strcmp(name, "--days") == 0) {
            if (!read_whole_number(value, 0, MOST_DAYS, &number)) {
                *error = "--days needs a number from 0 to 5000";
                return false;
            }
            read.days = int32_t(number);
        } else {
            *error = std::string("unknown option \"") + name + "\"";
            return false;
        }
        ++i;
    }
    if (read.preset_united_states && (shape_given || !read.minor_levels.empty())) {
        *error = "--preset builds its own leagues: no --shape or --minors with it";
        return false;
    }
    *options = read;
    return true;
}

int32_t count_played_games()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return 0;
    return count_of<SCHEDULED_GAME>(world->scheduled_games,
                                    [](const SCHEDULED_GAME& game) { return game.played && !game.deleted; });
}

bool start_headless_new_game(const HEADLESS_NEW_GAME_OPTIONS& options, std::string* refusal)
{
    std::string ignored;
    std::string& why = refusal ? *refusal : ignored;
    // A seeded run writes the same saved game byte for byte: the play's
    // generator and the one that frames scrambled texts both start from
    // the seed.
    if (options.seeded) {
        duva_srand(options.seed);
        seed_random_generator(&global_random_state, options.seed);
    }
    if (!compose(options, &why))
        return false;
    const char* start_refusal = nullptr;
    if (!start_new_game(nullptr, 0, &start_refusal, options.step_observer)) {
        why = start_refusal ? start_refusal : "The new game could not be started.";
        return false;
    }
    return true;
}

bool play_headless_new_game(const HEADLESS_NEW_GAME_OPTIONS& options, HEADLESS_NEW_GAME_SUMMARY* summary,
                            std::string* refusal)
{
    std::string ignored;
    std::string& why = refusal ? *refusal : ignored;
    DATABASE* database = current_database;
    if (!database || !database->world) {
        why = "There is no started game to play.";
        return false;
    }
    bool stopped = false;
    for (int32_t day = 0; day < options.days; ++day) {
        // Nobody reads a notice here: the day goes on.
        status_notice.mode = 0;
        const CALENDAR_DATE played_day = database->world->current_date;
        if (!advance_world(database->world, false)) {
            // The day stays where it stopped; what was played of it is kept
            // by the save below, so the game opens on that day with nothing
            // newer in its text files.
            stopped = true;
            why = "The day loop stopped on " + std::string(get_date_text(database->world->current_date, 12)) + " (day "
                  + std::to_string(day + 1) + " of " + std::to_string(options.days) + "): "
                  + (status_notice.mode != 0 && !status_notice.text.is_empty() ? status_notice.text.c_str()
                                                                               : "no notice was given")
                  + ". The game is saved as it stands that day.";
            break;
        }
        const uint8_t date = database->world->current_date.day;
        if (options.audit_rosters && summary && (date == 1 || date == 15))
            audit_rosters(*database->world, summary);
        if (options.audit_rosters && summary)
            keep_starts(*database->world, played_day, summary);
    }
    if (!database->save_database(false)) {
        why = stopped ? why.substr(0, why.rfind(" The game is saved")) + " The game could not be saved."
                      : "The game could not be saved.";
        return false;
    }
    if (summary) {
        if (database->league_folder)
            summary->folder = database->league_folder->path;
        summary->leagues = count_of<LEAGUE>(database->world->leagues, [](const LEAGUE& l) { return !l.deleted; });
        summary->teams = count_of<TEAM>(database->teams, [](const TEAM& t) { return !t.deleted && !t.allstar_team; });
        summary->players = count_of<PLAYER>(database->players, [](const PLAYER& p) { return !p.deleted; });
        summary->games_played = count_played_games();
        summary->date = get_date_text(database->world->current_date, 12);
        summary->stopped = stopped;
    }
    return !stopped;
}

bool run_headless_new_game(const HEADLESS_NEW_GAME_OPTIONS& options, HEADLESS_NEW_GAME_SUMMARY* summary,
                           std::string* refusal)
{
    std::string ignored;
    std::string& why = refusal ? *refusal : ignored;
    if (!start_headless_new_game(options, &why)) {
        // A refusal before the start wrote nothing; a start that failed on
        // its way (a full disk) may have left the game's folder half made.
        if (remove_folder_made_by_run())
            why += " Its half-written folder was removed.";
        return false;
    }
    // From here the folder holds a whole game: a later save that fails is
    // rolled back by the save itself, and the folder stays.
    folder_made_by_run.clear();
    return play_headless_new_game(options, summary, &why);
}
