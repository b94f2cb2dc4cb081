/*
 * Turns a report type from 52 to 87 and its ids into an HTML page in the history folder, and
 * returns the page's file name. make_history_report checks the type and letter, names the file,
 * looks up team, league and sub league, sets the title and subtitle, then writes head, section
 * body and foot in that order. Three switches over the type number choose the file name, the texts
 * and the section builder, so a new type needs a case in each. The title, the subtitle and the
 * section call are shared by the whole program, so only one page can be in progress at a time.
 */
#include "reports/history/history_report.h"

#include <cctype>
#include <cstdio>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_stats.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int HEADER_DATE_STYLE = 2;  // MM/DD/YYYY
// A kind outside 1 to 11 becomes 1 instead of failing: -1, 0 and 12 all lead to the
// accomplishments page of kind 1. Both public functions apply this before naming the file, so
// their names agree.
constexpr int32_t KIND_FIRST = 1;
constexpr int32_t KIND_LAST = 11;
constexpr int32_t GROUP_TEXTS = 10;

// Indexed by group, so the order is part of the data: 1 gives "Teams" and 3 gives "First Basemen".
// Group 0 has an empty text. GROUP_TEXTS is also the upper limit of the range checks and must
// match the number of entries.
const char* const GROUP_TEXT[GROUP_TEXTS] = {"",          "Teams",          "Catchers",       "First Basemen",
                                             "Second Basemen", "Third Basemen", "Shortstops", "Left Fielders",
                                             "Center Fielders", "Right Fielders"};

// The working texts of the page being written; emptied at the start and the
// end of every call.
KELM_STRING page_title;
KELM_STRING page_subtitle;
// Unlike the two texts, this is not reset when a page is finished. It keeps the last builder's
// arguments until the next make_history_report call, so that last_history_section_call can report
// them.
HISTORY_SECTION_CALL section_call;

bool is_letter_page(int32_t type)
{
    return type >= HISTORY_REPORT_PLAYERS_BY_LETTER && type <= HISTORY_REPORT_PITCHING_REGISTER_BY_LETTER;
}

// The letter a by-letter page is named by: one ASCII letter, lower-cased;
// anything else (a path, a blank, a Latin-1 byte) names no page.
bool page_letter(const char* letter, char* out)
{
    // The order of the tests matters: letter[1] is read only after letter[0] is known not to be
    // the terminator. The casts are needed because isalpha is undefined for negative char values.
    // The test against 127 rejects bytes such as 0xE9 that some locales count as letters.
    if (!letter || !letter[0] || letter[1] || !std::isalpha(static_cast<unsigned char>(letter[0])) ||
        static_cast<unsigned char>(letter[0]) > 127)
        return false;
    *out = char(std::tolower(static_cast<unsigned char>(letter[0])));
    return true;
}

std::string ld(int32_t value)
{
    return std::to_string(value);
}

// Narrows to 16 bits before printing, so 65537 becomes "1". Groups, statistics and kinds go
// through here, while league, team and year numbers keep their full 32 bits.
std::string hd(int32_t value)
{
    return std::to_string(int16_t(value));
}

