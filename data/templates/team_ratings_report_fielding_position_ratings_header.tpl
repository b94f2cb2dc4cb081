<table class="stats_table">
<tr><th class="table_title" colspan="10">Defense by Position</th></tr>
<tr><th>Player</th><th>P</th><th>C</th><th>1B</th><th>2B</th><th>3B</th><th>SS</th><th>LF</th><th>CF</th><th>RF</th></tr>
