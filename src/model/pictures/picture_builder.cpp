/*
 * Turns a picture template into a PNG file for one player, coach or manager. build_picture parses
 * the template through PICTURE_BUILDER_PARSER, whose tags come back to the builder as a canvas
 * size and a list of elements; these are sorted by zorder, have their placeholders filled, and are
 * drawn on the canvas one over the other before it is saved. The code leans on shared state:
 * current_database supplies teams, leagues and folders, and the startup settings and the opaque
 * threshold are changed for one call and then put back. Statistics are calculated into the
 * player's own totals and read from there at once, so the order of those calls matters. An element
 * that can't be filled or loaded is left out, while a bad size, an empty template or a missing
 * person ends the build.
 */
#include "model/pictures/picture_builder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/person_photos.h"
#include "model/player/batting_stats.h"
#include "model/player/person.h"
#include "model/player/person_pictures.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/colour.h"
#include "platform/file_helpers.h"
#include "platform/date_texts.h"
#include "platform/font.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/game_random.h"
#include "platform/startup_settings.h"
#include "platform/text_draw.h"
#include "platform/utility_functions.h"

namespace {

const char* const LOG_NAME = "PICTURE_BUILDER::build_picture";

// Null on either side is no match, not even against another null, so attribute and font names can
// be passed in unchecked.
bool same_text(const char* a, const char* b)
{
    return a && b && strcasecmp(a, b) == 0;
}

// Templates give numbers as leading decimal integers; anything else is 0.
int32_t read_number(const char* text)
{
    // Null reads as "" and so gives 0, and "12px" gives 12 because strtol stops at the first
    // character that is no digit. The clamp comes before the narrowing to 32 bits, so an overlong
    // number ends at the limit instead of wrapping, and later sums such as x + width stay bounded.
    const long value = std::strtol(text ? text : "", nullptr, 10);
    return int32_t(std::clamp<long>(value, -PICTURE_MAX_SIDE * 4L, PICTURE_MAX_SIDE * 4L));
}

// Takes one optional sign and then at least one digit, with nothing else around them: "-3" passes,
// while "", "+", "1.5" and " 5" do not. Callers use it where read_number's habit of turning junk
// into 0 would be taken for a real 0.
bool is_whole_number(const char* text)
{
    if (!text || !*text)
        return false;
    const char* at = text + (*text == '-' || *text == '+');
    if (!*at)
        return false;
    for (; *at; ++at)
        if (!std::isdigit(static_cast<unsigned char>(*at)))
            return false;
    return true;
}

bool contains_ignoring_case(const std::string& text, const std::string& part)
{
    if (part.empty())
        return true;
    // The casts to unsigned char are needed because tolower is undefined for negative values,
    // which a plain char can hold for accented letters.
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. An empty search text would match everywhere without end,
// hence the early return.
void replace_all(std::string* text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

std::string hex_colour(uint32_t colour)
{
    // Room for "#", six digits and the closing zero. The mask drops the top byte, without which a
    // colour such as 0xFF1A2B3C would need eight digits and be cut short; with it the result is
    // "#1A2B3C".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", unsigned(colour & 0xFFFFFF));
    return buffer;
}

std::string year2(int32_t year)
{
    // Takes the third and fourth digit, so 2015 gives "15"; a year of fewer than four characters
    // gives an empty text.
    const std::string text = std::to_string(year);
    return text.size() >= 4 ? text.substr(2, 2) : "";
}

// ".300" below one, "1.000" from one: the way batting rates are printed.
std::string rate_text(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    // The zero is removed after rounding, not decided from the value: 0.9996 prints as "1.000" and
    // so keeps its leading digit.
    if (text.compare(0, 2, "0.") == 0)
        text.erase(0, 1);
    return text;
}

std::string two_decimals(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

using NAMED_VALUES = std::vector<std::pair<const char*, std::string>>;

// The names are the tails that fill_season and fill_career put behind their prefixes. Walks and
// strikeouts carry HITTER_ here because plain BB and K belong to pitching_values.
NAMED_VALUES batting_values(const BATTING_STATS& s, bool career)
{
    NAMED_VALUES values = {{"G", std::to_string(s.g)},     {"HR", std::to_string(s.hr)},
                           {"RBI", std::to_string(s.rbi)}, {"SB", std::to_string(s.sb)},
                           {"AB", std::to_string(s.ab)},   {"H", std::to_string(s.h)},
                           {"2B", std::to_string(s.d)},    {"3B", std::to_string(s.t)},
                           {"R", std::to_string(s.r)},     {"HITTER_BB", std::to_string(s.bb)},
                           {"HITTER_K", std::to_string(s.k)}, {"AVG", rate_text(s.avg)},
                           {"OBP", rate_text(s.obp)},      {"SLG", rate_text(s.slg)},
                           {"OPS", rate_text(s.ops)}};
    (void)career;
    return values;
}

NAMED_VALUES pitching_values(const PITCHING_STATS& s)
{
    // Innings are joined as text, not added: ip 6 and ipf 2 read "6.2".
    return {{"W", std::to_string(s.w)},    {"L", std::to_string(s.l)},     {"SV", std::to_string(s.s)},
            {"GP", std::to_string(s.g)},   {"GS", std::to_string(s.gs)},   {"HA", std::to_string(s.ha)},
            {"HRA", std::to_string(s.hra)}, {"BB", std::to_string(s.bb)},  {"K", std::to_string(s.k)},
            {"IP", std::to_string(s.ip) + "." + std::to_string(s.ipf)},
            {"ERA", two_decimals(s.era)},  {"WHIP", two_decimals(s.whip)}};
}

// The names a season or career placeholder can take, for emptying a season
// the player did not play.
const char* const batting_names[] = {"G",  "HR", "RBI", "SB",        "AB",       "H",   "2B", "3B",
                                     "R",  "HITTER_BB", "HITTER_K", "AVG", "OBP", "SLG", "OPS"};
// Has to hold the same names as pitching_values, as the array above does for batting_values. A
// name left out here would keep its placeholder for a season he did not play, and
// draw_text_element then drops the whole text.
const char* const pitching_names[] = {"W", "L", "SV", "GP", "GS", "HA", "HRA", "BB", "K", "IP", "ERA", "WHIP"};

// The abbreviations of the teams of his lines of the year, latest first.
std::string season_teams(const PLAYER& player, int32_t year, int32_t league_id, bool pitcher)
{
    // The lines are walked from the end and a team is kept the first time it is met, so lines for
    // teams 5, 8, 5 give 5 and then 8. No matching line gives an empty text.
    std::vector<int32_t> teams;
    const PTRARRAY& lines = pitcher ? player.pitching_lines : player.batting_lines;
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        int32_t line_year = 0, line_team = 0, line_league = 0;
        // The list holds untyped pointers, so the cast must follow the same flag that chose the
        // list; reading a batting line as a pitching line would give wrong fields.
        if (pitcher) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
            if (!line)
                continue;
            line_year = line->year, line_team = line->team_id, line_league = line->league_id;
        } else {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
            if (!line)
                continue;
            line_year = line->year, line_team = line->team_id, line_league = line->league_id;
        }
        if (line_year != year || line_league != league_id || line_team <= 0)
            continue;
        if (std::find(teams.begin(), teams.end(), line_team) == teams.end())
            teams.push_back(line_team);
    }
    std::string text;
    for (int32_t team : teams) {
        if (!text.empty())
            text += ", ";
        text += DATABASE::get_team_abbreviation(team, current_database);
    }
    return text;
}

// Fills the placeholders of the season k years before the league's current one. With a season_year
// of 2015, k = 0 serves "[%SEASON_HR]" for 2015 and k = 2 serves "[%SEASON2_HR]" for 2013.
void fill_season(std::string* text, PLAYER* player, int32_t k)
{
    const std::string prefix = k == 0 ? "[%SEASON_" : "[%SEASON" + std::to_string(k) + "_";
    // Leaves before any statistics are calculated; the caller tries 30 seasons on each text, and
    // most templates name few of them.
    if (!contains_ignoring_case(*text, prefix))
        return;
    // The player's own league sets the year and the statistics, with the main league standing in
    // when he has none. If neither is found the placeholders stay in the text.
    LEAGUE* league = current_database && current_database->world
                         ? current_database->world->get_league(player->league_id)
                         : nullptr;
    if (!league && current_database)
        league = DATABASE::get_main_league(current_database);
    if (!league)
        return;
    const bool pitcher = player->position == 1;
    const int32_t year = league->season_year - k;
    // The current season counts as played even without a line, so it shows calculated figures
    // rather than empty ones.
    const bool played = k == 0 || player->has_batting_line(year, -1, league->league_id);
    NAMED_VALUES values;
    if (played) {
        if (pitcher) {
            // The calculation leaves its result in the player's totals, which the next season or
            // the career calculation overwrites. The values are therefore turned into text right
            // after the call.
            if (k == 0)
                player->calc_pitching_stats(league->league_id, 0, 0, 1, -1);
            else
                player->calc_pitching_stats_for_year(year, league->league_id, 0, -1, 0);
            values = pitching_values(player->pitching_totals);
        } else {
            if (k == 0)
                player->calc_batting_stats(league->league_id, 0, 0, 1, -1);
            else
                player->calc_batting_stats_for_year(year, league->league_id, 0, -1, 0);
            values = batting_values(player->batting_totals, false);
        }
        values.push_back({"YEAR", std::to_string(year)});
        values.push_back({"YEAR2", year2(year)});
        values.push_back({"TEAM", season_teams(*player, year, league->league_id, pitcher)});
    } else {
        // A season he did not play reads as empty values.
        for (const char* name : batting_names)
            values.push_back({name, ""});
        // Both sets of names are emptied here, whatever his position. For a season he did play
        // only the names of his own kind are filled, so a pitcher's "[%SEASON_AVG]" stays and its
        // text element is not drawn.
        for (const char* name : pitching_names)
            values.push_back({name, ""});
        values.push_back({"YEAR", ""});
        values.push_back({"YEAR2", ""});
        values.push_back({"TEAM", ""});
    }
    // The closing bracket is part of the searched text, so "H" can't match inside "[%SEASON_HR]"
    // and the order of the names does not matter.
    for (const auto& [name, value] : values)
        replace_all(text, prefix + name + "]", value);
}

// Overwrites the same totals as fill_season, which has copied its values by then. Only the names
// for his position are filled: with position 1 "[%CAREER_ERA]" gets a number, with position 5 it
// stays in the text.
void fill_career(std::string* text, PLAYER* player)
{
    if (text->find("[%CAREER_") == std::string::npos)
        return;
    NAMED_VALUES values;
    if (player->position == 1) {
        player->calc_career_pitching_stats(0, 1, 0, 0);
        values = pitching_values(player->pitching_totals);
    } else {
        player->calc_career_batting_stats(0, 1, 0, 0, 0);
        values = batting_values(player->batting_totals, true);
    }
    for (const auto& [name, value] : values)
        replace_all(text, std::string("[%CAREER_") + name + "]", value);
}

// Any code other than 1 to 3 gives null, which fill_hand takes as a hand that is not set.
const char* hand_text(int32_t hand, bool upper)
{
    switch (hand) {
    case 1: return upper ? "Right" : "right";
    case 2: return upper ? "Left" : "left";
    case 3: return upper ? "Switch" : "switch";
    default: return nullptr;
    }
}

void fill_hand(std::string* text, const char* name, int32_t hand)
{
    const char* lower = hand_text(hand, false);
    if (!lower)
        return;  // an unset hand keeps the placeholder, so the element is left out
    // The "_U" form is the capitalised one: for a hand of 2, "[%PERSON_BATS_U]" becomes "Left" and
    // "[%PERSON_BATS]" becomes "left".
    replace_all(text, std::string("[%PERSON_") + name + "_U]", hand_text(hand, true));
    replace_all(text, std::string("[%PERSON_") + name + "]", lower);
}

// An unknown city gives an empty text, which still replaces the placeholder. The element is then
// drawn without the city, unlike an unset hand, which leaves the element out.
std::string city_of_birth(const PERSON& person)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || person.city_of_birth_id <= 0)
        return "";
    const CITY* city = world->get_city(person.nation_id, person.city_of_birth_id);
    return city ? city->name.c_str() : "";
}