// Builds the name from the numbers exactly as given, without looking anything up, so an id of -1
// would appear as "-1" in a name that uses it. The letter is used by types 61 to 63 only and must
// already have passed page_letter, because it goes into the file name unchecked.
std::string file_name_of(char letter, int32_t type, int32_t L, int32_t SL, int32_t division, int32_t T, int32_t Y,
                         int32_t group, int32_t stat_id, int32_t kind)
{
    const std::string league = "league_" + ld(L);
    const std::string sl = "_" + ld(L) + "_" + ld(SL);
    const std::string team = "team_" + ld(T);
    switch (type) {
    case 52: return "index.html";
    case 53: return league + "_index.html";
    case 54: return league + "_" + ld(SL) + "_" + hd(group) + "_leaderboards.html";
    case 55: return league + "_leaderboard_season_" + hd(group) + "_" + hd(stat_id) + ".html";
    case 56: return league + "_leaderboard_career_" + hd(group) + "_" + hd(stat_id) + ".html";
    case 57: return league + "_awards.html";
    case 58: return league + "_accomplishments_" + hd(kind) + ".html";
    case 59: return league + "_hall_of_fame_inductees.html";
    case 60: return league + "_all_players_index.html";
    case 61: return league + "_players_by_letter_" + letter + ".html";
    case 62: return league + "_players_batting_reg_by_letter_" + letter + ".html";
    case 63: return league + "_players_pitching_reg_by_letter_" + letter + ".html";
    case 64: return "sl_stats" + sl + "_" + ld(Y) + ".html";
    case 65: return "sl_batters" + sl + "_" + ld(Y) + ".html";
    case 66: return "sl_pitchers" + sl + "_" + ld(Y) + ".html";
    // The fixed 1 makes this the same file as type 54 with group 1: league 100 and sub league 1
    // give "league_100_1_1_leaderboards.html" for both. Whichever page is written last stays on
    // disk.
    case 67: return "sl_fielders" + sl + "_" + ld(Y) + ".html";
    case 68: return "sl_posleaders" + sl + "_" + ld(Y) + ".html";
    case 69: return "sl_rookies" + sl + "_" + ld(Y) + ".html";
    case 70: return "sl_draft" + sl + "_" + ld(Y) + ".html";
    case 71: return "sl_division" + sl + "_" + ld(division) + "_" + ld(Y) + ".html";
    case 72: return "sl_award_winners" + sl + ".html";
    case 73: return "sl_golden_glove_award_winners" + sl + ".html";
    case 74: return "sl_custom_award_winners" + sl + ".html";
    case 75: return league + "_all_teams_index.html";
    case 76: return team + "_index.html";
    case 77: return "team_year_" + ld(T) + "_" + ld(Y) + ".html";
    case 78: return team + "_draft_history.html";
    case 79: return team + "_starters_positional.html";
    case 80: return team + "_starters_pitchers.html";
    case 81: return team + "_batting_register.html";
    case 82: return team + "_pitching_register.html";
    case 83: return team + "_batting_leaders.html";
    case 84: return team + "_pitching_leaders.html";
    case 85: return league + "_all_managers_index.html";
    case 86: return league + "_all_managers_leaders.html";
    case 87: return league + "_" + ld(SL) + "_1_leaderboards.html";
    default: return "";
    }
}

// Removes the blanks that joined texts leave when a part is missing: with no group text, " Single
// Season" becomes "Single Season".
void trim(KELM_STRING* text)
{
    text->trim_right();
    text->trim_left();
}

std::string upper(const KELM_STRING& text)
{
    KELM_STRING raised(text.c_str());
    raised.to_upper();
    return raised.c_str();
}

