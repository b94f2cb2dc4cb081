#include "reports/reports_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/report_tree.h"
#include "model/database/report_upload_date.h"
#include "model/database/season_almanac.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "platform/folder_tree.h"
#include "platform/option_list.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"
#include "reports/history/history_report.h"
#include "reports/page_frame.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

using LISTED = std::vector<std::pair<char, std::string>>;

// The lines of the set's files list, read as the almanac and the upload
// read it; a line that is not "letter<TAB>name" fails the test.
LISTED read_files_list(const DATABASE& database, const char* set_name)
{
    LISTED listed;
    TEXT_FILE list;
    EXPECT_TRUE(list.open(database.import_export_folder, (std::string(set_name) + "_files.txt").c_str(),
                          TEXT_FILE_READ, false))
        << "no files list";
    char line[1024];
    while (list.read_line(line, sizeof line)) {
        const std::string text = line;
        EXPECT_TRUE(text.size() > 2 && text[1] == '\t') << "a bad line \"" << text << "\"";
        if (text.size() > 2)
            listed.emplace_back(text[0], text.substr(2));
    }
    list.close();
    return listed;
}

// What the program installs into a report tree: the style sheet, the
// standard images and the scripts.
void install_report_tree_files(const SMALL_REPORT_LEAGUE& kit)
{
    stub_league_pictures(kit.html(), *kit.league);
    fs::copy(fs::path(installed_data_path()) / "templates" / "scripts", kit.html() / "scripts",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    std::ofstream(kit.html() / "styles.css").flush();
}

fs::path listed_path(const DATABASE& database, char letter, const std::string& name)
{
    const FOLDER* folder = report_tree_folder(&database, letter);
    return folder ? fs::path(folder->get_file_path(name.c_str())) : fs::path();
}

size_t count_letter(const LISTED& listed, char letter)
{
    size_t n = 0;
    for (const auto& [l, name] : listed)
        n += l == letter;
    return n;
}

bool has(const LISTED& listed, char letter, const std::string& name)
{
    for (const auto& one : listed)
        if (one.first == letter && one.second == name)
            return true;
    return false;
}

// The set of the name with only the switches given on; images listed or
// not.
bool load_set_with_switches(REPORTS_SET* set, const char* name, std::initializer_list<int32_t> on, bool images)
{
    if (!REPORTS_SET::load_settings(name, set))
        return false;
    for (int32_t i = 0; i < set->switches->count(); ++i)
        set->switches->set_state_at(i, 0, true);
    for (int32_t id : on)
        set->switches->set_state(id, 1);
    set->include_images = images ? 1 : 0;
    return true;
}

// A clock that moves on 400 ms at every read, so every poll of a run asks
// for the cancel.
uint32_t fast_ticks = 0;
uint32_t fast_tick()
{
    return fast_ticks += 400;
}

TEST(ReportSetRun, AWholeSetListsOnlyWrittenPagesThatHoldTogether)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    REPORTS_SET set;
    ASSERT_TRUE(REPORTS_SET::load_settings("whole_run", &set));
    ASSERT_TRUE(set.create_reports(nullptr, ""));
    const LISTED listed = read_files_list(*kit->database, "whole_run");
    EXPECT_EQ(int32_t(listed.size()), set.file_count);
    EXPECT_GT(report_page_count, 0u);
    std::vector<fs::path> pages;
    for (const auto& [letter, name] : listed) {
        const fs::path path = listed_path(*kit->database, letter, name);
        EXPECT_TRUE(fs::is_regular_file(path)) << letter << " " << name;
        if (path.extension() == ".html")
            pages.push_back(path);
    }
    const std::string league = "league_" + std::to_string(kit->league->league_id);
    for (const char* ending : {"_home.html", "_standings.html", "_stats.html", "_scores.html"})
        EXPECT_TRUE(has(listed, 'b', league + ending)) << ending;
    EXPECT_TRUE(has(listed, 'a', "styles.css"));
    EXPECT_GT(count_letter(listed, 'c'), 0u);
    EXPECT_GT(count_letter(listed, 'd'), 0u);
    EXPECT_GT(count_letter(listed, 'e'), 0u);
    EXPECT_GT(count_letter(listed, 'f'), 0u);
    EXPECT_EQ(count_letter(listed, 'h'), 0u);  // History is off in a new entry
    const std::string home = read_report_page(kit->html() / "leagues" / (league + "_home.html"));
    for (const char* ending : {"_scores.html\"", "_standings.html\"", "_stats.html\""})
        EXPECT_NE(home.find(league + ending), std::string::npos) << ending;
    // The pages of later work a page links to get empty stand-ins.
    for (const fs::path& page : pages)
        stub_page_addresses(page, {" href=\"", " src=\""});
    for (const fs::path& page : pages)
        EXPECT_TRUE(check_report_page(page));
}