// The attribute's named value among the texts (any case); -1 when none.
int32_t choice_of(const char* value, std::initializer_list<const char*> choices)
{
    // The position in the list is the value stored in the element, so the order of the words
    // passed in must match the constants the drawing code compares with: "shrink" is the fifth
    // align word and gives 4.
    int32_t index = 0;
    for (const char* choice : choices) {
        if (same_text(value, choice))
            return index;
        ++index;
    }
    return -1;
}

// A name from a template that must stay a file of its folder.
bool plain_name(const std::string& name)
{
    return is_plain_file_name(name.c_str());
}

// "logo.png" with 12 is "logo_12.png"; the number is inserted before the
// last ".".
std::string numbered_name(const std::string& name, int32_t n)
{
    // Only the last dot counts, so "a.b.png" with 2 is "a.b_2.png"; a name without a dot gets the
    // number at its end.
    const size_t dot = name.rfind('.');
    const std::string suffix = "_" + std::to_string(n);
    return dot == std::string::npos ? name + suffix : name.substr(0, dot) + suffix + name.substr(dot);
}

// "TEAM_LOGO_12" gives 12; 0 when the content is not the prefix and a
// number of 1 to 999.
int32_t numbered_keyword(const std::string& content, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    // A content shorter than the prefix already fails the comparison, so the pointer to the number
    // does not run past the end of the text. The prefix must match in case, while the keywords
    // without a number match in any case.
    if (content.compare(0, n, prefix) != 0 || !is_whole_number(content.c_str() + n))
        return 0;
    const long value = std::strtol(content.c_str() + n, nullptr, 10);
    return value >= 1 && value <= 999 ? int32_t(value) : 0;
}

}  // namespace

