#pragma once
// What the coach contract dialog offers a coach and what he says to it: the
// contract proposed from his demand and his greed, his comment, and the
// three ways the dialog ends (an offer he answers later, a contract signed
// at once, an extension signed at once). Each operation checks before it
// changes anything and says why it refused.

#include <cstdint>
#include <string>
#include <vector>

class COACH;
class TEAM;

// The jobs the dialog offers, in order, with their list texts (the blanks
// after some belong to them).
struct COACH_JOB_TEXT {
    int32_t job;
    const char* text;
};
extern const COACH_JOB_TEXT COACH_JOB_TEXTS[12];

constexpr int32_t COACH_CONTRACT_MOST_YEARS = 5;

// D x (1 + greed / 400), rounded half away from zero, cut down to a
// multiple of the step (none for a step of 0 or less).
int32_t propose_coach_salary(int32_t demand, int32_t greed, int32_t step);

struct COACH_CONTRACT_TERMS {
    int32_t salary = 0;
    int32_t years = 0;
};
// His demand of the team raised by his greed, in the step of the league
// of the offering team; 0 and 0 without financials.
COACH_CONTRACT_TERMS propose_coach_contract(const COACH& coach, int32_t team_id, bool extension,
                                            int32_t offering_team_id);

// The jobs a team offers him: every one of an extension, else the open ones
// and the job of his pending offer from the offering team, which a new
// offer renews.
std::vector<int32_t> coach_offer_jobs(const TEAM& team, bool extension, const COACH* coach = nullptr,
                                      int32_t offering_team_id = 0);

enum class COACH_STANCE : uint8_t {
    NO_JOB,          // "You have not offered a job yet."
    LOST_INTEREST,   // an earlier offer was considered too often
    NOT_INTERESTED,  // he will not work for the team
    WILLING,
};
struct COACH_COMMENT {
    COACH_STANCE stance = COACH_STANCE::NO_JOB;
    std::string text;
};
// His comment on a job at the team, the offering team being the manager's.
// A commissioner is never refused for want of interest.
COACH_COMMENT coach_contract_comment(const COACH& coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                     bool extension, bool commissioner, bool financials,
                                     const COACH_CONTRACT_TERMS& terms);

enum class COACH_CONTRACT_RESULT : uint8_t {
    DONE,
    NO_COACH,
    NO_TEAM,     // no such team, or not of the offering organisation
    NO_JOB,      // a job the team does not offer him
    BAD_TERMS,   // a negative salary, or years outside 1 to 5
    UNWILLING,   // his comment refuses
};
// The offer he answers during the daily processing: the offering team's
// first offer to him is renewed with these terms (its extension flag and
// counter kept), else a new one is added.
COACH_CONTRACT_RESULT submit_coach_offer(COACH* coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                         int32_t salary, int32_t years, bool extension, bool commissioner);
// Signs him at once on his own demand (a new contract: hired into the job;
// an extension: his extension terms set and announced).
COACH_CONTRACT_RESULT sign_coach_contract(COACH* coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                          bool extension, bool commissioner);
