<td class="team"><b><a href="../teams/team_[%TEAMIDVISITOR].html">[%TEAM_NAME]</a></b></td>
