<td class="rank">[%RANK2].</td><td><a href="../players/player_[%PLAYER2ID].html">[%PLAYER2NAME]</a> - <a href="../teams/team_[%TEAM2ID].html">[%TEAM2NAME]</a></td><td class="value">[%VALUE2]</td>
