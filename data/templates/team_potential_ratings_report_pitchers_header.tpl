<table class="stats_table">
<tr><th class="table_title" colspan="8">Potential Pitching Ratings</th></tr>
<tr><th>Player</th><th>Age</th><th>Role</th><th>STU</th><th>CON</th><th>MOV</th><th>VELO</th><th>STM</th></tr>