// With every switch off only the style sheet, the images and the scripts
// are listed; with a first date only files changed after it.
TEST(ReportSetRun, AllSwitchesOffListsTheStyleSheetImagesAndScripts)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    REPORTS_SET set;
    ASSERT_TRUE(load_set_with_switches(&set, "nothing", {}, true));
    ASSERT_TRUE(set.create_reports(nullptr, "A title"));
    LISTED listed = read_files_list(*kit->database, "nothing");
    EXPECT_TRUE(has(listed, 'a', "styles.css"));
    EXPECT_GT(count_letter(listed, 'i'), 0u);
    EXPECT_TRUE(has(listed, 'k', "sorttable.js"));
    for (const auto& [letter, name] : listed)
        EXPECT_NE(std::string("aistuk").find(letter), std::string::npos) << letter << " " << name;

    const fs::path images = kit->html() / "images";
    CALENDAR_DATE first;
    first.set_date_time(5, 2020, 4, 10, 30, 0);
    const std::time_t at_first = 1588588200;  // 2020-05-04 10:30:00 UTC
    for (const fs::directory_entry& file : fs::directory_iterator(images))
        if (file.is_regular_file())
            fs::last_write_time(file.path(), fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(at_first)));
    for (const char* name : {"changed.png", "LATER.JPG", ".png", "notes.txt"})
        std::ofstream(images / name).flush();
    ASSERT_TRUE(set.create_reports(&first, ""));
    listed = read_files_list(*kit->database, "nothing");
    std::set<std::string> image_names;
    for (const auto& [letter, name] : listed)
        if (letter == 'i')
            image_names.insert(name);
    EXPECT_EQ(image_names, (std::set<std::string>{"changed.png", "LATER.JPG"}));
}

// The moment an upload was logged decides which pictures the next run
// lists: only those changed after it, to the second.
TEST(ReportSetRun, ALoggedUploadListsOnlyPicturesChangedSince)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    const auto local_time = [](int hour, int minute, int second) {
        std::tm when = {};
        when.tm_year = 2026 - 1900;
        when.tm_mon = 11;
        when.tm_mday = 31;
        when.tm_hour = hour;
        when.tm_min = minute;
        when.tm_sec = second;
        when.tm_isdst = -1;
        return fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&when)));
    };
    CALENDAR_DATE logged;
    logged.set_date_time(12, 2026, 31, 20, 15, 0);
    ASSERT_TRUE(write_upload_date(logged));
    const fs::path logos = kit->html() / "images" / "team_logos";
    fs::create_directories(logos);
    std::ofstream(logos / "changed_logo.png").flush();
    std::ofstream(logos / "same_second.png").flush();
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(kit->html() / "images"))
        if (file.is_regular_file())
            fs::last_write_time(file.path(), local_time(20, 15, 0));
    fs::last_write_time(logos / "changed_logo.png", local_time(20, 16, 10));

    REPORTS_SET set;
    ASSERT_TRUE(load_set_with_switches(&set, "logged", {}, true));
    const CALENDAR_DATE since = get_last_upload_date();
    ASSERT_TRUE(since.is_set());
    ASSERT_TRUE(set.create_reports(&since, ""));
    std::set<std::string> pictures;
    for (const auto& [letter, name] : read_files_list(*kit->database, "logged"))
        if (std::string("istu").find(letter) != std::string::npos)
            pictures.insert(std::string(1, letter) + name);
    EXPECT_EQ(pictures, (std::set<std::string>{"tchanged_logo.png"}));
}

