<table class="standings">
<tr><th class="title" colspan="14">[%DIVISION_TITLE_UPPER]</th></tr>
<tr><th class="team">Team</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>Pyt.Rec</th><th>Diff</th><th>Home</th><th>Away</th><th>XInn</th><th>1Run</th><th>M#</th><th>Streak</th><th>Last10</th></tr>
