#pragma once
// The history pages' part of the report test kit (test code only):
//
// add_report_past_seasons(kit, seasons): the small report league gets that
// many finished seasons before its current one, each a history entry with
// its sub-leagues, league totals, a final round between the sub-leagues and
// a champion (the first of them recorded with one sub-league only).
//
// ECHO_TEMPLATES: the installed templates with some replaced by echoes of
// their placeholders (echo_of: "NAME=[%NAME]|..."), so a test reads back
// exactly what a page filled in; the templates folder points there while the
// object lives.
//
// write_history_section(league) (history_section_walk.h): every page of the
// league's history section in the report set's order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/history/history_report.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/testing/history_section_walk.h"
#include "reports/testing/report_test_kit.h"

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

class ECHO_TEMPLATES {
public:
    // The installed templates, with each named one replaced by its text.
    explicit ECHO_TEMPLATES(std::initializer_list<std::pair<const char*, std::string>> templates)
    {
        namespace fs = std::filesystem;
        folder = fs::temp_directory_path() / ("echo_templates_" + std::to_string(::getpid()) + "_" +
                                              std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(folder);
        fs::copy(fs::path(installed_data_path()) / "templates", folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& [name, text] : templates)
            std::ofstream(folder / name, std::ios::binary) << text;
        clear_templates();
        TEMPLATES_ENGINE::set_templates_folder(folder.c_str());
    }
    ~ECHO_TEMPLATES()
    {
        clear_templates();
        TEMPLATES_ENGINE::set_templates_folder((std::filesystem::path(installed_data_path()) / "templates").c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ECHO_TEMPLATES(const ECHO_TEMPLATES&) = delete;
    ECHO_TEMPLATES& operator=(const ECHO_TEMPLATES&) = delete;

    std::filesystem::path folder;
};

// "NAME=[%NAME]|" for each name: the echo text of a template.
inline std::string echo_of(const std::vector<std::string>& placeholders)
{
    std::string text;
    for (const std::string& placeholder : placeholders)
        text += placeholder + "=[%" + placeholder + "]|";
    return text;
}

// "Link1".."LinkN", "SL0".."SLn" and the like.
inline std::vector<std::string> numbered_placeholders(const char* prefix, int32_t from, int32_t to,
                                                      std::vector<std::string> more = {})
{
    for (int32_t i = from; i <= to; ++i)
        more.push_back(prefix + std::to_string(i));
    return more;
}

// The value of NAME in an echo text ("" when it is not there).
inline std::string echoed(const std::string& text, const std::string& name)
{
    const std::string key = name + "=";
    size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
        if (at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_'))
            break;
        ++at;
    }
    if (at == std::string::npos)
        return "";
    const size_t start = at + key.size();
    return text.substr(start, text.find('|', start) - start);
}

inline std::string read_report_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

