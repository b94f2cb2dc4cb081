<tr class="[%CLASS]"><td>[%CATEGORY]</td><td><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%THEVALUE]</td></tr>
