<td class="team"><a href="../teams/team_[%TEAMIDVISITOR].html">[%TEAM_NAME]</a></td>
