#pragma once
// The application's part in opening and loading a game: the hooks the
// model's load and initialisation call above it.

// Registers them: the league's recent pages and bookmarks read, the style
// sheet installed, the browsers' cache emptied, the shown page forgotten,
// the panel and shadow pictures read from the game's images folder and the
// icon bar asked to rebuild.
void register_database_open_steps();