// Zoom and angle start from the startup settings, so a template that does not name them renders
// with the user's choice.
PICTURE_ELEMENT::PICTURE_ELEMENT()
    : face_zoom(gs_startup_settings.facegen_zoom), face_angle(gs_startup_settings.facegen_angle)
{
}

// Must stay a strict "less than", as the sort requires. Equal zorders compare as equal, which lets
// the stable sort keep them in template order.
bool compare_elements_by_zorder(const PICTURE_ELEMENT* a, const PICTURE_ELEMENT* b)
{
    return a->zorder < b->zorder;
}

// The lowest id wins when two loaded fonts share a name. A null, empty or unloaded name gives -1,
// which the caller has to check before drawing.
int32_t find_picture_font(const char* name)
{
    if (!name || !*name)
        return -1;
    for (int32_t id = 0; id <= FONT_MAX_ID; ++id)
        if (font_is_loaded(id) && same_text(get_font_name(id), name))
            return id;
    return -1;
}

// Works on the text in place, one source after another. A null source leaves its placeholders
// standing, and draw_text_element reads a leftover "[%" as the sign to skip the element.
void fill_picture_placeholders(std::string* text, const PICTURE_TEXT_SOURCES& sources)
{
    if (text->empty())
        return;
    // Turns the two characters backslash and n into a real line break. It comes first so that the
    // closing loop can also collapse breaks written this way.
    replace_all(text, "\\n", "\n");
    // The number is drawn only when the placeholder is there, so other texts don't move the random
    // sequence on. One draw serves the whole text: two placeholders in it show the same number.
    if (text->find("[%RANDOM_NUMBER]") != std::string::npos)
        replace_all(text, "[%RANDOM_NUMBER]", std::to_string(rand_1_to_n(10) - 1));
    if (sources.game_date) {
        replace_all(text, "[%DATE]", get_date_string(*sources.game_date, 2).c_str());
        replace_all(text, "[%YEAR2]", year2(sources.game_date->year));
        replace_all(text, "[%YEAR]", std::to_string(sources.game_date->year));
    }
    if (TEAM* team = sources.team) {
        replace_all(text, "[%TEAM_NAME_NICK]", std::string(team->name.c_str()) + " " + team->nickname.c_str());
        replace_all(text, "[%TEAM_NAME]", team->name.c_str());
        replace_all(text, "[%TEAM_ABBR]", team->abbr.c_str());
        replace_all(text, "[%TEAM_NICK]", team->nickname.c_str());
        // Colours go in as "#RRGGBB" text. Since build_picture also fills the colour attributes, a
        // template can give "[%TEAM_TEXT_COLOR]" as font_color and have parse_color read the
        // result.
        replace_all(text, "[%TEAM_TEXT_COLOR]", hex_colour(team->get_text_color()));
        replace_all(text, "[%TEAM_BG_COLOR]", hex_colour(team->get_background_color()));
        replace_all(text, "[%TEAM_JERSEY_MAIN_COLOR]", hex_colour(team->get_jersey_main_color()));
        replace_all(text, "[%TEAM_JERSEY_SECONDARY_COLOR]", hex_colour(team->get_jersey_secondary_color()));
        replace_all(text, "[%TEAM_JERSEY_PIN_STRIPES_COLOR]", hex_colour(team->get_jersey_pin_stripes_color()));
        replace_all(text, "[%TEAM_BALLCAPS_MAIN_COLOR]", hex_colour(team->get_ballcaps_main_color()));
        replace_all(text, "[%TEAM_BALLCAPS_VISOR_COLOR]", hex_colour(team->get_ballcaps_visor_color()));
    }
    if (LEAGUE* league = sources.league) {
        replace_all(text, "[%LEAGUE_NAME]", league->name.c_str());
        replace_all(text, "[%LEAGUE_ABBR]", league->abbr.c_str());
        replace_all(text, "[%LEAGUE_TEXT_COLOR]", hex_colour(league->get_text_color()));
        replace_all(text, "[%LEAGUE_BG_COLOR]", hex_colour(league->get_background_color()));
    }
    if (SUB_LEAGUE* sub_league = sources.sub_league) {
        replace_all(text, "[%SUB_LEAGUE_NAME]", sub_league->name.c_str());
        replace_all(text, "[%SUB_LEAGUE_ABBR]", sub_league->abbr.c_str());
    }
    // Age and team id are filled in even without a person or team, so a picture without a team
    // shows its team_id as it was given.
    replace_all(text, "[%AGE]", std::to_string(sources.age));
    replace_all(text, "[%TEAM_ID]", std::to_string(sources.team_id));
    if (PERSON* person = sources.person) {
        const std::string first = person->get_first_name().c_str();
        const std::string last = person->get_last_name().c_str();
        const std::string nick = person->get_nick_name().c_str();
        replace_all(text, "[%PERSON_FIRST_NAME]", first);
        replace_all(text, "[%PERSON_LAST_NAME]", last);
        replace_all(text, "[%PERSON_NICK_NAME]", nick);
        // Without a nickname the quotes go too, and the result is the same as for
        // "[%PERSON_NAME]".
        replace_all(text, "[%PERSON_NAME_NICK]", nick.empty() ? first + " " + last : first + " '" + nick + "' " + last);
        replace_all(text, "[%PERSON_NAME]", first + " " + last);
        // The text is made only when asked for. The height is clamped before it is narrowed to 8
        // bits; otherwise 300 would wrap to 44 instead of stopping at 255.
        if (text->find("[%PERSON_HEIGHT]") != std::string::npos)
            replace_all(text, "[%PERSON_HEIGHT]",
                        UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int>(person->height, 0, 255))));
        if (text->find("[%PERSON_WEIGHT]") != std::string::npos)
            replace_all(text, "[%PERSON_WEIGHT]", UTILITY_FUNCTIONS::get_player_weight_string(person->weight));
        replace_all(text, "[%PERSON_ID]", std::to_string(person->id));
        if (text->find("[%PERSON_DOB]") != std::string::npos)
            replace_all(text, "[%PERSON_DOB]", get_date_string(person->date_of_birth, 2).c_str());
        if (text->find("[%PERSON_CITY_OF_BIRTH]") != std::string::npos)
            replace_all(text, "[%PERSON_CITY_OF_BIRTH]", city_of_birth(*person));
        fill_hand(text, "THROWS", person->throws);
        fill_hand(text, "BATS", person->bats);
    }
    if (PLAYER* player = sources.player) {
        // A player without a position keeps both placeholders, so a text that names his position
        // is left out rather than shown with a gap.
        if (player->position > 0) {
            replace_all(text, "[%POSITION_SHORT]", position_text(player->position, false));
            replace_all(text, "[%POSITION]", position_full_text(player->position));
        }
        replace_all(text, "[%UNIFORM_NUMBER]", std::to_string(player->uniform_number));
        // Covers the current season and the 29 before it, so "[%SEASON29_HR]" is the furthest back
        // that is filled. The underscore ends each prefix, which keeps season 1 from matching
        // "[%SEASON12_".
        for (int32_t k = 0; k < 30; ++k)
            fill_season(text, player, k);
        fill_career(text, player);
    }
    // One pass only halves a run of breaks: four become two, and the next round makes them one.
    // This way a line whose placeholder came out empty leaves no blank line behind.
    while (text->find("\n\n") != std::string::npos)
        replace_all(text, "\n\n", "\n");
}

