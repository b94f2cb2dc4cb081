<table class="player_data1"><tr>
<th>[%CAPT1]</th><th>[%CAPT2]</th><th>[%CAPT3]</th><th>[%CAPT4]</th><th>[%CAPT5]</th><th>[%CAPT6]</th><th>[%CAPT7]</th><th>[%CAPT8]</th><th>[%CAPT9]</th><th>[%CAPT10]</th><th>[%CAPT11]</th><th>[%CAPT12]</th><th>[%CAPT13]</th></tr><tr>
<td>[%DATA1]</td><td>[%DATA2]</td><td>[%DATA3]</td><td>[%DATA4]</td><td>[%DATA5]</td><td>[%DATA6]</td><td>[%DATA7]</td><td>[%DATA8]</td><td>[%DATA9]</td><td>[%DATA10]</td><td>[%DATA11]</td><td>[%DATA12]</td><td>[%DATA13]</td></tr></table>
