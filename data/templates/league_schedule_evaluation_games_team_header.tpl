<h3>Games per Team</h3>
<table class="data">
<tr><th rowspan="2">ID</th><th rowspan="2">Team</th><th rowspan="2">Sub-League</th><th colspan="3">Spring Training</th><th colspan="3">Exhibition</th><th colspan="3">Regular Season</th><th colspan="3">All-Star</th><th colspan="3">Playoffs</th><th colspan="3">Total</th></tr>
<tr><th>H</th><th>A</th><th>T</th><th>H</th><th>A</th><th>T</th><th>H</th><th>A</th><th>T</th><th>H</th><th>A</th><th>T</th><th>H</th><th>A</th><th>T</th><th>H</th><th>A</th><th>T</th></tr>
