/*
 * Fills three parts of a player's report page: his personal data, his latest games and his
 * personality traits. Each fill function at the end fetches templates from the cache, sets named
 * tokens on them and stores the rendered text as one token of report.start, so the page itself
 * must be rendered after they have run. The helpers above them turn contract, draft, service time
 * and game log entries into the texts for those tokens. World and names come from the global
 * current_database, which may be null; the personal block and the traits then stay unset, while
 * the log still shows its own counts.
 */
#include <string>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/rating_scale.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/number_texts.h"
#include "platform/utility_functions.h"
#include "reports/game_page_links.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int BIRTH_DATE_STYLE = 2;
// The allowance that option_years_text counts down from: with 1 year used, 2 are left.
constexpr int16_t OPTION_YEARS = 3;
// Limits the lines written, not the entries looked at, so null entries in the log do not use it
// up.
constexpr int32_t GAME_LOG_LINES = 10;

// Null when no database is loaded or when it holds no world, so a caller must test the result
// before using it.
WORLD* loaded_world_of_page()
{
    return current_database ? current_database->world : nullptr;
}

// The returned text is copied out of the local string, since its c_str() pointer dies with it.
std::string upper(const char* text)
{
    KELM_STRING raised(text);
    raised.to_upper();
    return raised.c_str();
}

// The order of the tests decides: retired outranks free agent, and free agent outranks a major
// league contract. The starting values stand for a player who meets none of the three, and salary
// and last season are filled in only for a major league contract.
void set_contract_status(TEMPLATES_ENGINE* block, const PLAYER& p)
{
    const char *status = "Minor League Contract", *salary = "-";
    std::string through = "-";
    if (p.retired) {
        status = "RETIRED";
    } else if (p.free_agent) {
        status = "None, Free Agent";
    } else if (p.contract.is_major) {
        status = "Major League Contract";
        // A current_year at or beyond PLAYER_CONTRACT_MAX_YEARS falls back to the first year's
        // salary instead of indexing past the last contract year.
        const int32_t year = p.contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? p.contract.current_year : 0;
        salary = DATABASE::format_money(current_database, p.contract.salary[year]);
        // The season in season_year counts as one of the years, hence the minus 1: 3 years with
        // season_year 2010 run through the 2012 season.
        through = std::to_string(int32_t(p.contract.years) + p.contract.season_year - 1) + " Season";
    }
    block->set_token("CONTRACT", status);
    block->set_token("SALARY", salary);
    block->set_token("SIGNEDTHROUGH", through.c_str());
}

// "2010, 15th Pick in Round 1(Supp.)"; "-" for an undrafted player.
std::string draft_text(const PLAYER& p)
{
    if (!p.draft_year)
        return "-";
    return std::to_string(p.draft_year) + ", " + ordinal_text(p.draft_pick) + " Pick in Round " +
           std::to_string(p.draft_round) + (p.draft_supplemental ? "(Supp.)" : "");
}

// Climbs one level only, from a league to its direct parent. An id of 0 or less gives null, and so
// does a parent that the world cannot find. The world itself must not be null.
LEAGUE* top_league_of(WORLD* world, int32_t league_id)
{
    LEAGUE* league = league_id > 0 ? world->get_league(league_id) : nullptr;
    if (league && league->parent_league_id > 0)
        league = world->get_league(league->parent_league_id);
    return league;
}

}  // namespace

// With arbitration at 3 years and free agency at 6, a player with 0 or 1 years is not yet
// eligible, one with 2 possibly after this season, one with 3 or 4 in the offseason, one with 5
// may become a free agent, and one with 6 or more is past arbitration. The flag early moves a
// player with 2 years up to the offseason text.
const char* arbitration_text(int32_t service_years, int32_t arbitration_years, int32_t free_agency_years,
                             bool early)
{
    if (service_years < arbitration_years - 1)
        return "Not yet eligible";
    if (service_years == arbitration_years - 1 && !early)
        return "Not yet, but possibly eligible after this season";
    // Early is looked at only after the first test, so it cannot lift a player who is more than
    // one year short. Once past that test it wins over the free agency limits below.
    if (service_years < free_agency_years - 1 || early)
        return "Arbitration eligible in offseason";
    if (service_years == free_agency_years - 1)
        return "Eligible, but possibly free agent after season!";
    return "Not eligible, free agent after contract expires!";
}

