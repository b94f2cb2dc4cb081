/*
 * Fills the top of a player's page by giving values to named template tokens.
 * fill_player_report_header puts titles straight into report.start, fills the player header
 * template and stores its finished text in start's PAGE_HEADER_PLAYER; fill_player_season_line
 * does the same with a line template and PLAYER_DATA1. Smaller blocks, such as the team logo, are
 * rendered to text first and handed on as one token. Raw names go in through set_text_token, which
 * escapes them, while set_token takes text that is ready for the page. Both fill functions use
 * report.player and report.start unchecked, so neither may be null.
 */
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int TITLE_DATE_STYLE = 8;
constexpr int HEADER_DATE_STYLE = 2;
constexpr int32_t STARS_SHOWN = 0;    // "Overall/Potential Rating": "Stars"
constexpr int16_t EXACT_SCOUTING = 3;  // "Scouting Accuracy": "100% Accurate"
constexpr const char* DEFAULT_PLAYER_PHOTO = "default_player_photo.png";

std::string upper(const std::string& text)
{
    KELM_STRING raised(text.c_str());
    raised.to_upper();
    return raised.c_str();
}

// The name as the header shows it: a double quote would end an attribute of
// the template, so it becomes an apostrophe (the value is escaped after).
std::string without_double_quotes(const char* text)
{
    std::string name = text ? text : "";
    for (char& c : name)
        if (c == '"')
            c = '\'';
    return name;
}

// For a value that gets markup joined on before set_token, as the nickname does; a null pointer
// gives an empty string.
std::string escaped(const char* text)
{
    KELM_STRING value(text ? text : "");
    value.escape_html();
    return value.c_str();
}

void set_team_tokens(TEMPLATES_ENGINE* header, const TEAM& team)
{
    header->set_token("TEAM_ID", int_to_text(team.team_id));
    std::string name = team.get_team_name_alt(true);
    // A parent id of 0 means the club stands alone and keeps its bare name; otherwise the parent's
    // abbreviation follows, so "Name" with the parent "ABC" becomes "Name (ABC)".
    if (team.parent_team_id)
        name = name + " (" + DATABASE::get_team_abbreviation(team.parent_team_id, current_database) + ")";
    header->set_text_token("TEAMNAME", name.c_str());
    header->set_text_token("TEAMNICK", team.nickname.c_str());
}

// The logo and its link to the club's page: a free agent has no club and
// a club without a logo file no picture, so either shows none rather than
// a link to a page or picture that is not there.
void set_team_logo_block(TEMPLATES_ENGINE* header, const TEAM* team)
{
    TEMPLATES_ENGINE* block = team && !team->logo_file.is_empty() ? report_template("page_header_player_team_logo.tpl")
                                                                  : nullptr;
    // Null here means no club, no logo file or no template; each case gives the token empty text,
    // so the header shows nothing in its place.
    if (!block) {
        header->set_token("HEADER_TEAM_LOGO", "");
        return;
    }
    // Drops values that an earlier use of this template may have left before this club's go in.
    block->clear_token_values();
    set_team_tokens(block, *team);
    block->set_image_tokens("../images/team_logos/", team->logo_file.c_str(), "TEAM_LOGO_");
    header->set_token("HEADER_TEAM_LOGO", block->get_text());
}

// The link to the league's home page, only with a league to link to.
void set_league_link_block(TEMPLATES_ENGINE* header, const LEAGUE* league)
{
    TEMPLATES_ENGINE* block = league ? report_template("page_header_player_league_link.tpl") : nullptr;
    if (!block) {
        header->set_token("HEADER_LEAGUE_LINK", "");
        return;
    }
    block->clear_token_values();
    block->set_token("LEAGUE_ID", int_to_text(league->league_id));
    block->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    header->set_token("HEADER_LEAGUE_LINK", block->get_text());
}

}  // namespace

// Sets one token per star, named by the prefix and a number from 1. The count is the rounded value
// and the whole stars are the truncated one, so a star beyond the truncated count is a half. For
// 3.5 that is 4 shown and 3 whole: three whole stars, then a half. Tokens past the count are not
// touched, so the template must come without old values there.
void set_star_row(TEMPLATES_ENGINE* header, double stars, const char* prefix, const char* whole_star,
                  const char* half_star)
{
    const int32_t shown = round_to_int(stars);
    const int32_t whole = int32_t(stars);
    for (int32_t i = 1; i <= shown; ++i) {
        TEMPLATES_ENGINE* star = report_template(i <= whole ? whole_star : half_star);
        const std::string name = prefix + std::to_string(i);
        header->set_token(name.c_str(), star ? star->get_text() : "");
    }
}

