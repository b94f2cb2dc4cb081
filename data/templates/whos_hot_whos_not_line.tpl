<tr class="line[%LINE]"><td>[%POSITION]</td><td><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%RECORD]</td><td>[%GAMES]</td></tr>
