<td class="games">[%GAMES_VALUE]</td>
