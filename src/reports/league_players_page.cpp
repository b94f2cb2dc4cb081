/*
 * Builds either the index of a league's players or the list for one initial, in a single pass over
 * the active players. make_league_players_page turns the letter into a file name and a title,
 * counts the league's players, keeps those whose plain initial fits, sorts them and has
 * player_line make the rows. The row and menu templates are shared and filled again and again, so
 * their token values are cleared before each use. The letter menu is built once per page and can
 * be shown twice.
 */
#include "reports/league_players_page.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/plain_letters.h"
#include "platform/startup_settings.h"
#include "platform/utility_functions.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t SECOND_MENU_FROM = 21;  // more than 20 players on a letter
constexpr int DOB_DATE_STYLE = 2;

// A free agent is counted through the league he was last in, but only while he has no team; once
// signed elsewhere he no longer shows up in his old league. Retired and deleted players belong to
// none.
bool belongs_to_league(const PLAYER& player, int32_t league_id)
{
    if (player.retired || player.deleted)
        return false;
    return player.league_id == league_id || (player.team_id == 0 && player.last_league_id == league_id);
}

// The plain capital of the last name's first character ('?' for none).
char plain_initial(const PLAYER& player)
{
    const char* last = player.get_last_name().c_str();
    if (!last || !last[0])
        return '?';
    // The character is passed as an unsigned byte, since accented letters lie above 127 and would
    // be negative in a signed char. The byte C9, an accented E, comes back as a plain E, so that
    // name is listed under E.
    const char plain = get_plain_letters(nullptr, uint8_t(last[0]))[0];
    return char(std::toupper(static_cast<unsigned char>(plain)));
}

std::string letter_menu(int32_t league_id)
{
    TEMPLATES_ENGINE* link = report_template("player_sub_menu_link.tpl");
    TEMPLATES_ENGINE* delim = report_template("player_sub_menu_delim.tpl");
    std::string menu;
    // Without one of the two templates the menu stays empty, and the page is still made.
    if (!link || !delim)
        return menu;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The delimiter goes before each letter but the first, which gives 26 links with 25
        // delimiters and none at the end.
        if (letter != 'A') {
            delim->clear_token_values();
            menu += delim->get_text();
        }
        link->clear_token_values();
        link->set_token("League_ID", long_to_text(league_id));
        const char upper[2] = {letter, '\0'};
        const char lower[2] = {char(std::tolower(letter)), '\0'};
        link->set_token("Letter", upper);
        link->set_token("Letter_Lower", lower);
        menu += link->get_text();
    }
    return menu;
}

std::string player_line(TEMPLATES_ENGINE* line, PLAYER& player, bool first_stripe)
{
    line->clear_token_values();
    line->set_token("LINE", first_stripe ? "1" : "2");
    line->set_token("PLAYER_URL", player.make_html_file_name().c_str());
    // Names go in as text, so that a less-than sign in one comes out escaped. The team link below
    // is markup already and has to be set unescaped.
    line->set_text_token("PLAYER_NAME",
                         (std::string(player.get_last_name().c_str()) + ", " + player.get_first_name().c_str()).c_str());
    line->set_token("Pos", league_players_position_text(player.position, player.role).c_str());
    // A team id that the database does not know gives no team either, and the row then reads Free
    // Agent.
    const TEAM* team = player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
    line->set_token("Team", team ? team->get_html_link(true) : "Free Agent");
    line->set_token("Age", int_to_text(player.age));
    line->set_token("DOB", get_date_text(player.date_of_birth, DOB_DATE_STYLE));
    line->set_text_token("POB", player.get_birth_place_text(false));
    line->set_text_token("Nationality", current_database->world->get_nation_abbreviation(player.nation_id).c_str());
    line->set_token("Bats", bats_text(player.bats, false));
    line->set_token("Throws", bats_text(player.throws, false));
    line->set_text_token("Height", UTILITY_FUNCTIONS::get_player_height_string(uint8_t(player.height)));
    line->set_text_token("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    const int32_t salary = player.get_current_salary();
    // A salary of 0 or less is shown as a dash.
    line->set_text_token("Salary", salary >= 1 ? DATABASE::format_money(current_database, salary) : "-");
    return line->get_text();
}

}  // namespace

