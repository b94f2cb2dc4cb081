#pragma once
// The draft settings and steps the draft screen changes: the rounds and
// mode of a draft, its pick order across rounds, the leagues' budget and
// signing rules, the expansion protection rules and lists, the slot bonus
// offer of a pick and the roster set-up once a draft is over. Each works on
// the draft leagues the caller names (the association's leagues for an
// association-wide draft, else the league alone), draft league first.

#include <cstdint>
#include <vector>

class DATABASE;
class DRAFT;
class LEAGUE;
class PLAYER;
class TEAM;
class WORLD;

// ---- The draft record.
// The league's draft of a kind (DRAFT_TYPE_*): the inaugural record for the
// inaugural and the expansion draft, which then runs as an expansion draft;
// the free agent record; else the first-year record. Null when the league
// has none.
DRAFT* draft_of_kind(LEAGUE& league, int32_t kind);
// The pool of the draft as the draft screen lists it: each player's ratings
// as the scout sees them (-1: the true ratings), his status, hot or cold
// mark and listed grades against the league. A pool of more than 2000
// players shows its progress.
void prepare_draft_pool_listing(DRAFT& draft, int32_t scout_id, int32_t grades_league_id);
// A typed number of rounds: 1..DRAFT_MAX_ROUNDS is taken; in every case the
// pick order is built again, so a refused text still leaves an order that
// matches the rounds. True when the text was taken.
bool set_draft_rounds_from_text(DRAFT& draft, const char* text);
// 0 straight, anything else serpentine.
void set_draft_mode(DRAFT& draft, int32_t mode);
// Every pick of a round after the current one takes the team of the pick
// with the same number in the current round; a pick without such a
// counterpart keeps its team. The number of picks changed comes back.
int32_t use_current_order_for_remaining_rounds(DRAFT& draft);
// The team of the current round's pick (0 when there is no such pick).
int32_t team_of_current_round_pick(const DRAFT& draft, int32_t pick_in_round);
// The current round's pick goes to the team; false (nothing changes) when
// the round has no such pick or the team does not exist.
bool set_current_round_pick_team(DRAFT& draft, int32_t pick_in_round, int32_t team_id);

// ---- Budgets and signings of the draft leagues.
// On: the leagues' fixed-budget flags set, then each league's demands and
// then each league's budgets worked out again. Off: the flags cleared and
// the demand of every player of the draft's pool set to 0.
void set_fixed_budget_draft(const std::vector<LEAGUE*>& leagues, DRAFT* draft, bool on);
void recalculate_draftee_salary_demands(const std::vector<LEAGUE*>& leagues);
void recalculate_team_draft_budgets(const std::vector<LEAGUE*>& leagues);
void recalculate_draftee_bonus_demands(const std::vector<LEAGUE*>& leagues);
// A negative amount is refused (false, nothing changes).
bool set_league_team_draft_budget(const std::vector<LEAGUE*>& leagues, int32_t amount);
bool set_team_draft_budget(TEAM& team, int32_t amount);
// Every team of the leagues gets the first league's team draft budget.
void apply_team_draft_budget_to_all(const std::vector<LEAGUE*>& leagues);
// The teams' budgets by the population of their home cities: with T the
// populations' sum and N the number of teams, a team in a city of
// population p gets round(N x base x (T/N + p) / (2T)), held between base/2
// and 1.5 x base and put on the money step at or above it. Teams without a
// city keep their budget; a total of 0 changes nothing. The number of teams
// changed comes back.
int32_t adjust_draft_budgets_by_population(const std::vector<TEAM*>& teams, int32_t base, const WORLD& world);
// The teams of the leagues that are not deleted, in the leagues' order.
std::vector<TEAM*> teams_of_draft_leagues(const std::vector<LEAGUE*>& leagues);
// On also works the bonus demands out again (as off does).
void set_advanced_draftee_signings(const std::vector<LEAGUE*>& leagues, bool on);
bool set_slot_bonus_baseline(const std::vector<LEAGUE*>& leagues, int32_t amount);
// The pick on the clock's recommended bonus is offered to the player: his
// earlier offers are forgotten, the bonus becomes his offer and the offer is
// handed in, to be answered on a later day.
void offer_draftee_slot_bonus(PLAYER& player, int32_t bonus);

// ---- The expansion draft's protection.
// Values outside the stored range (0..255) are held to it.
void set_expansion_pick_limit(LEAGUE& league, int32_t limit);
void set_expansion_auto_protect_years(LEAGUE& league, int32_t years);
// The number of protected players per team; when the team (null: none)
// already protects more, its whole organisation loses its protection, so
// the list is made again under the new number.
void set_expansion_protected_players(LEAGUE& league, int32_t count, TEAM* team);
// False when the player was not protected.
bool unprotect_from_expansion_draft(PLAYER& player);
// The team hands its list in; the list cannot be changed afterwards except
// by the commissioner.
void submit_protection_list(TEAM& team);

// ---- After an inaugural or expansion draft.
// Every player of the leagues on waivers stays on them with his waiver days
// at 0, two days of designation left and no claim, so the set-up that
// follows does not run into half-finished claims.
void reset_waivers_of_draft_leagues(DATABASE& database, const std::vector<LEAGUE*>& leagues);
// The computer sets up every roster (the user's team too when it is given):
// all rosters, the waiver reset, all rosters and the team, the reset again
// and all rosters once more, with the database's set-up flag raised.
void set_up_rosters_after_draft(DATABASE& database, const std::vector<LEAGUE*>& leagues, TEAM* user_team);