TEST(ReportSetRun, TheScoresOfEveryDayOfTheSeasonYear)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    WORLD* world = kit->database->world;
    SCHEDULED_GAME* last = nullptr;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i)))
            if (!game->deleted && game->league_id == kit->league->league_id)
                last = game;
    ASSERT_NE(last, nullptr);
    const struct {
        int16_t season;
        int16_t last_game_year;
        size_t days;
    } cases[] = {{2014, 2014, 365}, {2015, 2016, 365 + 366}};
    for (const auto& one : cases) {
        SCOPED_TRACE("season " + std::to_string(one.season));
        kit->league->season_year = one.season;
        last->year = one.last_game_year;
        last->month = 10;
        last->day = 2;
        REPORTS_SET set;
        ASSERT_TRUE(load_set_with_switches(&set, "scores", {SWITCH_LEAGUE_SCORES}, false));
        ASSERT_TRUE(set.create_reports(nullptr, ""));
        const LISTED listed = read_files_list(*kit->database, "scores");
        const std::string first = "league_1_scores_" + std::to_string(one.season) + "_01_01.html";
        const std::string end = "league_1_scores_" + std::to_string(one.last_game_year) + "_12_31.html";
        EXPECT_EQ(count_letter(listed, 'b'), one.days + 1);  // and the default page
        EXPECT_TRUE(has(listed, 'b', first));
        EXPECT_TRUE(has(listed, 'b', end));
    }
}

TEST(ReportSetRun, DaysBackSelectsTheRecentGames)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    WORLD* world = kit->database->world;
    for (int32_t days : {0, 7}) {
        SCOPED_TRACE("days back " + std::to_string(days));
        REPORTS_SET set;
        ASSERT_TRUE(load_set_with_switches(&set, "recent", {SWITCH_BOX_SCORE_FILE}, false));
        set.set_days_back(days);
        CALENDAR_DATE first = world->current_date;
        first.subtract_days(days);
        std::set<std::string> expected;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (game && game->played && !game->deleted && (days == 0 || game->get_date().is_later_or_equal(first)))
                expected.insert("game_box_" + std::to_string(game->game_id) + ".html");
        }
        ASSERT_FALSE(expected.empty());
        ASSERT_TRUE(set.create_reports(nullptr, ""));
        std::set<std::string> boxes;
        for (const auto& [letter, name] : read_files_list(*kit->database, "recent"))
            if (letter == 'e')
                boxes.insert(name);
        EXPECT_EQ(boxes, expected);
        if (days == 7) {
            EXPECT_LT(boxes.size(), size_t(SMALL_REPORT_LEAGUE::DAYS * SMALL_REPORT_LEAGUE::TEAMS / 2));
        }
    }
}

// The pages of a run that uploads the last seven days link a game's box
// score or game log only when its page is there to open: the run lists it,
// or it lies in the tree already (an older box score, not uploaded again).
TEST(ReportSetRun, PagesLinkOnlyTheGamePagesThereToOpen)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    REPORTS_SET set;
    ASSERT_TRUE(load_set_with_switches(&set, "linked",
                                       {SWITCH_BOX_SCORE_FILE, SWITCH_GAME_LOG_FILE, SWITCH_LEAGUE_SCORES,
                                        SWITCH_PLAYER_REPORT, 18, 34},
                                       false));
    set.set_days_back(7);
    ASSERT_TRUE(set.create_reports(nullptr, ""));
    const LISTED listed = read_files_list(*kit->database, "linked");
    std::set<std::string> taken;
    for (const auto& [letter, name] : listed)
        if (letter == 'e' || letter == 'f')
            taken.insert((letter == 'e' ? "../box_scores/" : "../game_logs/") + name);
    ASSERT_FALSE(taken.empty());
    size_t boxes_in_tree = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(kit->box_scores()))
        boxes_in_tree += file.path().extension() == ".html";
    ASSERT_GT(boxes_in_tree, taken.size() / 2) << "older box scores lie in the tree, not uploaded";
    const std::regex game_link("href=\"\\.\\./((box_scores|game_logs)/[^\"]*)\"");
    size_t links = 0, older = 0;
    for (const auto& [letter, name] : listed) {
        if (letter != 'b' && letter != 'd')
            continue;
        const std::string page = read_report_page(listed_path(*kit->database, letter, name));
        for (std::sregex_iterator it(page.begin(), page.end(), game_link), end; it != end; ++it, ++links) {
            const std::string href = "../" + (*it)[1].str();
            if (taken.count(href))
                continue;
            ++older;
            EXPECT_TRUE(fs::exists(kit->html() / (*it)[1].str())) << name << " links " << href;
        }
    }
    EXPECT_GT(links, older) << "the recent games stay linked";
    EXPECT_GT(older, 0u) << "the older box scores in the tree are linked";
}

