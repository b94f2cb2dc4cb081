<tr><td class="team">[%TEAM_1]</td><td class="team">[%TEAM_2]</td><td class="team">[%TEAM_3]</td></tr>
