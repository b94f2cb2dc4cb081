#pragma once
// The letters of staff moves: a coach's answer to a team's offer, the
// notice that a general manager or manager was fired, and the letter to a
// human general manager whom his owner has fired.

#include <cstdint>

class COACH;
class HUMAN_MANAGER;
class TEAM;

// Answer codes of a coach to an offer.
constexpr int32_t OFFER_REACTION_SIGNED = 0;
constexpr int32_t OFFER_REACTION_SALARY_TOO_LOW = 1;
constexpr int32_t OFFER_REACTION_SIGNED_ELSEWHERE = 2;
constexpr int32_t OFFER_REACTION_BETTER_OFFER = 3;
constexpr int32_t OFFER_REACTION_OVERTAKEN = 4;
constexpr int32_t OFFER_REACTION_PREFERRED = 5;

// The coach's answer to the team's offer, to the team's human manager
// (nothing for a computer-run team, an unknown code or a missing coach):
// "<title> <name> Reacts To Offer", the answer and his link.
void compose_coach_offer_reaction_mail(const COACH* coach, const TEAM* team, int32_t code);

// Incomplete: the letters below come with the rest of the staff mail;
// until then each call is only announced to its observer and nothing is
// written or sent.
// A staff member fired by the team; general_manager tells which of the two
// posts he held (else the manager's).
void compose_staff_fired_mail(TEAM* team, COACH* coach, bool general_manager);
// The human general manager fired by the team's owner.
void compose_gm_fired_mail(TEAM* team, HUMAN_MANAGER* manager);

// Called with each letter's arguments; set by tests. Null: nothing is called.
using STAFF_FIRED_MAIL_OBSERVER = void (*)(const TEAM* team, const COACH* coach, bool general_manager);
using GM_FIRED_MAIL_OBSERVER = void (*)(const TEAM* team, const HUMAN_MANAGER* manager);
extern STAFF_FIRED_MAIL_OBSERVER staff_fired_mail_observer;
extern GM_FIRED_MAIL_OBSERVER gm_fired_mail_observer;
