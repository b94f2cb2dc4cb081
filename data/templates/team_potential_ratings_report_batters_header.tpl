<table class="stats_table">
<tr><th class="table_title" colspan="10">Potential Batting Ratings</th></tr>
<tr><th>Player</th><th>Age</th><th>Pos</th><th>CON</th><th>GAP</th><th>POW</th><th>EYE</th><th>K</th><th>SPE</th><th>STE</th></tr>