// ---- The reader ---------------------------------------------------------

void PICTURE_BUILDER_PARSER::start_tag(const char* name, const char** attributes)
{
    builder->start_tag(name, attributes);
}

void PICTURE_BUILDER_PARSER::on_parse_error(const char* error_text, const char* context, int32_t line)
{
    // build_picture checks this flag besides the result of parse_file, so a template with an error
    // is refused even though its earlier elements are already in the list.
    failed = true;
    const std::string message = "Template parse error at line " + std::to_string(line) + ": " +
                                (error_text ? error_text : "unknown error");
    add_to_log_file(LOG_NAME, message.c_str());
    (void)context;
}

// The attributes alternate between name and value and end with a null name, hence the steps of
// two. PICTURE sets the canvas size, ELEMENT adds one element, and other tags are ignored.
void PICTURE_BUILDER::start_tag(const char* name, const char** attributes)
{
    if (same_text(name, "PICTURE")) {
        for (const char** at = attributes; at && at[0]; at += 2) {
            if (same_text(at[0], "width"))
                width = read_number(at[1]);
            else if (same_text(at[0], "height"))
                height = read_number(at[1]);
        }
        return;
    }
    if (!same_text(name, "ELEMENT"))
        return;
    auto* element = new PICTURE_ELEMENT;
    for (const char** at = attributes; at && at[0]; at += 2) {
        const char* key = at[0];
        const char* value = at[1] ? at[1] : "";
        int32_t choice = -1;
        if (same_text(key, "x"))
            element->x = read_number(value);
        else if (same_text(key, "y"))
            element->y = read_number(value);
        else if (same_text(key, "width"))
            element->width = read_number(value);
        else if (same_text(key, "height"))
            element->height = read_number(value);
        else if (same_text(key, "zorder"))
            element->zorder = read_number(value);
        else if (same_text(key, "font_x_size"))
            element->font_x_size = read_number(value);
        else if (same_text(key, "font_y_size"))
            element->font_y_size = read_number(value);
        else if (same_text(key, "str_length"))
            element->string_length = read_number(value);
        else if (same_text(key, "type")) {
            // An unknown word gives -1 and leaves the element's earlier value alone; the other
            // word lists below work the same way.
            if ((choice = choice_of(value, {"image", "text"})) >= 0)
                element->type = choice;
        } else if (same_text(key, "align")) {
            if ((choice = choice_of(value, {"left", "center", "right", "fit", "shrink"})) >= 0)
                element->align = choice;
        } else if (same_text(key, "valign")) {
            if ((choice = choice_of(value, {"top", "middle", "bottom"})) >= 0)
                element->vertical_align = choice;
        } else if (same_text(key, "content"))
            element->content = value;
        else if (same_text(key, "default_content"))
            element->default_content = value;
        else if (same_text(key, "font_name"))
            element->font_name = value;
        else if (same_text(key, "font_color"))
            element->font_colour = value;
        else if (same_text(key, "font_bg_color"))
            element->font_background_colour = value;
        else if (same_text(key, "trialpha_red"))
            element->tri_alpha_red = value;
        else if (same_text(key, "trialpha_green"))
            element->tri_alpha_green = value;
        else if (same_text(key, "trialpha_blue"))
            element->tri_alpha_blue = value;
        else if (same_text(key, "filter"))
            element->filter = value;
        else if (same_text(key, "facegen_zoom")) {
            if ((choice = choice_of(value, {"in", "normal", "out", "random"})) >= 0)
                element->face_zoom = choice;
        } else if (same_text(key, "facegen_angle")) {
            if ((choice = choice_of(value, {"random", "from_right", "from_left", "straight"})) >= 0)
                element->face_angle = choice;
        } else if (same_text(key, "has_team")) {
            // 0 draws the element only without a team, 1 only with one. Anything else, such as "2"
            // or "yes", becomes -1 and sets no condition.
            const int32_t n = is_whole_number(value) ? read_number(value) : -1;
            element->has_team = n == 0 || n == 1 ? n : -1;
        } else if (same_text(key, "add_background"))
            element->add_background = is_whole_number(value) && read_number(value) == 1;
        else if (same_text(key, "away_uniform"))
            element->away_uniform = is_whole_number(value) && read_number(value) == 1;
    }
    // From here the builder owns the element, and clear_elements deletes it. Adding at the end
    // keeps template order, which decides between elements of equal zorder.
    elements.push_back(element);
}

