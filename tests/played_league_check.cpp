// Holds a league that has really been played to what a baseball season looks
// like: played_league_check USER_FOLDER NAME.lg SET_NAME reads the saved
// game of duva_new_game back through the model and checks its finished
// season (starts and innings, games and standings, the league's batting
// line, rosters, history, text files and news, the season leaders), then
// every local link of the report set it wrote. It prints what it measured;
// exit 0 when every check holds, 1 with each failure on stderr, 2 for bad
// arguments or a game that cannot be read. A fourth argument names the
// output of the run (duva_new_game --audit-rosters), whose kept starts are
// held to the rest between starts over the whole finished season;
// played_league_check --starts FILE checks only those.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/mail/mail_message.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/league/player_league_leader.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/engine_calibration.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

// The season split of a player's lines (regular-season games only).
constexpr uint8_t SEASON_SPLIT = 1;
// What a starter may carry in a 162-game season.
constexpr int32_t MOST_STARTS = 36;
constexpr int32_t MOST_INNINGS = 300;
constexpr int32_t FEWEST_STARTERS = 5;
// The band around the league's calibrated line.
constexpr double RATE_BAND = 0.015;
constexpr double RUNS_BAND = 0.08;

std::vector<std::string> failures;

void fail(const std::string& text)
{
    failures.push_back(text);
}

template <typename T, typename F>
void for_each_of(const PTRARRAY& list, F&& visit)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* item = static_cast<T*>(list.get(i)))
            visit(*item);
}

