<tr class="[%CLASS]"><td>[%RANK]</td><td><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a></td><td>[%VALUE]</td></tr>
