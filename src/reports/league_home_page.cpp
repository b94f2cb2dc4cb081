/*
 * Builds a league's home page by setting news, leader boxes, games tables, links and standings as
 * tokens of one page template. The news is collected and sorted once, and the articles and the
 * headline box then take adjoining slices of that list. The leader, games and standings builders
 * answer through g_report_box_text, so each result must be copied into a page token before the
 * next builder runs. The headline and links boxes return their HTML as strings instead.
 */
#include "reports/league_home_page.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/games_tables.h"
#include "reports/league_boxes.h"
#include "reports/league_player_pool_reports.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Also the index where the headline box starts, so articles take messages 0 to 2 and headlines 3
// to 7, and no message is shown in both.
constexpr int32_t BREAKING_NEWS = 3;
constexpr int32_t HEADLINES = 5;
constexpr int ARTICLE_DATE_STYLE = 8;
constexpr int HEADLINE_DATE_STYLE = 2;
// No category filter: every message naming the league is its news.
constexpr int32_t ALL_MESSAGES = 0;

// Packs a date into one number that sorts in date order: year 12, month 4, day 9 becomes 120409.
// It serves comparisons only; the difference of two such numbers is not a count of days.
int32_t day_number(const CALENDAR_DATE& date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

// Puts the latest day first, then the higher hype, then the higher id. The id settles messages of
// one day and equal hype, so their order does not depend on how they were collected.
bool newer_news(const void* a, const void* b)
{
    const auto* x = static_cast<const MAIL_MESSAGE*>(a);
    const auto* y = static_cast<const MAIL_MESSAGE*>(b);
    if (day_number(x->date) != day_number(y->date))
        return day_number(x->date) > day_number(y->date);
    if (x->hype != y->hype)
        return x->hype > y->hype;
    return x->message_id > y->message_id;
}

std::string breaking_news(PTRARRAY& news)
{
    std::string text;
    TEMPLATES_ENGINE* article = report_template("box_breaking_news_article.tpl");
    if (!article)
        return text;
    for (int32_t i = 0; i < news.count && i < BREAKING_NEWS; ++i) {
        auto* message = static_cast<MAIL_MESSAGE*>(news.get(i));
        // One article template serves the messages in turn. Without this a token not set again
        // would still show the earlier message's value.
        article->clear_token_values();
        KELM_STRING picture, link, caption, subject, body;
        message->get_picture(&picture, &link, &caption);
        article->set_token("IMAGE", picture.is_empty() ? "../images/pixel.gif" : picture.c_str());
        // The blank picture links nowhere.
        article->set_token("URL", link.is_empty() ? "#" : link.c_str());
        // Caption and date are plain text and escaped on the way in, whereas the subject and body
        // below arrive as HTML and go in with set_token.
        article->set_text_token("TAGTITLE", caption.c_str());
        article->set_text_token("DATE", get_date_text(message->date, ARTICLE_DATE_STYLE));
        message->get_subject_html(&subject);
        message->get_body_html(&body);
        article->set_token("TITLE", subject.c_str());
        article->set_token("ARTICLE", body.c_str());
        text += article->get_text();
    }
    return text;
}

// Raises the number before using it, so a counter begun at 0 fills BOX_1 first and a skipped box
// leaves no gap.
void set_box(TEMPLATES_ENGINE* page, int32_t* number, const char* text)
{
    page->set_token(("BOX_" + std::to_string(++*number)).c_str(), text);
}

}  // namespace

// Shows up to count messages from index first: with five messages, first 3 and count 5, the loop
// stops at the list's end after two. A missing template gives an empty string, but a first past
// the end still gives a box, only without lines, so the caller decides whether there is enough
// news.
std::string headlines_box_text(PTRARRAY& news, int32_t first, int32_t count, int32_t league_id,
                               const char* box_template, const char* line_template)
{
    TEMPLATES_ENGINE* box = report_template(box_template);
    TEMPLATES_ENGINE* line = report_template(line_template);
    if (!box || !line)
        return "";
    std::string lines;
    for (int32_t i = first; i < news.count && i < first + count; ++i) {
        auto* message = static_cast<MAIL_MESSAGE*>(news.get(i));
        // A null entry is passed over but still uses up one of the count places.
        if (!message)
            continue;
        line->clear_token_values();
        // A message whose month is 0 has no date to print and gets an empty one.
        line->set_token("DATE", message->date.month > 0 ? get_date_text(message->date, HEADLINE_DATE_STYLE) : "");
        line->set_token("LEAGUE_ID", int_to_text(league_id));
        line->set_token("NEWS_ID", int_to_text(message->message_id));
        KELM_STRING subject;  // escaped, its link marks made anchors
        message->get_subject_html(&subject);
        line->set_token("TITLE", subject.c_str());
        lines += line->get_text();
    }
    box->clear_token_values();
    box->set_token("TITLE", "News");
    box->set_token("TITLE_UPPER", "NEWS");
    box->set_token("NEWS", lines.c_str());
    return box->get_text();
}