std::string league_players_position_text(int32_t position, int32_t role)
{
    static const char* const positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    // The role counts for pitchers only: position 1 with role 12 gives MR, while position 7 with
    // role 12 falls through to LF.
    if (position == 1 && role >= 11 && role <= 13)
        return role == 11 ? "SP" : role == 12 ? "MR" : "CL";
    // Positions count from 1 and the table from 0, so 10 reads entry 9, DH. The check keeps 0 and
    // 11 out of the table and sends them to the dash.
    if (position >= 1 && position <= 10)
        return positions[position - 1];
    return "-";
}

KELM_STRING make_league_players_page(int32_t league_id, const char* letter_argument, bool* written)
{
    // Set first, so that the early return below also leaves it false.
    if (written)
        *written = false;
    // A null letter is treated like an empty one and gives the index.
    const std::string given = letter_argument ? letter_argument : "";
    // Only a to z become part of a file name; anything else is the one
    // "other" page.
    const char asked = given.empty() ? '\0' : char(std::toupper(static_cast<unsigned char>(given[0])));
    // Tested after the change to a capital, so m and M give the same page. Only the first
    // character counts: for "../x" it is a dot, which leads to the other page, and no part of the
    // argument reaches the file name.
    const bool plain = asked >= 'A' && asked <= 'Z';
    std::string name = "league_" + std::to_string(league_id) + "_players";
    if (!given.empty())
        name += plain ? "_" + std::string(1, char(std::tolower(asked))) : std::string("_other");
    name += ".html";
    const KELM_STRING file_name(name.c_str());
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("league_players_page.tpl") : nullptr;
    TEMPLATES_ENGINE* header = report_template("player_list_data_header.tpl");
    TEMPLATES_ENGINE* line = report_template("player_list_data_line.tpl");
    TEMPLATES_ENGINE* footer = report_template("player_list_data_footer.tpl");
    // All four templates are needed even for the index, which uses only the page itself. An
    // unknown league also ends here, because its page template is never asked for.
    if (!page || !header || !line || !footer) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    // The other page shows the argument as it was given, although all such arguments share one
    // file.
    const std::string shown_letter = plain ? std::string(1, asked) : given;
    const std::string title = given.empty() ? "Players List" : "Players List, Letter '" + shown_letter + "'";
    page->set_text_token("TITLE", title.c_str());
    fill_league_page_header(page, title.c_str(), league);
    set_page_footer_tokens(page);

    std::vector<PLAYER*> listed;
    int32_t total = 0;
    for (int32_t i = 0; i < current_database->active_players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->active_players.get(i));
        if (!player || !belongs_to_league(*player, league_id))
            continue;
        // Counted before the letter is looked at, so the index gives the size of the whole league.
        ++total;
        if (given.empty())
            continue;
        const char initial = plain_initial(*player);
        const bool initial_plain = initial >= 'A' && initial <= 'Z';
        // A plain letter must match exactly. The other page takes each initial outside A to Z,
        // including the question mark of an empty name, so the 26 letter pages and this one
        // together hold every player once.
        if (plain ? initial == asked : !initial_plain)
            listed.push_back(player);
    }
    const std::string menu = letter_menu(league_id);
    page->set_token("LETTERS", menu.c_str());
    std::string content;
    if (given.empty()) {
        content = "Found " + std::to_string(total) +
                  " players. Click on a letter to show a list of players whose names start with that letter.";
    } else {
        // 20 players get one menu, 21 get a second.
        if (int32_t(listed.size()) >= SECOND_MENU_FROM)
            page->set_token("LETTERS2", menu.c_str());
        header->clear_token_values();
        header->set_text_token("LETTER", shown_letter.c_str());
        content += header->get_text();
        // Stable, so that players whose names compare equal keep their order among the active
        // players and the page comes out the same each time.
        std::stable_sort(listed.begin(), listed.end(), [](const PLAYER* a, const PLAYER* b) {
            return compare_persons_by_name_in_list(a, b, 0) < 0;
        });
        bool stripe = true;
        for (PLAYER* player : listed) {
            content += player_line(line, *player, stripe);
            stripe = !stripe;
        }
        footer->clear_token_values();
        content += footer->get_text();
    }
    page->set_token("CONTENT", content.c_str());
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_players_page");
    if (written)
        *written = whole;
    return file_name;
}
