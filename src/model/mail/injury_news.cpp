// The news of injuries suffered in games.

#include "model/mail/news.h"

// Incomplete: the injury news comes with the news composers; until then a
// serious injury in a game makes none.
void compose_game_injury_mail(PLAYER*, TEAM*, TEAM*, GAME*) {}

void send_injury_news(GAME*, PLAYER*, TEAM*, TEAM*, bool, const char*) {}

void send_injury_diagnosis_news(PLAYER*, TEAM*) {}

void send_injury_diagnosis_message(PLAYER*, TEAM*) {}

void send_injury_setback_news(PLAYER*, TEAM*) {}

void send_injury_setback_message(PLAYER*, TEAM*) {}

void send_drug_suspension_news(PLAYER*, TEAM*) {}
