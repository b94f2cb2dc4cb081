<td class="rank">1.</td><td><a href="../players/player_[%PLAYER1ID].html">[%PLAYER1NAME]</a>[%Delim][%TEAM1LINK]</td><td class="value">[%VALUE1]</td>
