#pragma once
// Every page of a league's history section, in the order and with the
// arguments the report set asks for them (test and benchmark code): the
// start page, the league's indexes and letters, the leaderboards of every
// category and statistic, awards and accomplishments, each club's pages and
// seasons, and each sub-league's seasons. The returned names in order.

#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "reports/history/history_leaderboards.h"
#include "reports/history/history_report.h"

inline std::vector<std::string> write_history_section(const LEAGUE& league)
{
    std::vector<std::string> names;
    // As the report set does: the leaderboard lists once for the section.
    const HISTORY_LEADERS_RUN leaders_run;
    const int32_t L = league.league_id;
    auto page = [&](const char* letter, int32_t type, int32_t league_id, int32_t sl, int32_t division, int32_t team,
                    int32_t year, int32_t a, int32_t b, int32_t c) {
        names.push_back(make_history_report(letter, type, league_id, sl, division, team, year, a, b, c).c_str());
    };
    const int32_t first_year = league.get_first_history_year(), last_year = league.season_year;
    const int32_t sub_leagues = league.sub_leagues.count;
    page(nullptr, 52, -1, -1, -1, -1, -1, 0, 0, -1);
    for (int32_t type : {60, 75, 85, 86})
        page(nullptr, type, L, -1, -1, -1, -1, 0, 0, -1);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const char text[] = {letter, '\0'};
        for (int32_t type : {61, 62, 63})
            page(text, type, L, -1, -1, -1, -1, 0, 0, -1);
    }
    const int32_t stat_ranges[][2] = {{101, 120}, {201, 224}, {301, 315}};
    for (int32_t category = 0; category <= 11; ++category) {
        for (int32_t s = 0; s < sub_leagues; ++s)
            page(nullptr, 54, L, s, -1, -1, -1, category, 0, -1);
        for (const auto& range : stat_ranges)
            for (int32_t n = range[0]; n <= range[1]; ++n) {
                page(nullptr, 55, L, -1, -1, -1, -1, category, n, -1);
                page(nullptr, 56, L, -1, -1, -1, -1, category, n, -1);
            }
    }
    const int32_t team_ranges[][2] = {{401, 404}, {501, 512}, {601, 612}};
    for (const auto& range : team_ranges)
        for (int32_t n = range[0]; n <= range[1]; ++n)
            for (int32_t s = 0; s < sub_leagues; ++s)
                page(nullptr, 87, L, s, -1, -1, -1, 1, n, -1);
    page(nullptr, 57, L, -1, -1, -1, -1, 0, 0, -1);
    for (int32_t kind = 1; kind <= 11; ++kind)
        page(nullptr, 58, L, -1, -1, -1, -1, 0, 0, kind);
    page(nullptr, 59, L, -1, -1, -1, -1, 0, 0, -1);
    page(nullptr, 53, L, -1, -1, -1, -1, 0, 0, -1);
    for (int32_t i = 0; current_database && i < current_database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(current_database->teams.get(i));
        if (!team || team->league_id != L)
            continue;
        for (int32_t type : {76, 78, 79, 80, 81, 82, 83, 84})
            page(nullptr, type, -1, -1, -1, team->team_id, -1, 0, 0, -1);
        for (int32_t year = first_year; year <= last_year; ++year)
            page(nullptr, 77, -1, -1, -1, team->team_id, year, 0, 0, -1);
    }
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        for (int32_t year = first_year; year <= last_year; ++year) {
            for (int32_t type = 64; type <= 70; ++type)
                page(nullptr, type, L, s, -1, -1, year, 0, 0, -1);
            for (int32_t d = 0; sub && d < sub->divisions.count; ++d)
                page(nullptr, 71, L, s, d, -1, year, 0, 0, -1);
        }
        for (int32_t type : {72, 74, 73})
            page(nullptr, type, L, s, -1, -1, -1, 0, 0, -1);
    }
    return names;
}