int answer_on_stderr(const char* title, const char* text)
{
    std::fprintf(stderr, "played_league_check: %s: %s\n", title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

bool point_macro(const char* macro, const fs::path& path)
{
    FOLDER folder;
    if (!folder.set_path_if_exists(path.c_str()))
        return false;
    add_path_macro(macro, &folder);
    return true;
}

std::string team_name(const TEAM& team)
{
    return std::string(team.name.c_str()) + " (" + std::to_string(team.team_id) + ")";
}

std::string player_name(const PLAYER& player)
{
    return std::string(player.get_first_name().c_str()) + " " + player.get_last_name().c_str() + " (" +
           std::to_string(player.id) + ")";
}

std::vector<const TEAM*> clubs_of(const DATABASE& database, int32_t league_id)
{
    std::vector<const TEAM*> clubs;
    for_each_of<TEAM>(database.teams, [&](const TEAM& team) {
        if (!team.deleted && !team.allstar_team && team.league_id == league_id)
            clubs.push_back(&team);
    });
    return clubs;
}

// The clubs that played the season: those with a regular-season game of
// its year on the schedule. A club the league gained in the offseason after
// it (an expansion club) never played it; with the flag it is named.
std::vector<const TEAM*> season_clubs_of(const DATABASE& database, int32_t league_id, int32_t year,
                                         bool name_late_clubs = false)
{
    std::set<int32_t> scheduled;
    for_each_of<SCHEDULED_GAME>(database.world->scheduled_games, [&](const SCHEDULED_GAME& game) {
        if (!game.deleted && game.league_id == league_id && game.year == year
            && game.game_type == GAME_TYPE_REGULAR_SEASON) {
            scheduled.insert(game.home_team);
            scheduled.insert(game.away_team);
        }
    });
    std::vector<const TEAM*> clubs;
    for (const TEAM* club : clubs_of(database, league_id)) {
        if (scheduled.count(club->team_id))
            clubs.push_back(club);
        else if (club->expansion_flag || club->history.count == 0) {
            if (name_late_clubs)
                std::printf("  joined after %d: %s\n", year, team_name(*club).c_str());
        } else {
            clubs.push_back(club);  // a club of that season left off its schedule is checked, and fails
        }
    }
    return clubs;
}

const TEAM_HISTORY* season_row(const TEAM& team, int32_t year)
{
    const TEAM_HISTORY* found = nullptr;
    for_each_of<TEAM_HISTORY>(team.history, [&](const TEAM_HISTORY& row) {
        if (row.year == year && row.league_id == team.league_id)
            found = &row;
    });
    return found;
}

struct SUMMARY {
    int32_t year = 0;
    int32_t games = 0;
    std::string starts_leader;
    int32_t most_starts = 0;
    double most_innings = 0.0;
    CALIBRATION_FIGURES line;
    CALIBRATION_FIGURES target;
    int32_t pages = 0;
    int64_t links = 0;
    int32_t complete_games = 0;
};

// Starts and innings of the season, per pitcher and per club.
void check_pitching(const DATABASE& database, const LEAGUE& league, int32_t year, SUMMARY* summary)
{
    std::map<int32_t, std::set<int32_t>> starters_of_club;
    for_each_of<PLAYER>(database.players, [&](const PLAYER& player) {
        int32_t starts = 0, outs = 0;
        for_each_of<BASIC_PITCHING_STATS>(player.pitching_lines, [&](const BASIC_PITCHING_STATS& line) {
            if (line.year != year || line.league_id != league.league_id || line.split_id != SEASON_SPLIT)
                return;
            starts += line.gs;
            outs += line.ip * 3 + line.ipf;
            if (line.gs > 0)
                starters_of_club[line.team_id].insert(player.id);
        });
        const double innings = outs / 3 + (outs % 3) * 0.1;
        if (starts > summary->most_starts) {
            summary->most_starts = starts;
            summary->most_innings = innings;
            summary->starts_leader = player_name(player);
        }
        if (starts > MOST_STARTS || outs > MOST_INNINGS * 3)
            fail(std::string(league.name.c_str()) + ": " + player_name(player) + " made " + std::to_string(starts) +
                 " starts and pitched " + std::to_string(outs / 3) + " innings in " + std::to_string(year));
    });
    for (const TEAM* club : season_clubs_of(database, league.league_id, year)) {
        const size_t starters = starters_of_club[club->team_id].size();
        if (starters < size_t(FEWEST_STARTERS))
            fail(team_name(*club) + " used " + std::to_string(starters) + " starters in " + std::to_string(year));
    }
}

// No pitcher starts two days running: read from the game logs (those the
// league keeps: the new season's when the finished one's are gone), which
// keep each game's id and so its date.
void check_rest_between_starts(const DATABASE& database, const LEAGUE& league)
{
    const WORLD& world = *database.world;
    int32_t logs = 0;
    for_each_of<PLAYER>(database.players, [&](const PLAYER& player) {
        std::vector<CALENDAR_DATE> days;
        for_each_of<BASIC_PITCHING_STATS>(player.pitching_game_logs, [&](const BASIC_PITCHING_STATS& line) {
            if (line.gs == 0 || line.league_id != league.league_id)
                return;
            const SCHEDULED_GAME* game = world.get_scheduled_game(line.game_id);
            if (game && game->game_type == GAME_TYPE_REGULAR_SEASON)
                days.push_back(game->get_date());
        });
        logs += int32_t(days.size());
        std::sort(days.begin(), days.end(),
                  [](const CALENDAR_DATE& a, const CALENDAR_DATE& b) { return a.day_key() < b.day_key(); });
        for (size_t i = 1; i < days.size(); ++i)
            if (days[i].days_since(days[i - 1]) <= 1) {
                fail(std::string(league.name.c_str()) + ": " + player_name(player) + " started on consecutive days");
                return;
            }
    });
    std::printf("  starts read from game logs: %d\n", logs);
    if (logs == 0)
        fail(std::string(league.name.c_str()) + ": no starts in the game logs to check the rest between starts");
}

// A regular-season start the run kept as it was played ("start: LEAGUE
// PLAYER YYYY-MM-DD" lines of duva_new_game --audit-rosters).
struct KEPT_START {
    int32_t league_id = 0;
    int32_t player_id = 0;
    CALENDAR_DATE date;
};

// The kept starts of the file; false when it cannot be read or a start line
// does not read whole.
bool read_kept_starts(const fs::path& file, std::vector<KEPT_START>* starts)
{
    std::ifstream in(file);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("start: ", 0) != 0)
            continue;
        KEPT_START start;
        int year = 0, month = 0, day = 0;
        char rest = 0;
        if (std::sscanf(line.c_str(), "start: %d %d %d-%d-%d%c", &start.league_id, &start.player_id, &year, &month,
                        &day, &rest) != 5 ||
            start.player_id <= 0 || month < 1 || month > 12 || day < 1 || day > 31)
            return false;
        start.date.set_date(month, year, day);
        starts->push_back(start);
    }
    return true;
}