// ---- The builder ----------------------------------------------------------

PICTURE_BUILDER::PICTURE_BUILDER() = default;

PICTURE_BUILDER::~PICTURE_BUILDER()
{
    clear_elements();
}

// Runs before each parse as well as on destruction, so one builder can build several pictures
// without mixing their elements. The list is emptied after the deletes so that no pointer is
// deleted twice.
void PICTURE_BUILDER::clear_elements()
{
    for (PICTURE_ELEMENT* element : elements)
        delete element;
    elements.clear();
}

// The player goes before the coach and the coach before the manager when more than one is set. The
// result is null when none is, and build_picture stops on that.
PERSON* PICTURE_BUILDER::get_person() const
{
    if (player)
        return static_cast<PERSON*>(player);
    if (coach)
        return static_cast<PERSON*>(coach);
    return static_cast<PERSON*>(manager);
}

// Keeps only the latest message, while the log gets each of them. An error does not end the build
// by itself: a missing font is reported and drawing goes on, so callers must judge success by
// build_picture's result, not by this text.
void PICTURE_BUILDER::set_error(const char* text, const char* name)
{
    std::string message = text;
    if (name)
        message += name;
    error_text = message.c_str();
    add_to_log_file(LOG_NAME, message.c_str());
}

bool PICTURE_BUILDER::build_picture(const FOLDER* picture_folder, const char* picture_file_name)
{
    std::string template_name = template_file_name.c_str();
    // A missing or unsuitable template is reported, and then "default.xml" from the same folder is
    // tried in its place.
    if (template_name.empty() || !plain_name(template_name) || !template_folder.file_exists(template_name.c_str())) {
        set_error("Template file not found: ", template_name.c_str());
        template_name = "default.xml";
    }
    DATABASE* database = current_database;
    if (!database || !database->world)
        return false;
    clear_elements();
    // Reset so that a template without a PICTURE tag fails the size checks below instead of taking
    // over the size of the build before.
    width = height = 0;
    PICTURE_BUILDER_PARSER parser(this);
    if (!parser.parse_file(&template_folder, template_name.c_str()) || parser.failed) {
        set_error("Parser failed");
        return false;
    }
    // Later code relies on both sides being at least 1: load_person_picture clamps the portrait
    // between 1 and these values, and std::clamp needs its lower bound to be no larger than its
    // upper one.
    if (width < 1 || width > PICTURE_MAX_SIDE) {
        set_error("Invalid output image width value");
        return false;
    }
    if (height < 1 || height > PICTURE_MAX_SIDE) {
        set_error("Invalid output image height value");
        return false;
    }
    if (elements.empty()) {
        set_error("No elements after parsing");
        return false;
    }
    // Higher zorders are drawn later and cover the lower ones. The stable sort leaves equal ones
    // in template order, so the later of the two ends up on top.
    std::stable_sort(elements.begin(), elements.end(), compare_elements_by_zorder);
    if (!canvas.try_set_size(width, height)) {
        set_error("Invalid output image width value");
        return false;
    }
    canvas.drawable = 1;
    canvas.reset_clip();
    canvas.clear(0, true);

    PICTURE_TEXT_SOURCES sources;
    sources.person = get_person();
    if (!sources.person) {
        set_error("Missing person parameter or person record not found");
        return false;
    }
    if (player)
        sources.player = player;
    // League and sub-league come from this team and not from the person, so without a team the
    // league's placeholders and logos stay unfilled as well.
    sources.team = team_id > 0 ? database->get_team(team_id) : nullptr;
    if (sources.team) {
        sources.league = database->world->get_league(sources.team->league_id);
        if (sources.league)
            sources.sub_league = sources.league->get_sub_league(sources.team->sub_league_id);
    }
    sources.game_date = &database->world->current_date;
    sources.age = age;
    sources.team_id = team_id;

    for (PICTURE_ELEMENT* element : elements) {
        if ((element->has_team == 0 && sources.team) || (element->has_team == 1 && !sources.team))
            continue;
        // The filter is compared as the template wrote it, before placeholders are filled. An
        // element with the filter "home run" is drawn for "Hits a Home Run", and is left out when
        // there is no description.
        if (!element->filter.empty() &&
            (description.is_empty() || !contains_ignoring_case(description.c_str(), element->filter)))
            continue;
        // The filled text replaces the template's text in the element. That holds for one build
        // only, since each build parses the template again.
        for (std::string* text : {&element->content, &element->filter, &element->font_name, &element->font_colour,
                                  &element->font_background_colour, &element->tri_alpha_red,
                                  &element->tri_alpha_green, &element->tri_alpha_blue, &element->default_content})
            fill_picture_placeholders(text, sources);
        // Cut after filling, so the limit applies to the text that is shown: with a length of 3,
        // "Catcher" becomes "Cat". A length below 1 means no limit.
        if (element->string_length >= 1 && int32_t(element->content.size()) > element->string_length)
            element->content.resize(size_t(element->string_length));
        if (element->type == PICTURE_TEXT)
            draw_text_element(*element);
        else
            draw_image_element(*element, sources, picture_folder, picture_file_name);
    }

    const std::string target = target_file_name.c_str();
    if (target.empty() || !plain_name(target)) {
        set_error("Could not write target file: ", target.c_str());
        return false;
    }
    // Asked before saving, because afterwards the file is there either way. Only a new file adds a
    // card for the person; building the same file again does not.
    const bool existed = target_folder.file_exists(target.c_str());
    if (!save_png_image_file(&canvas, &target_folder, target.c_str())) {
        set_error("Could not write target file: ", target.c_str());
        return false;
    }
    if (!existed)
        add_baseball_card(*sources.person);
    return true;
}

