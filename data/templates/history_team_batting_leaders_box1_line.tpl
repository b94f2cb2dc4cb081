<tr class="[%CLASS]"><td>[%Rank]</td><td><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td><a href="team_year_[%Team_ID]_[%Year].html">[%Year]</a></td><td>[%Value]</td></tr>