// Two runs five days apart, each uploading three days back: the second
// lists only the game pages of its own days, and its scoreboards, written
// again, still link the box scores and game logs of the first run's days.
TEST(ReportSetRun, AnEarlierRunsGamePagesStayLinked)
{
    // Five scheduled game days are left after the first run.
    auto kit = std::make_unique<SMALL_REPORT_LEAGUE>(
        REPORT_LEAGUE_SHAPE{.days = SMALL_REPORT_LEAGUE::DAYS - 5, .scheduled = SMALL_REPORT_LEAGUE::DAYS});
    std::string why;
    ASSERT_TRUE(kit->build(&why)) << why;
    install_report_tree_files(*kit);
    auto run = [&](std::set<std::string>* taken) {
        REPORTS_SET set;
        EXPECT_TRUE(load_set_with_switches(&set, "apart",
                                           {SWITCH_BOX_SCORE_FILE, SWITCH_GAME_LOG_FILE, SWITCH_LEAGUE_SCORES}, false));
        set.set_days_back(3);
        EXPECT_TRUE(set.create_reports(nullptr, ""));
        const LISTED listed = read_files_list(*kit->database, "apart");
        for (const auto& [letter, name] : listed)
            if (letter == 'e' || letter == 'f')
                taken->insert((letter == 'e' ? "../box_scores/" : "../game_logs/") + name);
        return listed;
    };
    std::set<std::string> first_taken;
    run(&first_taken);
    ASSERT_FALSE(first_taken.empty());
    ASSERT_TRUE(std::any_of(first_taken.begin(), first_taken.end(),
                            [](const std::string& href) { return href.starts_with("../game_logs/"); }));
    for (int32_t day = 0; day < 5; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(kit->database->world, false));
    }

    std::set<std::string> second_taken;
    const LISTED listed = run(&second_taken);
    ASSERT_FALSE(second_taken.empty()) << "games were played in the five days";
    for (const std::string& href : second_taken)
        EXPECT_EQ(first_taken.count(href), 0u) << href << " is listed again";
    const std::regex game_link("href=\"(\\.\\./(box_scores|game_logs)/[^\"]*)\"");
    std::set<std::string> linked;
    for (const auto& [letter, name] : listed) {
        if (letter != 'b')
            continue;
        const std::string page = read_report_page(listed_path(*kit->database, letter, name));
        for (std::sregex_iterator it(page.begin(), page.end(), game_link), end; it != end; ++it)
            linked.insert((*it)[1].str());
    }
    for (const std::string& href : first_taken)
        EXPECT_EQ(linked.count(href), 1u) << href << " of the first run is no longer linked";
    for (const std::string& href : second_taken)
        EXPECT_EQ(linked.count(href), 1u) << href;
}

