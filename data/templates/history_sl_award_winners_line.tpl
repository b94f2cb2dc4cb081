<tr class="[%CLASS]"><td>[%Title]</td><td><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%Team_Name]</td><td>[%Text]</td></tr>
