/*
 * Writes a league's accomplishments page for one kind and puts each record into words.
 * add_history_accomplishments writes the menu and the table head, then walks the league's records,
 * keeps those accomplishment_on_page accepts and writes a line for each whose player is found.
 * accomplishment_description picks a format by the record's type, gathers the token values and has
 * fill_accomplishment_format put them in. For season feats it recalculates the player's totals, so
 * describing a record changes the state of that player.
 */
#include "reports/history/history_accomplishments.h"

#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_texts.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t KIND_FIRST = 1;
constexpr int32_t KIND_LAST = 11;
constexpr int32_t MILESTONES_PAGE = 10;
constexpr int32_t STREAKS_PAGE = 11;
// Record types and page kinds part ways from 10 on: the streak record has type 17 but is listed on
// page 11, and a record of type 11 is a milestone.
constexpr int32_t STREAK_RECORD = 17;
constexpr int DATE_STYLE = 2;  // MM/DD/YYYY

// Entry 0 is a blank filler so that the page kind is the index without a shift. CAPTIONS is laid
// out the same way, and a new kind needs an entry in both as well as a higher KIND_LAST.
const char* const TITLES[KIND_LAST + 1] = {"",
                                           "3+ HRs",
                                           "6+ Hits",
                                           "15+ Ks",
                                           "Cycles",
                                           "No-Hitters",
                                           "50+ HR Seasons",
                                           "150+ RBI Seasons",
                                           "20+ Win Seasons",
                                           "Triple Crowns",
                                           "Milestones",
                                           "Hitting Streaks"};
const char* const CAPTIONS[KIND_LAST + 1] = {"",        "Home Runs",   "Hits",        "Strikeouts",
                                             "Cycles",  "No-Hitters",  "HR Seasons",  "RBI Seasons",
                                             "Win Seasons", "Triple Crowns", "Milestones", "Hitting Streaks"};

KELM_STRING& kind_text(int32_t kind, KELM_STRING& text, const char* const* texts)
{
    // Emptied first, so kind 0 and an unknown kind both hand back an empty text whatever the
    // caller's object held.
    text.empty();
    if (kind == 0)
        return text;
    if (kind < KIND_FIRST || kind > KIND_LAST) {
        error_msgbox("get_accomplishments_title - unknown accomplishment_type");
        return text;
    }
    text.set(texts[kind]);
    return text;
}

// The team's name in the season, without nickname; empty for no team.
std::string team_name(int32_t team_id, int32_t year)
{
    // An id of 0 or less means no team and is not looked up. The year matters because the name is
    // asked for as it was in that season.
    const TEAM* team = team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
    return team ? team->get_name_in_year(year, false) : "";
}

std::string n(int32_t value)
{
    return std::to_string(value);
}

// Indexed by record type minus 10, so the seven entries serve types 10 to 16: type 12 takes entry
// 2, " Runs Batted In". Each begins with a blank because the number is put directly in front of
// it.
const char* const MILESTONE_UNITS[] = {" Hits", " Home Runs", " Runs Batted In", " Runs Scored", " Wins",
                                       " Strikeouts", " Saves"};

}  // namespace

KELM_STRING& get_accomplishments_title(int32_t kind, KELM_STRING& text)
{
    return kind_text(kind, text, TITLES);
}

KELM_STRING& accomplishment_value_caption(int32_t kind, KELM_STRING& text)
{
    return kind_text(kind, text, CAPTIONS);
}

bool accomplishment_on_page(int32_t record_kind, int32_t page_kind)
{
    // Page 10 takes types 10 to 16 and anything above 17, page 11 takes type 17 alone, and pages 1
    // to 9 take the type equal to their own number.
    if (page_kind == MILESTONES_PAGE)
        return record_kind >= MILESTONES_PAGE && record_kind != STREAK_RECORD;
    if (page_kind == STREAKS_PAGE)
        return record_kind == STREAK_RECORD;
    return record_kind == page_kind;
}