// Escape during the team pages: no page after it, the list closed and
// valid, the run false.
TEST(ReportSetRun, EscapeDuringTheTeamPagesEndsTheRunAfterItsFinishingSteps)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    static std::string first_team;
    static bool escape = false;
    static bool closed = false;
    first_team = static_cast<TEAM*>(kit->database->teams.get(0))->name.c_str();
    escape = false;
    closed = false;
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.is_open = [] { return true; };
    hooks.set_text = [](const char* text, int32_t) {
        if (std::string(text).rfind(first_team, 0) == 0)
            escape = true;
    };
    hooks.cancelled = [] { return escape; };
    hooks.close = [] { closed = true; };
    set_progress_dialog_hooks(hooks);
    set_clock_source({&fast_tick, nullptr});
    const int32_t idle = idle_timeout_ms;
    idle_timeout_ms = 0;
    REPORTS_SET set;
    ASSERT_TRUE(REPORTS_SET::load_settings("cancelled", &set));
    const bool result = set.create_reports(nullptr, "");
    set_clock_source({});
    idle_timeout_ms = idle;
    set_progress_dialog_hooks(PROGRESS_DIALOG_HOOKS());
    EXPECT_FALSE(result);
    EXPECT_TRUE(escape);
    EXPECT_TRUE(closed);
    const LISTED listed = read_files_list(*kit->database, "cancelled");
    EXPECT_EQ(int32_t(listed.size()), set.file_count);
    EXPECT_TRUE(has(listed, 'a', "styles.css"));
    EXPECT_GT(count_letter(listed, 'b'), 0u);
    for (char after : {'c', 'd', 'e', 'f', 'g', 'h', 'i', 'k'})
        EXPECT_EQ(count_letter(listed, after), 0u) << after;
    for (const auto& [letter, name] : listed)
        EXPECT_TRUE(fs::is_regular_file(listed_path(*kit->database, letter, name))) << name;
}

// An image folder that cannot be listed fails the run; the files list is
// closed first, whole.
TEST(ReportSetRun, AnImageFolderThatCannotBeListedFailsAfterClosingTheList)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    REPORTS_SET set;
    ASSERT_TRUE(load_set_with_switches(&set, "no_images", {28}, true));
    fs::rename(kit->html() / "images" / "team_logos", kit->html() / "images" / "moved_logos");
    EXPECT_FALSE(set.create_reports(nullptr, ""));
    const LISTED listed = read_files_list(*kit->database, "no_images");
    EXPECT_EQ(int32_t(listed.size()), set.file_count);
    EXPECT_TRUE(has(listed, 'b', "league_1_standings.html"));
    EXPECT_EQ(count_letter(listed, 'k'), 0u);
}

}  // namespace

// The history section of a league with History on: each page kind as the
// table walks it, the team leaderboards of a sub-league written once.
TEST(ReportSetRun, TheHistorySectionWalksItsTable)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    REPORTS_SET set;
    ASSERT_TRUE(load_set_with_switches(&set, "history", {9, 11, 81, 105}, false));
    for (int32_t i = 0; i < set.leagues.count; ++i)
        static_cast<REPORTS_SET_LEAGUE*>(set.leagues.get(i))->report_kinds[REPORT_KIND_HISTORY] = 1;
    ASSERT_TRUE(set.create_reports(nullptr, ""));
    const LISTED listed = read_files_list(*kit->database, "history");
    const int32_t L = kit->league->league_id;
    const int32_t year = kit->league->season_year;
    std::vector<std::string> expected;
    auto name = [](const char* letter, int32_t kind, int32_t league, int32_t sub, int32_t division, int32_t year,
                   int32_t a, int32_t b) {
        return std::string(history_report_file_name(letter, kind, league, sub, division, -1, year, a, b, 0).c_str());
    };
    expected.push_back(name("", 52, -1, -1, -1, -1, -1, 0));
    for (char c = 'a'; c <= 'z'; ++c) {
        const char letter[2] = {c, '\0'};
        expected.push_back(name(letter, 61, L, -1, -1, -1, -1, 0));
    }
    for (int32_t s = 0; s < 2; ++s)
        expected.push_back(name("", 87, L, s, -1, -1, 1, 401));
    for (int32_t s = 0; s < 2; ++s)
        expected.push_back(name("", 71, L, s, 0, year, -1, 0));
    std::vector<std::string> history;
    for (const auto& [letter, file] : listed)
        if (letter == 'h')
            history.push_back(file);
    EXPECT_EQ(history, expected);
    for (const std::string& file : history)
        EXPECT_TRUE(fs::is_regular_file(listed_path(*kit->database, 'h', file))) << file;
}