// Finds the font size for the element's box. Width and height of the font move in equal steps, so
// their difference stays the same until the final cap.
void picture_text_size(const IMAGE* canvas, const PICTURE_ELEMENT& element, int32_t font, int32_t* size_x_out,
                       int32_t* size_y_out)
{
    const std::string& content = element.content;
    // The start size may lie above the largest size allowed, so that shrinking begins from what
    // the template asked for; the cap is applied at the end.
    int32_t size_x = std::clamp(element.font_x_size, 1, PICTURE_MAX_FONT_SIZE * 4);
    int32_t size_y = std::clamp(element.font_y_size, 1, PICTURE_MAX_FONT_SIZE * 4);
    const int32_t box_width = std::max(element.width, 1);
    auto measured = [&]() { return text_width(canvas, content.c_str(), font, size_x, size_y); };
    if (element.align == PICTURE_ALIGN_FIT && !content.empty()) {
        // Growing past the largest size would only be undone by the cap.
        while (measured() < box_width && size_x < PICTURE_MAX_FONT_SIZE && size_y < PICTURE_MAX_FONT_SIZE)
            ++size_x, ++size_y;
        // Growing stops one step too wide, and this loop takes that step back: if size 22 measures
        // 98 and 23 measures 103 in a box of 100, growth ends at 23 and the result is 22. At size
        // 1 it gives up, even if the text is still too wide.
        while (measured() > box_width && size_x > 1 && size_y > 1)
            --size_x, --size_y;
    } else if (element.align == PICTURE_ALIGN_SHRINK && !content.empty()) {
        while (measured() > box_width && size_x > 1 && size_y > 1)
            --size_x, --size_y;
        // After the width, the height has to fit as well: sizes 20 and 16 in a box 12 high go down
        // four steps to 16 and 12.
        while (element.height < size_y && size_x > 1 && size_y > 1)
            --size_x, --size_y;
    }
    *size_x_out = std::min(size_x, PICTURE_MAX_FONT_SIZE);
    *size_y_out = std::min(size_y, PICTURE_MAX_FONT_SIZE);
}