// Sets the links in pairs, positions 0 and 1 on the first line, 2 and 3 on the next, so the order
// of the list decides which links stand side by side.
std::string links_box_text(const std::vector<LINK_ENTRY>& links, const char* box_template, const char* line_template)
{
    TEMPLATES_ENGINE* box = report_template(box_template);
    TEMPLATES_ENGINE* line = report_template(line_template);
    if (!box || !line)
        return "";
    std::string lines;
    for (size_t i = 0; i < links.size(); i += 2) {
        line->clear_token_values();
        // Alternates by line, not by link: i of 0, 2 and 4 gives 1, 2 and 1.
        line->set_token("LINE", (i / 2) % 2 == 0 ? "1" : "2");
        line->set_token("LINK_HREF1", links[i].url.c_str());
        line->set_text_token("LINK_TITLE1", links[i].title.c_str());
        if (i + 1 < links.size()) {
            line->set_token("LINK_HREF2", links[i + 1].url.c_str());
            line->set_text_token("LINK_TITLE2", links[i + 1].title.c_str());
        } else {
            line->set_token("LINK_HREF2", "#");  // an odd last link stands alone
        }
        lines += line->get_text();
    }
    box->clear_token_values();
    box->set_token("TITLE", "Links");
    box->set_token("TITLE_UPPER", "LINKS");
    box->set_token("LINES_LINKS", lines.c_str());
    return box->get_text();
}

void collect_league_home_news(int32_t league_id, PTRARRAY* out)
{
    DATABASE::get_league_messages(ALL_MESSAGES, out, league_id);
    sort_news_newest_first(out);
}

void sort_news_newest_first(PTRARRAY* news)
{
    // An empty list makes an empty range. newer_news reads through the entries it compares, so
    // none may be null.
    std::stable_sort(news->data, news->data + news->count, newer_news);
}

// Entries not shown are dropped and the later ones move up. A league without a parent that has
// minor leagues and a waiver period gets all 27 links, which fill 14 lines with the last half
// used; a child league with neither loses four and gets 23.
std::vector<LINK_ENTRY> league_home_links(const LEAGUE& league)
{
    const bool top = league.parent_league_id == 0;
    const bool pool_batters = has_draft_pool_candidates(league, true);
    const bool pool_pitchers = has_draft_pool_candidates(league, false);
    // A false shown removes the entry, while a true unwritten keeps it with a dead link. Rows that
    // give only three values have unwritten false.
    const struct {
        const char* title;
        const char* ending;
        bool shown;
        bool unwritten = false;  // no page: the entry keeps its place and links nowhere
    } table[] = {
        {"News", "_news.html", true},
        {"Batting Report", "_batting_report.html", true},
        {"Major Transactions", "_transactions_0_0.html", true},
        {"Pitching Report", "_pitching_report.html", true},
        {"All Transactions", "_all_transactions_0_0.html", true},
        {"Fielding Report", "_fielding_report.html", true},
        {"Injuries", "_injuries.html", true},
        {"'Under The Knife'", "_injuries_report.html", true},
        {"Draft Log", "_draft_log_0.html", true},
        {"Schedule Grid", "_schedule_grid.html", true},
        {"Free Agents", "_free_agents_report_0.html", true},
        {"Rookie Draft Pool B.", "_rookie_draft_pool_batter_report.html", true, !pool_batters},
        {"Upcoming Free Agents", "_upcoming_free_agents_report_0.html", true},
        {"Rookie Draft Pool P.", "_rookie_draft_pool_pitcher_report.html", true, !pool_pitchers},
        {"Available Coaches", "_available_coaches_page.html", true},
        {"Team Power Rankings", "_team_power_rankings_page.html", true},
        {"Team vs Team", "_team_vs_team.html", true},
        {"Top Prospects", "_top_prospects.html", top},
        {"Top Performances", "_top_game_performances.html", true},
        {"Top Players", "_top_players_page.html", true},
        {"Trading Block", "_trading_block.html", true},
        {"Pos. Strength/Teams", "_positional_strength_overview_teams.html", true},
        {"Pos. Strength/Pos.", "_positional_strength_overview_positions.html", true},
        {"Financial Report", "_financial_report.html", top},
        {"Top Systems", "_top_minor_league_systems.html", league.has_minor_leagues()},
        {"Waiver Wire", "_waiver_wire_block.html", league.rules_waiver_period_length > 0},
        {"Preseason Predictions", "_preseason_prediction_report.html", true},
    };
    // The endings begin with an underscore and are joined straight on: league 100 and _news.html
    // give ../leagues/league_100_news.html.
    const std::string stem = "../leagues/league_" + std::to_string(league.league_id);
    std::vector<LINK_ENTRY> links;
    // The list keeps its fixed order and places. An empty draft pool has no
    // page to open (its writer makes none), so its entries point nowhere, as
    // the blank picture of an article does, rather than at a missing file.
    for (const auto& entry : table)
        if (entry.shown)
            links.emplace_back(entry.title, entry.unwritten ? "#" : (stem + entry.ending).c_str());
    return links;
}