// A league with a farm league and three past seasons, every switch on and
// every kind of every league wanted: each page of the set is well-formed and
// every link in it names a file of the report tree.
TEST(ReportSetRun, EveryPageOfAWholeSetWithFarmsAndHistoryHoldsTogether)
{
    REPORT_LEAGUE_SHAPE shape;
    shape.teams = 4;
    shape.affiliates = 1;
    shape.days = 6;
    shape.past_seasons = 3;
    SMALL_REPORT_LEAGUE kit(shape);
    std::string why;
    ASSERT_TRUE(kit.build(&why)) << why;
    install_report_tree_files(kit);
    // A player who retired from a club's roster before playing: of no league
    // and with no statistics, the run writes no page of him, though the
    // club's transactions name him.
    PLAYER* outsider = create_random_player(3, kit.database, kit.league, 0, 0, 3, 4, false, false);
    ASSERT_TRUE(outsider);
    kit.database->add_player(outsider);
    outsider->retired = 1;
    outsider->league_id = outsider->last_league_id = 0;
    outsider->team_id = outsider->organization_id = 0;
    const TEAM* club = kit.database->get_team(1);
    ASSERT_TRUE(club && kit.database->team_text_folder);
    const fs::path transactions =
        fs::path(kit.database->team_text_folder->get_file_path("")) / "team_1_transactions.txt";
    std::ofstream(transactions, std::ios::binary | std::ios::app)
        << "20131001\t3B " << outsider->get_html_link() << " retires.\n";
    REPORTS_SET set;
    ASSERT_TRUE(REPORTS_SET::load_settings("everything", &set));
    set.select_all_leagues();
    set.update_pictures = 0;  // the pictures are another step's
    for (int32_t i = 0; i < set.switches->count(); ++i)
        set.switches->set_state_at(i, 1, true);
    ASSERT_TRUE(set.create_reports(nullptr, ""));
    const std::string club_moves = read_report_page(kit.html() / "teams" / "team_1_transactions_0_0.html");
    EXPECT_NE(club_moves.find(" retires."), std::string::npos);
    EXPECT_EQ(club_moves.find("player_" + std::to_string(outsider->id) + ".html"), std::string::npos)
        << "named plain, as no page of his is written";
    const LISTED listed = read_files_list(*kit.database, "everything");
    std::vector<fs::path> pages;
    std::set<std::string> history_teams;
    std::set<std::pair<char, std::string>> once;
    for (const auto& [letter, name] : listed) {
        // The history index and a sub-league's team leaderboards are made by
        // two steps each; the list names every file once.
        EXPECT_TRUE(once.insert({letter, name}).second) << letter << " " << name << " listed twice";
        const fs::path path = listed_path(*kit.database, letter, name);
        if (path.extension() == ".html")
            pages.push_back(path);
        if (letter == 'h' && name.ends_with("_index.html") && name.starts_with("team_"))
            history_teams.insert(name);
    }
    // Every club of both leagues has its history, the all-star teams none.
    EXPECT_EQ(history_teams.size(), size_t(2 * shape.teams)) << listed.size();
    // The schedule grid lies among the league pages, and an empty draft
    // pool is linked nowhere: nothing linked is missing.
    for (const fs::path& page : pages)
        stub_page_images(page);
    for (const fs::path& page : pages)
        EXPECT_TRUE(check_report_page(page));
}

// The almanac step (the top bar's command and the year's end) runs the
// almanac set through the builder the report set registers, and moves the
// listed pages into the year's almanac.
TEST(ReportSetRun, TheAlmanacStepRunsTheAlmanacSet)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    install_report_tree_files(*kit);
    register_report_set_services();
    create_season_almanac(2013);
    set_almanac_report_builder(nullptr);
    const LISTED listed = read_files_list(*kit->database, "reports_set_season_almanac");
    EXPECT_TRUE(has(listed, 'b', "league_1_home.html"));
    const fs::path almanac = kit->html().parent_path() / "almanac_2013";
    EXPECT_TRUE(fs::is_regular_file(almanac / "leagues" / "league_1_home.html"));
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_1_home.html"));
}
