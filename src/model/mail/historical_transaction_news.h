#pragma once
// The morning message to a human manager about the real transactions his
// club made today.

class TEAM;

// "Player Transaction News" to the team's human manager with the team's
// players received and lost, then empties both lists; nothing is sent
// when the team's manager does not exist, and the lists are kept.
void send_historical_transaction_news(TEAM* team);
