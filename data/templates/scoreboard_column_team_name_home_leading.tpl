<td class="team"><b><a href="../teams/team_[%TEAMIDHOME].html">[%TEAM_NAME]</a></b></td>
