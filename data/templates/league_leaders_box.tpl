<table class="leader_box">
<tr><th colspan="3">[%Title]</th></tr>
<tr class="[%CLASS1]"><td>[%Player_Link1]</td><td>[%Team_Name1]</td><td class="value">[%Value1]</td></tr>
<tr class="[%CLASS2]"><td>[%Player_Link2]</td><td>[%Team_Name2]</td><td class="value">[%Value2]</td></tr>
<tr class="[%CLASS3]"><td>[%Player_Link3]</td><td>[%Team_Name3]</td><td class="value">[%Value3]</td></tr>
<tr class="[%CLASS4]"><td>[%Player_Link4]</td><td>[%Team_Name4]</td><td class="value">[%Value4]</td></tr>
<tr class="[%CLASS5]"><td>[%Player_Link5]</td><td>[%Team_Name5]</td><td class="value">[%Value5]</td></tr>
</table>
