#pragma once
// The report test kit (test code only), for every test of a report page:
//
// small_report_league(): a small league made through the headless new-game
// road (created in the creation database, started with start_new_game and
// played through the day loop): six clubs in two sub-leagues, their names
// and the names of their players seeded with "<", "&", "\"" and a Latin-1
// byte, 20 days played with every box score written. The league lives in a
// scratch home of its own with the installed templates; the object puts
// everything back when it goes.
//
// check_report_page(path): the page file is well-formed HTML of the kind the
// templates may hold: known tags only, every non-void element closed in
// order, attribute values quoted, no entity but the six named ones and
// "&#NNN;", no bare "<" or "&" in text, and every relative href or src names
// an existing file (http(s), "#..." and "javascript:" are not followed).
//
// The report pages link to pages other generators write (teams, players,
// league home pages, the style sheet). stub_report_tree_targets() puts an
// empty stand-in at each such address of the league's report tree that no
// page holds yet, so the links of the page under test can be followed.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/saved_games.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_options.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/day_loop.h"
#include "model/world/round_robin.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "reports/box_score_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

// ---- check_report_page ------------------------------------------------------

namespace report_test_kit {

inline bool is_known_tag(const std::string& name)
{
    static const char* const known[] = {"html", "head", "title", "style", "link", "meta", "body", "table", "tr",
                                        "td",   "th",   "a",     "img",   "span", "b",    "i",    "u",     "div",
                                        "p",    "h1",   "h2",    "h3",    "h4",   "h5",   "h6",   "br",    "select",
                                        "option", "ul", "ol",    "li"};
    return std::find_if(std::begin(known), std::end(known), [&](const char* k) { return name == k; }) !=
           std::end(known);
}

inline bool is_void_tag(const std::string& name)
{
    return name == "br" || name == "img" || name == "link" || name == "meta";
}

// The entity at text (which begins with "&"); its length, 0 for none
// allowed.
inline size_t entity_length(const std::string& text, size_t at)
{
    static const char* const named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;"};
    for (const char* entity : named)
        if (text.compare(at, std::strlen(entity), entity) == 0)
            return std::strlen(entity);
    if (text.compare(at, 2, "&#") == 0) {
        size_t end = at + 2;
        while (end < text.size() && end - at < 6 && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > at + 2 && end < text.size() && text[end] == ';')
            return end - at + 1;
    }
    return 0;
}

inline std::string line_of(const std::string& text, size_t at)
{
    return "line " + std::to_string(1 + std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
}

inline bool followed_address(const std::string& address)
{
    if (address.empty())
        return true;
    for (const char* skipped : {"http://", "https://", "#", "javascript:"})
        if (address.compare(0, std::strlen(skipped), skipped) == 0)
            return false;
    return true;
}

}  // namespace report_test_kit

inline ::testing::AssertionResult check_report_page(const std::filesystem::path& path)
{
    using namespace report_test_kit;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure() << path << ": cannot be read";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](size_t at, const std::string& why) {
        return ::testing::AssertionFailure() << path.string() << " " << line_of(text, at) << ": " << why;
    };
    std::vector<std::string> open;
    std::vector<std::pair<size_t, std::string>> addresses;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            const size_t n = entity_length(text, i);
            if (!n)
                return fail(i, "a bare \"&\" or an entity outside the six named and &#NNN;");
            i += n;
            continue;
        }
        if (c != '<') {
            ++i;
            continue;
        }
        if (text.compare(i, 4, "<!--") == 0) {
            const size_t end = text.find("-->", i + 4);
            if (end == std::string::npos)
                return fail(i, "an unclosed comment");
            i = end + 3;
            continue;
        }
        if (text.compare(i, 9, "<!DOCTYPE") == 0 || text.compare(i, 9, "<!doctype") == 0) {
            const size_t end = text.find('>', i);
            if (end == std::string::npos)
                return fail(i, "an unclosed doctype");
            i = end + 1;
            continue;
        }
        const size_t tag_start = i;
        ++i;
        const bool closing = i < text.size() && text[i] == '/';
        if (closing)
            ++i;
        std::string name;
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])))
            name += char(std::tolower(static_cast<unsigned char>(text[i++])));
        if (name.empty())
            return fail(tag_start, "a bare \"<\" in text");
        if (!is_known_tag(name))
            return fail(tag_start, "an unknown tag <" + name + ">");
        // Attributes.
        for (;;) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            if (i >= text.size())
                return fail(tag_start, "a tag never ended");
            if (text[i] == '>') {
                ++i;
                break;
            }
            if (text[i] == '/')
                return fail(i, "a self-closing tag (<br/>)");
            if (closing)
                return fail(i, "attributes on a closing tag");
            std::string attribute;
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-' ||
                                       text[i] == ':' || text[i] == '_'))
                attribute += char(std::tolower(static_cast<unsigned char>(text[i++])));
            if (attribute.empty())
                return fail(i, std::string("an unexpected \"") + text[i] + "\" in a tag");
            if (i < text.size() && text[i] == '=') {
                ++i;
                if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
                    return fail(i, "an unquoted value of " + attribute);
                const char quote = text[i++];
                const size_t end = text.find(quote, i);
                if (end == std::string::npos)
                    return fail(i, "a value never closed");
                const std::string value = text.substr(i, end - i);
                if (value.find('<') != std::string::npos)
                    return fail(i, "a \"<\" in the value of " + attribute);
                for (size_t at = value.find('&'); at != std::string::npos; at = value.find('&', at + 1))
                    if (!entity_length(value, at))
                        return fail(i, "a bare \"&\" in the value of " + attribute);
                if (attribute == "href" || attribute == "src")
                    addresses.emplace_back(i, value);
                i = end + 1;
            }
        }
        if (closing) {
            if (is_void_tag(name))
                return fail(tag_start, "a closing tag of the void element " + name);
            if (open.empty() || open.back() != name)
                return fail(tag_start, "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">"));
            open.pop_back();
            continue;
        }
        if (is_void_tag(name))
            continue;
        open.push_back(name);
        if (name == "style") {
            const size_t end = text.find("</style>", i);
            if (end == std::string::npos)
                return fail(tag_start, "an unclosed <style>");
            i = end;
        }
    }
    if (!open.empty())
        return fail(text.size(), "<" + open.back() + "> never closed");
    for (const auto& [at, value] : addresses) {
        if (!followed_address(value))
            continue;
        std::string file = value.substr(0, value.find_first_of("#?"));
        const std::filesystem::path target = (path.parent_path() / file).lexically_normal();
        if (file.empty() || !std::filesystem::is_regular_file(target))
            return fail(at, "the address \"" + value + "\" names no file");
    }
    return ::testing::AssertionSuccess();
}

