<table class="leaderboards">
<tr><th colspan="4">[%TITLE_UPPER]</th></tr>
