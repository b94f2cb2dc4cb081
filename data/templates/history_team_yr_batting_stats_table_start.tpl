<table class="data" width="100%">
<tr><th colspan="23">BATTING STATS</th></tr>