// With 3 years used, the text depends on whether the third was used this year: if so it is the
// last one, otherwise none is left. The exact test has to come first, because the one after it
// also matches 3.
std::string option_years_text(int16_t options_used, bool used_this_year)
{
    if (options_used == OPTION_YEARS && used_this_year)
        return "Last option year";
    if (options_used >= OPTION_YEARS)
        return "Out of option years";
    const int16_t left = int16_t(OPTION_YEARS - options_used);
    return std::to_string(left) + (left == 1 ? " option year left" : " option years left");
}

namespace {

// The days are a running total that includes the full years, so those are taken off first: 2 years
// and 250 days at 100 days a year leave 50 days to show beside the 2 years.
std::string service_text(int16_t years, int16_t days, int32_t days_a_year)
{
    return std::string(years_text(years, false).c_str()) + ", " +
           days_text(int16_t(days - years * days_a_year)).c_str();
}

// Zero years mean that there is no extension. This is tested first, so that an empty contract is
// not taken for a minor league one.
std::string extension_text(const PLAYER& p)
{
    const PLAYER_CONTRACT& extension = p.contract_extension;
    if (!extension.years)
        return " - ";
    if (!extension.is_major)
        return "Minor League Extension";
    return std::string(DATABASE::format_money(current_database, extension.get_total_value())) + " total for " +
           years_text(extension.years, true).c_str();
}

// The service rules are read from the top league, not from the minor league a player may be in.
// Without a league, or with its financial rules off, all tokens set here stay unset, the option
// years and the extension included.
void set_service_block(TEMPLATES_ENGINE* block, PLAYER* p, WORLD* world)
{
    LEAGUE* league = top_league_of(world, p->league_id);
    // When his present league leads nowhere, the rules of his last league are used.
    if (!league)
        league = top_league_of(world, p->last_league_id);
    if (!league || !league->rules_financials)
        return;
    const int32_t D = league->rules_min_service_days;
    block->set_token("YEARSOFLEAGUESERVICE", service_text(p->mlb_service_years, p->mlb_service_days, D).c_str());
    block->set_token("LEAGUESERVICEDAYSTHISYEAR", days_text(p->mlb_service_days_this_year).c_str());
    block->set_token("YEARSON40MENROSTER",
                     service_text(p->secondary_service_years, p->secondary_service_days, D).c_str());
    block->set_token("YEARSOFPROSERVICE", years_text(p->pro_service_years, false).c_str());
    const bool early = league->is_early_arbitration_eligible(p, true);
    block->set_token("ARBITRATIONELIGIBILITY",
                     arbitration_text(p->mlb_service_years, league->rules_salary_arbitration_minimum_years,
                                      league->rules_fa_minimum_years, early));
    block->set_token("MINORLEAGUEOPTIONYEARS", option_years_text(p->options_used, p->option_used_this_year).c_str());
    block->set_text_token("CONTRACT_EXT", extension_text(*p).c_str());
}

// The game-dependent placeholders of a log line; false when the game is not
// in the world's list (a log may name a game long gone).
bool set_game_of_line(TEMPLATES_ENGINE* line, WORLD* world, int32_t game_id, int32_t team_id)
{
    const SCHEDULED_GAME* game = world ? world->get_scheduled_game(game_id) : nullptr;
    if (!game)
        return false;
    // Index 1 of runs belongs to the home team and index 0 to the visitors: with runs of 3 and 5
    // the home side reads "Win, 5-3" and the visitors "Loss, 3-5". A team_id that matches neither
    // side is treated as the visitor.
    const bool home = team_id == game->home_team;
    const int32_t own = game->runs[home ? 1 : 0], other = game->runs[home ? 0 : 1];
    const int32_t opponent = home ? game->away_team : game->home_team;
    const std::string date = date_text_from_parts(game->month, game->day, game->year).c_str();
    line->set_token("Date", date.c_str());
    line->set_token("Date_Link", game_page_link(GAME_PAGE::BOX_SCORE, game_id, date).c_str());
    line->set_token("Opponent_ID", int_to_text(opponent));
    const char* abbreviation = DATABASE::get_team_abbreviation(opponent, current_database);
    line->set_text_token("Opponent_Abbr", abbreviation);
    // An all-star team has no club page to link to.
    const TEAM* club = current_database ? current_database->get_team(opponent) : nullptr;
    KELM_STRING shown(abbreviation ? abbreviation : "");
    // The abbreviation is placed inside markup below, so it has to be escaped before the link is
    // put together.
    shown.escape_html();
    // The plain abbreviation is shown without a link when the opponent is not found in the
    // database.
    const std::string link = club && !club->allstar_team
                                 ? "<a href=\"../teams/team_" + std::to_string(opponent) + ".html\">" + shown.c_str() + "</a>"
                                 : std::string(shown.c_str());
    line->set_token("Opponent_Link", link.c_str());
    line->set_token("Opponent_Prefix", home ? " " : "@");
    // A tie is a tie, not a loss.
    const char* outcome = own > other ? "Win" : own < other ? "Loss" : "Tie";
    line->set_token("Result", (std::string(outcome) + ", " + std::to_string(own) + "-" + std::to_string(other)).c_str());
    return true;
}

// The counts come from the log entry itself, so the line keeps them even when the game is no
// longer in the world's list.
void set_batting_line(TEMPLATES_ENGINE* line, const BASIC_BATTING_STATS& e, WORLD* world)
{
    line->set_token("GAME_ID", int_to_text(e.game_id));
    set_game_of_line(line, world, e.game_id, e.team_id);
    const struct {
        const char* name;
        int32_t value;
    } COUNTS[] = {{"AB", e.ab}, {"R", e.r},   {"H", e.h}, {"BI", e.rbi},
                  {"HR", e.hr}, {"BB", e.bb}, {"K", e.k}, {"SB", e.sb}};
    for (const auto& count : COUNTS)
        line->set_token(count.name, int_to_text(count.value));
}

void set_pitching_line(TEMPLATES_ENGINE* line, const BASIC_PITCHING_STATS& e, WORLD* world)
{
    // The game's date, opponent and result are set by the call in the condition; the pitching
    // figures below do not depend on it.
    if (set_game_of_line(line, world, e.game_id, e.team_id))
        line->set_token("GAME_ID", int_to_text(e.game_id));
    line->set_token("Start", e.gs ? "X" : "");
    // The two parts are joined as text and not as a decimal fraction: ip 6 and ipf 2 give "6.2".
    line->set_token("IP", (std::to_string(e.ip) + "." + std::to_string(e.ipf)).c_str());
    const struct {
        const char* name;
        int32_t value;
    } COUNTS[] = {{"H", e.ha}, {"R", e.r}, {"ER", e.er}, {"BB", e.bb}, {"K", e.k}};
    for (const auto& count : COUNTS)
        line->set_token(count.name, int_to_text(count.value));
    // At most one decision is shown, tested in the order win, loss, save; without one the cell
    // gets a blank.
    line->set_token("Dec", e.w ? "Win" : e.l ? "Loss" : e.s ? "Save" : " ");
}

// Walks the log from its end, so the last entry becomes the first line: of 25 entries without
// gaps, 24 down to 15 are written. The template is reused for each line and must be loaded.
std::string game_log_lines(const PLAYER_REPORT& report, TEMPLATES_ENGINE* line)
{
    // The log holds untyped pointers. The casts below are right only because they depend on the
    // same pitcher flag as this choice.
    const PTRARRAY& log = report.pitcher ? report.player->pitching_game_logs : report.player->batting_game_logs;
    WORLD* world = loaded_world_of_page();
    std::string lines;
    for (int32_t i = log.count - 1, n = 0; i >= 0 && n < GAME_LOG_LINES; --i) {
        const void* entry = log.get(i);
        if (!entry)
            continue;
        // Without this, a line would inherit what the one before it set, such as the shading class
        // or the opponent of a game that was found.
        line->clear_token_values();
        if (report.pitcher)
            set_pitching_line(line, *static_cast<const BASIC_PITCHING_STATS*>(entry), world);
        else
            set_batting_line(line, *static_cast<const BASIC_BATTING_STATS*>(entry), world);
        // Shades every second line. It goes by the lines written and not by the log index, so
        // skipped entries do not disturb the pattern.
        if (n % 2)
            line->set_token("CLASS", "g");
        lines += line->get_text();
        ++n;
    }
    return lines;
}

// A null or unloaded template counts as empty text, so one missing piece does not cost the others.
std::string loaded_text(TEMPLATES_ENGINE* engine)
{
    return engine && engine->is_loaded() ? engine->get_text() : "";
}

}  // namespace

