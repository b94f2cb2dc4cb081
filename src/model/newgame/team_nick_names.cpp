// Club nicknames drawn from the user's team_nick_names.txt.

#include <cctype>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/team_identity.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

constexpr const char* NICK_NAMES_FILE = "team_nick_names.txt";
constexpr int32_t NICK_NAME_SIZE = 256;  // 255 characters and the end
constexpr char TEXT_FILE_ESCAPE = 0x01;  // the reader's mark around characters beyond 8 bits

// The length of the text reader's mark for characters beyond 8 bits at the
// text (an escape byte, groups of a comma and four hex digits, an escape
// byte); 0 when the escape byte starts no such mark.
size_t escaped_run_length(const char* text)
{
    size_t n = 1;
    while (text[n] == ',') {
        for (size_t k = 1; k <= 4; ++k)
            if (!std::isxdigit(static_cast<unsigned char>(text[n + k])))
                return 0;
        n += 5;
    }
    return n > 1 && text[n] == TEXT_FILE_ESCAPE ? n + 1 : 0;
}

// The file is the user's: a line is cut to 255 characters and loses its
// control characters; a line left empty or blank is skipped.
std::string clean_nick_name(const char* piece)
{
    std::string line;
    bool blank = true;
    for (const char* c = piece; *c;) {
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == TEXT_FILE_ESCAPE) {
            const size_t run = escaped_run_length(c);
            line.append(c, run);
            blank = blank && run == 0;
            c += run > 0 ? run : 1;
            continue;
        }
        if (byte >= 0x20 && byte != 0x7F) {
            line += *c;
            blank = blank && *c == ' ';
        }
        ++c;
    }
    return blank ? std::string() : line;
}

std::vector<std::string> read_nick_names(const DATABASE* database)
{
    std::vector<std::string> lines;
    TEXT_FILE* file = open_database_table(database, NICK_NAMES_FILE);
    if (!file)
        return lines;
    char piece[NICK_NAME_SIZE];
    char rest[NICK_NAME_SIZE];
    while (file->read_line(piece, NICK_NAME_SIZE)) {
        while (file->line_cut && file->read_line(rest, NICK_NAME_SIZE)) {
        }
        std::string line = clean_nick_name(piece);
        if (!line.empty())
            lines.push_back(line);
    }
    close_text_file(&file);
    if (lines.empty())
        add_to_log_file("assign_team_nick_names", "team_nick_names.txt holds no nickname; nicknames kept");
    return lines;
}

}  // namespace

void DATABASE::assign_team_nick_names(int32_t league_id, KELM_STRING* nickname)
{
    std::vector<std::string> lines = read_nick_names(this);
    if (lines.empty())
        return;
    if (nickname) {
        nickname->set(lines[size_t(random_1_to_n(int32_t(lines.size())) - 1)].c_str());
        return;
    }
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    PTRARRAY teams;
    list_league_teams(this, *league, &teams);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team)
            continue;
        if (keeps_name_and_city(*team)) {
            team->city_placement[0] = 0;
            team->city_placement[1] = 0;
            continue;
        }
        // A list that runs dry leaves the remaining clubs their nicknames.
        if (lines.empty())
            continue;
        const size_t drawn = size_t(random_1_to_n(int32_t(lines.size())) - 1);
        team->nickname.set(lines[drawn].c_str());
        lines.erase(lines.begin() + long(drawn));
    }
}
