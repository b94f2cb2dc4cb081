<table class="stats_table">
<tr><th class="table_title" colspan="[%COLSPAN]">[%TITLE]</th></tr>