// Title and subtitle of the type (plain text; the frame escapes them).
void set_page_texts(int32_t type, char letter, int32_t Y, int32_t group, int32_t stat_id, const LEAGUE* league,
                    const SUB_LEAGUE* sub_league, const TEAM* team)
{
    const std::string league_name = league ? league->name.c_str() : "";
    // A missing sub league leaves the name empty but the year is still added, so year 2012 gives "
    // 2012", which is trimmed to "2012" below. Years of 0 or less add nothing.
    std::string sub_league_title = sub_league ? sub_league->name.c_str() : "";
    if (Y > 0)
        sub_league_title += " " + ld(Y);
    const std::string team_name = team ? team->get_name_in_year(Y, true) : "";
    const std::string group_text = group >= 0 && group < GROUP_TEXTS ? GROUP_TEXT[group] : "";
    // For pages without a letter this is an empty string, as toupper leaves the null character
    // unchanged. Only types 61 to 63 use it.
    const char capital[] = {char(std::toupper(static_cast<unsigned char>(letter))), '\0'};
    std::string title, subtitle;
    KELM_STRING stat_title;
    switch (type) {
    case 52: title = "History League Index"; break;
    case 53: title = league_name, subtitle = "History Index"; break;
    case 54: title = "History Leaderboards"; break;
    // The comma makes both assignments one statement of the case. stat_title is the working string
    // handed to history_stat_title, and the result is copied into subtitle at once.
    case 55: title = group_text + " Single Season", subtitle = history_stat_title(stat_id, stat_title).c_str(); break;
    case 56: title = group_text + " Career", subtitle = history_stat_title(stat_id, stat_title).c_str(); break;
    case 57: title = league_name, subtitle = "Awards Index"; break;
    case 58: title = league_name, subtitle = "Accomplishments"; break;
    case 59: title = league_name, subtitle = "Hall Of Fame Inductees"; break;
    case 60: title = league_name, subtitle = " Player Index"; break;
    case 61: title = league_name, subtitle = std::string("'") + capital + "' Player Index"; break;
    case 62: title = league_name, subtitle = std::string("'") + capital + "' Batting Register"; break;
    case 63: title = league_name, subtitle = std::string("'") + capital + "' Pitching Register"; break;
    case 64: title = sub_league_title, subtitle = "Statistics & Leaders"; break;
    case 65: title = sub_league_title, subtitle = "Batting Register"; break;
    case 66: title = sub_league_title, subtitle = "Pitching Register"; break;
    case 67: title = sub_league_title, subtitle = "Fielding Register"; break;
    case 68: title = sub_league_title, subtitle = "Positional Leaderboards"; break;
    case 69: title = sub_league_title, subtitle = "Rookies"; break;
    case 70: title = sub_league_title, subtitle = "Drafted Players"; break;
    case 71: title = sub_league_title, subtitle = "Division History"; break;
    case 72: title = sub_league_title, subtitle = "Award Winners"; break;
    case 73:
        title = sub_league_title;
        subtitle = std::string(league ? league->defense_award_name.c_str() : "") + " Winners";
        break;
    case 74: title = sub_league_title, subtitle = "Award Winners"; break;
    case 75: title = league_name, subtitle = "Team Index"; break;
    case 76: title = team_name, subtitle = "History Team Index"; break;
    case 77: title = team_name, subtitle = "History Team Stats " + ld(Y); break;
    case 78: title = team_name, subtitle = "Draft History"; break;
    case 79: title = team_name, subtitle = "Positional Chart"; break;
    case 80: title = team_name, subtitle = "Pitching Staff Chart"; break;
    case 81: title = team_name, subtitle = "Batting Register"; break;
    case 82: title = team_name, subtitle = "Pitching Register"; break;
    case 83: title = team_name, subtitle = "Batting Leaders"; break;
    case 84: title = team_name, subtitle = "Pitching Leaders"; break;
    case 85: title = league_name, subtitle = "Managers Index"; break;
    case 86: title = league_name, subtitle = "Human Managers Leaders"; break;
    case 87: title = "History Teams Leaderboards"; break;
    default: break;
    }
    page_title.set(title.c_str());
    page_subtitle.set(subtitle.c_str());
    trim(&page_title);
    trim(&page_subtitle);
}

// Fills the foot from the inside out: VERSION must be set in the bottom line before its text is
// taken into PAGE_BOTTOM_LINE. If one of the three templates is missing, nothing is appended and
// false is returned, which make_history_report counts as a failed page.
bool append_history_foot(DATA_FILE* file)
{
    TEMPLATES_ENGINE* foot = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_HISTORY_PAGE_FOOTER);
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_HISTORY_FOOTER);
    TEMPLATES_ENGINE* bottom = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_HISTORY_BOTTOM_LINE);
    if (!foot || !footer || !bottom)
        return false;
    foot->set_token("PAGE_FOOTER", footer->get_text());
    bottom->set_token("VERSION", make_version_footer_text().c_str());
    foot->set_token("PAGE_BOTTOM_LINE", bottom->get_text());
    return foot->append_buffer_to_file(file);
}

