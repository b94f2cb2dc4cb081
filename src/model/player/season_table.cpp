/*
 * Turns a player's stored lines into the rows of a season table. One template, SEASON_TABLE_MAKER,
 * walks the sorted lines once and writes the rows; BATTING_SIDE and PITCHING_SIDE supply the
 * record types, the source of the lines, the plus statistic and the WAR call. During the walk the
 * career total and the highs build up, and a run of neighbouring lines of one year and level is
 * gathered until the next line, or the end, closes it.
 */
#include "model/player/season_table.h"

#include <type_traits>
#include <vector>

#include "model/player/player.h"
#include "model/player/stat_line_comparators.h"
#include "model/player/stat_records.h"
#include "platform/ptrarray.h"

namespace {

// The comparators' flag for the earliest year first.
constexpr int32_t OLDEST_FIRST = 1;

// What differs between the batting and the pitching table.
struct BATTING_SIDE {
    using STATS = BATTING_STATS;
    using STORED = BASIC_BATTING_STATS;
    // neutralized counts only together with real_life; alone it falls through to his own lines.
    // The grouping in run compares neighbours only, so the sort is what brings a season's lines
    // together. The comparators get OLDEST_FIRST through a non-const pointer but must not write to
    // it, as it is a constant.
    static void lines(const PLAYER& p, PTRARRAY* list, const SEASON_TABLE_CHOICE& c)
    {
        if (c.real_life && c.neutralized)
            p.get_neutralized_batting_lines(list, c.level_id, c.split_id);
        else if (c.real_life)
            p.get_real_batting_lines(list, c.level_id, c.split_id);
        else
            p.get_batting_lines(list, 0, c.level_id, c.split_id);
        list->sort(compare_batting_lines_by_year, const_cast<int32_t*>(&OLDEST_FIRST));
    }
    static void plus(STATS& line) { line.calc_ops_plus(); }
    static double war(PLAYER& p, int32_t year, int32_t league_id, int32_t team_id)
    {
        return p.calc_batting_war(year, league_id, 0, team_id, -1);
    }
};

struct PITCHING_SIDE {
    using STATS = PITCHING_STATS;
    using STORED = BASIC_PITCHING_STATS;
    static void lines(const PLAYER& p, PTRARRAY* list, const SEASON_TABLE_CHOICE& c)
    {
        if (c.real_life && c.neutralized)
            p.get_neutralized_pitching_lines(list, c.level_id, c.split_id);
        else if (c.real_life)
            p.get_real_pitching_lines(list, c.level_id, c.split_id);
        else
            p.get_pitching_lines(list, 0, c.level_id, c.split_id);
        list->sort(compare_pitching_lines_by_year, const_cast<int32_t*>(&OLDEST_FIRST));
    }
    static void plus(STATS& line) { line.calc_era_plus(); }
    static double war(PLAYER& p, int32_t year, int32_t league_id, int32_t team_id)
    {
        return p.calc_pitching_war(year, league_id, 0, team_id, -1);
    }
};

// Good for one run: run empties the rows but not total_ and highs_, so a second run would add the
// career twice. The player, the choice and the rows are borrowed and have to outlive it.
template <class SIDE>
class SEASON_TABLE_MAKER {
public:
    using STATS = typename SIDE::STATS;
    using STORED = typename SIDE::STORED;
    using ROW = SEASON_ROW<STATS>;

    SEASON_TABLE_MAKER(PLAYER& player, const SEASON_TABLE_CHOICE& choice, std::vector<ROW>* rows)
        : player_(player), choice_(choice), rows_(rows)
    {
    }

    void run(bool with_162_games)
    {
        rows_->clear();
        PTRARRAY list;
        SIDE::lines(player_, &list, choice_);
        const STORED* previous = nullptr;
        for (int32_t i = 0; i < list.count; ++i) {
            const auto* line = static_cast<const STORED*>(list.get(i));
            if (!line)
                continue;
            // A group opens at its second line, which is why the previous line is put in first.
            // Empty slots are skipped without touching previous, so they do not split a season.
            if (previous && previous->level_id == line->level_id && previous->year == line->year) {
                if (group_.empty())
                    group_.push_back(previous);
                group_.push_back(line);
                group_year_ = line->year;
            } else {
                // Before add_line, so that the "Total" row lands ahead of the next season's first
                // line.
                close_group();
            }
            add_line(*line);
            previous = line;
        }
        // The last season has no following line to close it.
        close_group();
        push(SEASON_ROW_BLANK, "", STATS{});
        push(SEASON_ROW_TOTAL, "TOTAL", total_);
        // Compiled for batting only, so the pitching STATS need no scale_to_162_games.
        if constexpr (std::is_same_v<STATS, BATTING_STATS>) {
            if (with_162_games) {
                STATS scaled;
                total_.scale_to_162_games(scaled);
                push(SEASON_ROW_162_GAMES, "162 Game AVG", scaled);
            }
        }
        push(SEASON_ROW_HIGHS, "Career Highs", highs_);
    }

private:
    void add_line(const STORED& line)
    {
        STATS work;
        work.add_game_stats(line);
        SIDE::plus(work);
        if (choice_.line_war)
            work.war = SIDE::war(player_, line.year, line.league_id, line.team_id);
        total_.add_stats(work);
        // The highs are merged from a separate sum, so work reaches its row unchanged. With lines
        // of 80 and 60 games in one season, the highs meet 80 here and 140 in close_group, but not
        // the 60.
        STATS scratch;
        scratch.add_stats(work);
        if (group_.empty())
            scratch.merge_season_highs(highs_);
        push(SEASON_ROW_LINE, "", work);
    }

    // Does nothing without an open group, so run may call it after every lone line.
    void close_group()
    {
        if (group_.empty())
            return;
        STATS sum;
        for (const STORED* line : group_)
            sum.add_game_stats(*line);
        if (choice_.season_total_without_team)
            sum.team_id = 0;
        // Team 0 asks for the whole season rather than one club's share, in the league the sum
        // took from its lines.
        if (choice_.season_total_war)
            sum.war = SIDE::war(player_, group_year_, sum.league_id, 0);
        push(SEASON_ROW_SEASON_TOTAL, "Total " + std::to_string(group_year_), sum);
        sum.merge_season_highs(highs_);
        group_.clear();
    }

    void push(SEASON_ROW_KIND kind, std::string label, const STATS& line)
    {
        rows_->push_back(ROW{kind, std::move(label), line});
    }

    PLAYER& player_;
    const SEASON_TABLE_CHOICE& choice_;
    std::vector<ROW>* rows_;
    // Empty, or at least two lines of one year and level; pointers to the stored lines, not
    // copies.
    std::vector<const STORED*> group_;
    int32_t group_year_ = 0;
    STATS total_;
    STATS highs_;
};

}  // namespace

void build_batting_season_table(PLAYER& player, const SEASON_TABLE_CHOICE& choice,
                                std::vector<SEASON_ROW<BATTING_STATS>>* rows)
{
    SEASON_TABLE_MAKER<BATTING_SIDE>(player, choice, rows).run(true);
}

void build_pitching_season_table(PLAYER& player, const SEASON_TABLE_CHOICE& choice,
                                 std::vector<SEASON_ROW<PITCHING_STATS>>* rows)
{
    SEASON_TABLE_MAKER<PITCHING_SIDE>(player, choice, rows).run(false);
}