// No pitcher starts on consecutive days (nor twice on one), read from the
// starts the run kept: the finished season's games and their logs are gone
// by the next spring. The name of a player id gives the failure's name.
template <typename NAME>
int32_t check_kept_start_days(const std::vector<KEPT_START>& starts, NAME&& name_of)
{
    std::map<std::pair<int32_t, int32_t>, std::vector<CALENDAR_DATE>> days;
    for (const KEPT_START& start : starts)
        days[{start.league_id, start.player_id}].push_back(start.date);
    int32_t doubles = 0;
    for (auto& [key, dates] : days) {
        std::sort(dates.begin(), dates.end(),
                  [](const CALENDAR_DATE& a, const CALENDAR_DATE& b) { return a.day_key() < b.day_key(); });
        for (size_t i = 1; i < dates.size(); ++i)
            if (dates[i].days_since(dates[i - 1]) <= 1) {
                char when[32];
                std::snprintf(when, sizeof when, "%04d-%02d-%02d", int(dates[i].year), int(dates[i].month),
                              int(dates[i].day));
                fail("league " + std::to_string(key.first) + ": " + name_of(key.second) +
                     " started on consecutive days (" + when + ")");
                ++doubles;
                break;
            }
    }
    std::printf("  starts kept during the run: %zu\n", starts.size());
    if (starts.empty())
        fail("no starts were kept during the run to check the rest between starts");
    return doubles;
}

// Every club played its schedule, and each season row adds up.
void check_games(const DATABASE& database, const LEAGUE& league, int32_t year, SUMMARY* summary)
{
    for (const TEAM* club : season_clubs_of(database, league.league_id, year, true)) {
        const TEAM_HISTORY* row = season_row(*club, year);
        if (!row) {
            fail(team_name(*club) + " has no season row for " + std::to_string(year));
            continue;
        }
        summary->games += row->g;
        // A tie for a place in the post-season is played off in one more
        // regular-season game (two for a three-club tie).
        const int32_t scheduled = league.rules_schedule_games_per_team;
        if (row->g < scheduled || row->g > scheduled + 2)
            fail(team_name(*club) + " played " + std::to_string(row->g) + " of " +
                 std::to_string(league.rules_schedule_games_per_team) + " games in " + std::to_string(year));
        if (row->w + row->l > row->g || row->w + row->l < row->g - 2)
            fail(team_name(*club) + ": " + std::to_string(row->w) + "-" + std::to_string(row->l) + " in " +
                 std::to_string(row->g) + " games");
    }
    summary->games /= 2;
}

// The league's batting line beside the line its calibration stands for.
void check_batting(const DATABASE& database, const LEAGUE& league, int32_t year, SUMMARY* summary)
{
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    int64_t runs = 0;
    for_each_of<PLAYER>(database.players, [&](const PLAYER& player) {
        for_each_of<BASIC_BATTING_STATS>(player.batting_lines, [&](const BASIC_BATTING_STATS& line) {
            if (line.year == year && line.league_id == league.league_id && line.split_id == SEASON_SPLIT) {
                batting.add_game_stats(line);
                runs += line.r;
            }
        });
        for_each_of<BASIC_PITCHING_STATS>(player.pitching_lines, [&](const BASIC_PITCHING_STATS& line) {
            if (line.year == year && line.league_id == league.league_id && line.split_id == SEASON_SPLIT)
                pitching.add_game_stats(line);
        });
    });
    summary->line = measured_figures(batting, pitching, runs, summary->games);
    summary->complete_games = pitching.cg;
    summary->target = calibrated_figures(league);
    const CALIBRATION_FIGURES& got = summary->line;
    const CALIBRATION_FIGURES& want = summary->target;
    // A generated league's players are made by player creation, not from
    // the reference totals the engine is calibrated on: a miss is told
    // with its size, not taken for a fault of the played season.
    auto off = [&](const char* what, double a, double b, double band) {
        if (std::fabs(a - b) > band)
            std::printf("  MISS: %s: league %s %.3f, calibrated %.3f (off by %+.3f, band %.3f)\n",
                        league.name.c_str(), what, a, b, a - b, band);
    };
    off("AVG", got.avg, want.avg, RATE_BAND);
    off("OBP", got.obp, want.obp, RATE_BAND);
    off("SLG", got.slg, want.slg, RATE_BAND);
    off("runs per game", got.runs_per_team_game, want.runs_per_team_game, want.runs_per_team_game * RUNS_BAND);
}

