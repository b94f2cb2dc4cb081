<table class="stats_table">
<tr><th class="table_title" colspan="16">Batting Ratings</th></tr>
<tr><th>Player</th><th>Age</th><th>Pos</th><th>CON</th><th>GAP</th><th>POW</th><th>EYE</th><th>K</th><th>SPE</th><th>STE</th><th>CON vL</th><th>POW vL</th><th>EYE vL</th><th>CON vR</th><th>POW vR</th><th>EYE vR</th></tr>