// The page's bytes ("" when it cannot be read), and how often a text stands
// in it.
inline std::string read_report_page(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline size_t count_in_page(const std::string& page, const std::string& what)
{
    size_t n = 0;
    for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1))
        ++n;
    return n;
}

// ---- small_report_league ----------------------------------------------------

// Every address of the report tree the pages under test may link to that
// no page exists for yet gets an empty file.
inline void stub_report_tree_targets(const std::filesystem::path& html, const DATABASE& database)
{
    namespace fs = std::filesystem;
    auto touch = [](const fs::path& file) {
        fs::create_directories(file.parent_path());
        if (!fs::exists(file))
            std::ofstream(file, std::ios::binary).flush();
    };
    touch(html / "styles.css");
    touch(html / "index.html");
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.get(i)))
            touch(html / "teams" / ("team_" + std::to_string(team->team_id) + ".html"));
    for (int32_t i = 0; i < database.players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database.players.get(i)))
            touch(html / "players" / player->make_html_file_name().c_str());
    if (database.world)
        for (int32_t i = 0; i < database.world->leagues.count; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(database.world->leagues.get(i)))
                touch(html / "leagues" / ("league_" + std::to_string(league->league_id) + "_home.html"));
}

// The pictures of the installed report tree ("images") and a stand-in for
// the league's logo in the header's size and the news size ("_90").
inline void stub_league_pictures(const std::filesystem::path& html, const LEAGUE& league)
{
    namespace fs = std::filesystem;
    fs::create_directories(html / "images" / "league_logos");
    fs::copy(fs::path(installed_data_path()) / "templates" / "images", html / "images",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    KELM_STRING logo;
    league.get_logo_file_name(&logo, true);
    const std::string name = logo.c_str();
    const size_t dot = name.rfind('.');
    for (const std::string& file : {name, name.substr(0, dot) + "_90" + name.substr(dot == std::string::npos ? name.size() : dot)})
        if (!fs::exists(html / "images" / "league_logos" / file))
            std::ofstream(html / "images" / "league_logos" / file, std::ios::binary).flush();
}

// A stand-in logo of every club in one size ("_90"), as the pages show it.
inline void stub_team_logos(const std::filesystem::path& html, const DATABASE& database, int size)
{
    namespace fs = std::filesystem;
    fs::create_directories(html / "images" / "team_logos");
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.get(i))) {
            KELM_STRING logo;
            team->get_logo_file_name(&logo, false);
            const std::string file = std::string(logo.c_str()) + "_" + std::to_string(size) + ".png";
            std::ofstream(html / "images" / "team_logos" / file, std::ios::binary).flush();
        }
}

