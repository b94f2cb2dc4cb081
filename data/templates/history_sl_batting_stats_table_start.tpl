<table class="data" width="100%">
<tr><th colspan="16">TEAM BATTING</th></tr>
<tr class="h"><th>Team</th><th>R/G</th><th>R</th><th>G</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>BB</th><th>SO</th><th>SB</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th></tr>
