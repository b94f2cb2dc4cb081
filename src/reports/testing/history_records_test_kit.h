#pragma once
// The league history record books' part of the report test kit (test code
// only): players of the small report league's database with regular-season
// lines made to measure, and the echoed lines of a page.
//
// RECORD_PLAYERS adds players (retired, not in the Hall of Fame) and their
// batting, pitching and fielding lines of the league; marked(text, "@")
// gives every echo that follows the mark, in page order.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"

class RECORD_PLAYERS {
public:
    RECORD_PLAYERS(DATABASE* database, int32_t league_id, int32_t team_id)
        : database(database), league_id(league_id), team_id(team_id)
    {
    }

    PLAYER* add(const char* first, const char* last, uint8_t position = 7)
    {
        auto* player = new PLAYER;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        player->position = position;
        player->retired = 1;
        database->add_player(player);
        return player;
    }

    BASIC_BATTING_STATS* bat(PLAYER* player, int16_t year, int16_t ab, int16_t h, int16_t hr = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        set_line(line, year);
        line->g = 150;
        line->gs = 150;
        line->pa = ab;
        line->ab = ab;
        line->h = h;
        line->hr = static_cast<uint8_t>(hr);
        player->batting_lines.add(line);
        return line;
    }

    BASIC_PITCHING_STATS* pitch(PLAYER* player, int16_t year, int16_t ip, int16_t ipf, int16_t er)
    {
        auto* line = new BASIC_PITCHING_STATS;
        set_line(line, year);
        line->g = 30;
        line->gs = 30;
        line->ip = ip;
        line->ipf = static_cast<uint8_t>(ipf);
        line->er = er;
        line->bf = static_cast<int16_t>(ip * 4);
        line->ab = static_cast<int16_t>(ip * 3);
        player->pitching_lines.add(line);
        return line;
    }

    BASIC_FIELDING_STATS* field(PLAYER* player, int16_t year, int16_t position, int16_t ip, int16_t po, int16_t e)
    {
        auto* line = new BASIC_FIELDING_STATS;
        set_line(line, year);
        line->position = position;
        line->g = 150;
        line->gs = 150;
        line->ip = ip;
        line->po = po;
        line->a = po;
        line->e = e;
        line->tc = static_cast<int16_t>(2 * po + e);
        player->fielding_lines.add(line);
        return line;
    }

    DATABASE* database;
    int32_t league_id;
    int32_t team_id;

private:
    template <typename LINE>
    void set_line(LINE* line, int16_t year)
    {
        line->year = year;
        line->league_id = league_id;
        line->team_id = team_id;
        line->level_id = 1;
        line->split_id = 1;
    }
};

// Each echo of the page that follows the mark, up to the end of its line.
inline std::vector<std::string> marked(const std::string& text, const std::string& mark)
{
    std::vector<std::string> found;
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        const size_t start = at + mark.size();
        found.push_back(text.substr(start, text.find('\n', start) - start));
    }
    return found;
}
