// The developer report of a league's season end: one block per season
// appended to "league_dev_<id>.txt" in the saved game's folder, written only
// in the developer-tools mode. The file grows for the whole game and is
// never rotated.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

// Both failure messages start with this name; the tests look for it in the log, as in
// "LEAGUE::write_development_report: Could not write league_dev_1.txt.".
constexpr const char* LOG_NAME = "LEAGUE::write_development_report";

// The fixed decimals of a value; from three decimals on a leading "0" is
// dropped, as the averages of the statistics pages show them (".950").
std::string decimal_text(double value, int decimals)
{
    // Only the demand factor asks for three decimals, so 0.95 prints as ".950"; the other callers
    // pass 2 and keep the digit before the point, as in "0.00".
    if (decimals >= 3)
        return average_text(value, decimals);
    char text[64];
    // snprintf cuts the text at 63 characters, so a huge value is shortened instead of running
    // past the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A sum shared out over a count, 0 when there is nothing to share it over.
double share(double sum, int64_t count)
{
    // The cast keeps the division in floating point: markets of 10 and 5 over two teams give 7.50,
    // not 7.
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

// Money: the share truncated to whole units and kept within what the money
// text can show.
std::string money_text(int64_t sum, int64_t count)
{
    // Integer division drops the fraction: costs of 4,200,000 and 2,000,001 over two teams print
    // as 3,100,000. A count of 0 gives 0, and a count of 1 prints the sum itself.
    int64_t value = count > 0 ? sum / count : 0;
    // The clamp has to come before the cast to 32 bits; a value of 3,000,000,000 prints as
    // 2,147,483,647 instead of wrapping to a negative number.
    value = std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
    return int_to_text_with_commas(static_cast<int32_t>(value));
}

// Plain totals over the league's teams. add_to_sums only adds and write_block does the dividing,
// so an average is taken once, over the final counts. The fields are 64 bits wide because the
// money of many teams can exceed 32 bits.
struct TEAM_SUMS {
    int64_t teams = 0;
    int64_t market = 0;
    int64_t loyalty = 0;
    int64_t fan_level = 0;
    int64_t fan_modifier = 0;
    int64_t season_score = 0;
    int64_t owner_mood = 0;
    int64_t payroll = 0;
    int64_t cost = 0;
    int64_t revenue = 0;
    int64_t budget = 0;
    int64_t scouting = 0;
    int64_t development = 0;
    int64_t draft = 0;
    // Major contracts of the organisations: all, then by class (0 "Min",
    // 1 "Arb", 2 "FA").
    int64_t contracts = 0;
    int64_t salaries = 0;
    // Each counted contract falls into exactly one class, so the three class counts add up to
    // contracts and the three class sums to salaries.
    int64_t class_contracts[3] = {};
    int64_t class_salaries[3] = {};
};

// The salary of the season the contract is in, not of its first one: with current_year 1 it is
// salary[1]. Once current_year has reached the end of the table the salary is 0, though the caller
// still counts the contract.
int32_t current_salary(const PLAYER_CONTRACT& contract)
{
    return contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
}

// Adds one team to the totals. The team can't be const, because the organisation's player list is
// rebuilt inside it.
void add_to_sums(const LEAGUE& league, TEAM& team, TEAM_SUMS& sums)
{
    const TEAM_FINANCES& f = team.finances;
    ++sums.teams;
    sums.market += f.market;
    sums.loyalty += f.fan_loyalty;
    // The level is held within 1 to 100 per team, before averaging: 95 + 10 counts as 100 and 3 -
    // 5 as 1, which averages 50.50.
    sums.fan_level += std::clamp(f.fan_interest + f.fan_modifier, 1, 100);
    sums.fan_modifier += f.fan_modifier;
    sums.season_score += team.calc_performance_score();
    sums.owner_mood += team.calc_adjusted_performance_score();
    sums.payroll += team.compute_player_payroll();
    // Widening the first term makes the whole chain add in 64 bits, since each later term joins a
    // sum that is already wide.
    sums.cost += int64_t{f.staff_expenses} + f.player_expenses + f.scouting_budget + f.development_budget
                 + f.draft_budget;
    sums.revenue += int64_t{f.playoff_revenue} + f.merchandising_revenue + f.media_revenue + f.gate_revenue;
    sums.budget += f.budget;
    sums.scouting += f.scouting_budget;
    sums.development += f.development_budget;
    // Signing money is part of the draft figure but not of the cost above, which takes the draft
    // budget alone.
    sums.draft += int64_t{f.draft_budget} + f.draft_signing_spent;

    // The list must be built before the loop reads it. It takes in the affiliates' players too, so
    // a major contract held on a farm team counts for this organisation.
    team.build_organization_list();
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(team.player_list.get(i));
        if (!player || !player->contract.is_major)
            continue;
        const int32_t salary = current_salary(player->contract);
        ++sums.contracts;
        sums.salaries += salary;
        // The order of the questions decides the class: pre-arbitration first, then arbitration,
        // and whatever is left is "FA". The reported league is asked even for a player of an
        // affiliate outside it.
        const int kind = league.is_pre_arbitration(player) ? 0 : league.is_arbitration_eligible(player) ? 1 : 2;
        ++sums.class_contracts[kind];
        sums.class_salaries[kind] += salary;
    }
}

// The block's lines go out one by one; after the first failed write the
// rest are not tried.
class REPORT_WRITER {
public:
    // The writer borrows the file; closing it stays with the caller.
    explicit REPORT_WRITER(TEXT_FILE* file) : file(file) {}

    void line(const std::string& text)
    {
        // Once ok is false no later line can set it back, so the caller needs to check it just
        // once, after the whole block.
        if (ok)
            ok = file->write_text((text + "\n").c_str());
    }
    void line(const char* label, const std::string& value) { line(std::string(label) + value); }
    void line(const char* label, int32_t value) { line(label, std::string(int_to_text(value))); }

    bool ok = true;

private:
    TEXT_FILE* file;
};

// Formats the collected figures and changes none of them. In both age arrays index 0 is the
// pitchers and index 1 everyone else. It returns nothing; a failed write shows in out.ok.
void write_block(const LEAGUE& league, const DATABASE& database, const TEAM_SUMS& sums, const double ages[2],
                 const int64_t age_counts[2], REPORT_WRITER& out)
{
    out.line("");
    out.line("");
    out.line("Year " + std::string(int_to_text(league.season_year)) + ":");
    out.line("");
    // Positions count from 1, so entry 0 of the tables is left out; 1 to 13 run from "P" to "CL".
    for (int32_t label = 1; label <= 13; ++label)
        out.line(("Overall Value " + std::string(position_text(label)) + ": ").c_str(),
                 int32_t{league.position_value_avg[label]});
    for (int32_t label = 1; label <= 13; ++label)
        out.line(("Overall Stats Value " + std::string(position_text(label)) + ": ").c_str(),
                 int32_t{league.position_potential_avg[label]});

    out.line("");
    out.line("Average contact: ", league.avg_rating_contact);
    out.line("Average gap: ", league.avg_rating_gap);
    out.line("Average power: ", league.avg_rating_power);
    out.line("Average eye: ", league.avg_rating_eye);
    out.line("Average strikeouts: ", league.avg_rating_strikeouts);
    out.line("");
    out.line("Average babip: ", int32_t{league.avg_rating_babip});
    out.line("");
    out.line("Average stuff: ", league.avg_rating_stuff);
    out.line("Average movement: ", league.avg_rating_movement);
    out.line("Average control: ", league.avg_rating_control);
    out.line("");
    // Fielding stops at 9, "RF", as the labels from 10 on are "DH" and the pitching roles.
    for (int32_t label = 1; label <= 9; ++label)
        out.line(("Overall Fielding " + std::string(position_text(label)) + ": ").c_str(),
                 league.avg_rating_fielding[label]);

    out.line("");
    out.line("Average contact Talent: ", league.avg_talent_contact);
    out.line("Average gap Talent: ", league.avg_talent_gap);
    out.line("Average power Talent: ", league.avg_talent_power);
    out.line("Average eye Talent: ", league.avg_talent_eye);
    out.line("Average strikeouts Talent: ", league.avg_talent_strikeouts);
    out.line("");
    out.line("Average stuff Talent: ", league.avg_talent_stuff);
    out.line("Average movement Talent: ", league.avg_talent_movement);
    out.line("Average control Talent: ", league.avg_talent_control);
    out.line("");

    const int64_t n = sums.teams;
    out.line("");
    // This average is stored on the league, while the two below come from the players counted for
    // this report.
    out.line("Average age: ", decimal_text(league.avg_rating_age, 2));
    out.line("Average Pi: ", decimal_text(share(ages[0], age_counts[0]), 2));
    out.line("Average Ba: ", decimal_text(share(ages[1], age_counts[1]), 2));
    out.line("Average Market: ", decimal_text(share(double(sums.market), n), 2));
    out.line("Average Loyalty: ", decimal_text(share(double(sums.loyalty), n), 2));
    out.line("Average Fan: ", decimal_text(share(double(sums.fan_level), n), 2));
    out.line("Average Fan Mod: ", decimal_text(share(double(sums.fan_modifier), n), 2));

    out.line("Average Cost: ", money_text(sums.cost, n));
    out.line("Average Revenue: ", money_text(sums.revenue, n));
    out.line("Average Budget: ", money_text(sums.budget, n));
    out.line("Average Payroll: ", money_text(sums.payroll, n));
    // Divided by contracts, not by teams: 15,100,000 over 5 contracts gives 3,020,000.
    out.line("Average Salary: ", money_text(sums.salaries, sums.contracts));
    // Truncated like money, so 5 contracts in 2 teams print as 2.
    out.line("Major Contracts per Team: ", money_text(sums.contracts, n));
    out.line("Average Scouting B.: ", money_text(sums.scouting, n));
    out.line("Average Dev Budget: ", money_text(sums.development, n));
    out.line("Average Draft Budget: ", money_text(sums.draft, n));
    static const char* const classes[3][2] = {{"Num Min Contracts: ", "AVG Min Contract: "},
                                              {"Num Arb Contracts: ", "AVG Arb Contract: "},
                                              {"Num FA Contracts: ", "AVG FA Contract: "}};
    for (int kind = 0; kind < 3; ++kind) {
        out.line(classes[kind][0], money_text(sums.class_contracts[kind], 1));
        out.line(classes[kind][1], money_text(sums.class_salaries[kind], sums.class_contracts[kind]));
    }
    out.line("Demand Factor: ", decimal_text(league.demand_factor, 3));

    // These counts are kept on the database, not on the league, so they are not narrowed to the
    // league being reported.
    out.line("trade_2ndbest: ", database.trade_2ndbest_count);
    out.line("trade_2ndbest_pitcher: ", database.trade_2ndbest_pitcher_count);
    out.line("trade_2ndbest_prospect: ", database.trade_2ndbest_prospect_count);
    out.line("trade_block_2ndbest: ", database.trade_block_2ndbest_count);
    out.line("trade_block_prospect: ", database.trade_block_prospect_count);
    out.line("trade_star_prospect: ", database.trade_star_prospect_count);

    out.line("Talent increase: ", database.talent_increase_count);
    out.line("Talent increase ex: ", database.talent_increase_ex_count);
    out.line("Talent increase sl: ", database.talent_increase_sl_count);
    // The total is the sum of two separate counts: 11 losses by injury and 10 others print as 21.
    out.line("Talent decrease: ", database.injury_talent_loss_count + database.talent_decrease_count);
    out.line("Talent decrease inj: ", database.injury_talent_loss_count);
    out.line("Talent decrease ex: ", database.talent_decrease_ex_count);
    out.line("Talent decrease sl: ", database.talent_decrease_sl_count);
    out.line("Talent inc batter: ", database.talent_increase_batter_count);
    out.line("Talent dec batter: ", database.talent_decrease_batter_count);
    out.line("Talent inc pitcher: ", database.talent_increase_pitcher_count);
    out.line("Talent dec pitcher: ", database.talent_decrease_pitcher_count);

    out.line("");
    out.line("Average Season Score: ", decimal_text(share(double(sums.season_score), n), 2));
    out.line("Average Owner Mood: ", decimal_text(share(double(sums.owner_mood), n), 2));
    out.line("Fired Major: ", database.staff_fired_count[0]);
    out.line("Fired Minor: ", database.staff_fired_count[1]);
}

}  // namespace