// Takes its ids from section_call and its title and subtitle from the working texts, so all of
// them must be filled before the call. Builders return nothing, so a failure inside one does not
// reach the caller's result through here.
void call_section_builder(DATA_FILE* file, const char* letter)
{
    const int32_t L = section_call.league_id, SL = section_call.sub_league, T = section_call.team_id;
    const int32_t Y = section_call.year, group = section_call.group, stat = section_call.stat_id;
    const char* title = page_title.c_str();
    const char* subtitle = page_subtitle.c_str();
    switch (section_call.report_type) {
    case 52: add_history_index_table(file); break;
    case 53: add_history_league_index_table(file, L); break;
    case 54: add_history_leaderboard_leaders_table(file, L, group, SL); break;
    // Single season and career pages share one builder; the fifth argument is 1 for a season page
    // and 0 for a career page. The team leaderboards of type 87 also pass 0.
    case 55: add_history_leaderboard_teams_table(file, L, group, stat, 1, SL); break;
    case 56: add_history_leaderboard_teams_table(file, L, group, stat, 0, SL); break;
    case 57: add_history_league_awards_index(file, L); break;
    case 58: add_history_accomplishments(file, L, section_call.kind); break;
    case 59: add_history_hall_of_fame(file, L); break;
    case 60: add_history_all_players(file, L); break;
    case 61: add_history_players_by_letter(file, L, letter); break;
    case 62: add_history_players_batting_register_by_letter(file, L, letter); break;
    case 63: add_history_players_pitching_register_by_letter(file, L, letter); break;
    case 64: add_history_sl_standings(file, L, SL, Y); break;
    case 65: add_history_batting_register(file, L, SL, Y); break;
    case 66: add_history_pitching_register(file, L, SL, Y); break;
    case 67: add_history_fielding_register(file, L, SL, Y); break;
    case 68: add_history_positional_leaders(file, L, SL, Y); break;
    case 69: add_history_sl_rookies(file, L, SL, Y); break;
    case 70: add_history_sl_drafted_players(file, L, SL, Y); break;
    case 71: check_history_sub_league(L, SL); break;
    case 72: add_history_sl_all_award_winners(file, L, SL, title, subtitle); break;
    case 73: add_history_sl_golden_glove_award_winners(file, L, SL, title, subtitle); break;
    case 74: add_history_sl_custom_award_winners(file, L, SL, title, subtitle); break;
    case 75: add_history_all_teams(file, L); break;
    case 76: add_history_team_index(file, T); break;
    case 77: add_history_team_year(file, T, Y); break;
    case 78: add_history_team_draft(file, T); break;
    case 79: add_history_team_starters_positional(file, T); break;
    case 80: add_history_team_starters_pitchers(file, T); break;
    case 81: add_history_team_batting_register(file, T); break;
    case 82: add_history_team_pitching_register(file, T); break;
    case 83: add_history_team_batting_leaders(file, T); break;
    case 84: add_history_team_pitching_leaders(file, T); break;
    case 85: add_history_all_managers(file, L); break;
    case 86: add_history_managers_leaders(file, L); break;
    case 87: add_history_leaderboard_teams_table(file, L, group, stat, 0, SL); break;
    default: break;
    }
}

}  // namespace

