<div class="table_title">PITCHERS</div>
<table class="data" width="100%">
<tr class="h"><th>Player</th><th>Years</th><th>W</th><th>L</th><th>PCT</th><th>ERA</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>IP</th><th>H</th><th>ER</th><th>BB</th><th>SO</th><th>VORP</th></tr>