// Collects ages and team sums first, then opens the file, writes the block and closes it. The
// firing counts are cleared last, and only if all of that worked.
void LEAGUE::write_development_report()
{
    DATABASE* database = current_database;
    if (!gs_developer_tools || !database)
        return;

    char name[64];
    std::snprintf(name, sizeof name, "league_dev_%d.txt", static_cast<int>(league_id));

    // The ages of the league's own players: pitchers, then everyone else.
    double ages[2] = {};
    int64_t age_counts[2] = {};
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        if (!player || player->league_id != league_id)
            continue;
        const int kind = player->position == 1 ? 0 : 1;
        ages[kind] += player->age;
        ++age_counts[kind];
    }

    TEAM_SUMS sums;
    PTRARRAY teams;
    get_teams(&teams, true);
    // Empty slots are skipped and don't raise sums.teams, so they don't lower the averages.
    for (int32_t t = 0; t < teams.count; ++t)
        if (auto* team = static_cast<TEAM*>(teams.get(t)))
            add_to_sums(*this, *team, sums);

    // A missing folder is handled like a file that won't open, with the same log message. Append
    // mode keeps the blocks of earlier seasons.
    TEXT_FILE* file = database->league_folder ? open_text_file(database->league_folder, name, TEXT_FILE_APPEND)
                                              : nullptr;
    if (!file) {
        add_to_log_file(LOG_NAME, (std::string("Could not open or create ") + name + ".").c_str(), true);
        return;
    }
    REPORT_WRITER out(file);
    write_block(*this, *database, sums, ages, age_counts, out);
    // The result of closing counts as well, because a write error may show up only then. Both
    // closing steps run before the check, so a failed block doesn't leave the file open.
    const bool closed = file->close();
    close_text_file(&file);
    if (!out.ok || !closed) {
        // The counters stay, so the next block still carries them.
        add_to_log_file(LOG_NAME, (std::string("Could not write ") + name + ".").c_str(), true);
        return;
    }
    // Child leagues print the firing counts but leave them standing; only a league without a
    // parent starts them afresh.
    if (parent_league_id == 0) {
        database->staff_fired_count[0] = 0;
        database->staff_fired_count[1] = 0;
    }
}
