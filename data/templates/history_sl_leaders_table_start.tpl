<table class="leaderboards" width="100%">
<tr><th colspan="4">[%Title]</th></tr>