// Returns early without a loaded template or a world, and PLAYER_DATA4 then stays unset. The
// helpers called below rely on this check and use both pointers untested.
void fill_player_personal_block(const PLAYER_REPORT& report)
{
    TEMPLATES_ENGINE* block = report_template("player_report_data4.tpl");
    WORLD* world = loaded_world_of_page();
    if (!block || !block->is_loaded() || !world)
        return;
    PLAYER* p = report.player;
    block->set_token("PLAYER_ID", int_to_text(p->id));
    // Kept as a string of its own because two tokens need it after the temporary result of
    // get_full_name is gone.
    const std::string full_name = p->get_full_name(false).c_str();
    block->set_text_token("FULL_NAME", full_name.c_str());
    block->set_text_token("FULL_NAME_UPPER", upper(full_name.c_str()).c_str());
    block->set_text_token("NICKNAME", p->get_nick_name().c_str());
    block->set_token("DOB", get_date_string(p->date_of_birth, BIRTH_DATE_STYLE).c_str());
    block->set_text_token("BORN_IN", p->get_birth_place_text(true));
    block->set_text_token("NATIONALITY", world->get_nation_demonym(p->nation_id).c_str());
    block->set_token("HEIGHT", UTILITY_FUNCTIONS::get_player_height_string(uint8_t(p->height)));
    block->set_token("WEIGHT", UTILITY_FUNCTIONS::get_player_weight_string(p->weight));
    block->set_token("LOCAL_POP", popularity_text(p->local_pop));
    block->set_token("NATION_POP", popularity_text(p->national_pop));
    set_contract_status(block, *p);
    block->set_token("DRAFTED", draft_text(*p).c_str());
    set_service_block(block, p, world);
    // Has to stay last: the text is taken with the tokens set up to this point.
    report.start->set_token("PLAYER_DATA4", block->get_text());
}