namespace {

// Stars tell the truth, so they are shown only where the page's ratings are
// the true ones.
void set_stars(TEMPLATES_ENGINE* header, PLAYER* player, const WORLD_SETTINGS& settings)
{
    // Stars need the stars display and, besides that, either complete_scouting off or the accuracy
    // at EXACT_SCOUTING; with complete_scouting off the accuracy is not looked at. On return no
    // star token is set.
    if (settings.overall_rating_display != STARS_SHOWN ||
        (settings.complete_scouting && settings.scouting_accuracy != EXACT_SCOUTING))
        return;
    // The row digit is part of the prefix, so the gold row fills STAR11, STAR12 and on, and the
    // silver row STAR21, STAR22 and on.
    set_star_row(header, rating_to_stars(player->get_rating_20_80(0, true)), "STAR1", "star_gold.tpl", "star_half_gold.tpl");
    set_star_row(header, rating_to_stars(player->get_rating_20_80(0, false)), "STAR2", "star_silver.tpl", "star_half_silver.tpl");
}

// "50-40, .556, 3.5 GB"; a leader is "- GB".
std::string team_status_text(const TEAM& team)
{
    const TEAM_STANDING& standing = team.standing;
    // Only a gap of exactly zero becomes the dash; a gap of 3.5 prints with its one decimal.
    const std::string behind = standing.gb == 0.0 ? "-" : decimal_to_text(1, standing.gb);
    return std::to_string(int16_t(standing.w)) + "-" + std::to_string(int16_t(standing.l)) + ", " +
           average_to_text_3(standing.pct) + ", " + behind + " GB";
}

}  // namespace

// The titles in start come first because they need no header template. If that template cannot be
// had, the function returns with those set but without PAGE_HEADER_PLAYER and the two long titles.
void fill_player_report_header(const PLAYER_REPORT& report)
{
    PLAYER* player = report.player;
    TEMPLATES_ENGINE* start = report.start;
    WORLD* world = current_database ? current_database->world : nullptr;
    const std::string name_nick = player->get_full_name(true).c_str();
    const std::string uniform = std::to_string(unsigned(player->uniform_number));

    start->set_text_token("TITLE", ("Player Report for #" + uniform + "  " + name_nick).c_str());
    if (world)
        start->set_token("SUBTITLE", get_date_text(world->current_date, TITLE_DATE_STYLE));
    start->set_text_token("PLAYER_NAME", name_nick.c_str());
    start->set_text_token("FULL_NAME_UPPER", upper(name_nick).c_str());
    start->set_token("PLAYER_ID", int_to_text(player->id));

    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_PLAYER);
    if (!header)
        return;
    if (report.team)
        set_team_tokens(header, *report.team);
    header->set_image_tokens("../images/team_logos/", report.team ? report.team->logo_file.c_str() : "",
                             "TEAM_LOGO_");
    set_team_logo_block(header, report.team);
    if (const LEAGUE* league = report.header_league) {
        header->set_token("LEAGUE_ID", int_to_text(league->league_id));
        header->set_text_token("LEAGUENAME", league->name.c_str());
        header->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    }
    set_league_link_block(header, report.header_league);
    // Without a pictures folder the person has no picture name: the default
    // photo, which every report tree holds, rather than an image of a folder.
    const std::string picture = player->get_picture_path();
    header->set_text_token("PLAYERPHOTO", ("../images/person_pictures/" +
                                           (picture.empty() ? std::string(DEFAULT_PLAYER_PHOTO) : picture))
                                              .c_str());
    header->set_token("PLAYER_ID", int_to_text(player->id));
    const std::string full_name = without_double_quotes(player->get_full_name(false).c_str());
    header->set_text_token("FULL_NAME", full_name.c_str());
    header->set_text_token("FULL_NAME_UPPER", upper(full_name).c_str());
    std::string long_title;
    // Position 0 sets no short position, and the long title then starts with the name.
    if (player->position) {
        long_title = position_text(player->position);
        header->set_token("POSITION_SHORT", long_title.c_str());
    }
    const std::string full_name_nick = without_double_quotes(name_nick.c_str());
    header->set_text_token("FULL_NAME_NICK", full_name_nick.c_str());
    header->set_text_token("FULL_NAME_NICK_UPPER", upper(full_name_nick).c_str());
    // Number 0 gives empty text here, though the title above still prints "#0". The empty text
    // keeps its blank in the long title, which is why two blanks stand before "- Age" for such a
    // player.
    const std::string uniform_text = player->uniform_number ? "#" + uniform : "";
    header->set_token("UNIFORM_NUMBER", uniform_text.c_str());
    const std::string age = std::to_string(player->age);
    const std::string bats = bats_text(player->bats, false);
    const std::string throws = throws_text(player->throws, false);
    // The const form: writing a page changes nothing of the player's morale.
    const std::string morale = mood_text(static_cast<const PLAYER*>(player)->compute_morale());
    header->set_token("AGE", age.c_str());
    header->set_token("BATS", bats.c_str());
    header->set_token("THROWS", throws.c_str());
    header->set_token("MORALE", morale.c_str());
    if (world)
        header->set_token("DATE", get_date_string(world->current_date, HEADER_DATE_STYLE).c_str());
    // The outer quote marks are entities already and the nickname is escaped by itself, so this
    // goes through set_token; set_text_token would escape the ampersands a second time.
    if (!player->get_nick_name().is_empty())
        header->set_token("NICKNAME", ("&quot;" + escaped(player->get_nick_name().c_str()) + "&quot;").c_str());
    if (world)
        set_stars(header, player, world->settings);
    if (player->team_id && report.team)
        header->set_token("TEAM_STATUS", team_status_text(*report.team).c_str());

    // "SS First 'Nick' Last #12 - Age: 27 - Bats: R - Throws: R - Morale: Good"
    for (const std::string* part : {&full_name_nick, &uniform_text}) {
        if (!long_title.empty())
            long_title += " ";
        long_title += *part;
    }
    long_title += " - Age: " + age + " - Bats: " + bats + " - Throws: " + throws + " - Morale: " + morale;
    // Must follow the last token set on header, since the text is rendered here from the values it
    // has by now.
    start->set_token("PAGE_HEADER_PLAYER", header->get_text());
    start->set_text_token("LONG_TITLE", long_title.c_str());
    start->set_text_token("LONG_TITLE_UPPER", upper(long_title).c_str());
}

