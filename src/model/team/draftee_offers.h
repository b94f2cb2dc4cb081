#pragma once
// The user's side of the talks with a drafted player who has not signed:
// the state of the talks, the amounts the offer is judged against, the
// offer's terms while he edits them and the checks before it goes to the
// player. The player's answers come on a later day (TEAM::sign_draft_picks).
//
// The offer lives in the player's signing_record_a: value1 the bonus, byte1
// whether a major-league contract is included, byte2 its years, value2 its
// yearly salary, byte3 answered, byte4 the answer, byte5 pending, date the
// day it was made.

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

enum DRAFTEE_TALKS : int32_t {
    DRAFTEE_AWAITING_OFFER = 0,  // no offer yet, or answered with offers left
    DRAFTEE_PENDING = 1,         // an offer he has not answered
    DRAFTEE_BROKEN_OFF = 2,      // his patience is used up
};
DRAFTEE_TALKS draftee_talks(const PLAYER& player, int32_t team_id);

// The reason he gave for turning the last offer down, 0 when he did not
// (or gave none of the named ones).
enum DRAFTEE_TURN_DOWN : int32_t {
    DRAFTEE_TURN_DOWN_NONE = 0,
    DRAFTEE_TURN_DOWN_BONUS = 2,
    DRAFTEE_TURN_DOWN_NEEDS_CONTRACT = 3,
    DRAFTEE_TURN_DOWN_SALARY = 4,
    DRAFTEE_TURN_DOWN_MORE_YEARS = 5,
    DRAFTEE_TURN_DOWN_FEWER_YEARS = 6,
};
// Whether his last answer turned the offer down, and why.
bool draftee_turned_down(const PLAYER& player);
DRAFTEE_TURN_DOWN draftee_turn_down_reason(const PLAYER& player);

// The terms of the offer being made.
struct DRAFTEE_TERMS {
    int64_t bonus = 0;
    bool include_contract = false;
    int32_t years = 0;  // 0 not chosen, else 1..DRAFTEE_MAX_YEARS
    int64_t salary = 0;
};
constexpr int32_t DRAFTEE_MAX_YEARS = 6;
DRAFTEE_TERMS draftee_terms(const PLAYER& player);

// What the checks read beside the terms.
struct DRAFTEE_OFFER_FACTS {
    int64_t demand = 0;
    int64_t slot_bonus = 0;
    bool demands_contract = false;
    int64_t demanded_salary = 0;
    int32_t demanded_years = 0;
    int64_t minimum_salary = 0;
    int64_t budget_room = 0;
};

// The slot class of his pick: the round, one more when he was a
// supplemental pick or when the league drafts a supplemental round and he
// went after the first.
int32_t draftee_slot_class(const PLAYER& player, const LEAGUE& league);
int64_t draftee_slot_bonus(const PLAYER& player, const LEAGUE& league);
// Bonus plus salary over the team's picks with an offer not answered yet.
int64_t sum_pending_draftee_offers(const TEAM& team);
// What the team has left for bonuses: the larger of the suggested draft
// budget and the free budget, less the open offers; may be negative.
int64_t draftee_budget_room(const TEAM& team);
DRAFTEE_OFFER_FACTS draftee_offer_facts(const TEAM& team, const PLAYER& player);

enum DRAFTEE_OFFER_CHECK : int32_t {
    DRAFTEE_OFFER_OK = 0,
    DRAFTEE_OFFER_OWNER_REFUSES,
    DRAFTEE_OFFER_NO_BONUS,
    DRAFTEE_OFFER_NO_SALARY,
    DRAFTEE_OFFER_SALARY_BELOW_MINIMUM,
    DRAFTEE_OFFER_NO_YEARS,
    DRAFTEE_OFFER_OVER_BUDGET,
    DRAFTEE_OFFER_NOT_OPEN,  // not his team's pick, signed, or not awaiting an offer
};
// The checks in their order; the first that fails is the answer.
DRAFTEE_OFFER_CHECK check_draftee_offer_terms(const DRAFTEE_TERMS& terms, const DRAFTEE_OFFER_FACTS& facts);
// The box text of a check's outcome (the submission's text for OK).
const char* draftee_offer_check_text(DRAFTEE_OFFER_CHECK check);

// Whether the team still talks with him: its unsigned pick, a free agent.
bool is_open_draftee(const TEAM& team, const PLAYER& player);
// Changes the terms of the offer being made; refused (false, nothing
// changed) when the talks are not awaiting an offer, or the terms are
// out of range (negative money, years beyond the longest contract). A
// contract left out has no years and no salary.
bool set_draftee_offer_terms(const TEAM& team, PLAYER& player, const DRAFTEE_TERMS& terms);
// The terms of his demand: the bonus, and his contract when he holds out.
DRAFTEE_TERMS draftee_demand_terms(const TEAM& team, const PLAYER& player);
// Checks the offer being made and, when it passes, submits it: dated today,
// unanswered, pending, one more offer counted.
DRAFTEE_OFFER_CHECK submit_draftee_offer(const TEAM& team, PLAYER& player);
