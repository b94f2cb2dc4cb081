// The league history's awards index (the award-winner pages of every
// sub-league and the Hall of Fame) and its Hall of Fame register.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/number_texts.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_texts.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Null when there is no database, no world or no such league. Both page writers then return false
// before anything goes to the file.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// Clears the shared line template before filling it, so nothing from the previous link remains.
// The file name goes in with set_token, the visible words with set_text_token.
void add_link(DATA_FILE* file, TEMPLATES_ENGINE* line, const std::string& link, const std::string& text)
{
    line->clear_token_values();
    line->set_token("LINK", link.c_str());
    line->set_text_token("TEXT", text.c_str());
    line->append_buffer_to_file(file);
}

// The league's Hall of Famers who batted (pitchers false) or pitched there,
// by name.
std::vector<PLAYER*> hall_of_famers(const LEAGUE& league, bool pitchers)
{
    // The pointers are borrowed from the database's player list, so the result is good only while
    // those players exist.
    std::vector<PLAYER*> found;
    for (int32_t i = 0; current_database && i < current_database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(i));
        // The position test works as a switch: with pitchers true a pitcher gives true != true and
        // is kept, while a shortstop gives false != true and is skipped. With pitchers false it is
        // the other way round, so no player appears in both tables.
        if (!player || !player->hall_of_fame || (player->position == POSITION_PITCHER) != pitchers ||
            !player->has_stats_in_league(league.league_id))
            continue;
        found.push_back(player);
    }
    // The stable sort leaves players who compare as equal in database order, so the page comes out
    // the same from run to run.
    std::stable_sort(found.begin(), found.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_persons_by_name_in_list(a, b, 0) < 0;
    });
    return found;
}

}  // namespace

bool add_history_league_awards_index(DATA_FILE* file, int32_t league_id)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    TEMPLATES_ENGINE* line = report_template("history_league_awards_index_line.tpl");
    const std::string L = history_ld(league_id);
    for (int32_t i = 0; i < league->sub_leagues.count; ++i) {
        const SUB_LEAGUE* sub = league->get_sub_league(i);
        // A missing sub-league gets no links, but its index is still used up, so the file names of
        // those after it do not shift.
        if (!sub)
            continue;
        // The award-winner pages are named by the sub-league's position in
        // the list, as the history pages are asked for.
        const std::string tail = L + "_" + history_ld(i) + ".html";
        const std::string name = sub->name.c_str();
        add_link(file, line, "sl_award_winners_" + tail, name + " Award Winners");
        // The award's name comes from the league and the leading name from the sub-league, so all
        // sub-leagues share one award name while the file name stays fixed.
        add_link(file, line, "sl_golden_glove_award_winners_" + tail,
                 name + " " + league->defense_award_name.c_str() + " Winners");
        // The custom award gets a link only when the league has named it, which makes two or three
        // links for each sub-league.
        if (!league->custom_award_name.is_empty())
            add_link(file, line, "sl_custom_award_winners_" + tail,
                     name + " " + league->custom_award_name.c_str() + " Winners");
    }
    // Written once and outside the loop, so a league without sub-leagues still gets this link.
    add_link(file, line, "league_" + L + "_hall_of_fame_inductees.html", "Hall of Fame Inductees");
    return !file->has_error();
}

bool add_history_hall_of_fame(DATA_FILE* file, int32_t league_id)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    // Writes a template that takes no values. Tokens are cleared first so that none set elsewhere
    // show up in a header or footer.
    auto append = [&](const char* name) {
        TEMPLATES_ENGINE* engine = report_template(name);
        engine->clear_token_values();
        engine->append_buffer_to_file(file);
    };
    // One count for both tables: with three batters on rows 0, 1 and 2, the first pitcher is row 3
    // and gets no class.
    int32_t written = 0;
    append("history_league_hall_of_fame_batters_header.tpl");
    TEMPLATES_ENGINE* line = report_template("history_league_hall_of_fame_batters_line.tpl");
    for (PLAYER* player : hall_of_famers(*league, false)) {
        // Fills batting_totals with the regular-season career in this league, so it has to come
        // before the totals are read. The reference is used up within this pass of the loop.
        player->calc_career_batting_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
        const BATTING_STATS& b = player->batting_totals;
        // Needed because CLASS is set on every other row only; without the clearing it could carry
        // over to the next one.
        line->clear_token_values();
        line->set_token("Player_ID", history_ld(player->id).c_str());
        line->set_text_token("Player_Name", player->get_full_name(false).c_str());
        // The years are the player's own career fields, whereas the figures beside them are
        // calculated for this league.
        line->set_token("From-To", history_from_to(player->career_first_year, player->career_last_year).c_str());
        // Whole-number columns share one loop: each pair is a token name and its value. A new
        // column needs a pair here and the same token in the line template. The averages below
        // have their own calls because they need a different number format.
        const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"AB", b.ab}, {"R", b.r},   {"H", b.h},
                                                          {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi},
                                                          {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
        for (const auto& [name, value] : counts)
            line->set_token(name, history_ld(value).c_str());
        line->set_token("AVG", average_to_text_3(b.avg));
        line->set_token("OBP", average_to_text_3(b.obp));
        line->set_token("SLG", average_to_text_3(b.slg));
        line->set_token("OPS", average_to_text_3(b.ops));
        line->set_token("VORP", double_to_text_1(b.vorp));
        if (written++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    // Header and footer are written whether or not a player was found, so an empty group still
    // gives a complete table.
    append("history_league_hall_of_fame_batters_footer.tpl");
    append("history_league_hall_of_fame_pitchers_header.tpl");
    // The same variable now points to the pitchers' line template; this has to happen before the
    // loop, which fills other tokens than the batters' did.
    line = report_template("history_league_hall_of_fame_pitchers_line.tpl");
    // The alternation runs on from the batters' table.
    for (PLAYER* player : hall_of_famers(*league, true)) {
        // As with the batters, the calculation has to come first, since it fills the
        // pitching_totals read on the next line.
        player->calc_career_pitching_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0);
        const PITCHING_STATS& p = player->pitching_totals;
        line->clear_token_values();
        line->set_token("Player_ID", history_ld(player->id).c_str());
        line->set_text_token("Player_Name", player->get_full_name(false).c_str());
        line->set_token("From-To", history_from_to(player->career_first_year, player->career_last_year).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},     {"L", p.l},   {"G", p.g},
                                                          {"CG", p.cg},   {"SHO", p.sho}, {"SV", p.s},
                                                          {"H", p.ha},    {"ER", p.er}, {"BB", p.bb},
                                                          {"SO", p.k}};
        for (const auto& [name, value] : counts)
            line->set_token(name, history_ld(value).c_str());
        // The percentage is worked out here from wins and losses, while ERA and VORP are taken
        // ready-made from the totals.
        line->set_token("Pct", average_to_text_3(history_win_pct(p.w, p.l)));
        line->set_token("ERA", double_to_text_2(p.era));
        line->set_token("IP", history_innings_text(p.ip, p.ipf).c_str());
        line->set_token("VORP", double_to_text_1(p.vorp));
        if (written++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    append("history_league_hall_of_fame_pitchers_footer.tpl");
    // The result covers both tables: an error in any write that the file still reports here turns
    // it into false.
    return !file->has_error();
}
