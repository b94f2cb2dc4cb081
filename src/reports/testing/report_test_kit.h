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
// With REPORT_LEAGUE_NAMES::NEW_GAME the same league is named as a new game
// names it instead: players from the installed name lists, clubs after
// their home cities with the road's abbreviations and nicknames from
// team_nick_names.txt, the league "Fictional Baseball League" with its
// sub-leagues and farm leagues named as the road names them. Pictures of
// pages then show names of the lengths a user meets.
//
// A REPORT_LEAGUE_SHAPE makes the same league larger: more clubs (past the
// six seeded names "City 7", "City 8", ...), more divisions a sub-league,
// minor-league affiliates (one farm league a level, one farm club of every
// club in each), more or fewer days, and finished seasons before the
// current one made up without playing them: league and team history
// entries, every player's batting, pitching and fielding lines of those
// years (or only of the years he was old enough for), the sub-leagues'
// award winners and each club's draft classes.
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
#include "model/league/league_history.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_options.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/day_loop.h"
#include "model/world/round_robin.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/label_texts.h"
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

// add_report_past_seasons(league, seasons): that many finished seasons of
// the league before its current one, each a history entry with its
// sub-leagues, league totals, a final round between the sub-leagues and a
// champion (the first of them recorded with one sub-league only).
inline void add_report_past_seasons(LEAGUE* league, int32_t seasons)
{
    for (int32_t n = seasons; n >= 1; --n) {
        // The entry copies the league's structure from the current world.
        WORLD* earlier_world = current_world;
        current_world = current_database ? current_database->world : nullptr;
        auto* entry = new LEAGUE_HISTORY(league->league_id);
        current_world = earlier_world;
        entry->year = league->season_year - n;
        if (n == seasons)
            while (entry->structure.count > 1)
                entry->structure.remove_at(entry->structure.count - 1);
        PTRARRAY first, second;
        league->get_teams_of_sub_league(&first, 0);
        league->get_teams_of_sub_league(&second, 1);
        auto* a = static_cast<TEAM*>(first.get(n % first.count));
        auto* b = static_cast<TEAM*>(second.get(n % second.count));
        for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            entry->batting[s].ab = 5000 + 100 * n;
            entry->batting[s].h = 1300 + 10 * n + s;
            entry->pitching[s].ip = 1440;
            entry->pitching[s].er = 600 + 20 * n + s;
        }
        auto* final_round = new PLAYOFF_SERIES();
        final_round->team_id0 = a->team_id;
        final_round->team_id1 = b->team_id;
        final_round->winner = n % 2 ? a->team_id : b->team_id;
        final_round->finished = 1;
        entry->playoff_series.add(final_round);
        entry->playoff_rounds = 1;
        entry->champion_team_id = final_round->winner;
        // Seasons are kept oldest first, as the loop makes them.
        league->histories.add(entry);
    }
}

enum class REPORT_LEAGUE_NAMES {
    SEEDED,    // every name holds a character a report must escape
    NEW_GAME,  // named from the installed lists as a new game names them
};

struct REPORT_LEAGUE_SHAPE {
    int32_t teams = 6;         // even: half in each of the two sub-leagues
    int32_t divisions = 1;     // a sub-league
    int32_t affiliates = 0;    // farm clubs of a club, one farm league a level (at most 3)
    int32_t days = 20;         // game days played
    int32_t scheduled = 0;     // game days scheduled, when more than those played
    int32_t past_seasons = 0;  // made-up finished seasons before the current one
    REPORT_LEAGUE_NAMES names = REPORT_LEAGUE_NAMES::SEEDED;
    // A player gets only the made-up seasons he was of this age or older
    // in (and is on his club's roster of those alone); 0: every season.
    int32_t past_seasons_from_age = 0;
};

class SMALL_REPORT_LEAGUE {
public:
    static constexpr int32_t TEAMS = 6;
    static constexpr int32_t DAYS = 20;
    // The seeded names: each holds one of the characters a page must escape.
    static constexpr const char* TEAM_NAMES[TEAMS] = {"Ash & Vale", "Brindle <North>", "Corby \"Reds\"",
                                                      "D\xFBnmore", "Elms & Oaks", "Fenwick"};

