#pragma once
// The 1927 tables of the historical import tests (test code only): two AL
// clubs and one NL club, six players (one of a club outside the league, one
// without a club of the season), one opening manager with ten earlier
// seasons, and the 1926 season's history with its World Series; St. Louis's
// franchise has no club in 1927. Also the writers of single rows.

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace historical_tables {

using COLUMNS = std::map<int, std::string>;

// A comma-separated line with the columns given by index; the others empty.
inline std::string line_of(const COLUMNS& columns, int width = 0)
{
    int last = width - 1;
    for (const auto& c : columns)
        last = std::max(last, c.first);
    std::string line;
    for (int i = 0; i <= last; ++i) {
        const auto found = columns.find(i);
        line += (i ? "," : "") + (found == columns.end() ? std::string() : found->second);
    }
    return line;
}

// A Teams row: year, league, club, franchise, division, place, games,
// wins, losses and the full name.
inline std::string teams_row(int year, const char* league, const char* club, const char* franchise, const char* division,
                      int wins, int losses, const char* name, COLUMNS more = {})
{
    more[0] = std::to_string(year);
    more[1] = league;
    more[2] = club;
    more[3] = franchise;
    more[4] = division;
    if (!more.count(6))
        more[6] = std::to_string(wins + losses);
    more[8] = std::to_string(wins);
    more[9] = std::to_string(losses);
    more[40] = name;
    more[41] = std::string(club) + " Park";
    return line_of(more, 44);
}

inline std::string master_row(int n, const char* id, int birth_year, const char* first, const char* last,
                       COLUMNS more = {})
{
    more[0] = std::to_string(n);
    more[1] = id;
    more[4] = std::to_string(birth_year);
    more.emplace(5, "2");
    more.emplace(6, "6");
    more[7] = "USA";
    more[16] = first;
    more[17] = last;
    if (!more.count(25))
        more[25] = "4/12/" + std::to_string(birth_year + 22);
    return line_of(more);
}

inline std::string batting_row(const char* id, int year, const char* club)
{
    return std::string(id) + "," + std::to_string(year) + ",1," + club + ",AL,150,150,540,120,180,30,8,20,100,7,6,80,60,,2,5,,";
}

inline constexpr const char* REQUIRED_TABLES[] = {"Batting.csv",     "Pitching.csv",      "Fielding.csv",
                                           "FieldingOF.csv",  "Fielding2.csv",     "AllstarFull.csv",
                                           "UniNumbers.csv",  "AwardsPlayers.csv", "HallOfFame.csv",
                                           "Master.csv",      "Managers.csv",      "SeriesPost.csv"};

inline bool put(const std::string& folder, const char* name, const std::string& bytes)
{
    FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

inline std::string teams_1927_csv()
{
    std::string text = "yearID,lgID,teamID,franchID,divID\n";
    for (const std::string& row :
         {teams_row(1926, "AL", "NYA", "NYY", "", 91, 63, "New York Yankees"),
          teams_row(1926, "AL", "PHA", "OAK", "", 83, 67, "Philadelphia Athletics"),
          teams_row(1926, "NL", "SLN", "STL", "", 89, 65, "St. Louis Cardinals", {{13, "Y"}, {10, "Y"}}),
          teams_row(1926, "NL", "PIT", "PIT", "", 84, 69, "Pittsburgh Pirates"),
          teams_row(1927, "AL", "NYA", "NYY", "", 110, 44, "New York Yankees"),
          teams_row(1927, "AL", "PHA", "OAK", "", 91, 63, "Philadelphia Athletics"),
          teams_row(1927, "NL", "PIT", "PIT", "", 94, 60, "Pittsburgh Pirates")})
        text += row + "\n";
    return text;
}

// Every table the import of 1927 with its complete history reads; false
// when a file could not be written.
inline bool write_1927_tables(const std::string& folder)
{
    bool written = true;
    for (const char* name : REQUIRED_TABLES)
        written = written && put(folder, name, "");
    written = written && put(folder, "Teams.csv", teams_1927_csv());
    // The World Series: the clubs in columns 2 and 4, their wins in 5 and 6.
    written = written && put(folder, "SeriesPost.csv",
                             "yearID,round,teamID1,lgID1,teamID2,wins1,wins2\n"
                             "1902,WS,PIT,NL,NYA,1,1\n"
                             "1925,WS,SLN,NL,NYA,4,3\n"
                             "1926,WS,PIT,NL,NYA,3,4\n");
    std::string batting = "playerID,yearID,stint,teamID\n";
    for (const char* row : {"ruthba01,1927,NYA", "gehrilo01,1927,NYA", "simmoal01,1927,PHA", "wanerpa01,1927,PIT",
                            "hornsro01,1927,NY1", "oldtimer01,1920,NYA"}) {
        const std::string text = row;
        const size_t first = text.find(','), second = text.rfind(',');
        batting += batting_row(text.substr(0, first).c_str(), std::stoi(text.substr(first + 1, second - first - 1)),
                               text.substr(second + 1).c_str()) +
                   "\n";
    }
    written = written && put(folder, "Batting.csv", batting);
    std::string master = "lahmanID,playerID,managerID\n";
    master += master_row(1, "ruthba01", 1895, "Babe", "Ruth") + "\n";
    master += master_row(2, "gehrilo01", 1903, "Lou", "Gehrig") + "\n";
    master += master_row(3, "simmoal01", 1902, "Al", "Simmons") + "\n";
    master += master_row(4, "wanerpa01", 1903, "Paul", "Waner") + "\n";
    master += master_row(5, "hornsro01", 1896, "Rogers", "Hornsby") + "\n";
    master += master_row(6, "oldtimer01", 1880, "Old", "Timer") + "\n";
    master += line_of({{0, "7"}, {2, "huggimi01"}, {4, "1878"}, {5, "11"}, {6, "27"}, {7, "USA"},
                       {16, "Miller"}, {17, "Huggins"}, {20, "Skip;Boss"}, {21, "140"}, {22, "66"},
                       {23, "L"}, {24, "R"}}) +
              "\n";
    written = written && put(folder, "Master.csv", master);
    std::string managers = "managerID,yearID,teamID,lgID,inseason\n";
    for (int year = 1917; year <= 1926; ++year)
        managers += "huggimi01," + std::to_string(year) + ",NYA,AL,1\n";
    managers += "huggimi01,1927,NYA,AL,1\n";
    managers += "mackco01,1927,PHA,AL,2\n";  // a replacement, not the opening manager
    managers += "mcgrajo01,1927,NY1,NL,1\n";  // a club outside the league
    written = written && put(folder, "Managers.csv", managers);
    return written;
}

}  // namespace historical_tables
