<tr><td class="game">[%GAME_1][%LINKS_1]</td><td class="game">[%GAME_2][%LINKS_2]</td></tr>
