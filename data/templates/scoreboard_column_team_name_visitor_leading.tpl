<td class="team leading"><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a></td>
