<h3>[%TITLE]</h3>
<table class="data">
<tr><th rowspan="2">Sub-League</th><th rowspan="2">Division</th><th rowspan="2">Opponent</th><th colspan="3">Sun</th><th colspan="3">Mon</th><th colspan="3">Tue</th><th colspan="3">Wed</th><th colspan="3">Thu</th><th colspan="3">Fri</th><th colspan="3">Sat</th><th colspan="3">Week</th></tr>
<tr><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th><th>A</th><th>H</th><th>T</th></tr>
