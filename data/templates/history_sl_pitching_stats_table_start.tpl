<table class="data" width="100%">
<tr><th colspan="16">TEAM PITCHING</th></tr>
<tr class="h"><th>Team</th><th>RA/G</th><th>RA</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>ERA</th><th>IP</th><th>H</th><th>HR</th><th>BB</th><th>SO</th><th>WHIP</th><th>OAVG</th><th>BABIP</th></tr>