// Every address a written page names after one of the marks (" src=\"",
// " href=\"", relative to the page, without its "#" or "?" part) that does
// not exist yet gets an empty stand-in.
inline void stub_page_addresses(const std::filesystem::path& page, std::initializer_list<const char*> marks)
{
    namespace fs = std::filesystem;
    const std::string text = read_report_page(page);
    for (const std::string mark : marks)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            const size_t start = at + mark.size();
            const size_t end = text.find('"', start);
            if (end == std::string::npos)
                break;
            std::string address = text.substr(start, end - start);
            address = address.substr(0, address.find_first_of("#?"));
            if (address.empty() || !report_test_kit::followed_address(address))
                continue;
            const fs::path file = (page.parent_path() / address).lexically_normal();
            fs::create_directories(file.parent_path());
            if (!fs::exists(file))
                std::ofstream(file, std::ios::binary).flush();
        }
}

// Every picture a written page shows that does not exist yet gets an empty
// stand-in: logos are copied into the report tree by other work.
inline void stub_page_images(const std::filesystem::path& page)
{
    stub_page_addresses(page, {" src=\""});
}

class SMALL_REPORT_LEAGUE {
public:
    static constexpr int32_t TEAMS = 6;
    static constexpr int32_t DAYS = 20;
    // The seeded names: each holds one of the characters a page must escape.
    static constexpr const char* TEAM_NAMES[TEAMS] = {"Ash & Vale", "Brindle <North>", "Corby \"Reds\"",
                                                      "D\xFBnmore", "Elms & Oaks", "Fenwick"};

    SMALL_REPORT_LEAGUE() : saved_settings(gs_startup_settings) {}
    SMALL_REPORT_LEAGUE(const SMALL_REPORT_LEAGUE&) = delete;
    SMALL_REPORT_LEAGUE& operator=(const SMALL_REPORT_LEAGUE&) = delete;

