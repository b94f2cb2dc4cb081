#pragma once
// The league office's news and letters on the careers of managers and staff:
// a human manager taking over a team, fired managers and general managers,
// job offers and promotions, and the international free agents who reach
// the market. The lists of staff and players who leave a team are in
// retirement_messages.h.

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class SUB_LEAGUE;
class TEAM;

// League news that the manager took over the team (the sub-league may be
// null); in a league whose inaugural draft is next it looks ahead to it.
void compose_new_manager_news(TEAM* team, HUMAN_MANAGER* manager, LEAGUE* league, SUB_LEAGUE* sub_league);
// League news that the team fired its general manager (general_manager set)
// or its manager.
void compose_staff_fired_news(TEAM* team, COACH* fired, bool general_manager);
// League news that the team's owner fired its human general manager.
void compose_gm_fired_news(TEAM* team, HUMAN_MANAGER* fired);

// The team's offer of its job to the manager, which he answers on the news
// page; an affiliate names its level in the subject.
void compose_job_offer(HUMAN_MANAGER* manager, TEAM* team);
// "You have been promoted!" from the manager's new team, sent once he runs
// it.
void compose_promotion(HUMAN_MANAGER* manager);

// To the team's human manager with the list (one player a line, as it is):
// the international free agents who enter the market, and the start of the
// international amateur signing period with the agency's top prospects.
void compose_international_free_agents(TEAM* team, const char* list);
void compose_international_signing_period(TEAM* team, const char* list);
