<td class="team"><b>[%TEAM_LINK]</b></td>