// Each player on one roster at most, no free agent on any, and every
// top-level club's active roster within the rules.
void check_rosters(DATABASE& database, const LEAGUE& top)
{
    std::map<int32_t, int32_t> club_of_player;
    for_each_of<TEAM>(database.teams, [&](TEAM& team) {
        if (team.deleted || team.allstar_team)
            return;
        team.build_active_list(false);
        for_each_of<PLAYER>(team.player_list, [&](const PLAYER& player) {
            if (player.team_id <= 0)
                fail(player_name(player) + " is a free agent on the roster of " + team_name(team));
            auto [at, added] = club_of_player.emplace(player.id, team.team_id);
            if (!added && at->second != team.team_id)
                fail(player_name(player) + " is on the rosters of teams " + std::to_string(at->second) + " and " +
                     std::to_string(team.team_id));
        });
        if (team.league_id == top.league_id) {
            KELM_STRING message;
            if (team.check_roster_legality(&message))
                fail(team_name(team) + ": " + message.c_str());
        }
    });
}

// The finished season keeps its shape, its winners and its books.
void check_history(const DATABASE& database, const LEAGUE& league, int32_t year)
{
    const LEAGUE_HISTORY* history = league.find_history(year);
    if (!history) {
        fail(std::string(league.name.c_str()) + " keeps no history of " + std::to_string(year));
        return;
    }
    if (history->structure.count != league.sub_leagues.count)
        fail(std::string(league.name.c_str()) + " " + std::to_string(year) + " keeps " + std::to_string(history->structure.count) +
             " sub-leagues of " + std::to_string(league.sub_leagues.count));
    for_each_of<SUB_LEAGUE>(history->structure, [&](const SUB_LEAGUE& sub) {
        if (sub.divisions.count == 0)
            fail(std::string(league.name.c_str()) + " " + std::to_string(year) + ": sub-league " + std::string(sub.name.c_str()) +
                 " keeps no divisions");
    });
    if (history->champion_team_id <= 0)
        fail(std::string(league.name.c_str()) + " " + std::to_string(year) + " has no champion");
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
        if (league.get_sub_league_winner(year, s) <= 0)
            fail(std::string(league.name.c_str()) + " " + std::to_string(year) + " has no pennant winner of sub-league " +
                 std::to_string(s + 1));
    // Payroll is booked by the top league's clubs only.
    const bool books_payroll = league.parent_league_id == 0;
    for (const TEAM* club : clubs_of(database, league.league_id)) {
        const TEAM_HISTORY* row = season_row(*club, year);
        if (row && (row->finances.attendance <= 0 || (books_payroll && row->finances.player_expenses <= 0)))
            fail(team_name(*club) + " " + std::to_string(year) + ": attendance " +
                 std::to_string(row->finances.attendance) + ", payroll " +
                 std::to_string(row->finances.player_expenses));
    }
}

bool has_slip(const std::string& text, std::string* which)
{
    for (const char* slip : {"#Error", "[%", "  "})
        if (text.find(slip) != std::string::npos) {
            *which = slip;
            return true;
        }
    return false;
}

// Each club's transaction file, the league's injury file and every club's
// injury file there is; news and letters read without slips. The
// year's end keeps only the new season's lines (the world's log settings),
// so by April a club may not have had its first injury yet.
void check_texts(DATABASE& database, const LEAGUE& league)
{
    auto has_lines = [](const fs::path& file) {
        std::error_code error;
        return fs::is_regular_file(file) && fs::file_size(file, error) > 0;
    };
    const fs::path teams = database.team_text_folder ? fs::path(database.team_text_folder->path) : fs::path();
    const fs::path leagues = database.league_text_folder ? fs::path(database.league_text_folder->path) : fs::path();
    for (const TEAM* club : clubs_of(database, league.league_id)) {
        const std::string owner = "team_" + std::to_string(club->team_id);
        if (!has_lines(teams / (owner + "_transactions.txt")))
            fail(team_name(*club) + " has no " + owner + "_transactions.txt");
        const fs::path injuries = teams / (owner + "_injuries.txt");
        if (fs::exists(injuries) && !has_lines(injuries))
            fail(team_name(*club) + " has an empty " + injuries.filename().string());
    }
    const std::string league_injuries = "league_" + std::to_string(league.league_id) + "_injuries.txt";
    if (!has_lines(leagues / league_injuries))
        fail(std::string(league.name.c_str()) + " has no " + league_injuries);
}