// Reads the player's pitching_totals or batting_totals as they stand, so the season statistics
// must be calculated before the call. Without a loaded template the PLAYER_DATA1 token stays
// unset.
void fill_player_season_line(const PLAYER_REPORT& report)
{
    TEMPLATES_ENGINE* line = report_template("player_report_data1.tpl");
    if (!line || !line->is_loaded())
        return;
    const PLAYER& player = *report.player;
    int32_t i = 0;
    // Numbers its calls itself: the first fills CAPT1 and DATA1, the second CAPT2 and DATA2. The
    // order of the calls below is therefore the order of the columns, and a pair put in the middle
    // moves the later ones along.
    auto pair = [&](const char* caption, const std::string& value) {
        ++i;
        line->set_token(("CAPT" + std::to_string(i)).c_str(), caption);
        line->set_token(("DATA" + std::to_string(i)).c_str(), value.c_str());
    };
    auto n = [](int32_t value) { return std::to_string(value); };
    // A pitcher fills 11 pairs and a batter 13, so a pitcher's line leaves CAPT12, CAPT13 and
    // their data without values.
    if (report.pitcher) {
        const PITCHING_STATS& p = player.pitching_totals;
        pair("G", n(p.g));
        pair("GS", n(p.gs));
        pair("Rec", n(p.w) + "-" + n(p.l));
        pair("SV", n(p.s));
        pair("ERA", double_to_text_2(p.era));
        // The point only separates two counters: ip 70 and ipf 2 read "70.2", which is no decimal
        // fraction.
        pair("IP", n(p.ip) + "." + n(p.ipf));
        pair("HA", n(p.ha));
        pair("HR", n(p.hra));
        pair("BB", n(p.bb));
        pair("K", n(p.k));
        pair("WHIP", double_to_text_2(p.whip));
    } else {
        const BATTING_STATS& b = player.batting_totals;
        pair("G", n(b.g));
        pair("AB", n(b.ab));
        pair("H", n(b.h));
        pair("2B", n(b.d));
        pair("3B", n(b.t));
        pair("HR", n(b.hr));
        pair("RBI", n(b.rbi));
        pair("BB", n(b.bb));
        pair("K", n(b.k));
        pair("AVG", average_to_text_3(b.avg));
        pair("OBP", average_to_text_3(b.obp));
        pair("SLG", average_to_text_3(b.slg));
        pair("SB", n(b.sb));
    }
    report.start->set_token("PLAYER_DATA1", line->get_text());
}
