// The news of injuries suffered in games.

#include "model/mail/news.h"

// Incomplete: the injury news comes with the news composers; until then a
// serious injury in a game makes none.
void compose_game_injury_mail(PLAYER*, TEAM*, TEAM*, GAME*) {}
