<td class="rank">[%RANK2].</td><td><a href="../players/player_[%PLAYER2ID].html">[%PLAYER2NAME]</a>[%Delim][%TEAM2LINK]</td><td class="value">[%VALUE2]</td>