    explicit SMALL_REPORT_LEAGUE(const REPORT_LEAGUE_SHAPE& shape = REPORT_LEAGUE_SHAPE())
        : shape(shape), saved_settings(gs_startup_settings)
    {
    }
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
    std::vector<LEAGUE*> farm_leagues;  // the affiliates' leagues, highest level first
    const REPORT_LEAGUE_SHAPE shape;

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
        // The installed data a new game reads: its texts, the world's
        // nations and cities with their weather, the ballparks' pictures and
        // the logos' templates.
        for (const char* sub : {"text", "database", "ballparks"})
            fs::copy(fs::path(installed_data_path()) / sub, root / "custdata" / sub, fs::copy_options::recursive);
        // The name lists the program's first run installs beside the
        // tables; the new game loads them when it builds its world.
        if (shape.names == REPORT_LEAGUE_NAMES::NEW_GAME)
            fs::copy(fs::path(installed_data_path()) / "default_data" / "database_files" / "database",
                     root / "custdata" / "database", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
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
        return create_league(why) && play(why) && add_past_seasons(why);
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
        const bool seeded = shape.names == REPORT_LEAGUE_NAMES::SEEDED;
        if (seeded) {
            for (const char* first : {"An&sel", "Bro\"dy", "Cur<tis", "D\xE9rio", "Emmet", "Fintan"})
                DATABASE::add_first_name(database, first);
            for (const char* last : {"Marrow", "Q<uill", "T&esh", "Van\"tor", "W\xEBndle", "Yarrow"})
                DATABASE::add_last_name(database, last);
        }
        league = seeded ? add_kit_league(world, 1, 1, "Kit & \"League\" <One>", "K&L")
                        : add_kit_league(world, 1, 1, "Fictional Baseball League", "FBL");
        if (!league)
            return fail(why, "no second sub-league");
        if (seeded) {
            league->get_sub_league(0)->name.set("North & \"Upper\"");
            league->get_sub_league(1)->name.set("South <Lower>");
        }
        const int32_t farms = std::clamp(shape.affiliates, 0, 3);
        for (int32_t a = 1; a <= farms; ++a) {
            // A new game names a league below after its parent and level.
            const std::string name = seeded ? "Kit Farm League " + std::to_string(a)
                                            : std::string(league->abbr.c_str()) + " " + league_level_text(1 + a, true);
            const std::string abbr = seeded ? "KF" + std::to_string(a)
                                            : std::string(league->abbr.c_str()) + league_level_text(1 + a, false);
            LEAGUE* farm = add_kit_league(world, 1 + a, 1 + a, name.c_str(), abbr.c_str());
            if (!farm)
                return fail(why, "no farm league");
            farm->parent_league_id = league->league_id;
            farm_leagues.push_back(farm);
        }
        for (int32_t t = 0; t < shape.teams; ++t) {
            const std::string number = std::to_string(t + 1);
            const std::string name = !seeded ? "Team " + number : t < TEAMS ? TEAM_NAMES[t] : "City " + number;
            TEAM* team = add_kit_team(league, t, name.c_str(), ("T" + number).c_str(), !seeded || t % 2 == 0 ? "" : "O&wls");
            if (!team)
                return fail(why, "a club could not be made");
            for (size_t a = 0; a < farm_leagues.size(); ++a) {
                const std::string farm_name = name + " Farm " + std::to_string(a + 1);
                TEAM* farm = add_kit_team(farm_leagues[a], t, farm_name.c_str(),
                                          ("F" + std::to_string(a + 1) + "T" + number).c_str(), seeded ? "Cubs" : "");
                if (!farm)
                    return fail(why, "a farm club could not be made");
                farm->parent_team_id = team->team_id;
                team->affiliates[a] = farm->team_id;
            }
        }
        // Every club gets its nation and a home city as a new game's do; the
        // road names it after the city, and a seeded club keeps its name.
        std::vector<std::pair<std::string, std::string>> names;
        for (int32_t i = 0; i < database->teams.count; ++i) {
            const auto* team = static_cast<const TEAM*>(database->teams.get(i));
            names.emplace_back(team ? team->name.c_str() : "", team ? team->abbr.c_str() : "");
        }
        std::vector<LEAGUE*> leagues = {league};
        leagues.insert(leagues.end(), farm_leagues.begin(), farm_leagues.end());
        for (LEAGUE* one : leagues) {
            database->assign_team_cities(one->league_id, 0);
            if (!seeded)
                database->assign_team_nick_names(one->league_id);
        }
        for (int32_t i = 0; seeded && i < database->teams.count && i < int32_t(names.size()); ++i)
            if (auto* team = static_cast<TEAM*>(database->teams.get(i))) {
                team->name.set(names[size_t(i)].first.c_str());
                team->abbr.set(names[size_t(i)].second.c_str());
            }
        CALENDAR_DATE first;
        first.set_date(4, 2013, 1);
        const int32_t scheduled = std::max(shape.days, shape.scheduled);
        schedule_round_robin(world, league, first, scheduled, false);
        for (LEAGUE* farm : farm_leagues)
            schedule_round_robin(world, farm, first, scheduled, false);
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

    // A league of two sub-leagues of the shape's divisions, in the world;
    // null when a sub-league or division could not be added.
    LEAGUE* add_kit_league(WORLD* world, int32_t id, int32_t level, const char* name, const char* abbr)
    {
        auto* made = new LEAGUE();
        made->league_id = id;
        made->league_level = uint8_t(level);
        made->name.set(name);
        made->abbr.set(abbr);
        made->preferred_start_date.set_date(4, 2013, 1);
        made->rules_spring_training = 0;
        made->playoffs_disabled = 1;
        // Two sub-leagues numbered and lettered as a new game's are; the
        // divisions come below.
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE();
            sub_league->id = s;
            sub_league->name.set(("Sub League " + std::to_string(s + 1)).c_str());
            sub_league->abbr.set(("SL" + std::to_string(s + 1)).c_str());
            if (!made->sub_leagues.add(sub_league))
                delete sub_league;
        }
        const int32_t divisions = std::max(1, shape.divisions);
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t tries = 0; tries < divisions && made->get_sub_league(s) &&
                                    made->get_sub_league(s)->divisions.count < divisions;
                 ++tries)
                made->add_division(s);
        if (!made->get_sub_league(1) || made->get_sub_league(1)->divisions.count < divisions) {
            delete made;
            return nullptr;
        }
        // Where its players come from and how its clubs fill their active
        // rosters, as a new game's league gets them: a league of the
        // world's USA.
        made->nation_id = world->get_usa_nation_id();
        made->set_default_player_origins(true, false);
        made->set_roster_composition_targets();
        world->leagues.add(made);
        return made;
    }

    // The t-th club of the league with its 25 players on its roster lists.
    TEAM* add_kit_team(LEAGUE* into, int32_t t, const char* name, const char* abbr, const char* nickname)
    {
        const int32_t half = std::max(1, shape.teams / 2);
        const int32_t sub_league = t < half ? 0 : 1;
        const int32_t divisions = std::max(1, shape.divisions);
        const int32_t d = (t % half) * divisions / half;
        auto* division = static_cast<DIVISION*>(into->get_sub_league(sub_league)->divisions.get(d));
        if (!division)
            return nullptr;
        TEAM* team = new TEAM(name, abbr, nickname);
        team->league_id = into->league_id;
        team->level = into->league_level;
        team->sub_league_id = sub_league;
        database->add_team(team);
        division->add_team_id(team->team_id);
        const int32_t positions[] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 2,
                                     3,  4,  5,  6,  7,  8,  9,  2,  3,  6,  7,  8};
        for (int32_t position : positions) {
            PLAYER* player = create_random_player(position, database, into, 0, 0, 3, 4, false, false);
            if (!player)
                return nullptr;
            database->add_player(player);
            if (!team->add_player_to_roster_lists(player))
                return nullptr;
        }
        return team;
    }

    bool play(std::string* why)
    {
        // The day before the first game and the game days.
        for (int32_t day = 0; day <= shape.days; ++day) {
            status_notice.mode = 0;
            if (!advance_world(database->world, false))
                return fail(why, "the day loop stopped");
        }
        return true;
    }

    // The shape's finished seasons before the current one in every league of
    // the kit, made up from the rosters as they stand: the history entries
    // of the leagues (with the sub-leagues' award winners) and of the clubs,
    // each player's season lines of those years, and five draft picks a year
    // of every major-league club, taken from its farm clubs' players.
    bool add_past_seasons(std::string* why)
    {
        const int32_t seasons = std::clamp(shape.past_seasons, 0, 50);
        if (seasons == 0)
            return true;
        std::vector<LEAGUE*> leagues = {league};
        leagues.insert(leagues.end(), farm_leagues.begin(), farm_leagues.end());
        for (LEAGUE* one : leagues) {
            add_report_past_seasons(one, seasons);
            if (one->histories.count < seasons)
                return fail(why, "a league's past seasons could not be made");
        }
        for (int32_t i = 0; i < database->teams.count; ++i) {
            TEAM* team = static_cast<TEAM*>(database->teams.get(i));
            if (!team || team->allstar_team)
                continue;
            for (int32_t n = seasons; n >= 1; --n)
                add_team_season(team, league->season_year - n, n);
        }
        for (int32_t i = 0; i < database->players.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(database->players.get(i));
            const TEAM* team = player ? database->get_team(player->team_id) : nullptr;
            if (!team)
                continue;
            const int32_t before[3] = {player->batting_lines.count, player->pitching_lines.count,
                                       player->fielding_lines.count};
            for (int32_t n = seasons; n >= 1; --n)
                if (played_season(*player, n))
                    add_player_season(player, *team, league->season_year - n, n);
            // The past seasons come first, as the season loop leaves them.
            for (auto [lines, count] : {std::pair{&player->batting_lines, before[0]},
                                        std::pair{&player->pitching_lines, before[1]},
                                        std::pair{&player->fielding_lines, before[2]}})
                std::rotate(lines->data, lines->data + count, lines->data + lines->count);
        }
        for (LEAGUE* one : leagues)
            add_award_winners(one);
        add_draft_classes(seasons);
        return true;
    }

    void add_team_season(TEAM* team, int32_t year, int32_t n)
    {
        auto* season = new TEAM_HISTORY(team->team_id);
        season->year = year;
        season->g = 162;
        season->w = int16_t(70 + (team->team_id * 7 + n * 5) % 23);
        season->l = int16_t(season->g - season->w);
        season->pct = double(season->w) / season->g;
        season->pos = int16_t(1 + (team->team_id + n) % 5);
        season->gb = season->pos == 1 ? 0.0 : 2.5 * season->pos;
        season->batting_stats.g = season->g;
        season->batting_stats.ab = 5500;
        season->batting_stats.h = int16_t(1400 + 3 * n);
        season->batting_stats.r = int16_t(650 + (team->team_id * 11) % 90);
        season->pitching_stats.r = int16_t(640 + (team->team_id * 13 + n) % 90);
        season->finances.attendance = 1500000 + 10000 * team->team_id;
        season->finances.gate_revenue = 30000000;
        season->finances.player_expenses = 60000000;
        season->name.set(team->name.c_str());
        season->nickname.set(team->nickname.c_str());
        season->abbr.set(team->abbr.c_str());
        for (int32_t k = 0; k < team->player_list.count; ++k)
            if (const auto* player = static_cast<const PLAYER*>(team->player_list.get(k)); player && played_season(*player, n))
                season->add_history_id(player->id);
        team->history.add(season);
    }

    // The player was old enough for the made-up season n years ago.
    bool played_season(const PLAYER& player, int32_t n) const
    {
        return shape.past_seasons_from_age <= 0 || player.age - n >= shape.past_seasons_from_age;
    }

    static void add_player_season(PLAYER* player, const TEAM& team, int32_t year, int32_t n)
    {
        const int32_t seed = player->id * 7 + n * 3;
        auto place = [&](auto* line) {
            line->year = int16_t(year);
            line->team_id = team.team_id;
            line->league_id = team.league_id;
            line->level_id = team.level;
            line->split_id = 1;
        };
        auto* fielding = new BASIC_FIELDING_STATS;
        place(fielding);
        if (player->position == 1) {
            auto* line = new BASIC_PITCHING_STATS;
            place(line);
            line->g = uint8_t(20 + seed % 15);
            line->gs = uint8_t(seed % 3 ? 0 : line->g);
            line->ip = int16_t(40 + seed % 160);
            line->ipf = uint8_t(seed % 3);
            line->w = uint8_t(seed % 15);
            line->l = uint8_t(seed % 11);
            line->s = uint8_t(line->gs ? 0 : seed % 20);
            line->er = int16_t(line->ip * (3 + seed % 3) / 9);
            line->r = int16_t(line->er + seed % 6);
            line->ha = int16_t(line->ip + seed % 20);
            line->k = int16_t(line->ip * 8 / 9);
            line->bb = int16_t(line->ip / 3);
            line->ab = int16_t(line->ip * 3 + line->ha);
            line->bf = int16_t(line->ab + line->bb);
            player->pitching_lines.add(line);
            fielding->position = 1;
            fielding->g = line->g;
            fielding->ip = line->ip;
        } else {
            auto* line = new BASIC_BATTING_STATS;
            place(line);
            line->g = int16_t(60 + seed % 100);
            line->gs = int16_t(line->g - seed % 10);
            line->pa = int16_t(line->g * 4);
            line->ab = int16_t(line->pa * 9 / 10);
            line->h = int16_t(line->ab * (220 + seed % 90) / 1000);
            line->d = uint8_t(line->h / 5);
            line->hr = uint8_t(seed % 35);
            line->r = int16_t(line->h / 2);
            line->rbi = int16_t(line->h / 2 + line->hr);
            line->bb = int16_t(line->pa - line->ab);
            line->k = int16_t(line->ab / 5);
            line->sb = int16_t(seed % 25);
            player->batting_lines.add(line);
            fielding->position = int16_t(std::clamp<int32_t>(player->position, 2, 9));
            fielding->g = line->g;
            fielding->gs = line->gs;
            fielding->ip = int16_t(line->gs * 8);
        }
        fielding->po = int16_t(2 * fielding->g);
        fielding->a = int16_t(fielding->g);
        fielding->e = int16_t(seed % 12);
        fielding->tc = int16_t(fielding->po + fielding->a + fielding->e);
        fielding->sba = int16_t(fielding->position == 2 ? 60 + seed % 40 : 0);
        fielding->rto = int16_t(fielding->position == 2 ? 15 + seed % 20 : 0);
        player->fielding_lines.add(fielding);
    }

    // In each past season of the league the first batter and the first
    // pitcher of a club of the sub-league win its hitter's and pitcher's
    // awards, the second batter its rookie award.
    void add_award_winners(LEAGUE* one)
    {
        constexpr uint8_t PITCHER_AWARD = 4, HITTER_AWARD = 5, ROOKIE_AWARD = 6;
        for (int32_t h = 0; h < one->histories.count; ++h) {
            auto* entry = static_cast<LEAGUE_HISTORY*>(one->histories.get(h));
            for (int32_t s = 0; s < 2 && s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
                PTRARRAY teams;
                one->get_teams_of_sub_league(&teams, s);
                const auto* team = static_cast<const TEAM*>(teams.get((entry->year + s) % std::max(1, teams.count)));
                if (!team)
                    continue;
                std::vector<PLAYER*> batters, pitchers;
                for (int32_t k = 0; k < team->player_list.count; ++k)
                    if (auto* player = static_cast<PLAYER*>(team->player_list.get(k));
                        player && played_season(*player, league->season_year - entry->year))
                        (player->position == 1 ? pitchers : batters).push_back(player);
                auto award = [&](PLAYER* player, uint8_t award_id, int32_t* winner) {
                    if (!player)
                        return;
                    auto* given = new PLAYER_AWARD;
                    given->league_id = one->league_id;
                    given->team_id = team->team_id;
                    given->sub_league_id = uint8_t(s);
                    given->award_id = award_id;
                    given->year = int16_t(entry->year);
                    given->season = int16_t(entry->year);
                    given->month = 10;
                    given->day = 1;
                    player->awards.add(given);
                    *winner = player->id;
                };
                award(batters.empty() ? nullptr : batters[0], HITTER_AWARD, &entry->hitter_award_winner[s]);
                award(pitchers.empty() ? nullptr : pitchers[0], PITCHER_AWARD, &entry->pitcher_award_winner[s]);
                award(batters.size() < 2 ? nullptr : batters[1], ROOKIE_AWARD, &entry->rookie_award_winner[s]);
            }
        }
    }

    void add_draft_classes(int32_t seasons)
    {
        for (int32_t i = 0; i < database->teams.count; ++i) {
            const TEAM* club = static_cast<const TEAM*>(database->teams.get(i));
            if (!club || club->league_id != league->league_id)
                continue;
            std::vector<PLAYER*> pool;
            for (const int32_t id : club->affiliates)
                if (const TEAM* farm = id ? database->get_team(id) : nullptr)
                    for (int32_t k = 0; k < farm->player_list.count; ++k)
                        pool.push_back(static_cast<PLAYER*>(farm->player_list.get(k)));
            if (pool.empty())
                for (int32_t k = 0; k < club->player_list.count; ++k)
                    pool.push_back(static_cast<PLAYER*>(club->player_list.get(k)));
            size_t next = 0;
            for (int32_t n = seasons; n >= 1; --n)
                for (int32_t round = 1; round <= 5 && next < pool.size(); ++round, ++next) {
                    PLAYER* player = pool[next];
                    player->draft_team_id = club->team_id;
                    player->draft_league_id = league->league_id;
                    player->draft_year = uint16_t(league->season_year - n);
                    player->draft_round = uint8_t(round);
                    player->draft_pick = uint8_t(1 + i % 30);
                }
        }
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

// The small league of the shape, built and played; null (with the test
// failed) when it could not be.
inline std::unique_ptr<SMALL_REPORT_LEAGUE> small_report_league(const REPORT_LEAGUE_SHAPE& shape = REPORT_LEAGUE_SHAPE())
{
    auto league = std::make_unique<SMALL_REPORT_LEAGUE>(shape);
    std::string why;
    if (!league->build(&why)) {
        ADD_FAILURE() << "the small report league could not be made: " << why;
        return nullptr;
    }
    return league;
}