// Unlike the other two fill functions, this one sets its token in every case, with empty text when
// none of the three templates is loaded.
void fill_player_game_log(const PLAYER_REPORT& report)
{
    const char* const kind = report.pitcher ? "pitching" : "batting";
    // For a pitcher, the part "line" gives "player_report_pitching_game_log_line.tpl".
    auto name = [&](const char* part) {
        return std::string("player_report_") + kind + "_game_log_" + part + ".tpl";
    };
    std::string text = loaded_text(report_template(name("start").c_str()));
    TEMPLATES_ENGINE* line = report_template(name("line").c_str());
    if (line && line->is_loaded())
        text += game_log_lines(report, line);
    text += loaded_text(report_template(name("end").c_str()));
    report.start->set_token("GAMELOGLAST10GAMES", text.c_str());
}

void fill_player_personality(const PLAYER_REPORT& report)
{
    WORLD* world = loaded_world_of_page();
    // With personality ratings switched off the template is not even fetched, and the null block
    // ends the function below. A block that is not null also proves that world is not null, which
    // the next steps rely on.
    TEMPLATES_ENGINE* block = world && world->settings.personality_ratings
                                  ? report_template("player_report_personality_ratings.tpl")
                                  : nullptr;
    if (!block || !block->is_loaded())
        return;
    const int32_t scale = world->settings.other_ratings_scale;
    const PLAYER& p = *report.player;
    const struct {
        const char* name;
        uint8_t value;
    } TRAITS[] = {{"LEADERABILITY", p.personality_leader},      {"LOYALTY", p.personality_loyalty},
                  {"DESIREFWINNING", p.personality_play_for_winner}, {"GREED", p.personality_greed},
                  {"INTELLIGENCE", p.personality_intelligence}, {"WORKETHIC", p.personality_work_ethic}};
    for (const auto& trait : TRAITS) {
        block->set_token(trait.name, personality_level_text(trait.value));
        // The raw value is first converted to the display scale and the band is then looked up on
        // that same scale, so both calls must get the same one.
        const int32_t band = get_rating_band(get_rating_on_scale(trait.value, scale), scale);
        // The band goes into a second token named after the trait with a C added, as in GREED and
        // GREEDC.
        block->set_token((std::string(trait.name) + "C").c_str(), int_to_text(band));
    }
    report.start->set_token("PERSONALITYRATINGS", block->get_text());
}
