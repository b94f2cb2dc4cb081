#pragma once
// Players' letters to their human manager (a trade request, a complaint
// about the role, the wish for an extension, the coming retirement), the
// notice of a suspension and the news of a veteran's retirement.

#include <cstdint>

class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class TEAM;

// To the manager the caller names (the human manager of the player's team).
void compose_trade_request(PLAYER* player, HUMAN_MANAGER* manager);
void compose_extension_wish(PLAYER* player, HUMAN_MANAGER* manager);
void compose_retirement_notice(PLAYER* player, HUMAN_MANAGER* manager);
// The player complains about the role he has against the one he expects;
// the flag picks the sharper of the two letters.
void compose_role_complaint(PLAYER* player, HUMAN_MANAGER* manager, bool flag);
// The words for the role a player expects (his expectation code).
const char* expected_role_text(int32_t expectation);

// "<pos> <name> Suspended" to the human manager of the player's team
// (nothing for a computer-run team): suspended for his suspension games;
// the drug-test flag adds that he failed a test.
void compose_suspension(PLAYER* player, bool failed_drug_test);
// The news that the player retires, with the sentence on his career.
void compose_retirement_news(PLAYER* player, TEAM* team, LEAGUE* league);
