#pragma once
// The history pages' part of the report test kit (test code only):
//
// add_report_past_seasons(league, seasons) (report_test_kit.h): finished
// seasons of the league before its current one.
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

