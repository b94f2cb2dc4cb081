<div class="table_title">BATTERS</div>
<table class="data" width="100%">
<tr class="h"><th>Player</th><th>Years</th><th>G</th><th>AB</th><th>R</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>RBI</th><th>SB</th><th>CS</th><th>BB</th><th>SO</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th><th>VORP</th></tr>