void PICTURE_BUILDER::draw_text_element(PICTURE_ELEMENT& element)
{
    const std::string& content = element.content;
    // A leftover placeholder means a value had no source, so the whole text is dropped rather than
    // shown with raw template code.
    if (content.find("[%") != std::string::npos)
        return;
    int32_t font = find_picture_font(element.font_name.c_str());
    // An unknown font name is reported and replaced by "regular"; only when that is not loaded
    // either is the text left out.
    if (font < 0) {
        set_error("Font not found: ", element.font_name.c_str());
        font = find_picture_font("regular");
        if (font < 0)
            return;
    }
    uint32_t colour = 0xFF000000;
    uint32_t background = 0;  // transparent
    if (!element.font_colour.empty())
        parse_color(element.font_colour.c_str(), &colour);
    if (!element.font_background_colour.empty())
        parse_color(element.font_background_colour.c_str(), &background);
    int32_t size_x = 0, size_y = 0;
    picture_text_size(&canvas, element, font, &size_x, &size_y);
    // Center, fit and shrink set no horizontal flag, so text sized to its box is placed in the
    // same way as centred text. A middle vertical alignment sets no flag either.
    int flags = element.align == PICTURE_ALIGN_LEFT ? 0x20 : element.align == PICTURE_ALIGN_RIGHT ? 0x40 : 0;
    flags |= element.vertical_align == 0 ? 0x8 : element.vertical_align == 2 ? 0x10 : 0;
    text_box(&canvas, element.x, element.y, element.x + element.width, element.y + element.height, colour, background,
             0, font, size_x, size_y, content.c_str(), flags);
}

// Tries three sources in order: the file handed to build_picture, a fresh render of the face, and
// the person's stored picture. A handed-in file that exists settles the matter, even when loading
// it fails.
bool PICTURE_BUILDER::load_person_picture(PICTURE_ELEMENT& element, const FOLDER* picture_folder,
                                          const char* picture_file_name, IMAGE* image)
{
    if (picture_folder && picture_file_name && *picture_file_name && plain_name(picture_file_name) &&
        picture_folder->file_exists(picture_file_name))
        return load_image(image, picture_folder, picture_file_name, -1, -1);
    PERSON* person = get_person();
    DATABASE* database = current_database;
    const bool in_away = away || element.away_uniform;
    if (person->picture_status == 0)
        load_person_picture_for_team(person, in_away);
    bool may_render = person->picture_status != PICTURE_STATE_FILE && facegen_is_active() && database &&
                      database->world && world_draws_picture_for(*database->world, *person);
    // A person who already has a face is rendered whatever may_render says; may_render lets in
    // those without one. Both need a face generator to be present.
    if ((person->face || may_render) && face_generator_exists()) {
        // The element's zoom and angle are put into the global settings for the length of the
        // render. Both must be restored before any return, or later renders elsewhere would use
        // this element's view.
        const int32_t zoom = gs_startup_settings.facegen_zoom;
        const int32_t angle = gs_startup_settings.facegen_angle;
        gs_startup_settings.facegen_zoom = element.face_zoom;
        gs_startup_settings.facegen_angle = element.face_angle;
        CARD_PHOTO_REQUEST request;
        request.folder = &images_folder;
        request.file_name = "temp";
        // A portrait larger than the card shows nothing more.
        request.width = std::clamp(element.width, 1, width);
        request.height = std::clamp(element.height, 1, height);
        request.colour_mode = colour_mode;
        request.age = age;
        request.team_id = team_id;
        request.background = element.add_background;
        request.away = in_away;
        const KELM_STRING written = make_card_photo(person, request);
        gs_startup_settings.facegen_zoom = zoom;
        gs_startup_settings.facegen_angle = angle;
        // An empty name means that no file was written. Then, or when the file can't be loaded,
        // the stored picture below is used.
        if (!written.is_empty() && load_image(image, &images_folder, written.c_str(), -1, -1))
            return true;
    }
    const FOLDER* folder = person_picture_folder(database);
    const char* stored = get_person_picture_name(person, false, in_away);
    if (!folder || !stored || !*stored)
        return false;
    // The stored name is looked for in the folder of person pictures first and then in the
    // standard folder, if there is one.
    if (!load_image(image, folder, stored, -1, -1) &&
        !(database->standard_picture_folder && load_image(image, database->standard_picture_folder, stored, -1, -1)))
        return false;
    if (element.width >= 1 && element.height >= 1)
        image->scale_to(element.width, element.height);
    // Leaves the picture, scaled when both sizes are given, in the images folder, where a later
    // element with the content "temp.png" can load it like any other file.
    save_png_image_file(image, &images_folder, "temp.png");
    return true;
}

