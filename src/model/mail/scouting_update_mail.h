#pragma once
// The scouting update mail of a human-run team ("Player Development
// Update"): the changes in its scouts' reports on its players.

class TEAM;

// Incomplete: the letter itself comes with the mail of the scouting
// reports; until then the call is only announced to the observer below and
// nothing is written or sent.
void compose_scouting_update_mail(TEAM* team);

// Called with each team the mail is composed for; set by tests. Null:
// nothing is called.
using SCOUTING_MAIL_OBSERVER = void (*)(const TEAM* team);
extern SCOUTING_MAIL_OBSERVER scouting_mail_observer;
