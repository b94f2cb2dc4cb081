<table class="leaderboards" width="100%">
<tr><th colspan="4">[%TITLE_UPPER]</th></tr>
