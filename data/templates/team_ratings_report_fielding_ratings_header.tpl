<table class="stats_table">
<tr><th class="table_title" colspan="11">Fielding Ratings</th></tr>
<tr><th>Player</th><th>Pos</th><th>C ABI</th><th>C ARM</th><th>IF RNG</th><th>IF ARM</th><th>IF ERR</th><th>TDP</th><th>OF RNG</th><th>OF ARM</th><th>OF ERR</th></tr>
