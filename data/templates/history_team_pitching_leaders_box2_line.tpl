<tr class="[%CLASS]"><td>[%Rank]</td><td><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%PA]</td><td>[%AVG]</td></tr>
