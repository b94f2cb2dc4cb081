<tr class="[%CLASS]"><td>[%RANK]</td><td><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a>[%PA]</td><td>[%YEAR]</td><td>[%VALUE]</td></tr>