    ~SMALL_REPORT_LEAGUE()
    {
        set_box_score_writer(nullptr);
        delete text_engine;
        text_engine = nullptr;
        for (DATABASE* database : {current_database, creation_database}) {
            if (database)
                database->is_open = 0;
            delete database;
        }
        current_database = earlier_current;
        creation_database = earlier_creation;
        if (list_started) {
            end_saved_games_list();
            saved_games_list = saved_list;
        }
        set_message_box_answer_provider(nullptr);
        loaded_data_version = saved_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        world_database_complexity = 0;
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        gs_startup_settings = saved_settings;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The report tree ("html" of the saved game) and its folders.
    std::filesystem::path html() const { return html_folder; }
    std::filesystem::path box_scores() const { return html_folder / "box_scores"; }
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    // Builds and plays the league; false (with the reason in why) when a
    // step fails.
    bool build(std::string* why)
    {
        namespace fs = std::filesystem;
        const char* home = std::getenv("DUVA_HOME");
        fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = (base / "report_league_XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            return fail(why, "no scratch folder");
        root = name.data();
        fs::create_directories(root / "custdata");
        fs::create_directories(root / "saved");
        fs::copy(fs::path(installed_data_path()) / "text", root / "custdata" / "text", fs::copy_options::recursive);
        FOLDER custom;
        if (!custom.set_path_if_exists((root / "custdata").c_str()))
            return fail(why, "no custom data folder");
        add_path_macro("$MYCUSTDATA", &custom);
        add_path_macro("$MYAPPDATA", &custom);
        FOLDER saved;
        if (!saved.set_path_if_exists((root / "saved").c_str()))
            return fail(why, "no saved-games folder");
        add_path_macro("$SAVEDGAMES", &saved);
        saved_settings = gs_startup_settings;
        gs_startup_settings.cache_templates = true;
        gs_startup_settings.compress_html = false;
        gs_startup_settings.debug_templates = false;
        TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
        saved_list = saved_games_list;
        saved_games_list = nullptr;
        list_started = true;
        if (!start_saved_games_list())
            return fail(why, "no saved-games list");
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        current_database = nullptr;
        creation_database = nullptr;
        saved_version = loaded_data_version;
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        set_box_score_writer(&write_box_score_page);
        // The same league whichever tests ran before in the process: the
        // generator starts where a fresh process starts it.
        duva_srand(1);
        return create_league(why) && play(why);
    }

private:
    bool fail(std::string* why, const char* text)
    {
        if (why)
            *why = text;
        return false;
    }

    bool create_league(std::string* why)
    {
        create_new_game();
        database = creation_database;
        if (!database)
            return fail(why, "no creation database");
        WORLD* world = database->world;
        world->settings.starting_year = 2013;
        world->settings.auto_save_frequency = 0;
        world->settings.box_scores_from = SCOPE_ALL_LEAGUES;
        world->settings.game_logs_from = SCOPE_ALL_LEAGUES;
        world->current_date.set_date(3, 2013, 31);
        world->latest_date_simulated = world->current_date;
        database->storylines_enabled = 0;
        for (const char* first : {"An&sel", "Bro\"dy", "Cur<tis", "D\xE9rio", "Emmet", "Fintan"})
            DATABASE::add_first_name(database, first);
        for (const char* last : {"Marrow", "Q<uill", "T&esh", "Van\"tor", "W\xEBndle", "Yarrow"})
            DATABASE::add_last_name(database, last);
        league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->name.set("Kit & \"League\" <One>");
        league->abbr.set("K&L");
        league->preferred_start_date.set_date(4, 2013, 1);
        league->rules_spring_training = 0;
        league->playoffs_disabled = 1;
        for (int32_t i = 0; i < 2 && !league->get_sub_league(1); ++i)
            league->add_sub_league();
        for (int32_t s = 0; s < 2; ++s)
            while (league->get_sub_league(s) && league->get_sub_league(s)->divisions.count < 1)
                league->add_division(s);
        if (!league->get_sub_league(1))
            return fail(why, "no second sub-league");
        league->get_sub_league(0)->name.set("North & \"Upper\"");
        league->get_sub_league(1)->name.set("South <Lower>");
        world->leagues.add(league);
        const int32_t positions[] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 2,
                                     3,  4,  5,  6,  7,  8,  9,  2,  3,  6,  7,  8};
        for (int32_t t = 0; t < TEAMS; ++t) {
            const int32_t sub_league = t < TEAMS / 2 ? 0 : 1;
            auto* division = static_cast<DIVISION*>(league->get_sub_league(sub_league)->divisions.get(0));
            if (!division)
                return fail(why, "no division");
            TEAM* team = new TEAM(TEAM_NAMES[t], ("T" + std::to_string(t + 1)).c_str(), t % 2 ? "O&wls" : "");
            team->league_id = 1;
            team->level = 1;
            team->sub_league_id = sub_league;
            database->add_team(team);
            division->add_team_id(team->team_id);
            for (int32_t position : positions) {
                PLAYER* player = create_random_player(position, database, league, 0, 0, 3, 4, false, false);
                if (!player)
                    return fail(why, "a player could not be created");
                database->add_player(player);
                if (!team->add_player_to_roster_lists(player))
                    return fail(why, "a player could not join his club");
            }
        }
        CALENDAR_DATE first;
        first.set_date(4, 2013, 1);
        schedule_round_robin(world, league, first, DAYS, false);
        database->add_human_manager(new HUMAN_MANAGER());
        const char* refusal = "unset";
        if (!start_new_game(nullptr, 0, &refusal))
            return fail(why, refusal ? refusal : "a start step failed");
        if (current_database != database)
            return fail(why, "the new game is not the current one");
        html_folder = database->html_folder ? database->html_folder->get_file_path("") : "";
        if (html_folder.empty())
            return fail(why, "no report tree");
        return true;
    }

    bool play(std::string* why)
    {
        // The day before the first game and the 20 game days.
        for (int32_t day = 0; day <= DAYS; ++day) {
            status_notice.mode = 0;
            if (!advance_world(database->world, false))
                return fail(why, "the day loop stopped");
        }
        return true;
    }

    std::filesystem::path root;
    std::filesystem::path html_folder;
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};
    STARTUP_SETTINGS saved_settings;
    DATABASE* earlier_current = current_database;
    DATABASE* earlier_creation = creation_database;
    PTRARRAY* saved_list = nullptr;
    bool list_started = false;
    int32_t saved_version = 0;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
};

// The small league, built and played; null (with the test failed) when it
// could not be.
inline std::unique_ptr<SMALL_REPORT_LEAGUE> small_report_league()
{
    auto league = std::make_unique<SMALL_REPORT_LEAGUE>();
    std::string why;
    if (!league->build(&why)) {
        ADD_FAILURE() << "the small report league could not be made: " << why;
        return nullptr;
    }
    return league;
}
