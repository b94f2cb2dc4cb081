<td class="team"><a href="../teams/team_[%TEAMIDHOME].html">[%TEAM_NAME]</a></td>
