<td class="team">[%TEAM_LINK]</td>