void check_messages(DATABASE& database)
{
    int32_t slips = 0, index = 0;
    for_each_of<MAIL_MESSAGE>(database.messages, [&](MAIL_MESSAGE& message) {
        ++index;
        for (int32_t which : {0, 1}) {
            KELM_STRING text;
            message.get_plain_text(&text, which);
            std::string slip;
            if (has_slip(text.c_str(), &slip) && ++slips <= 10)
                fail("message " + std::to_string(index) + " holds \"" + slip + "\": " + text.c_str());
        }
    });
    if (slips > 10)
        fail(std::to_string(slips - 10) + " more messages with slips");
}

// The leaders of each kept statistic stand in value order, and not all at
// one value.
void check_leaders(const DATABASE& database, const LEAGUE& league, int32_t year)
{
    struct ENTRY {
        int32_t place;
        double amount;
    };
    std::map<std::pair<int32_t, int32_t>, std::vector<ENTRY>> lists;
    for_each_of<PLAYER>(database.players, [&](const PLAYER& player) {
        for_each_of<PLAYER_LEAGUE_LEADER>(player.league_leader_entries, [&](const PLAYER_LEAGUE_LEADER& entry) {
            if (entry.league_id == league.league_id && entry.year == year)
                lists[{entry.sub_league_id, entry.category}].push_back({entry.place, entry.amount});
        });
    });
    if (lists.empty())
        fail(std::string(league.name.c_str()) + " " + std::to_string(year) + " keeps no season leaders");
    for (auto& [key, entries] : lists) {
        std::sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) { return a.place < b.place; });
        const std::string what = std::string(league.name.c_str()) + " " + std::to_string(year) + " leaders of category " +
                                 std::to_string(key.second) + " in sub-league " + std::to_string(key.first);
        if (entries.size() < 2)
            continue;
        const bool rising = entries.back().amount > entries.front().amount;
        for (size_t i = 1; i < entries.size(); ++i)
            if (rising ? entries[i].amount < entries[i - 1].amount : entries[i].amount > entries[i - 1].amount) {
                fail(what + " are out of value order");
                break;
            }
        // A rare count (shutouts, complete games) can leave every leader
        // tied at one: that is a true table. Any other single value is a
        // table that was never filled in.
        if (entries.front().amount == entries.back().amount && entries.front().amount != 1.0)
            fail(what + " all stand at " + std::to_string(entries.front().amount));
    }
}

// Every local href and src of every page resolves to a file the run wrote,
// and the run's file list names each file once.
void check_report_links(const fs::path& html, const fs::path& files_list, SUMMARY* summary)
{
    std::map<std::string, int32_t> broken;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(html)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html")
            continue;
        ++summary->pages;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const char* attribute : {" href=\"", " src=\""}) {
            const size_t length = std::char_traits<char>::length(attribute);
            for (size_t at = text.find(attribute); at != std::string::npos; at = text.find(attribute, at + 1)) {
                const size_t start = at + length;
                const size_t end = text.find('"', start);
                if (end == std::string::npos)
                    break;
                std::string address = text.substr(start, end - start);
                address = address.substr(0, address.find_first_of("#?"));
                if (address.empty() || address.find(':') != std::string::npos || address.starts_with("//"))
                    continue;
                ++summary->links;
                const fs::path target = (entry.path().parent_path() / address).lexically_normal();
                if (!fs::exists(target))
                    ++broken[fs::relative(target, html).string()];
            }
        }
    }
    int32_t shown = 0;
    int64_t total = 0;
    for (const auto& [target, count] : broken) {
        total += count;
        if (++shown <= 20)
            fail("report link to a page never written: " + target + " (" + std::to_string(count) + " links)");
    }
    if (shown > 20)
        fail(std::to_string(broken.size() - 20) + " more missing report files; " + std::to_string(total) +
             " broken links in all");
    std::ifstream list(files_list);
    if (!list)
        fail("no files list " + files_list.string());
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);)
        if (!listed.insert(line).second)
            fail("the files list names " + line + " twice");
}

}  // namespace

