<tr class="[%CLASS]"><td><a class="[%LINKCLASS]" href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%Team_Name]</td><td class="value [%Bold]">[%Value]</td></tr>