// Returns the page's file name even when no page was made, so only written tells success from
// failure. It is set false first to cover the early return, and may be null for a caller that does
// not ask.
KELM_STRING make_league_home_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_home.html").c_str());
    g_report_box_text.set("");
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("league_home_page.tpl") : nullptr;
    // A missing league ends here as well as a missing template, since both leave page null. This
    // exit does not pass through finish_league_report_page, so the templates are cleared here when
    // they are not to be kept.
    if (!page) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    PTRARRAY news;  // the messages are not owned
    collect_league_home_news(league_id, &news);

    fill_league_page_header(page, "Home", league);
    page->set_token("TITLE", "Home");
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    page->set_token("LEAGUE_ID", int_to_text(league_id));
    page->set_text_token("LONG_TITLE_UPPER", (std::string(league->name.c_str()) + " HOME").c_str());
    // Without news only the title is set, and breaking_news is not called.
    if (news.count == 0) {
        page->set_token("BREAKING_NEWS_TITLE", "NO NEWS YET!");
    } else {
        page->set_token("BREAKING_NEWS_TITLE", "BREAKING NEWS");
        page->set_token("BREAKING_NEWS", breaking_news(news).c_str());
    }
    for (int32_t category = 0; category < LEADER_BOX_CATEGORIES; ++category) {
        // The result is not looked at: a box that could not be made leaves the shared text empty,
        // and its token is set to that. The number follows the category, so category 4 stays
        // LEADER5 whichever boxes are missing.
        get_leader_box(league_id, true, category);
        page->set_token(("LEADER" + std::to_string(category + 1)).c_str(), g_report_box_text.c_str());
    }
    get_yesterdays_games_table(league_id);
    page->set_token("YESTERDAYS_GAMES", g_report_box_text.c_str());
    get_todays_games_table(league_id);
    page->set_token("TODAYS_GAMES", g_report_box_text.c_str());

    // These boxes are numbered as they come. With more than three messages the headlines are
    // BOX_1, the links BOX_2 and the first sub-league BOX_3; with three or fewer the links move up
    // to BOX_1.
    int32_t box = 0;
    if (news.count > BREAKING_NEWS)
        set_box(page, &box,
                headlines_box_text(news, BREAKING_NEWS, HEADLINES, league_id, "box_headlines.tpl", "box_headlines_line.tpl")
                    .c_str());
    set_box(page, &box, links_box_text(league_home_links(*league), "box_links.tpl", "box_links_line.tpl").c_str());
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        add_league_standings_box(s, league_id);
        set_box(page, &box, g_report_box_text.c_str());
    }
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_home_page");
    if (written)
        *written = whole;
    return file_name;
}