// Reads the content as a keyword first and as a file name last, so a file named like a keyword
// can't be reached. It relies on build_picture having checked current_database.
bool PICTURE_BUILDER::load_element_image(PICTURE_ELEMENT& element, const PICTURE_TEXT_SOURCES& sources,
                                         const FOLDER* picture_folder, const char* picture_file_name, IMAGE* image)
{
    const std::string& content = element.content;
    DATABASE* database = current_database;
    if (content == "PICTURE" || same_text(content.c_str(), "PICTURE"))
        return load_person_picture(element, picture_folder, picture_file_name, image);
    KELM_STRING logo;
    // "TEAM_LOGO_12" with the logo file "logo.png" loads "logo_12.png". This and the other logo
    // keywords return at once: without a team or league, or without the folder, the element is
    // left out and default_content is not tried.
    if (int32_t n = numbered_keyword(content, "TEAM_LOGO_")) {
        if (!sources.team || !database->team_logos_folder)
            return false;
        sources.team->get_logo_file_name(&logo, true);
        return load_image(image, database->team_logos_folder, numbered_name(logo.c_str(), n).c_str(), -1, -1);
    }
    if (int32_t n = numbered_keyword(content, "LEAGUE_LOGO_")) {
        if (!sources.league || !database->league_logos_folder)
            return false;
        sources.league->get_logo_file_name(&logo, true);
        return load_image(image, database->league_logos_folder, numbered_name(logo.c_str(), n).c_str(), -1, -1);
    }
    if (same_text(content.c_str(), "TEAM_LOGO")) {
        if (!sources.team || !database->team_logos_folder)
            return false;
        sources.team->get_logo_file_name(&logo, true);
        return load_image(image, database->team_logos_folder, logo.c_str(), 150, 150);
    }
    if (same_text(content.c_str(), "LEAGUE_LOGO")) {
        if (!sources.league || !database->league_logos_folder)
            return false;
        sources.league->get_logo_file_name(&logo, true);
        return load_image(image, database->league_logos_folder, logo.c_str(), 150, 150);
    }
    if (same_text(content.c_str(), "JERSEY_LOGO") || same_text(content.c_str(), "CAP_LOGO")) {
        const bool jersey = same_text(content.c_str(), "JERSEY_LOGO");
        const FOLDER* folder = jersey ? database->jerseys_folder : database->ballcaps_folder;
        if (!sources.team || !folder)
            return false;
        if (jersey)
            sources.team->get_jersey_logo_file_name(&logo, true);
        else
            sources.team->get_cap_logo_file_name(&logo, true);
        return load_image(image, folder, logo.c_str(), -1, -1);
    }
    // A file of the images folder, never of another folder.
    if (plain_name(content) && images_folder.file_exists(content.c_str())) {
        if (load_image(image, &images_folder, content.c_str(), -1, -1))
            return true;
        // A file that exists but won't load ends here; default_content only stands in for one that
        // is not found.
        set_error("Could not load image file: ", content.c_str());
        return false;
    }
    set_error("File not found: ", content.c_str());
    const std::string& fallback = element.default_content;
    // The default has to be a plain file of the images folder too, so it can't name a keyword such
    // as TEAM_LOGO.
    if (fallback.empty() || !plain_name(fallback) || !images_folder.file_exists(fallback.c_str()))
        return false;
    if (load_image(image, &images_folder, fallback.c_str(), -1, -1))
        return true;
    set_error("Could not load default image file: ", fallback.c_str());
    return false;
}

void PICTURE_BUILDER::draw_image_element(PICTURE_ELEMENT& element, const PICTURE_TEXT_SOURCES& sources,
                                         const FOLDER* picture_folder, const char* picture_file_name)
{
    IMAGE image;
    // A failed load drops only this element, and the build goes on with the next one.
    if (!load_element_image(element, sources, picture_folder, picture_file_name, &image) || !image.has_pixels())
        return;
    image.drawable = 1;
    image.reset_clip();
    // One of the three colours is enough to recolour the image; each starts as opaque black.
    if (!element.tri_alpha_red.empty() || !element.tri_alpha_green.empty() || !element.tri_alpha_blue.empty()) {
        uint32_t red = 0xFF000000, green = 0xFF000000, blue = 0xFF000000;
        parse_color(element.tri_alpha_red.empty() ? nullptr : element.tri_alpha_red.c_str(), &red);
        parse_color(element.tri_alpha_green.empty() ? nullptr : element.tri_alpha_green.c_str(), &green);
        parse_color(element.tri_alpha_blue.empty() ? nullptr : element.tri_alpha_blue.c_str(), &blue);
        image.adjust_colors(red, green, blue, true);
    }
    // Scaled no larger than twice the canvas: nothing beyond it is seen.
    const int32_t w = element.width < 1 ? image.width : std::min(element.width, 2 * width);
    // A size below 1 keeps the image's own. On a canvas 300 high, an element height of 1000 is cut
    // to 600.
    const int32_t h = element.height < 1 ? image.height : std::min(element.height, 2 * height);
    if (w != image.width || h != image.height)
        image.scale_to(w, h);
    // The threshold is shared by all drawing, so it is changed only around this one call and then
    // put back.
    const uint8_t threshold = opaque_alpha_threshold;
    opaque_alpha_threshold = PICTURE_OPAQUE_THRESHOLD;
    // Positions are clamped before they are narrowed to 16 bits, so one far outside can't wrap
    // round into the canvas. Note the argument order: x comes before the image, y after the two
    // zeros.
    IMAGE::draw_image(&canvas, int16_t(std::clamp(element.x, -PICTURE_MAX_SIDE, PICTURE_MAX_SIDE)), &image, 0, 0,
                      int16_t(std::clamp(element.y, -PICTURE_MAX_SIDE, PICTURE_MAX_SIDE)), image.width, image.height,
                      0);
    opaque_alpha_threshold = threshold;
}