// The league's tokens are set first and the team's second, because both write FG_COLOR and
// BG_COLOR: on a team page the team's colours must win. Names and titles go through
// set_text_token, which escapes them, while ids, colours and link parts go through set_token.
// League and team may both be null; their tokens are then left alone.
void fill_history_page_header(TEMPLATES_ENGINE* header, const LEAGUE* league, const TEAM* team, const char* title,
                              const char* subtitle)
{
    if (league) {
        KELM_STRING logo;
        league->get_logo_file_name(&logo, true);
        header->set_token("LEAGUE_ID", int_to_text(league->league_id));
        header->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
        header->set_text_token("LEAGUE_NAME", league->name.c_str());
        header->set_image_tokens("../images/league_logos/", logo.c_str(), "LEAGUE_LOGO_");
        header->set_token("LEAGUE_FG_COLOR", league_color_text(league->get_text_color()).c_str());
        header->set_token("FG_COLOR", league_color_text(league->get_text_color()).c_str());
        header->set_token("LEAGUE_BG_COLOR", league_color_text(league->get_background_color()).c_str());
        header->set_token("BG_COLOR", league_color_text(league->get_background_color()).c_str());
    }
    if (team) {
        KELM_STRING logo;
        team->get_logo_file_name(&logo, true);
        header->set_image_tokens("../images/team_logos/", logo.c_str(), "SECOND_LOGO_");
        header->set_token("SECOND_URL_PREFIX", "../teams/team_");
        header->set_token("SECOND_ID", int_to_text(team->team_id));
        header->set_token("SECOND_URL_SUFFIX", ".html");
        header->set_text_token("SECOND_LOGO_TITLE", team->get_team_name_alt(true));
        header->set_token("TEAM_FG_COLOR", league_color_text(team->get_text_color()).c_str());
        header->set_token("FG_COLOR", league_color_text(team->get_text_color()).c_str());
        header->set_token("TEAM_BG_COLOR", league_color_text(team->get_background_color()).c_str());
        header->set_token("BG_COLOR", league_color_text(team->get_background_color()).c_str());
    } else if (league) {
        // Without a team the second logo repeats the league's and links to its home page: league
        // 100 gives "../leagues/league_100_home.html".
        KELM_STRING logo;
        league->get_logo_file_name(&logo, true);
        header->set_image_tokens("../images/league_logos/", logo.c_str(), "SECOND_LOGO_");
        header->set_token("SECOND_URL_PREFIX", "../leagues/league_");
        header->set_token("SECOND_ID", int_to_text(league->league_id));
        header->set_token("SECOND_URL_SUFFIX", "_home.html");
        header->set_text_token("SECOND_LOGO_TITLE", league->name.c_str());
    }
    const KELM_STRING title_text(title ? title : "");
    const KELM_STRING subtitle_text(subtitle ? subtitle : "");
    header->set_text_token("TITLE", title_text.c_str());
    // The plain text is raised first and escaped afterwards by set_text_token. The other way
    // round, the entity names would be raised too, turning "&amp;" into "&AMP;".
    header->set_text_token("TITLE_UPPER", upper(title_text).c_str());
    header->set_text_token("SUBTITLE", subtitle_text.c_str());
    header->set_text_token("SUBTITLE_UPPER", upper(subtitle_text).c_str());
    if (current_database && current_database->world)
        header->set_token("DATE", get_date_text(current_database->world->current_date, HEADER_DATE_STYLE));
}

// Touches neither the working texts nor section_call, so it can be called while a page is being
// written. The range test runs before the letter test, and a letter is looked at for types 61 to
// 63 only.
KELM_STRING history_report_file_name(const char* letter, int32_t report_type, int32_t league_id,
                                     int32_t sub_league, int32_t division, int32_t team_id, int32_t year,
                                     int32_t group, int32_t stat_id, int32_t kind)
{
    if (kind < KIND_FIRST || kind > KIND_LAST)
        kind = KIND_FIRST;
    char page_letter_char = '\0';
    if (report_type < HISTORY_REPORT_FIRST || report_type > HISTORY_REPORT_LAST ||
        (is_letter_page(report_type) && !page_letter(letter, &page_letter_char)))
        return KELM_STRING();
    return KELM_STRING(file_name_of(page_letter_char, report_type, league_id, sub_league, division, team_id, year,
                                    group, stat_id, kind)
                           .c_str());
}

