<table class="rts_box">
<tr><th class="rts_title">[%TITLE]</th><th>[%T1]</th><th>[%T2]</th><th>[%T3]</th><th>[%T4]</th><th>[%T5]</th><th>[%T6]</th><th>[%T7]</th><th>[%T8]</th><th>[%T9]</th><th>R</th><th>H</th><th>E</th></tr>
<tr><td class="[%LINK_CLASS1]"><a href="../teams/team_[%TEAM1_ID].html">[%TEAM1_NAME]</a></td><td>[%V1T1]</td><td>[%V2T1]</td><td>[%V3T1]</td><td>[%V4T1]</td><td>[%V5T1]</td><td>[%V6T1]</td><td>[%V7T1]</td><td>[%V8T1]</td><td>[%V9T1]</td><td>[%VRT1]</td><td>[%VHT1]</td><td>[%VET1]</td></tr>
<tr><td class="[%LINK_CLASS2]"><a href="../teams/team_[%TEAM2_ID].html">[%TEAM2_NAME]</a></td><td>[%V1T2]</td><td>[%V2T2]</td><td>[%V3T2]</td><td>[%V4T2]</td><td>[%V5T2]</td><td>[%V6T2]</td><td>[%V7T2]</td><td>[%V8T2]</td><td>[%V9T2]</td><td>[%VRT2]</td><td>[%VHT2]</td><td>[%VET2]</td></tr>
<tr><td colspan="13"><span class="bases_[%BASES]">B: [%VB] S: [%VS] O: [%VO]</span></td></tr>
<tr><td colspan="13" class="rts_notes">[%NOTES]</td></tr>
<tr><td colspan="13">[%BOXSCORE] [%GAMELOG]</td></tr>
</table>
