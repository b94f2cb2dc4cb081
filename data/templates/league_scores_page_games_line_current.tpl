<td class="games current">[%GAMES_VALUE]</td>