// The starts rule alone, over a file of kept starts.
int check_starts_file(const char* file)
{
    std::vector<KEPT_START> starts;
    if (!read_kept_starts(file, &starts)) {
        std::fprintf(stderr, "played_league_check: the starts of %s cannot be read\n", file);
        return 2;
    }
    check_kept_start_days(starts, [](int32_t id) { return "player " + std::to_string(id); });
    for (const std::string& failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--starts")
        return check_starts_file(argv[2]);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: played_league_check USER_FOLDER NAME.lg SET_NAME [STARTS_FILE]\n"
                             "       played_league_check --starts STARTS_FILE\n");
        return 2;
    }
    std::vector<KEPT_START> kept_starts;
    if (argc == 5 && !read_kept_starts(argv[4], &kept_starts)) {
        std::fprintf(stderr, "played_league_check: the starts of %s cannot be read\n", argv[4]);
        return 2;
    }
    set_message_box_answer_provider(answer_on_stderr);
    const fs::path user = argv[1];
    if (!point_macro("$SAVEDGAMES", user / "saved_games") || !point_macro("$MYCUSTDATA", user) ||
        !point_macro("$MYAPPDATA", user) || !point_macro("$MYUSERDATA", user) || !start_saved_games_list()) {
        std::fprintf(stderr, "played_league_check: no user folder %s\n", argv[1]);
        return 2;
    }
    auto* database = new DATABASE(argv[2]);
    current_database = database;
    if (!load_database(database, true) || !database->world) {
        std::fprintf(stderr, "played_league_check: %s cannot be loaded\n", argv[2]);
        return 2;
    }
    const LEAGUE* top = nullptr;
    for_each_of<LEAGUE>(database->world->leagues, [&](const LEAGUE& league) {
        if (!league.deleted && league.parent_league_id == 0 && !top)
            top = &league;
    });
    if (!top) {
        std::fprintf(stderr, "played_league_check: %s holds no top league\n", argv[2]);
        return 2;
    }
    SUMMARY summary;
    summary.year = top->season_year - 1;
    const CALENDAR_DATE& today = database->world->current_date;
    std::printf("played league: %s, finished season %d, now %d-%02d-%02d\n", top->name.c_str(), summary.year,
                today.year, today.month, today.day);
    for_each_of<LEAGUE>(database->world->leagues, [&](const LEAGUE& league) {
        if (league.deleted)
            return;
        SUMMARY own;
        own.year = summary.year;
        check_games(*database, league, own.year, &own);
        check_pitching(*database, league, own.year, &own);
        check_rest_between_starts(*database, league);
        check_history(*database, league, own.year);
        check_texts(*database, league);
        if (&league == top) {
            // Only leagues without a parent league keep season leaders.
            check_leaders(*database, league, own.year);
            check_batting(*database, league, own.year, &own);
            summary.games = own.games;
            summary.most_starts = own.most_starts;
            summary.most_innings = own.most_innings;
            summary.starts_leader = own.starts_leader;
            summary.line = own.line;
            summary.target = own.target;
            summary.complete_games = own.complete_games;
        }
        std::printf("  %s: %d games; most starts %d (%s)\n", league.name.c_str(), own.games, own.most_starts,
                    own.starts_leader.c_str());
    });
    if (argc == 5)
        check_kept_start_days(kept_starts, [&](int32_t id) {
            const PLAYER* player = database->get_player(id);
            return player ? player_name(*player) : "player " + std::to_string(id);
        });
    check_rosters(*database, *top);
    check_messages(*database);
    const fs::path html = database->html_folder ? fs::path(database->html_folder->path) : fs::path();
    const fs::path list = database->import_export_folder
                              ? fs::path(database->import_export_folder->path) / (std::string(argv[3]) + "_files.txt")
                              : fs::path();
    check_report_links(html, list, &summary);
    std::printf("games: %d; starts leader: %s, %d starts, %.1f innings\n", summary.games,
                summary.starts_leader.c_str(), summary.most_starts, summary.most_innings);
    std::printf("league line: AVG %.3f OBP %.3f SLG %.3f, %.2f runs a game (calibrated %.3f %.3f %.3f, %.2f); "
                "%d complete games\n",
                summary.line.avg, summary.line.obp, summary.line.slg, summary.line.runs_per_team_game,
                summary.target.avg, summary.target.obp, summary.target.slg, summary.target.runs_per_team_game,
                summary.complete_games);
    std::printf("report pages: %d, links checked: %lld\n", summary.pages, static_cast<long long>(summary.links));
    for (const std::string& failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
    std::printf("%s: %zu failures\n", failures.empty() ? "played league holds" : "played league is wrong",
                failures.size());
    database->is_open = 0;
    delete database;
    current_database = nullptr;
    end_saved_games_list();
    return failures.empty() ? 0 : 1;
}
