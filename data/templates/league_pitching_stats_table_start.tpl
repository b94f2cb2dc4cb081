<table class="team_stats">
<tr><th colspan="17">[%TITLE_UPPER]</th></tr>
<tr><th>Team</th><th>RA/G</th><th>R</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>ERA</th><th>IP</th><th>H</th><th>HR</th><th>BB</th><th>SO</th><th>WHIP</th><th>OAVG</th><th>BABIP</th></tr>