KELM_STRING make_history_report(const char* letter, int32_t report_type, int32_t league_id, int32_t sub_league,
                                int32_t division, int32_t team_id, int32_t year, int32_t group, int32_t stat_id,
                                int32_t kind, bool* written)
{
    // Reset before any check, so that a refused call leaves empty texts and a section call of type
    // 0 rather than those of the page before.
    page_title.empty();
    page_subtitle.empty();
    section_call = HISTORY_SECTION_CALL();
    if (written)
        *written = false;
    if (kind < KIND_FIRST || kind > KIND_LAST)
        kind = KIND_FIRST;
    if (report_type < HISTORY_REPORT_FIRST || report_type > HISTORY_REPORT_LAST) {
        error_msgbox("make_history_report - unknown report_type");
        return KELM_STRING();
    }
    char letter_char = '\0';
    if (is_letter_page(report_type) && !page_letter(letter, &letter_char))
        return KELM_STRING();
    // Uses the ids as they were asked for, not the league found below. Group 10 therefore stays 10
    // in the name, although the builder gets 0 for it.
    const KELM_STRING file_name(
        file_name_of(letter_char, report_type, league_id, sub_league, division, team_id, year, group, stat_id, kind)
            .c_str());

    TEMPLATES_ENGINE* head = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_HISTORY_PAGE_HEADER);
    set_head_bits_token(head);
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(
        file_name.c_str(), current_database ? current_database->history_folder : nullptr);
    if (file && head) {
        DATABASE* database = current_database;
        TEAM* team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
        // The league comes from the asked id, else from the team, else from current_league_id. A
        // team index asked for with league -1 thus shows the team's own league, and the start
        // page, which has neither id, shows the current one.
        const int32_t found_league_id = league_id > 0 ? league_id : team ? team->league_id : 0;
        WORLD* world = database ? database->world : nullptr;
        LEAGUE* league = world ? world->get_league(found_league_id > 0 ? found_league_id : current_league_id)
                               : nullptr;
        // Sub leagues count from 0, so 0 is a real one here, while league and team ids must be
        // above 0.
        SUB_LEAGUE* found_sub_league = league && sub_league >= 0 ? league->get_sub_league(sub_league) : nullptr;
        // An unknown group is -1 for the texts and 0 for the builder; both mean no group text.
        // Group 10 on a season page gives the title "Single Season" and builder group 0.
        const bool group_known = group >= 0 && group < GROUP_TEXTS;
        set_page_texts(report_type, letter_char, year, group_known ? group : -1, stat_id, league, found_sub_league,
                       team);

        head->set_text_token("TITLE", page_title.c_str());
        bool ok = true;
        if (TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_HISTORY)) {
            fill_history_page_header(header, league, team, page_title.c_str(), page_subtitle.c_str());
            head->set_token("PAGE_HEADER_HISTORY", header->get_text());
        }
        ok = head->append_buffer_to_file(file) && ok;

        // The builder gets the asked ids, so league_id stays -1 on a team page asked for without a
        // league, even though the header shows the team's league.
        section_call.report_type = report_type;
        section_call.league_id = league_id;
        section_call.sub_league = sub_league;
        section_call.team_id = team_id;
        section_call.year = year;
        section_call.group = group_known ? group : 0;
        section_call.stat_id = stat_id;
        section_call.kind = kind;
        section_call.season = report_type == HISTORY_REPORT_SEASON_LEADERBOARD;
        const char letter_text[] = {letter_char, '\0'};
        section_call.letter.set(letter_text);
        call_section_builder(file, letter_text);

        // The call stands to the left of && so that it runs even when ok is already false. For the
        // close this is essential: the file must be closed after a failed append too.
        ok = append_history_foot(file) && ok;
        ok = TEMPLATES_ENGINE::close_target_file(file) && ok;
        if (!ok)
            error_msgbox("make_history_report - the page could not be written whole: ", file_name.c_str());
        else if (written)
            *written = true;
    } else if (file) {
        // Reached when the page head template is missing. The opened file is only closed, and
        // written stays false.
        TEMPLATES_ENGINE::close_target_file(file);
    }
    // Must come after the foot is written, since head and the other template pointers come from
    // this cache. With caching on, the templates stay loaded for the next page.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    page_title.empty();
    page_subtitle.empty();
    return file_name;
}

// Points into the working text, whose content changes with the next page. A caller that needs the
// title for longer must copy it.
const char* history_page_title()
{
    return page_title.c_str();
}

const char* history_page_subtitle()
{
    return page_subtitle.c_str();
}

// Refers to the shared record itself, not a copy, so its values change as soon as
// make_history_report is called again.
const HISTORY_SECTION_CALL& last_history_section_call()
{
    return section_call;
}