std::string fill_accomplishment_format(const char* format, const ACCOMPLISHMENT_TOKEN* tokens, int32_t count)
{
    std::string out;
    // A null format ends the loop at once and gives an empty string.
    for (const char* p = format; p && *p;) {
        const ACCOMPLISHMENT_TOKEN* match = nullptr;
        size_t match_length = 0;
        if (*p == '%')
            for (int32_t i = 0; i < count; ++i) {
                const size_t length = std::strlen(tokens[i].name);
                // The strict comparison keeps the longest name. At "%hr" the token "h" matches
                // with length 1, then "hr" replaces it with length 2, whichever stands first in
                // the list. Of two equal names the first wins, and an empty name cannot match.
                if (length > match_length && std::strncmp(p + 1, tokens[i].name, length) == 0)
                    match = &tokens[i], match_length = length;
            }
        if (!match) {
            // Reached for plain characters and also for a "%" that no token follows, which is
            // copied as it is.
            out += *p++;
            continue;
        }
        out += match->value;
        // Steps over the "%" and the name, so "%hr" moves on by 3. The value went straight to the
        // output and is not scanned again.
        p += 1 + match_length;
    }
    return out;
}

std::string accomplishment_description(const LEAGUE_ACCOMPLISHMENT& record, int32_t league_id)
{
    const int32_t kind = record.type;
    const int32_t year = record.season_year;
    // The meaning of these figures depends on the kind. For kind 1 they are hits, at-bats, home
    // runs and runs batted in; for kinds 3 and 5 the third is strikeouts, and the fourth is part
    // of the innings for kind 3 but the perfect-game mark for kind 5.
    const int32_t v1 = record.value, v2 = record.value_2, v3 = record.value_3, v4 = record.value_4;
    const std::string team = team_name(record.team_id, year);
    // The opponent of a game feat is kept with the record's last figure.
    const std::string opponent = team_name(record.value_5, year);
    std::vector<ACCOMPLISHMENT_TOKEN> tokens = {{"t", team}, {"ot", opponent}};
    const char* format = "";
    std::string built;
    switch (kind) {
    case 1:
        format = "%hr Home Runs, %h for %ab, %rbi RBI versus %ot while playing for %t";
        tokens.insert(tokens.end(), {{"hr", n(v3)}, {"h", n(v1)}, {"ab", n(v2)}, {"rbi", n(v4)}});
        break;
    case 2:
    case 4:
        // Without a home run the format leaves that phrase out. The "hr" token is still supplied,
        // and a token the format does not name has no effect.
        format = v3 != 0 ? "%h Hits in %ab AB, %hr HR and %rbi RBI versus %ot while playing for %t"
                         : "%h Hits in %ab AB, %rbi RBI versus %ot while playing for %t";
        tokens.insert(tokens.end(), {{"hr", n(v3)}, {"h", n(v1)}, {"ab", n(v2)}, {"rbi", n(v4)}});
        break;
    case 3:
    case 5:
        built = "%k K, %bb BB and %ip IP versus %ot while playing for %t";
        if (kind == 5 && v4 != 0)
            built += " (PERFECT GAME)";
        // Taken after the suffix is added, since appending may move the string's buffer. built is
        // declared outside the switch because format still points into it at the final call.
        format = built.c_str();
        tokens.insert(tokens.end(),
                      {{"ip", kind == 3 ? history_innings_text(v1, v4) : n(v1)}, {"bb", n(v2)}, {"k", n(v3)}});
        break;
    case 6:
    case 7:
    case 9: {
        // The figure that earned the record leads: runs batted in for kind 7, home runs for kinds
        // 6 and 9.
        format = kind == 7 ? "%rbi RBI, %avg/%obp/%slg, %hr Home Runs and %r Runs in %ab AB, %v VORP"
                           : "%hr Home Runs, %avg/%obp/%slg, %rbi RBI and %r Runs in %ab AB, %v VORP";
        PLAYER* player = current_database ? current_database->get_player(record.player_id) : nullptr;
        // An unknown player gives an empty description, not a sentence with its tokens unfilled.
        if (!player)
            return "";
        // Has to run before batting_totals is read below, as it fills those totals for the
        // record's season and league.
        player->calc_batting_stats_for_year(year, league_id, 0, -1, 0);
        const BATTING_STATS& b = player->batting_totals;
        tokens.insert(tokens.end(), {{"hr", n(b.hr)},
                                     {"rbi", n(b.rbi)},
                                     {"r", n(b.r)},
                                     {"ab", n(b.ab)},
                                     {"v", decimal_to_text(1, b.vorp)},
                                     {"avg", decimal_to_text(3, b.avg)},
                                     {"obp", decimal_to_text(3, b.obp)},
                                     {"slg", decimal_to_text(3, b.slg)}});
        break;
    }
    case 8: {
        format = "%w-%l, %era ERA, %ip IP, %bb BB and %k K";
        PLAYER* player = current_database ? current_database->get_player(record.player_id) : nullptr;
        if (!player)
            return "";
        player->calc_pitching_stats_for_year(year, league_id, 0, -1, 0);
        const PITCHING_STATS& p = player->pitching_totals;
        tokens.insert(tokens.end(), {{"w", n(p.w)},
                                     {"l", n(p.l)},
                                     {"era", decimal_to_text(2, p.era)},
                                     {"ip", history_innings_text(p.ip, p.ipf)},
                                     {"bb", n(p.bb)},
                                     {"k", n(p.k)}});
        break;
    }
    // Milestones and streaks share one sentence: type 10 with a value of 3000 gives "3000 Hits,
    // while playing for" and the team. For any other type the format stays empty, and so does the
    // result.
    default:
        if (kind >= 10 && kind <= 16) {
            format = "%n, while playing for %t";
            tokens.push_back({"n", n(v1) + MILESTONE_UNITS[kind - 10]});
        } else if (kind == STREAK_RECORD) {
            format = "%n, while playing for %t";
            tokens.push_back({"n", n(v1) + " Games"});
        }
        break;
    }
    return fill_accomplishment_format(format, tokens.data(), int32_t(tokens.size()));
}

