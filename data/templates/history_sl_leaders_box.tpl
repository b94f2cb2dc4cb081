<table class="leader_box">
<tr><th colspan="3">[%Title]</th></tr>
<tr class="[%CLASS1]"><td><a class="[%LINKCLASS1]" href="../players/player_[%Player_ID1].html">[%Player_Name1]</a></td><td>[%Team_Name1]</td><td class="value">[%Value1]</td></tr>
<tr class="[%CLASS2]"><td><a class="[%LINKCLASS2]" href="../players/player_[%Player_ID2].html">[%Player_Name2]</a></td><td>[%Team_Name2]</td><td class="value">[%Value2]</td></tr>
<tr class="[%CLASS3]"><td><a class="[%LINKCLASS3]" href="../players/player_[%Player_ID3].html">[%Player_Name3]</a></td><td>[%Team_Name3]</td><td class="value">[%Value3]</td></tr>
<tr class="[%CLASS4]"><td><a class="[%LINKCLASS4]" href="../players/player_[%Player_ID4].html">[%Player_Name4]</a></td><td>[%Team_Name4]</td><td class="value">[%Value4]</td></tr>
<tr class="[%CLASS5]"><td><a class="[%LINKCLASS5]" href="../players/player_[%Player_ID5].html">[%Player_Name5]</a></td><td>[%Team_Name5]</td><td class="value">[%Value5]</td></tr>
</table>
