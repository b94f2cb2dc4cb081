#pragma once
// The body of a human-run club's summary of a simulated period, composed
// from the "email_sim_msg_*" templates through the simulation e-mails'
// templates services (model/world/sim_emails.h).

class CALENDAR_DATE;
class KELM_STRING;
class PTRARRAY;
class TEAM;

// out is emptied first. email_mode true: the HTML form ("<br>", escaped
// names, the "_html" templates); false: the message form (" \n", link
// marks). games: the period's games of every team. A template that cannot
// be loaded is reported in an error box and ends the text where it is.
void make_team_sim_email(TEAM* team, bool email_mode, const CALENDAR_DATE& from, const PTRARRAY* games,
                         KELM_STRING* out);