bool add_history_accomplishments(DATA_FILE* file, int32_t league_id, int32_t kind)
{
    if (!file)
        return false;
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return false;
    // An unknown page kind falls back to the first page here, so the title and caption calls below
    // do not raise the error box.
    if (kind < KIND_FIRST || kind > KIND_LAST)
        kind = KIND_FIRST;
    TEMPLATES_ENGINE* text = report_template("history_league_accomplishment_menu_text.tpl");
    TEMPLATES_ENGINE* link = report_template("history_league_accomplishment_menu_link.tpl");
    TEMPLATES_ENGINE* delim = report_template("history_league_accomplishment_menu_delim.tpl");
    std::string menu;
    for (int32_t i = KIND_FIRST; i <= KIND_LAST; ++i) {
        // The text gathered so far tells whether a delimiter is due, which puts one between two
        // items and none before the first.
        if (!menu.empty()) {
            delim->clear_token_values();
            menu += delim->get_text();
        }
        KELM_STRING title;
        get_accomplishments_title(i, title);
        // The page being written appears in its own menu as plain text; the other ten kinds use
        // the link template and need the two ids.
        TEMPLATES_ENGINE* item = i == kind ? text : link;
        item->clear_token_values();
        if (i != kind) {
            item->set_token("LEAGUE_ID", history_ld(league_id).c_str());
            item->set_token("Accomplishment_ID", history_ld(i).c_str());
        }
        item->set_text_token("Accomplishment", title.c_str());
        menu += item->get_text();
    }
    TEMPLATES_ENGINE* start = report_template("history_league_accomplishment_start.tpl");
    start->clear_token_values();
    start->set_token("SUB_MENU", menu.c_str());
    start->set_token("ALIGN", "l");
    KELM_STRING caption;
    start->set_text_token("VALUE_CAPTION", accomplishment_value_caption(kind, caption).c_str());
    start->append_buffer_to_file(file);

    TEMPLATES_ENGINE* line = report_template("history_league_accomplishment_line.tpl");
    int32_t written = 0;
    for (int32_t i = 0; i < league->accomplishments.count; ++i) {
        const auto* record = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(i));
        if (!record || !accomplishment_on_page(record->type, kind))
            continue;
        const PLAYER* player = current_database->get_player(record->player_id);
        if (!player)
            continue;
        // The same engine serves every row, and DATE and CLASS are set on some rows only. Without
        // this a row could show the values of the row before.
        line->clear_token_values();
        line->set_token("PLAYER_ID", history_ld(player->id).c_str());
        line->set_text_token("PLAYER_NAME", player->get_full_name(false).c_str());
        // Season feats, types 6 to 9, show their year. The others show the day when it is set, and
        // leave DATE without a value when it is not.
        if (record->type >= 6 && record->type <= 9)
            line->set_token("DATE", history_hd(record->season_year).c_str());
        else if (record->date.is_set())
            line->set_token("DATE", get_date_text(record->date, DATE_STYLE));
        line->set_token("ALIGN", "l");
        line->set_text_token("VALUE", accomplishment_description(*record, league_id).c_str());
        // Counts written rows, not records, so skipped records do not upset the pattern: rows 0, 2
        // and 4 get class "g", rows 1 and 3 none.
        if (written++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* end = report_template("history_league_accomplishment_end.tpl");
    end->clear_token_values();
    end->append_buffer_to_file(file);
    // A failed write does not stop the loop; the file's error state is asked for once, at the end.
    return !file->has_error();
}
