<table class="stats_table">
<tr><th class="table_title" colspan="14">Pitching Ratings</th></tr>
<tr><th>Player</th><th>Age</th><th>Role</th><th>STU</th><th>CON</th><th>MOV</th><th>STU vL</th><th>CON vL</th><th>MOV vL</th><th>STU vR</th><th>CON vR</th><th>MOV vR</th><th>VELO</th><th>STM</th></tr>
