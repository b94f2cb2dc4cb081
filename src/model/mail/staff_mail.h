#pragma once
// The letters of staff moves: the notice that a general manager or manager
// was fired, and the letter to a human general manager whom his owner has
// fired.

#include <cstdint>

class COACH;
class HUMAN_MANAGER;
class TEAM;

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
