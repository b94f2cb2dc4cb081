/*
 * Extends the team tests' world with a scratch league folder and with short helpers for writing
 * input files, reading exported ones and filling the world with named records. Files go through
 * the import_export folder below root, and the helpers take bare file names. Message boxes are
 * collected in a list outside the fixture, which sees them only while a test has installed the
 * recorder as handler.
 */
#pragma once
// A small game for the exchange-file tests (test code only): the team
// tests' world with a league folder of its own below the test's home, whose
// import_export folder the files go to.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team_test_world.h"
#include "platform/folder.h"

// The texts of the message boxes shown while the recorder is the handler.
inline std::vector<std::string>& exchange_message_boxes()
{
    // One list for the whole process. Neither the recorder nor the fixture empties it, so a test
    // that counts boxes should clear it first.
    static std::vector<std::string> boxes;
    return boxes;
}

inline int record_exchange_message_box(const char*, const char* text, int, const char*, const char*, int)
{
    // A null text is stored as an empty string, since building a std::string from null is
    // undefined.
    exchange_message_boxes().push_back(text ? text : "");
    return 0;
}

class ExchangeTestWorld : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        root = make_scratch_test_folder("exchange");
        auto* folder = new FOLDER;
        ASSERT_TRUE(folder->set_path_if_exists(root.string().c_str()));
        // The database holds the folder from here on, and TearDown deletes it.
        database->league_folder = folder;
        league->league_level = 1;
        league->season_year = 2020;
    }

    void TearDown() override
    {
        // Deleted and set to null before the base class tears down, so that the base never meets a
        // dangling pointer.
        delete database->league_folder;
        database->league_folder = nullptr;
        TeamTestWorld::TearDown();
        // With an error code the removal does not throw, so a leftover file cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string path(const char* name) const { return (root / "import_export" / name).string(); }

    std::vector<std::string> read_lines(const char* name) const
    {
        std::ifstream in(path(name));
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    // The data lines (not comments) of an exported file.
    std::vector<std::string> data_lines(const char* name) const
    {
        std::vector<std::string> lines;
        // A single leading '/' is enough for a line to count as a comment.
        for (const std::string& line : read_lines(name))
            if (!line.empty() && line[0] != '/')
                lines.push_back(line);
        return lines;
    }

    void write_file(const char* name, const std::string& text) const
    {
        // An output stream does not create missing folders, so this comes first.
        std::filesystem::create_directories(root / "import_export");
        std::ofstream(path(name)) << text;
    }

    // Splits at each comma and keeps empty fields: "a,,b" gives three parts, "a," gives two and an
    // empty line gives one. Quotes have no special meaning.
    static std::vector<std::string> fields(const std::string& line)
    {
        std::vector<std::string> out;
        size_t start = 0;
        for (;;) {
            const size_t end = line.find(',', start);
            out.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                return out;
            start = end + 1;
        }
    }

    TEAM* named_team(const char* name, const char* nickname)
    {
        TEAM* team = add_team(league->league_id);
        team->name.set(name);
        team->nickname.set(nickname);
        team->level = 1;
        return team;
    }

    PLAYER* named_player(const char* last, const char* first_name, int position = 3)
    {
        PLAYER* player = add_player(position);
        player->set_last_name(database, last);
        player->set_first_name(database, first_name);
        return player;
    }

    // A new sub-league of the league holding one new division.
    static DIVISION* add_division(LEAGUE* to, const char* sub_name, const char* sub_abbr, const char* name)
    {
        auto* sub = new SUB_LEAGUE;
        // The count is taken before the add, so the id equals the new entry's index: 0 for the
        // first sub-league, 1 for the second.
        sub->id = to->sub_leagues.count;
        sub->name.set(sub_name);
        sub->abbr.set(sub_abbr);
        to->sub_leagues.add(sub);
        auto* added = new DIVISION;
        // The sub-league is new, so its only division has index 0.
        added->id = 0;
        added->name.set(name);
        sub->divisions.add(added);
        return added;
    }

    // Every batting and pitching rating of the player at the value.
    static void rate_evenly(PLAYER* player, uint8_t value)
    {
        // Covers the left, right, talent and overall groups alike, so the result does not depend
        // on which group an export reads.
        for (BATTING_RATINGS* group : {&player->internal_batting_ratings_vsl, &player->internal_batting_ratings_vsr,
                                       &player->internal_batting_ratings_talent,
                                       &player->internal_batting_ratings_overall}) {
            group->contact = group->gap = group->eye = group->strikeouts = group->babip = group->hp = value;
            group->power = value;
        }
        for (PITCHING_RATINGS* group :
             {&player->internal_pitching_ratings_vsl, &player->internal_pitching_ratings_vsr,
              &player->internal_pitching_ratings_talent, &player->internal_pitching_ratings_overall})
            group->control = group->movement = group->stuff = value;
    }

    std::filesystem::path root;
};
